// Merged and trim tasks: how they show in the tree, and what they convert to through the real engine.

#include "ridezuzari/Steps.h"
#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItemContainer.h"
#include "ridezuzari/model/items/FfMergedItem.h"
#include "ridezuzari/model/items/FfTrimItem.h"
#include "ridezuzari/model/items/FfTrimMediaItem.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "support/Media.h"
#include "support/Support.h"

namespace {

constexpr int SmallVideo = 20; // MPEG-4 and AAC in MP4, 640x480

/// A trim task as the clip dialog builds it, with segments of whole seconds, put into the model.
FfTrimItem* addTrimTask(fixture::Tasks& tasks, FfVideoModelItem* source, const QList<QPair<int, int>>& ranges,
                        bool merge)
{
    // The task gets its source settings first, then its pieces, and enters the model only when it
    // is complete. Each piece has its parent set before it reads its range from the source.
    auto* trim = new FfTrimItem(tasks.model.get(), nullptr);
    EXPECT_TRUE(trim->initFromSourceItem(source, merge, tasks.startProfile()));
    for (const auto& [start, end] : ranges) {
        auto* piece = new FfTrimMediaItem(tasks.model.get(), trim);
        piece->setParentItem(trim);
        EXPECT_TRUE(piece->initFromSourceItem(source, start, end, tasks.startProfile()));
        trim->appendItem(piece);
    }
    EXPECT_TRUE(tasks.model->appendTrimItem(trim));
    return trim;
}

QModelIndex indexOf(fixture::Tasks& tasks, FfVideoModelItem* item)
{
    return tasks.model->itemIndex(item, 0);
}

QString text(FfVideoModelItem* item, const char* key, int role = Qt::DisplayRole)
{
    // Asking the item by column key works without any shown columns, which the model's own data()
    // would need.
    return item->columnData(key, role).toString();
}

} // namespace

TEST(TrimTask, SegmentsConvertSeparatelyEachWithItsOwnRangeOfTheSource)
{
    fixture::Tasks tasks;
    FfVideoItem* source = tasks.addTask(fixture::steppedClip("ramp.mp4"));
    // An unchecked source keeps its own output out of the convert list, so the list's seconds
    // count the segments alone: 1 + 2 = 3.
    source->setCheckState(Qt::Unchecked);
    FfTrimItem* trim = addTrimTask(tasks, source, {{0, 1}, {2, 4}}, false);

    EXPECT_EQ(trim->name(), "Clip-ramp");
    // In separate mode the segments carry the inputs and outputs. The task itself is only their
    // parent: it has no output, no input and no profile cell, and isOutputItem refuses it.
    EXPECT_EQ(trim->outputCount(false), 0);
    EXPECT_EQ(trim->inputList(nullptr, 0), 0);
    EXPECT_FALSE(trim->profileIndex().isValid());
    EXPECT_EQ(text(trim->item(0), FfVideoModelItem::ffvideo_column_name), "ramp-Segment 1");
    EXPECT_EQ(text(trim->item(1), FfVideoModelItem::ffvideo_column_output), "ramp-Segment 2.mp4");
    EXPECT_TRUE(trim->item(1)->columnFlags(FfVideoModelItem::ffvideo_column_name) & Qt::ItemIsUserCheckable);
    bool hasVideo = true, is3D = true;
    EXPECT_FALSE(tasks.model->isOutputItem(indexOf(tasks, trim), hasVideo, is3D));

    const QString out = test::path("out");
    EXPECT_NEAR(fixture::convertChecked(tasks, out), 3, 0.01);
    for (const auto& [file, length, seconds] :
         {std::tuple{"ramp-Segment 1.mp4", 1.0, QList<int>{0}}, {"ramp-Segment 2.mp4", 2.0, QList<int>{2, 3}}}) {
        const QString path = out + "/" + file;
        EXPECT_NEAR(test::probe(path).duration(), length, 0.1) << file;
        QList<int> shown;
        // Samples are taken in the middle of each second, away from the colour changes. The
        // segment from 2 to 4 is two seconds long, so it is sampled at 0.5 and 1.5 and must show
        // the source's seconds 2 and 3.
        for (double at = 0.5; at < length; ++at)
            shown << fixture::secondShown(path, at);
        EXPECT_EQ(shown, seconds) << file;
    }
}

TEST(TrimTask, MergedSegmentsBecomeOneFileInRowOrder)
{
    fixture::Tasks tasks;
    FfVideoItem* source = tasks.addTask(fixture::steppedClip("ramp.mp4"));
    source->setCheckState(Qt::Unchecked);
    // The later range comes first on purpose, so that a merge in source order would be noticed.
    // The lengths add up to 1 + 2 = 3 seconds.
    FfTrimItem* trim = addTrimTask(tasks, source, {{3, 4}, {0, 2}}, true);

    // Merging turns the counts round: the task owns the single output, and its segments are that
    // output's inputs.
    EXPECT_EQ(trim->outputCount(false), 1);
    EXPECT_EQ(trim->inputList(nullptr, 0), 2);
    EXPECT_EQ(text(trim, FfVideoModelItem::ffvideo_column_trimmed_length), "00:00:03");
    EXPECT_EQ(text(trim, FfVideoModelItem::ffvideo_column_output), "Clip-ramp.mp4");
    // A merged segment has no check box and no output of its own.
    EXPECT_EQ(trim->item(0)->columnFlags(FfVideoModelItem::ffvideo_column_name), Qt::NoItemFlags);
    EXPECT_EQ(trim->item(0)->outputCount(false), 0);
    // Both flags start as the opposite of what is expected, so the checks below also prove that
    // the call wrote them.
    bool hasVideo = false, is3D = true;
    EXPECT_TRUE(tasks.model->isOutputItem(indexOf(tasks, trim), hasVideo, is3D));
    EXPECT_TRUE(hasVideo);
    EXPECT_FALSE(is3D);
    // Its first segment stands for it when its settings are read for a profile.
    CIInput* input = nullptr;
    COOutput* output = nullptr;
    ASSERT_TRUE(tasks.model->getProfileRelatedInputOutput(trim, input, output));
    // The pointers themselves are compared: the call hands out the records that the items hold,
    // not copies, so a change through them would reach the task.
    EXPECT_EQ(input, trim->item(0)->input());
    EXPECT_EQ(output, trim->output(0, false));

    const QString out = test::path("out");
    EXPECT_NEAR(fixture::convertChecked(tasks, out), 3, 0.01);
    const QString path = out + "/Clip-ramp.mp4";
    EXPECT_NEAR(test::probe(path).duration(), 3, 0.15);
    // First the last second of the source, then its first two.
    EXPECT_EQ(fixture::secondShown(path, 0.5), 3);
    EXPECT_EQ(fixture::secondShown(path, 1.5), 0);
    EXPECT_EQ(fixture::secondShown(path, 2.5), 1);
}

TEST(TrimTask, CheckingAndReorderingFollowTheMode)
{
    fixture::Tasks tasks;
    FfVideoItem* source = tasks.addTask(fixture::steppedClip("ramp.mp4"));
    FfTrimItem* separate = addTrimTask(tasks, source, {{0, 1}, {1, 2}, {2, 3}}, false);
    FfTrimItem* merged = addTrimTask(tasks, source, {{0, 1}, {1, 2}}, true);
    // Both tasks are cut from ramp.mp4, so the second one needs a suffix. Its segments carry the
    // suffix before "-Segment", which keeps their names apart from those of the first task.
    EXPECT_EQ(separate->name(), "Clip-ramp");
    EXPECT_EQ(merged->name(), "Clip-ramp(1)");
    EXPECT_EQ(text(merged->item(1), FfVideoModelItem::ffvideo_column_name), "ramp(1)-Segment 2");

    // Checking a separate trim task checks its segments; a merged one checks its output instead.
    separate->setCheckState(Qt::Unchecked);
    EXPECT_EQ(separate->item(2)->checkState(), Qt::Unchecked);
    // One checked segment out of three makes the parent partly checked.
    separate->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(separate->checkState(), Qt::PartiallyChecked);
    merged->setCheckState(Qt::Unchecked);
    // With true, outputCount counts only the checked outputs; with false it counts them all. The
    // segments keep their own checked state, which has no say in a merged task.
    EXPECT_EQ(merged->outputCount(true), 0);
    EXPECT_EQ(merged->item(0)->checkState(), Qt::Checked);

    // Moving renames, so that the numbers follow the rows.
    FfVideoModelItem* third = separate->item(2);
    // The return value is the new row. The old first segment slides down to row 1 and becomes
    // Segment 2, while the pointer still refers to the moved segment under its new name.
    EXPECT_EQ(tasks.model->moveTop(indexOf(tasks, third)), 0);
    EXPECT_EQ(third->name(), "ramp-Segment 1");
    EXPECT_EQ(separate->item(1)->name(), "ramp-Segment 2");

    // Only a merging trim task takes 3D values, and nothing else.
    CIInput edit = *separate->item(0)->input();
    // The mask names the parts of the record that an update is to apply. This edit starts as a
    // copy, so nothing changes in the tree until updateInputData accepts it.
    edit.partMask = CIInput::Video3DPart;
    edit.video3D.outputType = 10;
    EXPECT_FALSE(separate->updateInputData(&edit, nullptr, nullptr));
    EXPECT_TRUE(merged->updateInputData(&edit, nullptr, nullptr));
    // An accepted 3D edit reaches the segments and also the task's own record of the source.
    EXPECT_EQ(merged->item(1)->input()->video3D.outputType, 10);
    EXPECT_EQ(merged->sourceInput()->video3D.outputType, 10);
    // One part that isn't allowed makes the whole edit fail, although the 3D part alone was
    // accepted just before.
    edit.partMask |= CIInput::EffectPart;
    EXPECT_FALSE(merged->updateInputData(&edit, nullptr, nullptr));
    // The unit that can be edited in 3D is the one that makes an output: the whole task when it
    // merges, the single segment when it doesn't.
    EXPECT_TRUE(tasks.model->is3DEditCanPerformed(merged));
    EXPECT_FALSE(tasks.model->is3DEditCanPerformed(merged->item(0)));
    EXPECT_TRUE(tasks.model->is3DEditCanPerformed(separate->item(0)));

    // An effect for all reaches the segments and the source they are cut from.
    CIInput brighter = *source->input();
    // The change is made on a copy of the source's record, so whatever the segments show
    // afterwards came through applyEffect2All.
    brighter.effect.brightness = 20;
    tasks.model->applyEffect2All(&brighter, false);
    EXPECT_EQ(separate->sourceInput()->effect.brightness, 20);
    EXPECT_EQ(separate->item(1)->input()->effect.brightness, 20);

    // An edit replaces the whole trim task at its row, also when a segment stands for it.
    auto* replacement = new FfTrimItem(tasks.model.get(), nullptr);
    // This takes over the task's settings but not its segments: the piece appended below ends up
    // as Segment 1.
    ASSERT_TRUE(replacement->initFromTrimItem(merged, false, false, tasks.startProfile()));
    auto* piece = new FfTrimMediaItem(tasks.model.get(), replacement);
    piece->setParentItem(replacement);
    ASSERT_TRUE(
        piece->initFromTrimPiece(static_cast<FfTrimMediaItem*>(merged->item(1)), 1, 3, false, tasks.startProfile()));
    replacement->appendItem(piece);
    // The row is read before the edit, because the old task has left the tree afterwards.
    const int row = tasks.model->virtualRootItem()->itemIndex(merged);
    ASSERT_TRUE(tasks.model->editTrimItem(merged->item(0), replacement));
    EXPECT_EQ(tasks.model->virtualRootItem()->item(row), replacement);
    // The replacement takes over the old name instead of getting the next free suffix.
    EXPECT_EQ(replacement->name(), "Clip-ramp(1)");
    EXPECT_EQ(piece->name(), "ramp(1)-Segment 1");
    // The new range from 1 to 3 replaces the piece's earlier one from 1 to 2, so the length
    // becomes 3 - 1 = 2 seconds.
    EXPECT_DOUBLE_EQ(piece->input()->trimLength, 2);
    // A plain video task can't be exchanged for a trim task, so the call refuses and leaves the
    // replacement where it is.
    EXPECT_FALSE(tasks.model->editTrimItem(source, replacement));
    // The edit took the old task out of the tree without deleting it, so the test has to free it,
    // after the last use of its pointer.
    delete merged;
}

TEST(MergedTask, TakesCopiesOfTheChosenInputsInOrder)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    FfVideoItem* a = tasks.addTask(test::makeClip("a.mp4"));
    FfVideoItem* b = tasks.addTask(test::makeClip("b.mp4", {.seconds = 3}));
    FfVideoItem* c = tasks.addTask(test::makeClip("c.mp4"));
    FfVideoModelItemContainer* root = model.virtualRootItem();

    // A merge needs more than one input. The refused call adds no row, so the root still holds
    // three.
    EXPECT_FALSE(model.appendMergedItem({indexOf(tasks, a)}));
    EXPECT_EQ(root->itemCount(), 3);
    // The order of the indexes decides the order of the inputs, not the order of the rows: b comes
    // before a.
    ASSERT_TRUE(model.appendMergedItem({indexOf(tasks, b), indexOf(tasks, a)}));
    auto* first = qobject_cast<FfMergedItem*>(root->item(3));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name(), "Merge");
    EXPECT_EQ(first->itemCount(), 2);
    EXPECT_EQ(first->item(0)->name(), "b");
    EXPECT_EQ(text(first, FfVideoModelItem::ffvideo_column_trimmed_length), "00:00:05");
    // The column gives text for display and the plain number of seconds under Qt::UserRole. Here
    // that is 3 for b and 2 for a.
    EXPECT_NEAR(first->columnData(FfVideoModelItem::ffvideo_column_trimmed_length, Qt::UserRole).toDouble(), 5, 0.1);

    // A merged task gives all its inputs to the next one.
    ASSERT_TRUE(model.appendMergedItem({indexOf(tasks, c), indexOf(tasks, first)}));
    auto* second = qobject_cast<FfMergedItem*>(root->item(4));
    EXPECT_EQ(second->name(), "Merge(1)");
    // A null buffer only asks for the count: one input from c and two from the first merged task.
    // The second call then fills a list of exactly that size.
    EXPECT_EQ(second->inputList(nullptr, 0), 3);
    QList<CIInput> records(3);
    second->inputList(records.data(), 3);
    EXPECT_TRUE(uri::pathOf(records[0]).endsWith("c.mp4"));
    // The inputs of the first task keep their order behind c, so the three records are c, b and a.
    EXPECT_TRUE(uri::pathOf(records[2]).endsWith("a.mp4"));

    // The copies are the merged task's own.
    a->input()->effect.brightness = 50;
    EXPECT_EQ(first->item(1)->input()->effect.brightness, 0);

    // More outputs make the outputs a row, after the inputs, and the profile cell goes.
    EXPECT_TRUE(first->columnFlags(FfVideoModelItem::ffvideo_column_profile) & Qt::ItemIsEditable);
    ASSERT_TRUE(model.addItemOutput(indexOf(tasks, first)));
    // Two inputs and the outputs container make three rows. The container comes last, at index 2,
    // so the rows of the inputs stay as they were.
    EXPECT_EQ(first->itemCount(), 3);
    EXPECT_EQ(first->item(2), first->outputs());
    EXPECT_EQ(model.rowCount(indexOf(tasks, first)), 3);
    EXPECT_FALSE(first->profileIndex().isValid());
    first->outputs()->item(1)->setCheckState(Qt::Unchecked);
    // Only the outputs decide the check state of a merged task: one of two gives a partly checked
    // task, and checking the task checks both again.
    EXPECT_EQ(first->outputCount(true), 1);
    EXPECT_EQ(first->checkState(), Qt::PartiallyChecked);
    first->setCheckState(Qt::Checked);
    EXPECT_EQ(first->outputCount(true), 2);

    CIInput edit = *a->input();
    edit.partMask = CIInput::Video3DPart | CIInput::EffectPart;
    EXPECT_FALSE(second->updateInputData(&edit, nullptr, nullptr));
    edit.partMask = CIInput::Video3DPart;
    edit.video3D.outputType = 1;
    EXPECT_TRUE(second->updateInputData(&edit, nullptr, nullptr));
    EXPECT_EQ(second->item(2)->input()->video3D.outputType, 1);

    // A trim task gives its segments, also when they convert separately.
    FfTrimItem* separate = addTrimTask(tasks, c, {{0, 1}, {1, 2}}, false);
    ASSERT_TRUE(model.appendMergedItem({indexOf(tasks, separate), indexOf(tasks, a)}));
    auto* third = qobject_cast<FfMergedItem*>(root->item(root->itemCount() - 1));
    ASSERT_TRUE(third);
    // The two segments count as two inputs next to a, and the length is 1 + 1 + 2 = 4 seconds.
    EXPECT_EQ(third->inputList(nullptr, 0), 3);
    EXPECT_NEAR(third->columnData(FfVideoModelItem::ffvideo_column_trimmed_length, Qt::UserRole).toDouble(), 4, 0.1);
    FfVideoModelItem* focus = nullptr;
    // Both helper tasks go again, so that the root is back to five rows for the count at the end.
    // The proposed focus is not looked at here.
    ASSERT_TRUE(model.removeIndex(indexOf(tasks, third), focus));
    ASSERT_TRUE(model.removeIndex(indexOf(tasks, separate), focus));

    // An input that leaves an unchecked merged task leaves it unchecked.
    second->setCheckState(Qt::Unchecked);
    ASSERT_TRUE(model.removeIndex(indexOf(tasks, second->item(1)), focus));
    EXPECT_EQ(second->checkState(), Qt::Unchecked);
    EXPECT_EQ(second->outputCount(true), 0);
    EXPECT_EQ(second->itemCount(), 2);

    // Removing all its inputs removes the merged task.
    FfVideoModelItem* next = nullptr;
    // The task follows its last input out of the tree, and the root drops from five rows to four.
    // The pointer to it must not be used after this call.
    EXPECT_TRUE(model.removeIndexes({indexOf(tasks, second->item(0)), indexOf(tasks, second->item(1))}, next));
    EXPECT_EQ(root->itemCount(), 4);
}

TEST(MergedTask, TwoUnlikeFilesMergeIntoOne)
{
    fixture::Tasks tasks;
    FfVideoItem* red =
        tasks.addTask(test::makeClip("red.mp4", {.seconds = 2, .video = "color=red:size=160x120:rate=25"}));
    FfVideoItem* blue = tasks.addTask(test::makeClip("blue.mkv", {.seconds = 1.5,
                                                                  .video = "color=blue:size=320x180:rate=30",
                                                                  .audio = "sine=frequency=300:sample_rate=22050",
                                                                  .options = {"-ac", "1"}}));
    FfVideoItem* silent = tasks.addTask(
        test::makeClip("green.mp4", {.seconds = 1, .video = "color=green:size=96x128:rate=15", .audio = ""}));
    // The inputs differ in size, frame rate and sound, and the last has no sound at all. Together
    // they last 2 + 1.5 + 1 = 4.5 seconds.
    ASSERT_TRUE(tasks.model->appendMergedItem({indexOf(tasks, red), indexOf(tasks, blue), indexOf(tasks, silent)}));
    for (FfVideoItem* task : {red, blue, silent})
        task->setCheckState(Qt::Unchecked);
    // A second output of its own, which converts as the first does.
    auto* merged = qobject_cast<FfMergedItem*>(tasks.model->virtualRootItem()->item(3));
    ASSERT_TRUE(merged && tasks.model->addItemOutput(indexOf(tasks, merged)));
    // Only the second output gets the small profile and a new name; the first keeps what the merge
    // gave it, hence the two sizes checked below.
    static_cast<FfMediaOutputItem*>(merged->outputs()->item(1))->initOutput(tasks.profile(SmallVideo), "Merge small");

    const QString out = test::path("out");
    // The list counts the length once for each output, so two outputs of 4.5 seconds give 9.
    EXPECT_NEAR(fixture::convertChecked(tasks, out), 2 * 4.5, 0.1);
    const test::Probe small = test::probe(out + "/Merge small.mp4");
    EXPECT_NEAR(small.duration(), 4.5, 0.2);
    EXPECT_EQ(small.size(), QSize(640, 480));
    const QString path = out + "/Merge.mp4";
    const test::Probe probe = test::probe(path);
    EXPECT_NEAR(probe.duration(), 4.5, 0.2);
    EXPECT_EQ(probe.size(), QSize(1920, 1080));
    EXPECT_FALSE(probe.audio.isEmpty());
    // Each time lies well inside one input: red runs from 0 to 2, blue to 3.5 and green to 4.5.
    // FFmpeg's green is the dark (0, 128, 0), not Qt::green.
    for (const auto& [at, colour] :
         {std::pair{1.0, QColor(Qt::red)}, {2.7, QColor(Qt::blue)}, {4.0, QColor(0, 128, 0)}}) {
        const QImage frame = test::frameAt(path, at);
        // The middle, away from the bars that fit each picture into the output.
        const QColor seen = test::meanColor(frame, QRect(frame.width() / 2 - 20, frame.height() / 2 - 20, 40, 40));
        // The tolerance leaves room for the colour shift of lossy encoding and still keeps the
        // three colours apart.
        EXPECT_LT(test::distance(seen, colour), 40) << at;
    }
}
