/*
 * Runs command-line media programs and turns their output into values a test can compare.
 * execute() starts a program, collects both of its output streams and enforces a deadline; run()
 * adds the check that it succeeded, and ffmpeg() adds common options. Clips are made and probed,
 * and frames and samples decoded, through these. meanColor() and distance() then reduce pictures
 * to one number, and a frame that couldn't be decoded ends as the greatest distance.
 */
#include "support/Media.h"

#include "support/Support.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace test {

// The programs are started with posix_spawn rather than QProcess, whose child runs Qt code in the parent's memory
// before it starts the program: under ThreadSanitizer that child writes into the records of the parent's thread and
// blinds it to that thread's locks for the rest of the test.
Finished execute(const QString& program, const QStringList& arguments, int timeoutMs)
{
    Finished ended;
    int output[2];
    int errors[2];
    // Close-on-exec keeps the pipe's own ends out of the programs started; the copies made on 1
    // and 2 don't inherit the flag. A stray writing end elsewhere would hold back the end of
    // output.
    if (pipe2(output, O_CLOEXEC) != 0)
        return ended;
    if (pipe2(errors, O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        return ended;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errors[1], 2);
    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words << argument.toLocal8Bit();
    // Holds pointers into `words`, which must not change until the program has been started.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's writing ends must go, or the reads below would never see the end of the output.
    close(output[1]);
    close(errors[1]);
    if (started != 0) {
        ended.errors = "can't start " + words[0] + ": " + strerror(started);
        close(output[0]);
        close(errors[0]);
        return ended;
    }

    QElapsedTimer clock;
    clock.start();
    // Both pipes are watched together: a child that fills one while only the other is read would
    // block for good.
    pollfd ends[2] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
    QByteArray* into[2] = {&ended.output, &ended.errors};
    int open = 2;
    while (open > 0 && clock.elapsed() < timeoutMs) {
        // A negative timeout would make poll() wait without limit, so the time left is held to at
        // least 1 ms.
        if (poll(ends, 2, int(std::max<qint64>(1, timeoutMs - clock.elapsed()))) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (ends[i].fd < 0 || !(ends[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[65536];
            const ssize_t got = read(ends[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                into[i]->append(buffer, got);
            } else if (got == 0 || errno != EINTR) {
                close(ends[i].fd);
                // poll() skips negative descriptors, and the cleanup below uses the same sign to
                // tell which are still open.
                ends[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& end : ends) {
        if (end.fd >= 0)
            close(end.fd);
    }
    // A pipe still open here means the deadline passed. The child is killed before it is waited
    // for, so it leaves no zombie.
    if (open > 0)
        kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // After a timeout or a death by signal, `code` keeps its initial value.
    if (open == 0 && WIFEXITED(status))
        ended.code = WEXITSTATUS(status);
    return ended;
}

QByteArray run(const QString& program, const QStringList& arguments)
{
    const Finished ended = execute(program, arguments, 120'000);
    EXPECT_EQ(ended.code, 0) << (program + ' ' + arguments.join(' ')).toStdString() << '\n'
                             << ended.errors.toStdString();
    return ended.output;
}

QByteArray ffmpeg(const QStringList& arguments)
{
    return run("ffmpeg", QStringList{"-v", "error", "-nostdin", "-y"} + arguments);
}

QString makeClip(const QString& name, const Clip& clip)
{
    QStringList arguments;
    // An empty graph leaves its stream out, so a clip can be sound or picture alone.
    for (const QString& graph : {clip.video, clip.audio}) {
        if (!graph.isEmpty())
            arguments << "-f"
                      << "lavfi"
                      << "-i" << graph;
    }
    arguments << "-t" << QString::number(clip.seconds);
    if (!clip.video.isEmpty())
        arguments += {"-pix_fmt", "yuv420p", "-preset", "ultrafast"};
    // The clip's own options come after the defaults, so they can override them.
    ffmpeg(arguments << clip.options << "file:" + path(name));
    return path(name);
}

QString sideBySide(const QString& leftColor, const QString& rightColor, QSize eye)
{
    const QString size = QString("%1x%2").arg(eye.width()).arg(eye.height());
    // `size` is one eye's, so 320x180 gives a picture of 640x180.
    return QString("color=%1:size=%3:rate=25[l];color=%2:size=%3:rate=25[r];[l][r]hstack")
        .arg(leftColor, rightColor, size);
}

Probe probe(const QString& file)
{
    const QJsonObject all = QJsonDocument::fromJson(run("ffprobe", {"-v", "error", "-of", "json", "-show_format",
                                                                    "-show_streams", "file:" + file}))
                                .object();
    // Takes the first stream of a kind; a file without one yields an empty object.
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
    // With -ss after the input, ffmpeg decodes from the start and drops frames up to that time,
    // which is slower than seeking but doesn't depend on key frames.
    return QImage::fromData(ffmpeg({"-i", "file:" + file, "-ss", QString::number(seconds), "-frames:v", "1", "-c:v",
                                    "ppm", "-pix_fmt", "rgb24", "-f", "image2pipe", "-"}));
}

QList<qint16> samplesOf(const QString& file, int sampleRate, int channels)
{
    const QByteArray bytes = ffmpeg({"-i", "file:" + file, "-ar", QString::number(sampleRate), "-ac",
                                     QString::number(channels), "-f", "s16le", "-"});
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    // Two bytes make a sample, and channels are interleaved: one second of stereo at 48000 Hz
    // gives 192000 bytes and 96000 values.
    return {samples, samples + bytes.size() / 2};
}

QColor meanColor(const QImage& image, QRect area)
{
    if (image.isNull())
        return {};
    // Smooth scaling to a single pixel does the averaging.
    return image.copy(area).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

int distance(const QColor& a, const QColor& b)
{
    // An invalid colour, as meanColor() returns for a null image, counts as far from everything,
    // even from another invalid one.
    if (!a.isValid() || !b.isValid())
        return 255;
    // The largest difference in one channel counts: (250, 10, 10) and (240, 30, 10) are 20 apart.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace test
