/*
 * Plays one source through the preview and times its first frame, its frame rate, a brightness
 * change and a seek. Frames arrive as signals while waitFor runs the event loop, and the slot
 * updates the shared count, position and picture. Each timed step installs its own onFrame hook,
 * waits for it to record a time, and removes it. The steps build on each other: playing, then
 * paused, then a seek while paused and one after playing again.
 */
#include "Preview.h"

#include "ExitCode.h"
#include "Fields.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <functional>

namespace driver {

namespace {

/// How long the frames are counted.
constexpr int PlayingMs = 5000;
/// What a wait gives up after; a measurement that takes it is reported as -1.
constexpr int PatienceMs = 3000;

/// Runs the event loop until `done` holds or the time is up.
bool waitFor(const std::function<bool()>& done, int ms = PatienceMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Asked once more, so a condition met during the last round counts even though the time is up.
    return done();
}

void pauseFor(int ms)
{
    // The condition never holds, so the whole time passes with events still handled; a plain sleep
    // would hold back the frames being counted.
    waitFor([] { return false; }, ms);
}

/// The mean grey level of a picture, from a small copy.
int meanGrey(const QImage& image)
{
    const QImage small = image.scaled(16, 16);
    long sum = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            sum += qGray(small.pixel(x, y));
    // A null picture scales to a null one without pixels; the lower bound of 1 then makes the
    // result 0 instead of a division by zero.
    return int(sum / std::max(1, small.width() * small.height()));
}

} // namespace

int measurePreview(const QStringList& arguments)
{
    CIInput input{};
    if (arguments.isEmpty() || !loadInput(input, arguments[0]))
        return Failed;
    QSize render(640, 360);
    for (const QString& argument : arguments.mid(1)) {
        QString name, value;
        const bool pair = splitField(argument, name, value);
        if (pair && name == "size") {
            const QStringList sides = value.split('x');
            // "1280x720" gives both sides. A missing or unreadable side becomes 0, which the
            // isEmpty check below turns into wrong usage.
            render = QSize(sides.value(0).toInt(), sides.value(1).toInt());
        } else if (!pair || !setInputField(input, name, value)) {
            std::fprintf(stderr, "engine-driver: unknown field or bad value: %s\n", qPrintable(argument));
            return WrongUsage;
        }
    }
    if (render.isEmpty())
        return WrongUsage;
    // 30000/1001 gives about 29.97; a source without a usable denominator is counted at 25.
    const double frameRate =
        input.mediaInfo.frameRateDen > 0 ? double(input.mediaInfo.frameRateNum) / input.mediaInfo.frameRateDen : 25.0;

    QFFPreviewWrapper preview;
    QElapsedTimer clock;
    int frames = 0;
    double shownAt = -1;
    QImage shown;
    bool seekDone = false;
    std::function<void()> onFrame;
    QObject::connect(&preview, &QFFPreviewWrapper::gotOutputRender, &preview, [&](double seconds) {
        ++frames;
        shownAt = seconds;
        // Fetched before the hook runs, because the hook judges the picture in `shown`.
        preview.retrieveOutputRender(shown);
        if (onFrame)
            onFrame();
    });
    QObject::connect(&preview, &QFFPreviewWrapper::seekDone, &preview, [&](void*) { seekDone = true; });
    QObject::connect(&preview, &QFFPreviewWrapper::gotOutputLog, &preview,
                     [](const QString& line) { std::fputs(qPrintable(line), stderr); });

    const QSize engine = QFFPreviewWrapper::engineSizeOf(input.mediaInfo);
    // Started before Init, so the first frame's time includes opening the source.
    clock.start();
    if (!preview.Init(true, render, render, engine, false, 0, &input) || !preview.Play())
        return Failed;
    // A source that shows nothing in time doesn't end the run: the later steps still print, and
    // the exit code at the end reports the failure.
    const bool started = waitFor([&] { return frames > 0; });
    std::printf("firstFrameMs=%lld\n", started ? qint64(clock.elapsed()) : -1);

    // Frames delivered against those the source has in the same stretch.
    const int framesBefore = frames;
    // The expected count comes from positions in the source, not from the wall clock.
    const double from = shownAt;
    pauseFor(PlayingMs);
    const int delivered = frames - framesBefore;
    const int expected = int((shownAt - from) * frameRate + 0.5) + 1;
    std::printf("framesDelivered=%d\nframesInSource=%d\ndeliveredPercent=%.1f\n", delivered, expected,
                100.0 * delivered / std::max(1, expected));

    // A changed setting, playing and paused: until a frame shows it.
    const auto settingMs = [&](double brightness) {
        const int before = meanGrey(shown);
        // A copy of the loaded effect, so only the brightness differs and input.effect stays
        // unchanged for the next call.
        CIEffect effect = input.effect;
        effect.brightness = brightness;
        qint64 ms = -1;
        clock.start();
        onFrame = [&] {
            // With a mean of 100 before, 111 counts as changed and 110 doesn't. The first match is
            // kept, as ms is then no longer negative.
            if (ms < 0 && std::abs(meanGrey(shown) - before) > 10)
                ms = clock.elapsed();
        };
        preview.SetEffect(&effect);
        waitFor([&] { return ms >= 0; });
        // The hook refers to locals of this call, so it must be gone before they are.
        onFrame = nullptr;
        return ms;
    };
    std::printf("settingWhilePlayingMs=%lld\n", settingMs(80));
    preview.Pause();
    // Lets frames still under way arrive, so that the grey level taken next belongs to the picture
    // at rest.
    pauseFor(200);
    std::printf("settingWhilePausedMs=%lld\n", settingMs(0));

    // Seeks to a place just before a key frame of a two-second spacing, where the most is decoded.
    const auto seekMs = [&](double to) {
        seekDone = false;
        qint64 ms = -1;
        clock.start();
        onFrame = [&] {
            // Both conditions are needed: a frame from the old place may still come after the
            // request. For 3.9, a frame at 3.6 counts and one at 3.2 doesn't.
            if (ms < 0 && seekDone && std::abs(shownAt - to) < 0.5)
                ms = clock.elapsed();
        };
        int cookie = 0;
        preview.SeekPosWithCookie(to, &cookie);
        waitFor([&] { return ms >= 0; });
        onFrame = nullptr;
        return ms;
    };
    const double duration = input.mediaInfo.duration;
    // A short source is sought at its middle instead: one of 4 seconds at 2.0.
    std::printf("seekWhilePausedMs=%lld\n", seekMs(std::min(3.9, duration / 2)));
    preview.Play();
    pauseFor(300);
    std::printf("seekWhilePlayingMs=%lld\n", seekMs(std::min(1.9, duration / 3)));
    preview.Stop();
    return started ? Succeeded : Failed;
}

} // namespace driver
