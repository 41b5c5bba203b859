/*
 * Takes the list, the model and the player through a user's session in one window, with real
 * clicks and keys. The first test is a single chain: the names, checks, order and picked profile
 * left by one step are what the later ones count on, down to the converted files. The other two
 * check that a moved track stays current in its sheet and that a paused preview goes on.
 * Rectangles are asked anew after a change of mode or order, since the old ones no longer fit.
 */
#include "Host.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/view/FfCheckBoxHeaderView.h"
#include "ridezuzari/view/FfVideoItemOperationDelegate.h"

#include "framework/ZySettings.h"
#include "vavuridu/VavuriduItem.h"
#include "vavuridu/widgets/VavuriduBox.h"

#include "support/Media.h"
#include "support/Support.h"

#include <QAbstractSlider>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>

namespace {

using Op = FfVideoItemOperationDelegate;

// Lists the top level in row order, so one comparison covers the number of tasks, their names and
// their order.
QStringList taskNames(const FfVideoModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.itemByModelIndex(model.index(row, 0))->name();
    return names;
}

void click(QWidget* widget, QPoint at)
{
    // The pointer is moved there first, as a user's would be, so that a widget which follows the
    // hover is up to date when the press comes.
    QTest::mouseMove(widget, at);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

} // namespace

TEST(Host, DropsChecksRenamesPicksMovesDeletesAndConverts)
{
    fixture::Host host;
    FfVideoView& view = host.view;
    FfVideoModel& model = *host.tasks.model;
    // Looks the item up at each call, so it means whatever task is in that row now, not the one
    // that was there before a move.
    const auto task = [&](int row) { return model.itemByModelIndex(host.row(row)); };

    host.drop({test::makeClip("one.mp4"), test::makeClip("two.mkv"), test::makeClip("three.mp4")});
    ASSERT_EQ(taskNames(model), QStringList({"one", "two", "three"}));

    // Checks, by a row's box, by the key on the current row, and by the header's box.
    click(view.viewport(), host.checkBox(host.row(1)).center());
    EXPECT_EQ(task(1)->checkState(), Qt::Unchecked);
    // The key acts on the current row, so the row is made current first. Space then undoes the
    // click above.
    view.setCurrentIndex(host.row(1));
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(task(1)->checkState(), Qt::Checked);
    // Leaves two tasks checked and one unchecked, which the header must show as partly checked.
    click(view.viewport(), host.checkBox(host.row(2)).center());
    EXPECT_EQ(task(2)->checkState(), Qt::Unchecked);

    view.setViewMode(FfVideoView::ReportMode);
    QCoreApplication::processEvents();
    auto& header = *static_cast<FfCheckBoxHeaderView*>(view.header());
    EXPECT_EQ(header.checkState(), Qt::PartiallyChecked);
    // Builds the rectangle of the checkable section from the left edge of the header, which fits
    // as long as that section is the first one. The header then says where in it the box lies.
    QRect section = header.viewport()->rect();
    section.setWidth(header.sectionSize(header.checkableSection()));
    // From the partly checked state a click checks everything.
    click(header.viewport(), header.checkBoxRect(section).center());
    EXPECT_TRUE(model.isVirtualRootChecked());
    EXPECT_EQ(task(2)->checkState(), Qt::Checked);

    // An output is renamed in place; characters that file names can't hold don't go in.
    const QModelIndex output = host.row(0).siblingAtColumn(model.keyColumn(FfVideoModelItem::ffvideo_column_output));
    // The click makes the output's cell current, and F2 opens the editor of the current cell.
    click(view.viewport(), view.visualRect(output).center());
    QTest::keyClick(&view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(output));

    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // The old name is selected, so typing replaces it. The colon and the question mark are refused
    // one by one while the rest goes in, which leaves "first cut".
    QTest::keyClicks(editor, "first: cut?");
    EXPECT_EQ(editor->text(), "first cut");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits once the key is handled
    EXPECT_EQ(output.data(Qt::EditRole).toString(), "first cut");

    // A profile is picked in place: the click opens the picker with its popup, a click in it gives the task the
    // profile at once.
    const QModelIndex profileCell =
        host.row(1).siblingAtColumn(model.keyColumn(FfVideoModelItem::ffvideo_column_profile));
    const QModelIndex before = task(1)->profileIndex();
    click(view.viewport(), view.visualRect(profileCell).center());
    auto* box = qobject_cast<VavuriduBox*>(view.indexWidget(profileCell));
    ASSERT_NE(box, nullptr);
    auto* profiles = box->view()->findChild<QListView*>("lstItem");
    ASSERT_NE(profiles, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return profiles->isVisible(); }, 5000));
    // Picks a row that isn't current, so that the click has to change the task's profile.
    const int pick = profiles->model()->index(0, 0) == profiles->currentIndex() ? 1 : 0;
    click(profiles->viewport(), profiles->visualRect(profiles->model()->index(pick, 0)).center());
    EXPECT_NE(task(1)->profileIndex(), before);
    const QModelIndex picked = task(1)->profileIndex();
    // Takes the focus from the picker as a user does by going on elsewhere. Ending the edit must
    // not put another profile in place of the picked one.
    view.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(task(1)->profileIndex(), picked);

    // The row buttons of list mode move and delete.
    view.setViewMode(FfVideoView::ListMode);
    QCoreApplication::processEvents();
    const QRect down = host.rowButton(host.row(0), Op::MoveDown);
    ASSERT_TRUE(down.isValid());
    // The first row shows its MoveUp button as well, though there is nowhere to go.
    EXPECT_FALSE(host.rowButton(host.row(0), Op::MoveUp).isNull());
    click(view.viewport(), down.center());
    fixture::Host::waitForRowButton();
    // The second task, with the picked profile, is now in row 0, and the one with the renamed
    // output in row 1. The conversion at the end relies on both.
    EXPECT_EQ(taskNames(model), QStringList({"two", "one", "three"}));

    click(view.viewport(), host.rowButton(host.row(2), Op::Delete).center());
    fixture::Host::waitForRowButton();
    EXPECT_EQ(taskNames(model), QStringList({"two", "one"}));

    // A row's thumbnail button plays it in the player; a snapshot of it lands in the snapshot folder.
    const QDir snapshots(ZySettings::instance()->snapshotDir());
    const auto snapshotCount = [&] { return snapshots.entryList(QDir::Files).size(); };
    // The folder is the one from the settings and may hold pictures already, so the test compares
    // counts and doesn't expect a fixed number.
    const qsizetype snapshotsBefore = snapshotCount();
    click(view.viewport(), host.playButton(host.row(0)).center());
    // Playing starts some time after the click, and a snapshot needs a running preview, so the
    // state is waited for.
    ASSERT_TRUE(test::waitUntil([&] { return task(0)->playState() == FfVideoModelItem::Playing; }));
    click(test::child<QToolButton>(host.player, "btnSnap"), {5, 5});
    ASSERT_TRUE(test::waitUntil([&] { return snapshotCount() == snapshotsBefore + 1; }));
    click(test::child<QToolButton>(host.player, "btnStop"), {5, 5});
    EXPECT_EQ(task(0)->playState(), FfVideoModelItem::Stopped);

    // What is left converts.
    QList<QModelIndex> list;
    double seconds = 0;
    QDir().mkpath(test::path("out"));
    // Fills the list and the total length. Both tasks left are checked, so both must be in it.
    ASSERT_TRUE(model.createConvertItemList(list, seconds, &view, test::path("out")));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(fixture::convertAll(model, list, seconds), QList<bool>({false, false}));
    // The file carries the name typed in place, which shows that the rename reached the
    // conversion.
    EXPECT_GT(test::probe(test::path("out/first cut.mp4")).duration(), 1.5);
    // The task that got another profile in place converts with it.
    auto* profile = static_cast<VavuriduItem*>(host.tasks.catalogue.modelItemByModelIndexID(int(picked.internalId())));
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(test::probe(test::path("out/two.mp4")).size(), QSize(profile->width, profile->height));
    // Keeps the size check above meaningful: with a picked profile of 1920 by 1080 it couldn't
    // tell that profile from another of that size.
    EXPECT_NE(QSize(profile->width, profile->height), QSize(1920, 1080));
}

TEST(Host, AMovedTrackStaysTheCurrentRowOfItsSheet)
{
    fixture::Host host;
    FfVideoModel& model = *host.tasks.model;
    // The sound file is written beside the sheet that names it. The second track starts at 2 of
    // its 4 seconds.
    test::makeClip("music/album.mp3", {.seconds = 4, .video = ""});
    const QString sheet = test::writeFile("music/album.cue", "FILE \"album.mp3\" MP3\n"
                                                             "  TRACK 01 AUDIO\n    TITLE \"Opening\"\n"
                                                             "    INDEX 01 00:00:00\n"
                                                             "  TRACK 02 AUDIO\n    TITLE \"Closing\"\n"
                                                             "    INDEX 01 00:02:00\n");
    host.drop({test::makeClip("clip.mp4"), sheet});
    const QModelIndex album = host.row(1);
    ASSERT_EQ(model.rowCount(album), 2);
    // The item is kept and not its index, because the index tells a place and the moves below
    // change that.
    FfVideoModelItem* opening = model.itemByModelIndex(host.row(1, 0));

    // The trigger acts after the same delay as a click on the button, hence the wait before the
    // checks.
    host.view.triggerItemMoveDown(host.row(1, 0));
    fixture::Host::waitForRowButton();
    EXPECT_EQ(model.itemByModelIndex(host.row(1, 1)), opening);
    EXPECT_EQ(model.itemByModelIndex(host.view.currentItem()), opening) << "the row that moved, in its sheet";
    host.view.triggerItemMoveUp(host.row(1, 1));
    fixture::Host::waitForRowButton();
    EXPECT_EQ(model.itemByModelIndex(host.view.currentItem()), opening);
    EXPECT_EQ(host.view.currentItem(), host.row(1, 0));
}

TEST(Host, PlayAfterPauseGoesOnWherePaused)
{
    fixture::Host host;
    FfVideoItem* task = host.tasks.addTask(test::makeClip("clips/a.mp4", {.seconds = 6}));
    auto* bar = test::child<QAbstractSlider>(host.player, "sliderPlayPos");
    host.view.triggerItemPlayEvent(host.row(0));
    // Waiting for second 2 makes the last check tell something: a preview begun anew would stand
    // at 0, below the paused position. The clip's 6 seconds leave room for that.
    ASSERT_TRUE(test::waitUntil([&] { return task->playState() == FfVideoModelItem::Playing && bar->value() >= 2; }));
    // One trigger serves for both: it pauses a playing task and plays a paused one.
    host.view.triggerItemPlayEvent(host.row(0));
    ASSERT_TRUE(test::waitUntil([&] { return task->playState() == FfVideoModelItem::Paused; }));
    const int paused = bar->value();

    host.view.triggerItemPlayEvent(host.row(0));
    fixture::Host::waitForRowButton();
    ASSERT_TRUE(test::waitUntil([&] { return task->playState() == FfVideoModelItem::Playing; }));
    EXPECT_GE(bar->value(), paused) << "not from the start again";
    // Ends the preview before the host is taken down.
    emit host.view.triggerCurItemStop();
}
