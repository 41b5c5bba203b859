#pragma once

// What records and pictures need to know of a container's streams, written once for the probe and the reader.

#include "zaruvi/av/Av.h"

#include <QSize>
#include <QString>

namespace source {

/// The id by which the records name a stream: the container's own where its ids are distinct, else the index.
int streamId(const AVFormatContext& context, int index);
/// The index of the stream with an id and of a kind; -1 when there is none.
int streamIndex(const AVFormatContext& context, int id, AVMediaType kind);
/// The first stream of a kind, as FFmpeg would choose it; -1 when there is none.
int bestStream(AVFormatContext& context, AVMediaType kind);

/// A picture stream. Cover art isn't video.
bool isVideo(const AVStream& stream);
/// Clockwise degrees, 0, 90, 180 or 270, that turn the stream's pictures upright.
int rotationOf(const AVStream& stream);
/// Whether, once turned by rotationOf(), the pictures are to be mirrored from left to right.
bool isMirrored(const AVStream& stream);
/// The size of the upright picture.
QSize uprightSize(const AVStream& stream);
/// The shape of the stream's pixels, or of those of one of its frames: the container's where it states one, else
/// the frame's or the codec's. {0, 1} when none says.
AVRational sampleAspectOf(const AVStream& stream, const AVFrame* frame = nullptr);
/// The display aspect of the upright picture, reduced.
AVRational displayAspectOf(const AVStream& stream);
/// The name of a stream's codec; for one that FFmpeg doesn't know, the tag that the container gives it.
QString codecNameOf(const AVStream& stream);
/// The stream's frame rate: its nominal one where the average lies close to it, else the average. Its denominator
/// is never 0.
AVRational frameRateOf(AVFormatContext& context, AVStream& stream);
/// Where the container's timeline starts, in seconds.
double originOf(const AVFormatContext& context);
/// Whether a stream states its duration. MP4 states all ones where it knows none, as fragmented files do.
bool statesDuration(const AVStream& stream);
/// The duration that the container or its streams state, in seconds; 0 when none is stated.
double statedDuration(const AVFormatContext& context);

} // namespace source
