/*
 * Describes a source in an AVFileMediaInfo and, when asked, makes a thumbnail of it. Both public
 * overloads go through describeInto, which opens the input, describes the best video stream and
 * then lists the sound and subtitle streams. The duration follows, and must come before the
 * thumbnail, whose place is worked out from it. These steps share one format context and so its
 * read position: measuring the duration runs to the end and needs a rewind before anything is
 * decoded.
 */
#include "zaruvi/source/Probe.h"
#include "zaruvi/text/Translate.h"

#include "zaruvi/picture/ToImage.h"
#include "zaruvi/source/Input.h"
#include "zaruvi/source/Streams.h"

extern "C" {
#include <libavutil/channel_layout.h>
}

#include <cmath>

namespace source {

namespace {

/// A thumbnail comes from this far in (or a third of a shorter clip), past black openings.
constexpr double ThumbnailSeconds = 3.0;

// Taking the array by reference keeps its length in the type. A null text counts as empty.
template <std::size_t N> void setAscii(char (&field)[N], const char* text)
{
    record::setText(field, QString::fromUtf8(text ? text : ""));
}

// The pointer belongs to the stream's metadata, so it must be copied before the input closes. A
// missing tag gives an empty text.
const char* languageOf(const AVStream& stream)
{
    const AVDictionaryEntry* entry = av_dict_get(stream.metadata, "language", nullptr, 0);
    return entry ? entry->value : "";
}

/// The duration from the packets themselves, for containers that state none. Pictures without stamps (raw
/// elementary streams) are counted at their stream's rate.
double measuredDuration(AVFormatContext& context, int video)
{
    const double origin = originOf(context);
    double end = 0;
    std::int64_t unstamped = 0;
    av::PacketPtr packet = av::makePacket();
    while (packet && av_read_frame(&context, packet.get()) >= 0) {
        const AVStream& stream = *context.streams[packet->stream_index];
        const std::int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (stamp != AV_NOPTS_VALUE) {
            // A packet ends at its stamp plus its duration: 90000 + 3600 at a time base of 1/90000
            // is 1.04 s, less the origin. Negative durations count as zero, and an unusable time
            // base is caught by the isfinite check below.
            const double seconds = (stamp + std::max<std::int64_t>(packet->duration, 0)) * av_q2d(stream.time_base);
            if (std::isfinite(seconds))
                end = std::max(end, seconds - origin);
        } else if (packet->stream_index == video) {
            ++unstamped;
        }
        av_packet_unref(packet.get());
    }
    // Takes one packet for one picture: 250 unstamped packets at 25 a second make 10 s. The larger
    // value wins, so stamped sound that runs longer still counts.
    if (unstamped > 0 && video >= 0)
        end = std::max(end, unstamped / av_q2d(frameRateOf(context, *context.streams[video])));
    return end;
}

void describeVideo(AVFormatContext& context, int index, AVFileMediaInfo& info)
{
    AVStream& stream = *context.streams[index];
    const AVCodecParameters& codec = *stream.codecpar;
    const QSize size = uprightSize(stream);
    const AVRational aspect = displayAspectOf(stream);
    const AVRational rate = frameRateOf(context, stream);
    // One at most, however many video streams the source has, because only the best is described.
    info.videoCount = 1;
    info.videoStreamId = streamId(context, index);
    info.width = size.width();
    info.height = size.height();
    info.aspectNum = aspect.num;
    info.aspectDen = aspect.den;
    info.frameRateNum = rate.num;
    info.frameRateDen = rate.den;
    record::setText(info.videoCodec, codecNameOf(stream));
    // The rate has 64 bits, so it is capped before it is narrowed to int.
    info.videoBitrate = int(std::min<std::int64_t>(codec.bit_rate, INT32_MAX));
    // An unknown field order counts as progressive.
    info.interlaced = codec.field_order != AV_FIELD_PROGRESSIVE && codec.field_order != AV_FIELD_UNKNOWN;
}

void describeAudio(const AVFormatContext& context, int index, AVAudioStream& entry)
{
    const AVStream& stream = *context.streams[index];
    const AVCodecParameters& codec = *stream.codecpar;
    entry.index = index;
    // audioEntry finds the chosen sound stream by this id, not by the index.
    entry.streamId = streamId(context, index);
    entry.sampleRate = codec.sample_rate;
    entry.channels = codec.ch_layout.nb_channels;
    char layout[64] = {};
    // A layout that can't be described is stored as an empty text.
    if (av_channel_layout_describe(&codec.ch_layout, layout, sizeof layout) < 0)
        layout[0] = 0;
    setAscii(entry.channelLayout, layout);
    record::setText(entry.codecName, codecNameOf(stream));
    entry.bitrate = int(std::min<std::int64_t>(codec.bit_rate, INT32_MAX));
    setAscii(entry.language, languageOf(stream));
}

/// Decodes the first picture at or after `seconds`.
av::FramePtr decodePicture(AVFormatContext& context, int index, double seconds)
{
    AVStream& stream = *context.streams[index];
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    av::CodecContextPtr decoder(avcodec_alloc_context3(codec));
    // avcodec_alloc_context3 accepts a null codec, so a missing decoder can be caught here with
    // the other failures.
    if (!codec || !decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0)
        return {};
    // A single thread avoids the delay of frame threading, so the wanted picture comes out after
    // fewer packets.
    decoder->thread_count = 1;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return {};
    const double origin = originOf(context);
    // The target is also the upper bound, so the seek lands at or before it and decoding runs
    // forward from there. Stream -1 means microseconds: an origin of 1.4 s and a target of 3 s
    // give 4400000.
    if (seconds > 0)
        avformat_seek_file(&context, -1, INT64_MIN, std::int64_t((origin + seconds) * AV_TIME_BASE),
                           std::int64_t((origin + seconds) * AV_TIME_BASE), 0);
    av::PacketPtr packet = av::makePacket();
    av::FramePtr frame = av::makeFrame();
    av::FramePtr last;
    bool ended = false;
    // A damaged stream may decode nothing at all: give up after a few hundred packets.
    for (int packets = 0; packet && frame && packets < 600;) {
        if (!ended) {
            const int read = av_read_frame(&context, packet.get());
            if (read < 0) {
                ended = true;
                // A null packet starts the drain, in which the decoder gives out the pictures it
                // still holds and then reports its end.
                avcodec_send_packet(decoder.get(), nullptr);
            } else if (packet->stream_index == index) {
                // Packets of other streams don't count towards the limit.
                ++packets;
                avcodec_send_packet(decoder.get(), packet.get());
            }
            av_packet_unref(packet.get());
        }
        for (;;) {
            const int got = avcodec_receive_frame(decoder.get(), frame.get());
            // When no picture reached the target, the last one decoded stands in; it is null if
            // there was none.
            if (got == AVERROR_EOF)
                return last;
            if (got < 0)
                break;
            const std::int64_t stamp = frame->best_effort_timestamp;
            // A picture without a stamp is taken to be at the target, and so is accepted at once.
            const double at = stamp == AV_NOPTS_VALUE ? seconds : stamp * av_q2d(stream.time_base) - origin;
            // The clone holds its own reference to the pixels, so the frame can be reused while
            // this picture is kept.
            last.reset(av_frame_clone(frame.get()));
            av_frame_unref(frame.get());
            // The millisecond of slack absorbs rounding: for a target of 3 s, a picture at 2.9995
            // s is accepted.
            if (at >= seconds - 0.001)
                return last;
        }
        if (ended && !last)
            ++packets;
    }
    return last;
}

bool isDark(const QImage& image)
{
    // Smooth scaling to a single pixel averages the picture. Lightness runs from 0 to 255, so dark
    // means below about a tenth.
    const QColor mean = image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    return mean.lightness() < 24;
}

QImage thumbnailOf(AVFormatContext& context, int index, double duration, QSize size)
{
    const AVStream& stream = *context.streams[index];
    QImage image;
    // Openings are often black: a dark picture is replaced by one from the middle.
    for (const double seconds : {std::min(ThumbnailSeconds, duration / 3), duration / 2}) {
        // A clip of 60 s is tried at 3 s and then 30 s, one of 6 s at 2 s and then 3 s.
        av::FramePtr frame = decodePicture(context, index, seconds);
        // A failure at the second place keeps the dark picture from the first.
        if (!frame)
            break;
        // The aspect goes along to toImage in the frame itself, so it has to be set before the
        // conversion.
        frame->sample_aspect_ratio = sampleAspectOf(stream, frame.get());
        QImage made = picture::toImage(*frame, size, {0, 1}, rotationOf(stream), isMirrored(stream));
        if (made.isNull())
            break;
        image = made;
        if (!isDark(image))
            break;
    }
    return image;
}

bool describeInto(const QString& uri, AVFileMediaInfo& info, QSize size, QImage* thumbnail, QString& error)
{
    // The counters below go up from this reset, so nothing of an earlier source can remain.
    info = AVFileMediaInfo{};
    std::unique_ptr<Input> input = Input::open(uri, error);
    if (!input)
        return false;
    AVFormatContext& context = *input->context();

    const int video = bestStream(context, AVMEDIA_TYPE_VIDEO);
    if (video >= 0)
        describeVideo(context, video, info);
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVMediaType kind = context.streams[i]->codecpar->codec_type;
        // Streams beyond MaxStreams are passed over, which keeps the index within the array.
        if (kind == AVMEDIA_TYPE_AUDIO && info.audioCount < AVFileMediaInfo::MaxStreams) {
            describeAudio(context, int(i), info.audioStreams[info.audioCount++]);
        } else if (kind == AVMEDIA_TYPE_SUBTITLE && info.subtitleCount < AVFileMediaInfo::MaxStreams) {
            AVSubtitleStream& entry = info.subtitleStreams[info.subtitleCount++];
            entry.index = int(i);
            entry.streamId = streamId(context, int(i));
            setAscii(entry.language, languageOf(*context.streams[i]));
        }
    }
    // Keeps the frame rate's denominator from being zero when describeVideo hasn't run.
    if (info.videoCount == 0)
        info.frameRateDen = 1;
    if (info.videoCount == 0 && info.audioCount == 0) {
        error = text::Engine::tr("The source has neither pictures nor sound.");
        return false;
    }

    info.duration = statedDuration(context);
    // A duration guessed from the bitrate is wrong for variable rates: the packets know better.
    if (info.duration <= 0 || context.duration_estimation_method == AVFMT_DURATION_FROM_BITRATE) {
        info.duration = measuredDuration(context, video);
        // Measuring has left the input at its end. The rewind is needed because decodePicture
        // doesn't seek for a target of 0.
        avformat_seek_file(&context, -1, INT64_MIN, context.start_time == AV_NOPTS_VALUE ? 0 : context.start_time,
                           INT64_MAX, 0);
    }
    // A thumbnail that can't be made leaves the image null but doesn't fail the call.
    if (thumbnail && video >= 0)
        *thumbnail = thumbnailOf(context, video, info.duration, size);
    return true;
}

} // namespace

bool Probe::describe(const QString& uri, AVFileMediaInfo& info, QString& error)
{
    return describeInto(uri, info, {}, nullptr, error);
}

bool Probe::describe(const QString& uri, AVFileMediaInfo& info, QSize size, QImage& thumbnail, QString& error)
{
    // Cleared first, so that a failure or a source without video doesn't leave the caller's old
    // image.
    thumbnail = {};
    return describeInto(uri, info, size, &thumbnail, error);
}

} // namespace source
