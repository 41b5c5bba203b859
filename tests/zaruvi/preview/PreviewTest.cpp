/*
 * Runs the preview engine against small generated clips and checks what it draws, when it reports
 * and which state it is left in. The Preview fixture owns an input and a wrapper and turns the
 * wrapper's signals into lists and counters. A test calls the wrapper, waits until those records
 * meet a condition and then asserts on them. Init has to succeed before a normal run, and because
 * the records pile up over a test, they are cleared before a phase that is judged on its own.
 * Pictures are compared by mean difference, colour or size rather than byte for byte.
 */
#include "../Engine.h"

#include "zaruvi/QFFPreviewWrapper.h"

#include "support/Support.h"

#include <QRandomGenerator>

#include <functional>
#include <memory>

namespace {

// Half of the 320x240 that clip() makes, so the shape is the same and no borders are needed. It is
// the size of one view: a top and bottom output of it is 160x240.
constexpr QSize RenderSize(160, 120);

/// A preview of one input, with what it reported in order.
struct Preview {
    // The slots capture this, so a Preview must stay where it was built; moving it would leave
    // them writing to the old object. The wrapper is also their context object, so the connections
    // end with it.
    explicit Preview(const CIInput& record) : input(record)
    {
        QObject::connect(wrapper.get(), &QFFPreviewWrapper::gotOutputRender, wrapper.get(), [this](double seconds) {
            renders.push_back(seconds);
            // A render and a finished seek share this one list, which lets a test check their
            // order. The number is printed in short form: 1.0 becomes "render 1" and 2.4 becomes
            // "render 2.4".
            events << QString("render %1").arg(seconds);
        });
        // The cookie is recorded as the number of its address and is not dereferenced. A null
        // cookie reads "seekDone 0".
        QObject::connect(wrapper.get(), &QFFPreviewWrapper::seekDone, wrapper.get(),
                         [this](void* cookie) { events << QString("seekDone %1").arg(quintptr(cookie)); });
        QObject::connect(wrapper.get(), &QFFPreviewWrapper::previewStarted, wrapper.get(), [this] { ++started; });
        QObject::connect(wrapper.get(), &QFFPreviewWrapper::previewPaused, wrapper.get(), [this] { ++paused; });
        QObject::connect(wrapper.get(), &QFFPreviewWrapper::previewStopped, wrapper.get(), [this](bool failed) {
            ++stopped;
            // The parameter hides the member of the same name, hence this->. The member keeps the
            // result of the latest stop, while the counter adds up over all runs.
            this->failed = failed;
        });
        QObject::connect(wrapper.get(), &QFFPreviewWrapper::gotOutputLog, wrapper.get(),
                         [this](const QString& line) { log << line; });
    }

    // Returns what the wrapper's Init returns, so a test can also expect a refusal. It may be
    // called again on the same Preview, as the random burst does.
    bool init(QSize render = RenderSize)
    {
        // The integer divisions round the engine size down to a width divisible by 8 and a height
        // divisible by 4: 320x240 stays as it is, while 646x363 would become 640x360. Init is
        // given the address of the member, not of a temporary.
        return wrapper->Init(true, QSize(160, 120), render,
                             QSize(input.mediaInfo.width / 8 * 8, input.mediaInfo.height / 4 * 4), false, 0, &input);
    }
    // Fetches the picture as it is now, so a test that compares two states has to take the first
    // one before it changes a setting.
    QImage render() const
    {
        QImage image;
        wrapper->retrieveOutputRender(image);
        return image.convertToFormat(QImage::Format_RGB888);
    }

    // Declared before the wrapper, so it is destroyed after it and the address handed to Init
    // stays valid for the wrapper's whole life.
    CIInput input;
    // Held by pointer so that a test can destroy the wrapper early and still read the records. The
    // initializer runs before the constructor's body, which connects to it.
    std::unique_ptr<QFFPreviewWrapper> wrapper = std::make_unique<QFFPreviewWrapper>();
    std::vector<double> renders;
    QStringList events;
    QStringList log;
    int started = 0;
    int paused = 0;
    int stopped = 0;
    bool failed = false;
};

/// The mean difference of two pictures of one size, over all channels.
double meanDifference(const QImage& a, const QImage& b)
{
    // Three bytes per pixel in both pictures lets the loop compare bytes without regard to the
    // original formats, and leaves alpha out of the sum.
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(x.size(), y.size());
    // Stops before rows of different lengths are read, and before a division by zero for null
    // pictures. 255 is the largest difference possible, so a check for likeness fails too.
    if (x.size() != y.size() || x.isNull())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        // Rows are fetched one by one because QImage pads each to a multiple of four bytes: a row
        // 161 pixels wide has 483 bytes of colour but takes 484.
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(p[i] - q[i]);
    }
    // The mean is per channel on the scale of 0 to 255. If one channel of every pixel were off by
    // 30 and the others equal, the result would be 10.
    return sum / (x.width() * x.height() * 3.0);
}

// Works on a copy, so the caller's input is unchanged. The part is added to the mask with an or,
// which keeps the parts already set.
CIInput withOutput(CIInput input, int outputType)
{
    input.partMask |= CIInput::Video3DPart;
    input.video3D.outputType = outputType;
    input.video3D.depth = 20;
    return input;
}

// At 25 frames a second the pictures lie 0.04 s apart: two seconds hold 50 of them, the last at
// 1.96 s. The tests' expected positions and frame counts follow from this.
QString clip(const QString& name = "source.mp4", double seconds = 2)
{
    return test::makeClip(name, {seconds, "testsrc2=size=320x240:rate=25", "sine=sample_rate=48000", {}});
}

} // namespace

TEST(Preview, ARenderedFrameMatchesTheConvertedFrameForTheSameSettings)
{
    const QString source = clip();
    QImage mark(40, 30, QImage::Format_ARGB32);
    mark.fill(QColor(255, 255, 255, 200));
    const QString markFile = test::path("mark.png");
    ASSERT_TRUE(mark.save(markFile));
    struct Case {
        const char* name;
        int outputType;
        std::function<void(CIInput&)> edit;
    };
    const Case cases[] = {
        {"2D to 3D, side by side", stereo::SideBySide, [](CIInput&) {}},
        {"Dubois anaglyph, brighter", stereo::RedCyanDubois, [](CIInput& input) { input.effect.brightness = 40; }},
        {"one eye, cropped, pan and scan, with a watermark", stereo::LeftEye,
         [&](CIInput& input) {
             input.crop = {40, 20, 200, 200};
             input.zoomMode = zoom::PanAndScan;
             input.partMask |= CIInput::WaterMarkPart;
             input.waterMark = {PathHandle::fromUtf8(markFile.toUtf8()), 100, 70, 40, 30, 30};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edit comes after withOutput, so a case can change anything set there. Preview and
        // conversion are then given the same input.
        CIInput input = withOutput(test::loadedInput(source), c.outputType);
        c.edit(input);
        COOutput output = test::outputFor(QString("out%1.mkv").arg(c.outputType), RenderSize);
        // A generous rate for so small a picture keeps the encoder's loss low, so that the
        // tolerance below measures the drawing and not the compression.
        output.videoBitrate = 8'000'000;
        const test::Conversion conversion = test::convert(output, {input});
        ASSERT_FALSE(conversion.failed) << conversion.log.join('\n').toStdString();

        Preview preview(input);
        ASSERT_TRUE(preview.init());
        ASSERT_TRUE(preview.wrapper->PauseAfterPlay());
        // Waits for both the pause and the picture, so the test does not depend on which of them
        // is reported first.
        ASSERT_TRUE(test::waitUntil([&] { return preview.paused == 1 && !preview.renders.empty(); }));
        const QImage rendered = preview.render();
        const QImage written = test::frameAt(uri::pathOf(output), 0);
        EXPECT_EQ(rendered.size(), stereo::frameSize(RenderSize, c.outputType));
        EXPECT_LT(meanDifference(rendered, written), 4.0);
        // What the comparison tells apart: the same frame of the source untouched is far off.
        const QImage plain = test::frameAt(source, 0).scaled(rendered.size());
        // Guards the check above: were the limit of 4 loose enough to accept an unprocessed frame,
        // this would show it.
        EXPECT_GT(meanDifference(rendered, plain), 10.0);
    }
}

TEST(Preview, PlaysInRealTimeOnASteadyClockWithoutASoundDevice)
{
    Preview preview(test::loadedInput(clip("source.mp4", 2)));
    ASSERT_TRUE(preview.init());
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(preview.wrapper->Play());
    // The counter is still zero straight after Play because the signal is delivered later, while
    // the test waits below.
    EXPECT_EQ(preview.started, 0) << "signals never come from inside a call";
    ASSERT_TRUE(test::waitUntil([&] { return preview.stopped == 1; }));
    const qint64 elapsed = clock.elapsed();
    EXPECT_FALSE(preview.failed);
    EXPECT_EQ(preview.started, 1);
    // The clip lasts two seconds. A run that drew frames as fast as they decode would end well
    // before the lower limit, and one that lagged would pass the upper.
    EXPECT_GT(elapsed, 1800);
    EXPECT_LT(elapsed, 3000);
    // Of the clip's 50 frames up to ten may be missing, which leaves room for a busy machine.
    EXPECT_GE(preview.renders.size(), 40u) << "few frames are dropped";
    EXPECT_TRUE(std::is_sorted(preview.renders.begin(), preview.renders.end()));
    EXPECT_EQ(preview.wrapper->ffPreviewState(), QFFPreviewWrapper::Idle);
}

TEST(Preview, PositionsAreSecondsInTheSourceLessTheOffsetWithinTheTrimmedRange)
{
    // A CUE track starting at 0.52 s in its file, trimmed to one second from 1.0 s: it shows the file's 1.52 s first.
    CIInput input = test::loadedInput(test::makeFlashAndBeep("source.mp4", 4, 1.52));
    input.trimOffset = 0.52;
    input.trimStart = 1.0;
    input.trimLength = 1.0;
    Preview preview(input);
    std::vector<int> progress;
    QObject::connect(preview.wrapper.get(), &QFFPreviewWrapper::progressChanged, preview.wrapper.get(),
                     [&](int seconds) { progress.push_back(seconds); });
    ASSERT_TRUE(preview.init());
    ASSERT_TRUE(preview.wrapper->Play());
    ASSERT_TRUE(test::waitUntil([&] { return !preview.renders.empty(); }));
    // The position leaves out the track's offset: the file's 1.52 s less 0.52 s is 1.0 s. It does
    // count the trimmed start, so the range runs from 1.0 to 2.0 and not from zero.
    EXPECT_EQ(preview.renders.front(), 1.0);
    EXPECT_GT(test::meanColor(preview.render()).lightness(), 200) << "the flash";
    ASSERT_TRUE(test::waitUntil([&] { return preview.stopped == 1; }));
    EXPECT_FALSE(preview.failed);
    EXPECT_GE(preview.renders.back(), 1.9);
    EXPECT_LT(preview.renders.back(), 2.0);
    EXPECT_EQ(progress.front(), 1);

    // A seek outside the range lands at its start.
    preview.events.clear();
    ASSERT_TRUE(preview.wrapper->PauseAfterPlay());
    // 0.2 s lies before the trimmed start of 1.0 s, so the picture expected is the one at 1.0 s.
    ASSERT_TRUE(preview.wrapper->SeekPosWithCookie(0.2, nullptr));
    ASSERT_TRUE(test::waitUntil([&] { return preview.events.contains("seekDone 0") && preview.events.size() > 1; }));
    EXPECT_EQ(preview.events.last(), "render 1");
}

TEST(Preview, ASourceWithoutPicturesPlaysOnItsSound)
{
    Preview preview(test::loadedInput(test::makeClip("sound.m4a", {1.5, "", "sine=sample_rate=48000", {}})));
    std::vector<int> progress;
    QObject::connect(preview.wrapper.get(), &QFFPreviewWrapper::progressChanged, preview.wrapper.get(),
                     [&](int seconds) { progress.push_back(seconds); });
    // Called directly rather than through init(), which passes true as the first argument and
    // takes the engine size from the input's picture size.
    ASSERT_TRUE(preview.wrapper->Init(false, QSize(100, 100), RenderSize, QSize(100, 100), false, 0, &preview.input));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(preview.wrapper->Play());
    ASSERT_TRUE(test::waitUntil([&] { return preview.stopped == 1; }));
    EXPECT_GT(clock.elapsed(), 1300);
    EXPECT_FALSE(preview.failed);
    // Progress comes in whole seconds, once for each: a sound of 1.5 s passes 0 and 1 and ends
    // before 2.
    EXPECT_EQ(progress, (std::vector<int>{0, 1}));
    EXPECT_TRUE(preview.renders.empty());
}

TEST(Preview, ASeekWithACookieIsDoneBeforeTheFirstFrameAtTheNewPlace)
{
    Preview preview(test::loadedInput(clip("source.mp4", 4)));
    ASSERT_TRUE(preview.init());
    ASSERT_TRUE(preview.wrapper->PauseAfterPlay());
    ASSERT_TRUE(test::waitUntil([&] { return preview.paused == 1 && !preview.renders.empty(); }));
    preview.events.clear();

    int cookie = 0;
    ASSERT_TRUE(preview.wrapper->SeekPosWithCookie(2.4, &cookie));
    ASSERT_TRUE(test::waitUntil([&] { return preview.events.size() >= 2; }));
    EXPECT_EQ(preview.events.value(0), QString("seekDone %1").arg(quintptr(&cookie)));
    EXPECT_EQ(preview.events.value(1), "render 2.4");
    // Starts at a value no position has, so the check below also proves that GetProgress wrote to
    // it. The 2.4 s are cut down to 2.
    int position = -1;
    EXPECT_EQ(preview.wrapper->GetProgress(&position), QFFPreviewWrapper::Paused);
    EXPECT_EQ(position, 2);

    // Past the end is the last picture of the range.
    preview.renders.clear();
    ASSERT_TRUE(preview.wrapper->SeekPosWithCookie(99, &cookie));
    ASSERT_TRUE(test::waitUntil([&] { return !preview.renders.empty(); }));
    // Four seconds at 25 frames hold 100 pictures, and the last, number 99 from zero, starts at 99
    // x 0.04 = 3.96 s.
    EXPECT_NEAR(preview.renders.front(), 3.96, 0.001);

    // Playing goes on from the new place.
    preview.events.clear();
    preview.renders.clear();
    ASSERT_TRUE(preview.wrapper->Play());
    ASSERT_TRUE(preview.wrapper->SeekPosWithCookie(1.0, nullptr));
    ASSERT_TRUE(test::waitUntil([&] { return preview.events.contains("seekDone 0") && preview.renders.size() > 3; }));
    // While playing, frames from the old place may still be reported before the seek is done, so
    // the check starts from the seek's entry and not from the start of the list.
    const qsizetype done = preview.events.indexOf("seekDone 0");
    EXPECT_EQ(preview.events.value(done + 1), "render 1");
}

TEST(Preview, ASettingChangedWhilePausedRedrawsTheFrame)
{
    Preview preview(test::loadedInput(clip()));
    ASSERT_TRUE(preview.init());
    ASSERT_TRUE(preview.wrapper->PauseAfterPlay());
    ASSERT_TRUE(test::waitUntil([&] { return preview.paused == 1 && !preview.renders.empty(); }));
    const QImage before = preview.render();

    CIEffect effect = preview.input.effect;
    effect.brightness = 60;
    preview.wrapper->SetEffect(&effect);
    // One render came from the pause and one more must come from the changed setting, without any
    // call to play or seek.
    ASSERT_TRUE(test::waitUntil([&] { return preview.renders.size() == 2; }));
    EXPECT_GT(test::meanColor(preview.render()).lightness(), test::meanColor(before).lightness() + 30);

    AVVideo3D video3D = preview.input.video3D;
    video3D.outputType = stereo::TopBottom;
    preview.wrapper->SetV3D(&video3D);
    ASSERT_TRUE(test::waitUntil([&] { return preview.renders.size() == 3; }));
    // Two views of 160x120, one above the other. The size shows that the new output type was used
    // for the redraw.
    EXPECT_EQ(preview.render().size(), QSize(160, 240));
    EXPECT_EQ(preview.renders.back(), 0.0) << "still the same frame";
    EXPECT_EQ(preview.wrapper->ffPreviewState(), QFFPreviewWrapper::Paused);

    ASSERT_TRUE(preview.wrapper->Snap());
    QImage snapshot;
    // The snapshot is not ready when Snap returns, so it is asked for until the call succeeds.
    ASSERT_TRUE(test::waitUntil([&] { return preview.wrapper->retrieveOutputPicture(snapshot); }));
    EXPECT_EQ(snapshot.size(), QSize(320, 480)) << "snapshots have the engine size";
}

TEST(Preview, AVanishedOrUndecodableSourceFailsWithALogLine)
{
    const QString source = clip();
    CIInput input = test::loadedInput(source);
    QStringList log;
    {
        // The input was loaded while the file still existed, so it is Init that meets the missing
        // file. The block ends this preview before the path is written again.
        Preview broken(input);
        QFile::remove(source);
        EXPECT_FALSE(broken.init());
        EXPECT_FALSE(broken.wrapper->Play());
        EXPECT_TRUE(test::waitUntil([&] { return broken.log.size() == 1; }));
        EXPECT_EQ(broken.wrapper->ffPreviewState(), QFFPreviewWrapper::Idle);
        log += broken.log;
    }
    // Same path, but now a file that exists and cannot be decoded, while the input still describes
    // the clip that was there.
    test::writeFile("source.mp4", QByteArray(4096, 'x'));
    Preview garbage(input);
    EXPECT_FALSE(garbage.init());
    EXPECT_TRUE(test::waitUntil([&] { return garbage.log.size() == 1; }));

    // Gone between a stop and the next start, which opens it anew.
    const QString other = clip("other.mp4");
    Preview vanishing(test::loadedInput(other));
    ASSERT_TRUE(vanishing.init());
    ASSERT_TRUE(vanishing.wrapper->Play());
    ASSERT_TRUE(vanishing.wrapper->Stop());
    QFile::remove(other);
    // Play itself still succeeds here. The failure arrives afterwards as a second stop, the first
    // being the one from Stop above, and the flag then tells them apart.
    ASSERT_TRUE(vanishing.wrapper->Play());
    ASSERT_TRUE(test::waitUntil([&] { return vanishing.stopped == 2; }));
    EXPECT_TRUE(vanishing.failed);
    EXPECT_EQ(vanishing.log.size(), 1);
    EXPECT_EQ(vanishing.wrapper->ffPreviewState(), QFFPreviewWrapper::Idle);
    // Each line ends with its line break, as the application writes them to its log as they come.
    for (const QString& line : log + garbage.log + vanishing.log)
        EXPECT_TRUE(line.endsWith('\n') && line.count('\n') == 1) << line.toStdString();
}

TEST(Preview, StopReportsBeforeItReturnsAndNothingAfter)
{
    Preview preview(test::loadedInput(clip()));
    ASSERT_TRUE(preview.init());
    ASSERT_TRUE(preview.wrapper->Play());
    ASSERT_TRUE(test::waitUntil([&] { return preview.renders.size() >= 3; }));
    ASSERT_TRUE(preview.wrapper->Stop());
    EXPECT_EQ(preview.stopped, 1);
    // Stops are not in this list, so the counter is compared separately after the wait.
    const QStringList events = preview.events;
    QTest::qWait(200);
    EXPECT_EQ(preview.events, events);
    EXPECT_EQ(preview.stopped, 1);

    // Playing again starts from the last Init.
    preview.renders.clear();
    ASSERT_TRUE(preview.wrapper->Play());
    ASSERT_TRUE(test::waitUntil([&] { return !preview.renders.empty(); }));
    EXPECT_EQ(preview.renders.front(), 0.0);

    // Also when a slot stops and starts again: nothing of the ended run comes after.
    ASSERT_TRUE(test::waitUntil([&] { return preview.renders.size() >= 3; }));
    bool restarted = false;
    QObject::connect(preview.wrapper.get(), &QFFPreviewWrapper::gotOutputRender, preview.wrapper.get(), [&] {
        // The exchange returns the old value: false on the first frame, which goes on to restart,
        // and true from then on. Without it each frame would restart the run and the preview would
        // not get past its start.
        if (std::exchange(restarted, true))
            return;
        preview.wrapper->Stop();
        // The fixture's own slot was connected first and has already recorded the frame that led
        // here. Clearing between Stop and Play leaves just the new run's frames, so a late one
        // from the old run would show up in front.
        preview.renders.clear();
        preview.wrapper->Play();
    });
    ASSERT_TRUE(test::waitUntil([&] { return restarted && preview.renders.size() >= 2; }));
    EXPECT_EQ(preview.renders.front(), 0.0);
    EXPECT_EQ(preview.stopped, 2);
}

TEST(Preview, ABurstOfRandomCallsInRandomStatesEndsClean)
{
    const QString source = clip("source.mp4", 3);
    Preview preview(test::loadedInput(source));
    const QString markFile = test::path("mark.png");
    QImage(40, 30, QImage::Format_ARGB32).save(markFile);
    // The fixed seed repeats the same sequence of values, but the loop is bounded by time, so how
    // many calls are made and which state each one meets still varies.
    QRandomGenerator random(42);
    int cookie = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2500) {
        QFFPreviewWrapper& w = *preview.wrapper;
        CIEffect effect = preview.input.effect;
        effect.contrast = random.bounded(-100, 100);
        AVVideo3D video3D = preview.input.video3D;
        video3D.outputType = random.bounded(2) ? stereo::RedCyanDubois : stereo::SideBySideHalf;
        // The rectangle may reach far beyond the 320x240 picture, for example from 99 to 498
        // across, and its width or height may be zero.
        CICrop crop{random.bounded(100), random.bounded(100), random.bounded(400), random.bounded(300)};
        AVWaterMark mark = {PathHandle::fromUtf8(markFile.toUtf8()),
                            random.bounded(-50, 200),
                            random.bounded(-50, 150),
                            random.bounded(300),
                            random.bounded(300),
                            random.bounded(100)};
        switch (random.bounded(15)) {
        case 0:
            // Results are ignored throughout the burst. Calls may come before the first Init, and
            // Init may come in the middle of a run.
            preview.init();
            break;
        case 1:
            w.Play();
            break;
        case 2:
            w.Pause();
            break;
        case 3:
            w.Stop();
            break;
        case 4:
            w.SeekNext();
            break;
        case 5:
            // The bounds give -2 to 4, so seeks before the start and past the end of the three
            // seconds both occur.
            w.SeekPos(random.bounded(-2, 5));
            break;
        case 6:
            w.SeekPosWithCookie(random.bounded(4.0), &cookie);
            break;
        case 7:
            w.PauseAfterPlay();
            break;
        case 8:
            w.Snap();
            break;
        case 9:
            w.SetEffect(&effect);
            break;
        case 10:
            w.SetV3D(&video3D);
            break;
        case 11:
            w.SetCropAndZoom(random.bounded(2) ? &crop : nullptr, zoom::PanAndScan);
            break;
        case 12:
            w.SetOriginalSize(QSize(random.bounded(300), random.bounded(300)));
            break;
        case 14:
            w.SetWaterMark(random.bounded(2) ? &mark : nullptr);
            break;
        case 13: {
            int position = 0;
            w.GetProgress(&position);
            break;
        }
        }
        // Waiting runs the event loop, so signals are delivered between calls. A wait of zero lets
        // two calls follow each other almost directly.
        QTest::qWait(random.bounded(30));
    }
    preview.wrapper->Stop();
    EXPECT_EQ(preview.wrapper->ffPreviewState(), QFFPreviewWrapper::Idle);
    const int stops = preview.stopped;
    QTest::qWait(100);
    EXPECT_EQ(preview.stopped, stops);
    // Shows that the burst really drew something; otherwise a run in which each Init was refused
    // would pass as well.
    EXPECT_GT(preview.renders.size(), 0u);
}

TEST(Preview, TheObjectCanBeDeletedWhilePlayingAndWhileSeeking)
{
    const CIInput input = test::loadedInput(clip("source.mp4", 4));
    for (const bool seeking : {false, true}) {
        SCOPED_TRACE(seeking ? "seeking" : "playing");
        Preview preview(input);
        ASSERT_TRUE(preview.init());
        ASSERT_TRUE(preview.wrapper->Play());
        ASSERT_TRUE(test::waitUntil([&] { return preview.renders.size() >= 2; }));
        if (seeking)
            preview.wrapper->SeekPosWithCookie(3.0, nullptr);
        preview.wrapper.reset();
        QTest::qWait(50);
        // Deletion reports no stop, unlike Stop. The counter can be read because it belongs to the
        // Preview, which outlives its wrapper.
        EXPECT_EQ(preview.stopped, 0);
    }
    // Also from inside a slot of its own.
    Preview preview(input);
    QObject::connect(preview.wrapper.get(), &QFFPreviewWrapper::gotOutputRender, preview.wrapper.get(),
                     [&] { delete preview.wrapper.release(); });
    ASSERT_TRUE(preview.init());
    ASSERT_TRUE(preview.wrapper->Play());
    ASSERT_TRUE(test::waitUntil([&] { return !preview.wrapper; }));
    QTest::qWait(50);
}

TEST(Preview, HighDynamicRangeIsToneMappedAsInTheConversion)
{
    const QString source = test::makeHlgChart("hlg.mkv", {640, 360});
    Preview preview(test::loadedInput(source));
    // 320x180 keeps the 16:9 shape of the 640x360 chart and is the size the reference is made at.
    ASSERT_TRUE(preview.init({320, 180}));
    ASSERT_TRUE(preview.wrapper->PauseAfterPlay());
    ASSERT_TRUE(test::waitUntil([&] { return preview.paused == 1 && !preview.renders.empty(); }));
    const double got = test::meanSaturation(preview.render());
    const double reference = test::meanSaturation(test::toneMappedReference(source, 0, {320, 180}));
    // The tolerance is relative: for a reference of 100, anything from 85 to 115 passes.
    EXPECT_NEAR(got, reference, 0.15 * reference) << "saturation " << got << " against " << reference;
}
