#include "support/Media.h"

#include "support/Support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace test {

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit;
    EXPECT_TRUE(ended && process.exitCode() == 0) << (program + ' ' + arguments.join(' ')).toStdString() << '\n'
                                                  << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QByteArray ffmpeg(const QStringList& arguments)
{
    return run("ffmpeg", QStringList{"-v", "error", "-nostdin", "-y"} + arguments);
}

QString makeClip(const QString& name, const Clip& clip)
{
    QStringList arguments;
    for (const QString& graph : {clip.video, clip.audio}) {
        if (!graph.isEmpty())
            arguments << "-f"
                      << "lavfi"
                      << "-i" << graph;
    }
    arguments << "-t" << QString::number(clip.seconds);
    if (!clip.video.isEmpty())
        arguments += {"-pix_fmt", "yuv420p", "-preset", "ultrafast"};
    ffmpeg(arguments << clip.options << "file:" + path(name));
    return path(name);
}

QString sideBySide(const QString& leftColor, const QString& rightColor, QSize eye)
{
    const QString size = QString("%1x%2").arg(eye.width()).arg(eye.height());
    return QString("color=%1:size=%3:rate=25[l];color=%2:size=%3:rate=25[r];[l][r]hstack")
        .arg(leftColor, rightColor, size);
}

Probe probe(const QString& file)
{
    const QJsonObject all = QJsonDocument::fromJson(run("ffprobe", {"-v", "error", "-of", "json", "-show_format",
                                                                    "-show_streams", "file:" + file}))
                                .object();
    const auto firstStream = [streams = all["streams"].toArray()](const char* kind) {
        for (const QJsonValue& stream : streams) {
            if (stream["codec_type"] == kind)
                return stream.toObject();
        }
        return QJsonObject();
    };
    return {all["format"].toObject(), firstStream("video"), firstStream("audio")};
}

QImage frameAt(const QString& file, double seconds)
{
    return QImage::fromData(ffmpeg({"-i", "file:" + file, "-ss", QString::number(seconds), "-frames:v", "1", "-c:v",
                                    "ppm", "-pix_fmt", "rgb24", "-f", "image2pipe", "-"}));
}

QList<qint16> samplesOf(const QString& file, int sampleRate, int channels)
{
    const QByteArray bytes = ffmpeg({"-i", "file:" + file, "-ar", QString::number(sampleRate), "-ac",
                                     QString::number(channels), "-f", "s16le", "-"});
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    return {samples, samples + bytes.size() / 2};
}

QColor meanColor(const QImage& image, QRect area)
{
    if (image.isNull())
        return {};
    return image.copy(area).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

int distance(const QColor& a, const QColor& b)
{
    if (!a.isValid() || !b.isValid())
        return 255;
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace test
