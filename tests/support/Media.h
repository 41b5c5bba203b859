#pragma once

// Makes and examines media files with the ffmpeg and ffprobe programs, independently of the engine.

#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QStringList>

namespace test {

/// What a program left when it ended: its exit code (-1 when it was killed or ended by a signal) and its output.
struct Finished {
    int code = -1;
    QByteArray output;
    QByteArray errors;
};
/// Runs a program to its end, or kills it after the timeout.
Finished execute(const QString& program, const QStringList& arguments, int timeoutMs);
/// Runs a program and returns its standard output. A failure fails the test.
QByteArray run(const QString& program, const QStringList& arguments);
/// Runs ffmpeg quietly, allowing it to overwrite.
QByteArray ffmpeg(const QStringList& arguments);

struct Clip {
    double seconds = 2;
    /// A lavfi graph; empty for no video.
    QString video = "testsrc2=size=160x120:rate=25";
    /// A lavfi graph; empty for no sound.
    QString audio = "sine=frequency=440:sample_rate=48000";
    /// More output options.
    QStringList options = {};
};

/// Makes a clip in the test's home folder and returns its path. The extension picks container and codecs.
QString makeClip(const QString& name, const Clip& clip = {});
/// A lavfi graph of a side-by-side picture with each eye in one colour.
QString sideBySide(const QString& leftColor, const QString& rightColor, QSize eye = {80, 120});

/// What ffprobe says of a file.
struct Probe {
    QJsonObject format;
    QJsonObject video; ///< The first stream of its kind; empty when there is none.
    QJsonObject audio;

    double duration() const { return format["duration"].toString().toDouble(); }
    QSize size() const { return {video["width"].toInt(), video["height"].toInt()}; }
};

Probe probe(const QString& file);
/// The frame that shows at a time, in RGB.
QImage frameAt(const QString& file, double seconds = 0);
/// The sound, as interleaved 16-bit samples.
QList<qint16> samplesOf(const QString& file, int sampleRate = 48000, int channels = 1);

QColor meanColor(const QImage& image, QRect area = {});
/// The largest difference between two colours in any channel.
int distance(const QColor& a, const QColor& b);

} // namespace test
