// The clip dialog, played as a host plays it: segments cut with the dialog's own buttons convert separately and
// merged, with the right lengths and pictures.

#include "ridezuzari/Steps.h"
#include "ridezuzari/Tasks.h"
#include "ridezuzari/view/Host.h"

#include "ridezuzari/editing/FfTrimEditDialog.h"
#include "ridezuzari/editing/FfTrimPieceListView.h"
#include "ridezuzari/editing/FfTrimPieceWidget.h"
#include "ridezuzari/model/items/FfTrimItem.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "raziredu/ZyTrimSeekingBar.h"

#include "support/Dialogs.h"
#include "support/Media.h"
#include "support/Support.h"

namespace {

// A clip dialog over a model with one stepped clip. The dialog is the last member and so is
// destroyed first, while the model it works on still exists.
struct Clip : fixture::Skinned {
    // Unchecked, so that convertChecked converts the trim task the dialog makes and not the source
    // as well.
    Clip() : source(tasks.addTask(fixture::steppedClip("steps.mp4"))) { source->setCheckState(Qt::Unchecked); }

    /// Opens the dialog on a task and waits until its preview shows a picture.
    void open(FfVideoModelItem* task)
    {
        // Opening again destroys the earlier dialog, so references taken from list() or button()
        // before this call must not be used after it.
        dialog = std::make_unique<FfTrimEditDialog>();
        // A failed ASSERT leaves only this method; the calling test goes on.
        ASSERT_TRUE(dialog->init(tasks.model->itemIndex(task, 0)));
        dialog->show();
        ASSERT_TRUE(test::waitUntil([&] { return list().currentItem() != nullptr; }));
        // A current row doesn't tell whether a picture has arrived, hence the fixed wait on top of
        // it.
        QTest::qWait(300);
    }

    FfTrimPieceListView& list() { return *test::child<FfTrimPieceListView>(*dialog, "frmTrimPieceList"); }
    QToolButton* button(const char* name) { return test::child<QToolButton>(*dialog, name); }

    /// Drags the position bar to a second, as a user would, and waits until the preview is there.
    void seekTo(int second)
    {
        auto* bar = test::child<ZyTrimSeekingBar>(*dialog, "trimSeekingBar");
        bar->setSliderPosition(second); // as a drag of the handle moves it
        // The time label is what shows that the seek is done: second 3 must read "00:00:03".
        // Buttons that cut at the position are pressed only after this.
        ASSERT_TRUE(test::waitUntil([&] {
            return test::child<QLabel>(*dialog, "labelCurrentTime")->text() ==
                   QTime(0, 0).addSecs(second).toString("hh:mm:ss");
        }));
    }

    /// Accepts the dialog and puts what it built into the model.
    FfTrimItem* accept()
    {
        // The click is handled before it returns, so the result can be read on the next line.
        test::child<QDialogButtonBox>(*dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        FfVideoModelItem* made = nullptr;
        // Starts as the opposite of what is expected, so the check below shows that the call has
        // set it. Tests that edit an existing trim task can't use this method, as isEdit comes
        // back true for them.
        bool isEdit = true;
        EXPECT_TRUE(dialog->createNewTrimItem(&made, isEdit, tasks.startProfile()));
        EXPECT_FALSE(isEdit);
        EXPECT_TRUE(tasks.model->appendTrimItem(made));
        return qobject_cast<FfTrimItem*>(made);
    }

    QStringList convert()
    {
        // The names come back sorted, so a comparison with them says which files were made but not
        // in which order.
        fixture::convertChecked(tasks, test::path("out"));
        return QDir(test::path("out")).entryList(QDir::Files, QDir::Name);
    }

    fixture::Tasks tasks;
    FfVideoItem* source;
    std::unique_ptr<FfTrimEditDialog> dialog;
};

} // namespace

TEST(ClipDialog, SplitSegmentsConvertSeparately)
{
    Clip clip;
    clip.open(clip.source);
    FfTrimPieceListView& list = clip.list();
    ASSERT_EQ(list.itemCount(), 1);
    // A source without a trim of its own opens as one segment over its whole length, here 4 s, and
    // the only segment can't be removed.
    EXPECT_EQ(std::pair(list.item(0)->trimStart(), list.item(0)->trimEnd()), std::pair(0, 4));
    EXPECT_FALSE(clip.button("btnPieceRemove")->isEnabled());

    clip.seekTo(1);
    EXPECT_TRUE(clip.button("btnPieceSplit")->isEnabled());
    // Splitting at 1 s turns [0, 4] into [0, 1] and [1, 4]. The later part becomes the current
    // one, which is why the end button below acts on it.
    clip.button("btnPieceSplit")->click();
    ASSERT_EQ(list.itemCount(), 2);
    EXPECT_EQ(list.currentItem(), list.item(1));
    EXPECT_EQ(std::pair(list.item(0)->trimStart(), list.item(0)->trimEnd()), std::pair(0, 1));
    EXPECT_EQ(std::pair(list.item(1)->trimStart(), list.item(1)->trimEnd()), std::pair(1, 4));
    // The second part ends where the source does; its end is set at 3 s.
    clip.seekTo(3);
    clip.button("btnTrimEnd")->click();
    EXPECT_EQ(list.item(1)->trimEnd(), 3);
    // [0, 1] and [1, 3] add up to 1 + 2 = 3 s.
    EXPECT_EQ(test::child<QLabel>(*clip.dialog, "labelPiecesInfo")->text(), "2 Segment(s) / Total Duration 00:00:03");
    QTest::qWait(300); // the picture at the new place
    fixture::keep(clip.dialog->grab().toImage(), "clip-dialog");

    FfTrimItem* trim = clip.accept();
    ASSERT_TRUE(trim);
    EXPECT_FALSE(trim->m_bMerge);
    // Without merging, each segment becomes a file of its own, numbered from 1.
    EXPECT_EQ(clip.convert(), (QStringList{"steps-Segment 1.mp4", "steps-Segment 2.mp4"}));
    EXPECT_EQ(fixture::secondsShown(test::path("out/steps-Segment 1.mp4")), QList<int>{0});
    // A segment's end is exclusive: [1, 3] shows the pictures of seconds 1 and 2 but not that of
    // 3.
    EXPECT_EQ(fixture::secondsShown(test::path("out/steps-Segment 2.mp4")), (QList<int>{1, 2}));
}

TEST(ClipDialog, NoNewClipInTheLastSecond)
{
    Clip clip;
    // The dialog counts in whole seconds, so 3.6 s gives a last position of 3. A new clip at 2
    // becomes [2, 3], while one at 3 would be [3, 3] and is refused, leaving the current row as it
    // was.
    FfVideoItem* task = clip.tasks.addTask(test::makeClip("short.mp4", {.seconds = 3.6}));
    clip.open(task);
    FfTrimPieceListView& list = clip.list();
    clip.seekTo(2);
    clip.button("btnPieceNew")->click();
    ASSERT_EQ(list.itemCount(), 2);
    EXPECT_EQ(std::pair(list.item(1)->trimStart(), list.item(1)->trimEnd()), std::pair(2, 3));
    clip.seekTo(3);
    clip.button("btnPieceNew")->click();
    EXPECT_EQ(list.itemCount(), 2) << "a clip from the last whole second would have no length";
    EXPECT_EQ(list.currentItem(), list.item(1));
}

TEST(ClipDialog, MovedSegmentsConvertMergedInTheirNewOrder)
{
    Clip clip;
    clip.open(clip.source);
    clip.seekTo(2);
    // Gives [0, 2] and [2, 4], with the second one current and so the one that moves up.
    clip.button("btnPieceSplit")->click();
    // The later half goes first.
    EXPECT_TRUE(clip.button("btnPieceMoveUp")->isEnabled());
    clip.button("btnPieceMoveUp")->click();
    EXPECT_EQ(clip.list().item(0)->trimStart(), 2);
    // Already the first row, so it can't go higher.
    EXPECT_FALSE(clip.button("btnPieceMoveUp")->isEnabled());
    test::child<QCheckBox>(*clip.dialog, "chkMerge")->setChecked(true);

    FfTrimItem* trim = clip.accept();
    ASSERT_TRUE(trim);
    EXPECT_TRUE(trim->m_bMerge);
    EXPECT_EQ(clip.convert(), QStringList{"Clip-steps.mp4"});
    const QString merged = test::path("out/Clip-steps.mp4");
    // Both halves are in the one file: 2 + 2 = 4 s, give or take what the encoder adds at the
    // joins and the end.
    EXPECT_NEAR(test::probe(merged).duration(), 4, 0.15);
    // The order of the rows decides, not the order in the source: [2, 4] comes before [0, 2].
    EXPECT_EQ(fixture::secondsShown(merged), (QList<int>{2, 3, 0, 1}));

    // Editing it again starts from its segments, and Delete removes the current one.
    clip.open(trim->item(1));
    // Opened on a segment, the dialog edits the whole trim task that holds it and selects that
    // segment's row.
    EXPECT_EQ(clip.dialog->editTrimItem(), trim);
    EXPECT_EQ(clip.dialog->currentSelItemIndex(), 1);
    // Loading the segments must not count as a change, or closing would ask to save for nothing.
    EXPECT_FALSE(clip.dialog->isModified(true));
    QTest::keyClick(clip.dialog.get(), Qt::Key_Delete);
    EXPECT_EQ(clip.list().itemCount(), 1);
    EXPECT_TRUE(clip.dialog->isModified(true));
}

TEST(ClipDialog, CancelWithoutChangesAsksNothingAndChangesNothing)
{
    Clip clip;
    clip.open(clip.source);
    test::child<QDialogButtonBox>(*clip.dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(clip.dialog->result(), QDialog::Rejected);
    // The source is still the only task in the model.
    EXPECT_EQ(clip.tasks.model->virtualRootItem()->itemCount(), 1);

    // With a change, No discards it and Cancel keeps the dialog open.
    clip.open(clip.source);
    clip.seekTo(2);
    clip.button("btnPieceNew")->click();
    EXPECT_EQ(clip.list().itemCount(), 2);
    // The answer has to be set up before reject(), which asks its question before it returns.
    test::expectMessage("do you want to save?", ZyMessageBox::Cancel);
    clip.dialog->reject();
    EXPECT_TRUE(clip.dialog->isVisible());
    test::expectMessage("do you want to save?", ZyMessageBox::No);
    clip.dialog->reject();
    EXPECT_FALSE(clip.dialog->isVisible());
    EXPECT_EQ(clip.dialog->result(), QDialog::Rejected);
}

TEST(ClipDialog, RefusesTasksWithoutASingleSource)
{
    Clip clip;
    FfVideoItem* other = clip.tasks.addTask(test::makeClip("other.mp4"));
    // The merged task follows the two sources and so is item 2. It has two inputs, and a trim
    // needs exactly one.
    ASSERT_TRUE(clip.tasks.model->appendMergedItem(
        {clip.tasks.model->itemIndex(clip.source, 0), clip.tasks.model->itemIndex(other, 0)}));
    // Made here and not through open(), which requires that init succeeds.
    FfTrimEditDialog dialog;
    EXPECT_FALSE(dialog.init(clip.tasks.model->itemIndex(clip.tasks.model->virtualRootItem()->item(2), 0)));
    EXPECT_FALSE(dialog.init({}));
    EXPECT_EQ(dialog.editSrcItem(), nullptr);
}

TEST(ClipDialog, PlayingASectionStopsAtItsEnd)
{
    Clip clip;
    clip.open(clip.source);
    clip.seekTo(1);
    clip.button("btnPieceSplit")->click();
    // The split left the later part current, so the first one is chosen to be played.
    clip.list().setCurrentItem(clip.list().item(0)); // [0, 1]
    clip.button("btnPlayTrim")->click();
    EXPECT_FALSE(clip.button("btnPieceNew")->isEnabled()); // the segments are locked meanwhile
    // Pause has to be seen first: a Play button that hasn't been replaced yet would otherwise pass
    // for the end of playback.
    ASSERT_TRUE(test::waitUntil([&] { return clip.button("btnPause")->isVisible(); }));
    ASSERT_TRUE(test::waitUntil([&] { return clip.button("btnPlay")->isVisible(); }, 10'000));
    EXPECT_TRUE(clip.button("btnPieceNew")->isEnabled());
    EXPECT_FALSE(clip.button("btnStop")->isEnabled());
}

TEST(ClipDialog, TheBarsHandlesKeepASecondBetweenThem)
{
    Clip clip;
    clip.open(clip.source);
    auto* bar = test::child<ZyTrimSeekingBar>(*clip.dialog, "trimSeekingBar");
    FfTrimPieceWidget& row = *clip.list().currentItem();
    // The start handle dragged onto the end handle, then the end handle onto the start.
    emit bar->trimStartChanged(4);
    // The row was [0, 4]. A start of 4 would leave no length, so it is held at 4 - 1 = 3, and the
    // bar is set back to match.
    EXPECT_EQ(std::pair(row.trimStart(), row.trimEnd()), std::pair(3, 4));
    EXPECT_EQ(bar->trimStart(), 3);
    emit bar->trimEndChanged(3);
    // The same from the other side: an end of 3 is held at 3 + 1 = 4.
    EXPECT_EQ(std::pair(row.trimStart(), row.trimEnd()), std::pair(3, 4));
    EXPECT_EQ(bar->trimEnd(), 4);

    FfTrimItem* trim = clip.accept();
    ASSERT_TRUE(trim);
    const CIInput& segment = *trim->item(0)->input();
    // The row's [3, 4] is stored as a start and a length: 4 - 3 = 1.
    EXPECT_EQ(segment.trimStart, 3);
    EXPECT_EQ(segment.trimLength, 1) << "a length of 0 converts the whole source";
}

TEST(ClipDialog, EditingAMergingTrimTaskKeepsItsThreeDimensionsInEverySegment)
{
    Clip clip;
    clip.open(clip.source);
    clip.seekTo(2);
    clip.button("btnPieceSplit")->click();
    test::child<QCheckBox>(*clip.dialog, "chkMerge")->setChecked(true);
    FfTrimItem* trim = clip.accept();
    ASSERT_TRUE(trim);
    // Red/cyan anaglyph for the whole trim task, as the edit dialog sets it.
    CIInput anaglyph = *trim->sourceInput();
    // Marks the 3D part as the one that counts in this copy of the input.
    anaglyph.partMask = CIInput::Video3DPart;
    anaglyph.video3D.outputType = 10;
    anaglyph.video3D.depth = 10;
    ASSERT_TRUE(trim->updateInputData(&anaglyph, trim->item(0)->ffCropHelper(), trim->item(0)->ffWatermarkHelper()));

    // A third segment, and the trim task built again from the dialog.
    clip.open(trim);
    clip.seekTo(3);
    clip.button("btnPieceNew")->click();
    ASSERT_EQ(clip.list().itemCount(), 3);
    test::child<QDialogButtonBox>(*clip.dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    FfVideoModelItem* made = nullptr;
    // Starts false, so that true can only come from the call.
    bool isEdit = false;
    ASSERT_TRUE(clip.dialog->createNewTrimItem(&made, isEdit, clip.tasks.startProfile()));
    ASSERT_TRUE(isEdit);
    auto* edited = qobject_cast<FfTrimItem*>(made);
    ASSERT_EQ(edited->itemCount(), 3);
    QList<int> codes;
    for (int row = 0; row < edited->itemCount(); ++row)
        codes << stereo::outputOf(*edited->item(row)->input());
    // The third segment didn't exist when the 3D choice was made, so its code shows that new
    // segments take it over from the trim task.
    EXPECT_EQ(codes, (QList<int>{10, 10, 10}));
    EXPECT_EQ(edited->item(0)->input()->video3D.depth, 10);
    // This item was never appended to the model, so the test has to delete it.
    delete made;
}

TEST(ClipDialog, ASegmentsThumbnailIsNoFrameFromAfterItsStart)
{
    Clip clip;
    // The task's own trim starts at 1 s (green); the row waits for a frame from there.
    clip.source->input()->trimStart = 1;
    // A start of 1 and a length of 2 open as the row [1, 3].
    clip.source->input()->trimLength = 2;
    clip.open(clip.source);
    const FfTrimPieceWidget& row = *clip.list().item(0);
    ASSERT_EQ(row.trimStart(), 1);
    clip.seekTo(3); // yellow, later than the start
    QTest::qWait(300);
    // The preview has shown a frame from 3 s by now, but the row must not take it for its start at
    // 1 s.
    EXPECT_FALSE(row.isThumbnailValid());
    clip.seekTo(1);
    ASSERT_TRUE(test::waitUntil([&] { return row.isThumbnailValid(); }));
    const QImage thumbnail = row.thumbnail();
    const QColor centre = thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2);
    // Green and yellow both have a high green value; only red tells them apart.
    EXPECT_LT(centre.red(), 100) << "green, not yellow";
    EXPECT_GT(centre.green(), 100);
}
