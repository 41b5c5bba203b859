#include "raziredu/ZyAutoTimeEidt.h"
#include "raziredu/ZyPlaySeekingBar.h"
#include "raziredu/ZySlider.h"
#include "raziredu/ZyTrimSeekingBar.h"
#include "raziredu/ZyVideoFullScreenViewer.h"
#include "raziredu/ZyVideoOperationViewer.h"

#include "framework/ZyResourceMgr.h"

#include "support/Support.h"

namespace {

/// Records the order in which a bar reports a user's action and the value that follows it.
struct SliderEvents {
    explicit SliderEvents(QAbstractSlider& slider)
    {
        QObject::connect(&slider, &QAbstractSlider::actionTriggered,
                         [this, &slider](int) { log.append("action at " + QString::number(slider.sliderPosition())); });
        QObject::connect(&slider, &QAbstractSlider::valueChanged,
                         [this](int value) { log.append("value " + QString::number(value)); });
    }
    QStringList log;
};

QPoint along(const QWidget& widget, double fraction)
{
    return {int(widget.width() * fraction), widget.height() / 2};
}

} // namespace

TEST(Sliders, AClickGoesThereAndTheActionComesBeforeTheValue)
{
    ZySlider slider;
    slider.setRange(0, 100);
    slider.resize(400, 24);
    slider.show();
    SliderEvents events(slider);

    QTest::mouseClick(&slider, Qt::LeftButton, {}, along(slider, 0.75));
    EXPECT_NEAR(slider.value(), 75, 3);
    ASSERT_EQ(events.log.size(), 2);
    EXPECT_TRUE(events.log[0].startsWith("action")) << events.log.join(", ").toStdString();
    EXPECT_EQ(events.log[1], "value " + QString::number(slider.value()));

    events.log.clear();
    slider.setValue(10); // A caller's own change is no action.
    EXPECT_EQ(events.log, QStringList{"value 10"});
}

TEST(Sliders, ThePlayBarKeepsTheUserInTheUsableRangeAndAShownRangeTakesNoInput)
{
    ZyPlaySeekingBar bar;
    bar.setRange(0, 100);
    bar.setUsableRange(20, 60);
    bar.resize(500, 24);
    bar.show();
    SliderEvents events(bar);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, along(bar, 0.9));
    EXPECT_EQ(bar.value(), 60);
    EXPECT_EQ(events.log, (QStringList{"action at 60", "value 60"})); // Callers of the action see the kept place.

    QTest::mousePress(&bar, Qt::LeftButton, {}, along(bar, 0.5));
    QTest::mouseMove(&bar, along(bar, 0.05));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, along(bar, 0.05));
    EXPECT_EQ(bar.value(), 20);

    bar.setValue(90); // The program may show any place, as progress does.
    EXPECT_EQ(bar.value(), 90);

    bar.setTrimRangeShowOnly(true);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, along(bar, 0.3));
    EXPECT_EQ(bar.value(), 90);
}

TEST(Sliders, TrimHandlesReportOnlyWhatTheUserDrags)
{
    ZyTrimSeekingBar bar;
    bar.setRange(0, 100);
    bar.resize(500, bar.sizeHint().height());
    bar.show();
    bar.setTrimStartEnd(10, 50, 1);
    QSignalSpy starts(&bar, &ZyTrimSeekingBar::trimStartChanged);
    QSignalSpy ends(&bar, &ZyTrimSeekingBar::trimEndChanged);

    bar.onTrimStartChanged(20);
    EXPECT_EQ(bar.trimStart(), 20);
    EXPECT_TRUE(starts.isEmpty());

    // The end handle hangs below the groove, just left of its value.
    const int x50 = 7 + (500 - 14) * 50 / 100;
    const QPoint endHandle(x50 - 3, bar.height() - 4);
    QTest::mousePress(&bar, Qt::LeftButton, {}, endHandle);
    QTest::mouseMove(&bar, QPoint(7 + (500 - 14) * 80 / 100, endHandle.y()));
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(7 + (500 - 14) * 80 / 100, endHandle.y()));
    EXPECT_EQ(bar.trimEnd(), 80);
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_EQ(ends.last().at(0).toInt(), 80);
    EXPECT_EQ(bar.value(), 0); // The play handle stayed.

    bar.onTrimEndChanged(5); // An end before the start stops at it.
    EXPECT_EQ(bar.trimEnd(), 20);
}

TEST(TimeEditor, ShowsHoursMinutesAndSeconds)
{
    ZyAutoTimeEidt editor;
    editor.setSeconds(3725);
    EXPECT_EQ(editor.text(), "01:02:05");
    EXPECT_EQ(editor.currentSection(), QDateTimeEdit::SecondSection);
    EXPECT_EQ(editor.seconds(), 3725);
}

TEST(VideoViewer, HintsFollowTheDisplayAspect)
{
    struct Case {
        QSize size;
        int num, den;
        QSize hint;
    };
    const Case cases[] = {
        {{1920, 1080}, 0, 0, {400, 224}},                                    // its own shape; sides are even
        {{720, 576}, 16, 9, {400, 224}},                                     // anamorphic
        {{720, 576}, 4, 3, {400, 300}},   {{3840, 1080}, 32, 9, {400, 112}}, // a full side-by-side frame
        {{0, 0}, 0, 0, {400, 300}},                                          // nothing known
    };
    for (const auto& [size, num, den, hint] : cases)
        EXPECT_EQ(ZyVideoViewer::calcVideoHint(401, size, num, den), hint) << size.width() << "x" << size.height();
}

TEST(VideoViewer, AFrameOfTwoEyesShowsEachAtTheEyesShape)
{
    // A half side-by-side frame: red left eye, blue right eye, each squeezed to half the width.
    QImage frame(320, 180, QImage::Format_RGB32);
    frame.fill(Qt::red);
    QPainter(&frame).fillRect(160, 0, 160, 180, Qt::blue);

    ZyVideoViewer viewer;
    viewer.resize(640, 400);
    viewer.setInputVideo({320, 180}, true, false, true);
    viewer.onUpdateVideo(frame);
    const QImage shown = viewer.grab().toImage();

    // Two 16:9 eyes side by side make 32:9: 640 x 180, centred.
    EXPECT_EQ(QColor(shown.pixel(320, 100)), QColor(Qt::black));
    EXPECT_EQ(QColor(shown.pixel(160, 200)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(480, 200)), QColor(Qt::blue));
    EXPECT_EQ(QColor(shown.pixel(320, 300)), QColor(Qt::black));

    viewer.setShowStaticPicture(true, ZyResourceMgr::instance()->previewAudioPicturePath());
    EXPECT_TRUE(viewer.isShowStaticPicture());
    EXPECT_NE(QColor(viewer.grab().toImage().pixel(160, 200)), QColor(Qt::red));
}

TEST(OperationViewer, TheZoneKeepsItsRulesWhenSetFromOutside)
{
    ZyVideoOperationViewer viewer;
    viewer.resize(640, 360);
    viewer.setInputVideo({640, 360}, false, false, false);
    viewer.setLogicVideo({1920, 1080}, 16, 9, {100, 100, 1000, 500}, {32, 24});
    QSignalSpy reported(&viewer, &ZyVideoOperationViewer::focusRectChanged);

    viewer.onFocusLeftChanged(1800); // no further than the picture allows
    EXPECT_EQ(viewer.focusRect(), QRect(920, 100, 1000, 500));
    viewer.onFocusWidthChanged(10); // no smaller than the smallest zone
    EXPECT_EQ(viewer.focusRect().width(), 32);

    viewer.setFocusZoneKeepAspectRatioByLogic(true, 4, 3, true); // quiet: the zone stays as it is
    EXPECT_EQ(viewer.focusRect(), QRect(920, 100, 32, 500));
    viewer.onFocusWidthChanged(800);
    EXPECT_EQ(viewer.focusRect().size(), QSize(800, 600));
    EXPECT_TRUE(reported.isEmpty());

    // A ratio as shown: on a 16:9 screen picture of 720 x 576 pixels, 16:9 is the whole picture.
    viewer.setLogicVideo({720, 576}, 16, 9, {0, 0, 360, 100}, {16, 16});
    viewer.setFocusZoneKeepAspectRatioByView(true, 16, 9, false);
    EXPECT_EQ(viewer.focusRect().width() * 576, viewer.focusRect().height() * 720)
        << viewer.focusRect().width() << "x" << viewer.focusRect().height();
    EXPECT_EQ(reported.size(), 1);
}

TEST(OperationViewer, TheUserDragsTheZoneInTheFirstEye)
{
    ZyVideoOperationViewer viewer;
    viewer.resize(800, 225);
    viewer.setInputVideo({400, 225}, true, false, false); // each eye is 400 x 225 on screen
    viewer.setLogicVideo({1600, 900}, 0, 0, {0, 0, 400, 300}, {16, 16});
    viewer.setShowFocusZone(true);
    viewer.show();
    QSignalSpy reported(&viewer, &ZyVideoOperationViewer::focusRectChanged);

    // Inside the zone (screen 0..100 x 0..75): drag 50 screen pixels right, which is 200 source pixels.
    QTest::mousePress(&viewer, Qt::LeftButton, {}, {50, 40});
    QTest::mouseMove(&viewer, {100, 40});
    QTest::mouseRelease(&viewer, Qt::LeftButton, {}, {100, 40});
    EXPECT_EQ(viewer.focusRect(), QRect(200, 0, 400, 300));
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last().at(0).toRect(), viewer.focusRect());

    // The lower right handle, dragged far beyond the first eye, stops at its edge.
    QTest::mousePress(&viewer, Qt::LeftButton, {}, {149, 74});
    QTest::mouseMove(&viewer, {700, 400});
    QTest::mouseRelease(&viewer, Qt::LeftButton, {}, {700, 400});
    EXPECT_EQ(viewer.focusRect(), QRect(200, 0, 1400, 900));
}

TEST(FullScreenViewer, EscapeLeavesAndTheBarGoesBackToItsOwner)
{
    QWidget owner;
    auto* bar = new QWidget(&owner);
    {
        ZyVideoFullScreenViewer viewer;
        viewer.setControlBar(bar);
        viewer.resize(800, 600);
        viewer.show();
        EXPECT_EQ(bar->parentWidget(), &viewer);
        EXPECT_TRUE(bar->isVisible());

        QSignalSpy escaped(&viewer, &ZyVideoFullScreenViewer::escapePressed);
        QTest::keyClick(&viewer, Qt::Key_Escape);
        EXPECT_FALSE(viewer.isVisible());
        EXPECT_EQ(escaped.size(), 1);
    }
    EXPECT_EQ(bar->parentWidget(), nullptr); // not deleted with the viewer
    delete bar;
}
