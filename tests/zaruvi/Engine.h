#pragma once

// Runs the engine as the application does, and measures what it wrote with ffmpeg, independently of it.

#include "zaruvi/Records.h"

#include <QSize>
#include <QStringList>

#include <vector>

namespace test {

/// An input record as loading a source leaves it. A source that can't be probed fails the test.
CIInput loadedInput(const QString& path);
/// An output record for a file in the test's home folder, with H.264 and AAC by default.
COOutput outputFor(const QString& name, QSize eye = {160, 120});

struct Conversion {
    bool failed = false;
    bool stopped = false;
    int stops = 0; ///< How many convertStopped came.
    QStringList log;
};

/// Converts and waits for the end.
Conversion convert(const COOutput& output, std::vector<CIInput> inputs);

/// A clip of black pictures and silence with one white picture and one short beep, both at `at` seconds.
QString makeFlashAndBeep(const QString& name, double seconds, double at, const QString& size = "160x120", int rate = 25,
                         const QStringList& options = {});
/// Seconds at which the brightest picture of a file shows, from its frame count at its constant rate.
double flashSeconds(const QString& file, double frameRate);
/// Seconds at which the sound first gets loud.
double beepSeconds(const QString& file);
/// The longest run of near silence in sound, in seconds.
double longestSilence(const QList<qint16>& samples, int rate = 48000);
/// Pictures in a file, counted by decoding them.
int frameCount(const QString& file);
/// A colour chart of high dynamic range as HDR phones and cameras record it: HEVC, 10 bits, HLG curve, BT.2020.
QString makeHlgChart(const QString& name, QSize size, double seconds = 0.5);
/// A frame of a wide-colour file as the ffmpeg program tone-maps it to standard BT.709 (zscale and Hable's curve),
/// scaled to `size`.
QImage toneMappedReference(const QString& file, double seconds, QSize size);
/// The mean saturation of a picture: how far apart the channels of its pixels lie, 0 to 255.
double meanSaturation(const QImage& image);
/// The files in the test's home folder other than the given ones.
QStringList strayFiles(const QStringList& expected);

} // namespace test
