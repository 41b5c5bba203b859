/*
 * Checks the preview player by itself, inside a host window and in full screen. A test hands it a
 * task with setCurrentItem(), starts the preview and waits for previewStarted, since the engine
 * reports later. State is then compared in three places that must agree: the task's playState(),
 * the player's playerState() and the buttons. Several tests take the task or the model away during
 * a preview, where a late report must find nothing to act on, and two make sure that the position
 * bar isn't left waiting for a seek.
 */
#include "Host.h"

#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/view/FfVideoPlayer.h"

#include "framework/ZySettings.h"
#include "raziredu/ZyPlaySeekingBar.h"
#include "raziredu/ZyVideoFullScreenViewer.h"
#include "raziredu/ZyVideoViewer.h"
#include "zaruvi/Records.h"

#include "support/Media.h"
#include "support/Support.h"

#include <QDir>
#include <QSignalSpy>
#include <QToolButton>

namespace {

/// A player bound to one task of a model, as a host sets it up.
struct Player : fixture::Skinned {
    // Makes the task but doesn't hand it to the player, so a test has to call
    // setCurrentItem(index()) before it can play.
    explicit Player(const test::Clip& clip = {})
    {
        task = tasks.addTask(test::makeClip("clips/holiday.mp4", clip));
        player.show();
    }

    QModelIndex index() const { return tasks.model->itemIndex(task, 0); }
    template <class T = QWidget> T* child(const char* name) const { return test::child<T>(player, name); }
    QToolButton* button(const char* name) const { return child<QToolButton>(name); }
    // The spy is made before the start so that an early report counts. The result is false when
    // none comes within ten seconds.
    bool play()
    {
        QSignalSpy started(&player, &FfVideoPlayer::previewStarted);
        player.startPreview();
        return started.wait(10'000);
    }

    // Declared before the player and so destroyed after it: the player can still reach its model
    // while it goes. The task pointer below owns nothing.
    fixture::Tasks tasks;
    FfVideoItem* task = nullptr;
    FfVideoPlayer player;
};

// The snapshot folder isn't emptied, so callers compare the count before and after.
int snapshotCount()
{
    return int(QDir(ZySettings::instance()->snapshotDir()).entryList(QDir::Files).size());
}

} // namespace

TEST(Player, WithoutATaskNothingPlays)
{
    Player fixture;
    EXPECT_FALSE(fixture.button("btnPlay")->isEnabled());
    // Without a task the call does nothing, and the state can be checked at once.
    fixture.player.startPreview();
    EXPECT_EQ(fixture.player.playerState(), FfVideoPlayer::Stopped);

    // An invalid index means no task, and the button must follow in both directions.
    fixture.player.setCurrentItem({});
    EXPECT_FALSE(fixture.button("btnPlay")->isEnabled());
    fixture.player.setCurrentItem(fixture.index());
    EXPECT_TRUE(fixture.button("btnPlay")->isEnabled());
}

TEST(Player, TheBarsCoverTheWholeSourceAndMayBeUsedInTheTrimmedRange)
{
    Player fixture({.seconds = 20, .audio = {}});
    struct Case {
        double start, length;
        int usableFrom, usableTo;
    };
    // The bar counts whole seconds. Start and length are expected to be cut down one by one: 10.7
    // and 2.5 give 10 and 2, so the range ends at 12, though their sum is 13.2. A length of 0.5
    // comes to 0 and the range stays open to the end; the 25 given for it is limited to the clip's
    // 20.
    for (const Case& c : {Case{10.7, 2.5, 10, 12}, Case{5, 0.5, 5, 25}}) {
        fixture.task->input()->trimStart = c.start;
        fixture.task->input()->trimLength = c.length;
        // The trim is written straight into the task, so the same index is set again to make the
        // player read it.
        fixture.player.setCurrentItem(fixture.index());
        const auto* bar = fixture.child<ZyPlaySeekingBar>("sliderPlayPos");
        EXPECT_EQ(bar->maximum(), 20);
        EXPECT_EQ(bar->minUsablePos(), c.usableFrom);
        EXPECT_EQ(bar->maxUsablePos(), std::min(c.usableTo, 20));
        EXPECT_EQ(bar->value(), c.usableFrom);
    }
}

TEST(Player, PlaysTheTaskAndTellsItsState)
{
    Player fixture({.seconds = 3});
    fixture.player.setCurrentItem(fixture.index());
    ASSERT_TRUE(fixture.play());
    EXPECT_EQ(fixture.task->playState(), FfVideoModelItem::Playing);
    EXPECT_TRUE(fixture.button("btnPause")->isVisible());
    EXPECT_TRUE(fixture.button("btnStepFrame")->isEnabled());
    auto* render = fixture.child<ZyVideoViewer>("wdgRender");
    // The start is reported before a frame has to be there, so the viewer is given time to change
    // from its static picture to the film.
    ASSERT_TRUE(test::waitUntil([&] { return !render->isShowStaticPicture() && !render->currentFrame().isNull(); }));

    QSignalSpy paused(&fixture.player, &FfVideoPlayer::previewPaused);
    fixture.player.pausePreview();
    // Pausing is reported later and has to be waited for, unlike stopping below.
    ASSERT_TRUE(paused.wait(5'000));
    EXPECT_EQ(fixture.task->playState(), FfVideoModelItem::Paused);
    EXPECT_EQ(fixture.player.playerState(), FfVideoPlayer::Paused);

    QSignalSpy stopped(&fixture.player, &FfVideoPlayer::previewStopped);
    fixture.player.stopPreview();
    // No events are handled between the call and this check, so the signal must have been sent
    // before stopPreview() returned.
    EXPECT_EQ(stopped.count(), 1);
    EXPECT_EQ(fixture.task->playState(), FfVideoModelItem::Stopped);
    EXPECT_FALSE(fixture.button("btnStop")->isEnabled());
    EXPECT_TRUE(render->isShowStaticPicture());
    EXPECT_EQ(fixture.player.playerState(), FfVideoPlayer::Stopped) << "the engine object is gone";
}

TEST(Player, TheThumbnailButtonTakesOnePictureAsTheThumbnailAndTheNextSnapshotIsOrdinary)
{
    Player fixture({.seconds = 3});
    fixture.player.setCurrentItem(fixture.index());
    ASSERT_TRUE(fixture.play());
    FfVideoControlBar* bar = nullptr;
    // The control bar is searched by type among all widgets. Should several exist, the last one
    // found is used.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = qobject_cast<FfVideoControlBar*>(widget))
            bar = found;
    }
    ASSERT_TRUE(bar);
    const QImage before = fixture.task->thumbnail();
    const int snapshots = snapshotCount();
    test::child<QToolButton>(*bar, "btnThumbnail")->click();
    // Images are compared by their content, so this waits until a really different picture is the
    // thumbnail.
    ASSERT_TRUE(test::waitUntil([&] { return fixture.task->thumbnail() != before; }));
    const QImage taken = fixture.task->thumbnail();
    // Either way the picture is kept in the snapshot folder.
    fixture.button("btnSnap")->click();
    // Two more files are expected, one from each button.
    ASSERT_TRUE(test::waitUntil([&] { return snapshotCount() == snapshots + 2; }));
    EXPECT_EQ(fixture.task->thumbnail(), taken) << "an ordinary snapshot leaves the thumbnail";

    // The bar's volume goes higher than the player's, which stops at 100.
    test::child<QSlider>(*bar, "previewVolume")->setValue(300);
    int volume = 0;
    // previewVolume() writes the level into its argument and returns whether the sound is on. The
    // 300 set on the bar reaches the player as 100.
    EXPECT_TRUE(fixture.player.previewVolume(volume));
    EXPECT_EQ(volume, 100);
    // btnSpeakerOn is the button shown while the sound is on, and a click on it mutes.
    // btnSpeakerOff on the bar does the reverse, which the last line sees from the player's button
    // being back.
    fixture.button("btnSpeakerOn")->click();
    EXPECT_FALSE(fixture.player.previewVolume(volume)) << "muted";
    test::child<QToolButton>(*bar, "btnSpeakerOff")->click();
    EXPECT_TRUE(fixture.player.previewVolume(volume)) << "the bar's button brings the sound back";
    EXPECT_TRUE(fixture.button("btnSpeakerOn")->isVisibleTo(&fixture.player));
}

TEST(Player, ASourceWithoutPicturesShowsTheSoundPicture)
{
    Player fixture({.seconds = 3, .video = {}});
    fixture.player.setCurrentItem(fixture.index());
    ASSERT_TRUE(fixture.play());
    EXPECT_TRUE(fixture.child<ZyVideoViewer>("wdgRender")->isShowStaticPicture());
    // Stepping and snapshots need a picture, so both stay disabled during the preview, while
    // stopping remains possible.
    for (const char* name : {"btnStepFrame", "btnSnap"})
        EXPECT_FALSE(fixture.button(name)->isEnabled()) << name;
    EXPECT_TRUE(fixture.button("btnStop")->isEnabled());
}

TEST(Player, ChangingTheTaskWhilePlayingStopsIt)
{
    Player fixture({.seconds = 3});
    fixture.player.setCurrentItem(fixture.index());
    ASSERT_TRUE(fixture.play());
    // Taking the task away has to end its preview within the call. The model still owns the task,
    // so its state can be read afterwards.
    fixture.player.setCurrentItem({});
    EXPECT_EQ(fixture.task->playState(), FfVideoModelItem::Stopped);
    EXPECT_EQ(fixture.player.playerState(), FfVideoPlayer::Stopped);
    EXPECT_FALSE(fixture.button("btnPlay")->isEnabled());
}

TEST(Player, TheTaskListsRowButtonPlaysAndPausesTheTask)
{
    fixture::Host host;
    FfVideoItem* task = host.tasks.addTask(test::makeClip("clips/a.mp4", {.seconds = 5}));
    host.view.triggerItemPlayEvent(host.row(0));
    ASSERT_TRUE(test::waitUntil([&] { return task->playState() == FfVideoModelItem::Playing; }));
    // The same trigger pauses now, because it goes by the task's state. The test must therefore
    // see Playing before it sends the second one.
    host.view.triggerItemPlayEvent(host.row(0));
    ASSERT_TRUE(test::waitUntil([&] { return task->playState() == FfVideoModelItem::Paused; }));
    emit host.view.triggerCurItemStop();
    // The stop signal reaches the player by a direct call, so the state is checked without a wait.
    EXPECT_EQ(task->playState(), FfVideoModelItem::Stopped);
}

TEST(Player, RemovingThePlayingTaskStopsItsPreviewFirst)
{
    fixture::Host host;
    host.tasks.addTask(test::makeClip("clips/a.mp4", {.seconds = 5}));
    host.tasks.addTask(test::makeClip("clips/b.mp4", {.seconds = 5}));
    host.player.setCurrentItem(host.row(0));
    QSignalSpy started(&host.player, &FfVideoPlayer::previewStarted);
    host.player.startPreview();
    ASSERT_TRUE(started.wait(10'000));

    FfVideoModelItem* next = nullptr;
    // The preview must end inside this call, as the task it shows is about to go. The second task
    // doesn't take its place in the player, whose play button is disabled.
    host.tasks.model->removeIndex(host.row(0), next);
    EXPECT_EQ(host.player.playerState(), FfVideoPlayer::Stopped);
    EXPECT_FALSE(test::child<QToolButton>(host.player, "btnPlay")->isEnabled());
    QTest::qWait(200); // nothing of the removed task arrives later
}

TEST(Player, LetsGoOfItsTaskWhenTheModelIsDestroyed)
{
    // A model's destructor frees its tasks without a row signal; the engine's report of the start comes after.
    Player fixture;
    fixture.player.setCurrentItem(fixture.index());
    QSignalSpy started(&fixture.player, &FfVideoPlayer::previewStarted);
    fixture.player.startPreview();
    // The start isn't waited for, so its report is still on the way when the model and its task
    // are destroyed.
    fixture.tasks.model.reset();
    EXPECT_EQ(fixture.player.playerState(), FfVideoPlayer::Stopped);
    EXPECT_FALSE(fixture.button("btnPlay")->isEnabled());
    // Handles events for half a second, in which a late report would show up in the spy.
    QTest::qWait(500);
    EXPECT_TRUE(started.isEmpty());
    // The player must now behave as if it had no task, so a new start does nothing.
    fixture.player.startPreview();
    EXPECT_EQ(fixture.player.playerState(), FfVideoPlayer::Stopped);
}

TEST(Player, APressOnTheBarWithoutAPreviewLeavesNoSeekPending)
{
    Player fixture({.seconds = 10});
    fixture.player.setCurrentItem(fixture.index());
    auto* bar = fixture.child<ZyPlaySeekingBar>("sliderPlayPos");
    // The bar is enabled by hand because no preview runs yet. The signal is sent by hand too, as a
    // page step on the slider would send it.
    bar->setEnabled(true);
    emit bar->actionTriggered(QAbstractSlider::SliderPageStepAdd);
    ASSERT_TRUE(fixture.play());
    // Progress moves the bar again, which it would not while a seek is pending.
    ASSERT_TRUE(test::waitUntil([&] { return bar->value() >= 1; }, 5000));
}

TEST(Player, AnActionThatLeavesThePositionLeavesNoSeekPending)
{
    Player fixture({.seconds = 10});
    fixture.player.setCurrentItem(fixture.index());
    ASSERT_TRUE(fixture.play());
    auto* bar = fixture.child<ZyPlaySeekingBar>("sliderPlayPos");
    // Home where the handle already is: no value changes, so no seek comes to end the action.
    bar->setSliderPosition(bar->value());
    emit bar->actionTriggered(QAbstractSlider::SliderToMinimum);
    ASSERT_TRUE(test::waitUntil([&] { return bar->value() >= 1; }, 5000)) << "the position still follows the preview";
}

namespace {

/// Opens the full-screen viewer as a host's subclass does.
struct FullScreenPlayer : FfVideoPlayer {
    using FfVideoPlayer::showRenderVideoFullScreen;
};

} // namespace

TEST(Player, ShowsThePictureEmbeddedAndFullScreenAndRestores)
{
    fixture::Tasks tasks;
    fixture::Skinned skin;
    // The clip is plain red throughout, so it doesn't matter which frame a grab catches. Its 10
    // seconds keep the preview running through the steps below.
    FfVideoItem* task =
        tasks.addTask(test::makeClip("clips/still.mp4", {.seconds = 10, .video = "color=c=red:size=320x180:rate=25"}));
    FullScreenPlayer player;
    player.resize(480, 400);
    player.show();
    player.setCurrentItem(tasks.model->itemIndex(task, 0));
    player.startPreview();
    auto* render = test::child<ZyVideoViewer>(player, "wdgRender");
    ASSERT_TRUE(test::waitUntil([&] { return !render->currentFrame().isNull(); }));
    // The viewer has its frame by now but may not have painted it, so the grab waits a little
    // longer.
    QTest::qWait(200);
    const QImage embedded = player.grab().toImage();
    fixture::keep(embedded, "player");
    // Adding the position of the viewer's parent turns its centre into the player's coordinates,
    // which works when that parent lies directly in the player. Encoding and scaling shift the
    // colour a little, hence the tolerance of 40.
    EXPECT_LE(test::distance(embedded.pixelColor(render->geometry().center() + render->parentWidget()->pos()), Qt::red),
              40);

    player.showRenderVideoFullScreen();
    ZyVideoFullScreenViewer* full = nullptr;
    // The full-screen viewer is a window of its own, so it is looked for among the top-level
    // widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<ZyVideoFullScreenViewer*>(widget))
            full = found;
    }
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->isVisible());
    // The viewer gets frames of its own from the running preview, and the first one has to be
    // waited for.
    ASSERT_TRUE(test::waitUntil([&] { return !full->currentFrame().isNull(); }));
    QTest::qWait(200);
    const QImage whole = full->grab().toImage();
    fixture::keep(whole, "player-full-screen");
    EXPECT_LE(test::distance(whole.pixelColor(whole.width() / 2, whole.height() / 3), Qt::red), 40);

    auto* bar = full->controlBar();
    ASSERT_NE(bar, nullptr);
    test::child<QToolButton>(*bar, "btnRestore")->click();
    // Restoring hides the viewer but doesn't destroy it: the same object is expected to show again
    // after the double click.
    EXPECT_FALSE(full->isVisible());

    // A double click on the picture opens it full screen, and Escape brings it back.
    QTest::mouseDClick(render, Qt::LeftButton);
    ASSERT_TRUE(full->isVisible());
    QTest::keyClick(full, Qt::Key_Escape);
    EXPECT_FALSE(full->isVisible());
    // The cache key changes with a new picture. At 25 a second about seven would come during the
    // wait, so an equal key means that none reached the hidden viewer.
    const qint64 lastShown = full->currentFrame().cacheKey();
    QTest::qWait(300);
    EXPECT_EQ(full->currentFrame().cacheKey(), lastShown) << "the hidden viewer gets no more pictures";
}
