/*
 * Prepares conversions, runs them to their end signal and measures the files they write. A test
 * usually passes loadedInput and outputFor to convert, then decodes the result with flashSeconds,
 * beepSeconds or frameCount. The clips of makeFlashAndBeep change picture and sound at the same
 * moment, so a gap between the two measured times is a shift between video and audio. Names are
 * relative to the test's folder, which strayFiles lists. Problems inside convert and loadedInput
 * are reported through EXPECT, so the test goes on with whatever they return.
 */
#include "Engine.h"

#include "zaruvi/QFFConverterWrapper.h"
#include "zaruvi/QFFPreviewWrapper.h"

#include "support/Support.h"

#include <QDir>

namespace test {

CIInput loadedInput(const QString& path)
{
    CIInput input{};
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
    // can't be used in a function that returns one.
    EXPECT_TRUE(QFFPreviewWrapper::GetFileInfo(path, &input.mediaInfo)) << path.toStdString();
    record::setText(input.sourceUri, uri::ofSource(path));
    record::resetAfterLoad(input);
    return input;
}

COOutput outputFor(const QString& name, QSize eye)
{
    COOutput output{};
    record::setText(output.outputUri, uri::ofFile(path(name)));
    record::setText(output.videoCodec, "libx264");
    record::setText(output.audioCodec, "aac");
    output.width = eye.width();
    output.height = eye.height();
    output.frameRate = 25000;
    output.videoBitrate = 500'000;
    output.sampleRate = 48000;
    output.channels = 2;
    output.audioBitrate = 128'000;
    record::setText(output.extraParams, "-preset ultrafast");
    return output;
}

// The signals are connected before Start, so an early end isn't missed. The inputs are taken by
// value, which keeps the pointer handed to the converter valid until the wait is over.
Conversion convert(const COOutput& output, std::vector<CIInput> inputs)
{
    Conversion result;
    QFFConverterWrapper converter;
    QObject::connect(&converter, &QFFConverterWrapper::gotOutputLog, [&](const QString& line) { result.log << line; });
    QObject::connect(&converter, &QFFConverterWrapper::convertStopped, [&](bool failed, bool stopped) {
        result.failed = failed;
        result.stopped = stopped;
        // Counted rather than flagged, so that a test can notice an end that is signalled twice.
        ++result.stops;
    });
    EXPECT_TRUE(converter.Init({}, false, {}, 4));
    // One input is an ordinary task; any other number, zero included, goes to the merge call.
    EXPECT_TRUE(inputs.size() == 1 ? converter.AddTask(&output, inputs.data())
                                   : converter.AddMergeTask(&output, int(inputs.size()), inputs.data()));
    EXPECT_TRUE(converter.Start());
    // If no end comes, failed keeps its default of false, and it is this expectation that fails
    // the test.
    EXPECT_TRUE(waitUntil([&] { return result.stops > 0; }));
    QTest::qWait(20); // Nothing may follow the end.
    return result;
}

QString makeFlashAndBeep(const QString& name, double seconds, double at, const QString& size, int rate,
                         const QStringList& options)
{
    const double frame = 1.0 / rate;
    Clip clip;
    clip.seconds = seconds;
    // The white window is one frame long and opens a quarter frame early, so rounded timestamps
    // can't push the picture out of it. With at = 1 and rate = 25 it runs from 0.99 to 1.03 and
    // holds the picture at 1.00, but not those at 0.96 and 1.04. The inner quotes keep the commas
    // of between() from ending the filter.
    clip.video = QString("color=black:size=%1:rate=%2,drawbox=color=white:t=fill:enable='between(t,%3,%4)'")
                     .arg(size)
                     .arg(rate)
                     .arg(at - frame / 4)
                     .arg(at + frame * 3 / 4);
    clip.audio = QString("aevalsrc='if(between(t,%1,%2),0.8*sin(2*PI*1000*t),0)':s=48000").arg(at).arg(at + 0.04);
    // The caller's options come last because ffmpeg lets the last of a repeated option win, so
    // they can replace the audio codec.
    clip.options = QStringList{"-c:a", "aac"} + options;
    return makeClip(name, clip);
}

namespace {

QList<int> frameBrightness(const QString& file)
{
    // Each picture shrinks to 4 × 4 grey pixels, so every 16 bytes are one picture and 1600 bytes
    // are 100 of them. Passthrough stops ffmpeg from repeating or dropping pictures to even out
    // the rate, which would falsify both count and position.
    const QByteArray bytes = ffmpeg({"-i", "file:" + file, "-an", "-vf", "scale=4:4,format=gray", "-fps_mode",
                                     "passthrough", "-f", "rawvideo", "-"});
    QList<int> brightness;
    for (qsizetype i = 0; i + 16 <= bytes.size(); i += 16) {
        int sum = 0;
        // The cast matters where char is signed: a white byte would otherwise add -1 instead of
        // 255.
        for (int j = 0; j < 16; ++j)
            sum += quint8(bytes[i + j]);
        brightness << sum / 16;
    }
    return brightness;
}

} // namespace

double flashSeconds(const QString& file, double frameRate)
{
    const QList<int> brightness = frameBrightness(file);
    if (brightness.isEmpty())
        return -1;
    // max_element gives the first of equal maxima, so a flash held over several pictures counts
    // from its start. Index 25 at 25 pictures a second is 1.0.
    return (std::max_element(brightness.begin(), brightness.end()) - brightness.begin()) / frameRate;
}

double beepSeconds(const QString& file)
{
    const QList<qint16> samples = samplesOf(file);
    for (qsizetype i = 0; i < samples.size(); ++i) {
        // The threshold is about 12% of full scale, well under the beep's peak of about 26000 (0.8
        // × 32767) but above faint coding noise. The index is divided by 48000, so the samples
        // must be one channel at that rate.
        if (std::abs(samples[i]) > 4000)
            return i / 48000.0;
    }
    return -1;
}

double longestSilence(const QList<qint16>& samples, int rate)
{
    qsizetype longest = 0, run = 0;
    for (const qint16 sample : samples) {
        // A single sample of 100 or more ends the run. 4800 quiet samples in a row at 48000 Hz
        // give 0.1 seconds.
        run = std::abs(sample) < 100 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return double(longest) / rate;
}

int frameCount(const QString& file)
{
    return int(frameBrightness(file).size());
}

QString makeHlgChart(const QString& name, QSize size, double seconds)
{
    Clip clip;
    clip.seconds = seconds;
    clip.video = QString("smptehdbars=size=%1x%2:rate=25").arg(size.width()).arg(size.height());
    clip.audio.clear();
    // The zscale filter changes the pixel values, while the colour options at the end only label
    // the stream. Both must name the same curve, primaries and matrix, or a decoder would
    // interpret the values wrongly.
    clip.options = {"-vf",
                    "zscale=transferin=709:primariesin=709:matrixin=709:transfer=arib-std-b67:primaries=2020:"
                    "matrix=2020_ncl:range=limited:npl=100",
                    "-pix_fmt",
                    "yuv420p10le",
                    "-c:v",
                    "libx265",
                    "-x265-params",
                    "log-level=error",
                    "-color_trc",
                    "arib-std-b67",
                    "-color_primaries",
                    "bt2020",
                    "-colorspace",
                    "bt2020nc"};
    return makeClip(name, clip);
}

QImage toneMappedReference(const QString& file, double seconds, QSize size)
{
    // The curve is undone first because primaries and tone mapping need linear light, and the
    // float format keeps highlights above 1.0 that an integer format would clip before tonemap
    // sees them.
    const QString chain = QString("zscale=transfer=linear:npl=100,format=gbrpf32le,zscale=primaries=bt709,"
                                  "tonemap=tonemap=hable:desat=0,zscale=transfer=bt709:matrix=bt709:range=limited,"
                                  "scale=%1:%2")
                              .arg(size.width())
                              .arg(size.height());
    return QImage::fromData(ffmpeg({"-ss", QString::number(seconds), "-i", "file:" + file, "-vf", chain, "-frames:v",
                                    "1", "-c:v", "ppm", "-pix_fmt", "rgb24", "-f", "image2pipe", "-"}));
}

double meanSaturation(const QImage& image)
{
    if (image.isNull())
        return 0;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
            // A grey pixel adds 0, pure red 255, and (200, 150, 100) adds 100.
            sum += std::max({r, g, b}) - std::min({r, g, b});
        }
    }
    return sum / (double(image.width()) * image.height());
}

QStringList strayFiles(const QStringList& expected)
{
    QStringList stray;
    // Hidden files count too, so a temporary file whose name begins with a dot is found.
    // Subfolders aren't listed.
    for (const QFileInfo& file : QDir(path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!expected.contains(file.fileName()))
            stray << file.fileName();
    }
    return stray;
}

} // namespace test
