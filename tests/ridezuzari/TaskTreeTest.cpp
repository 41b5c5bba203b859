/*
 * Checks the task tree as a Qt item model and as a set of plain containers: check states, moves,
 * removals, output names, shown columns, sorting and the choice of the next focused row. Some
 * tests load real clips, others build bare items that need no media. Column numbers in the tests
 * are positions in the list given to setShownColumns, which has to be set before the model has any
 * columns. Items that are taken out of a container pass to the test, which then frees them.
 */
#include "ridezuzari/Tasks.h"

#include "ridezuzari/model/items/DiscOrder.h"
#include "ridezuzari/model/items/FfMediaItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"
#include "ridezuzari/model/items/FfMediaOutputItemContainer.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "support/Support.h"

#include <QAbstractItemModelTester>

namespace {

/// A container of plain items whose states a test sets.
struct Leaves {
    // The container gets the model but no parent item, so it stands outside the model's own tree
    // and changes to it touch no task.
    explicit Leaves(FfVideoModel& model, int count) : container(&model, nullptr)
    {
        for (int i = 0; i < count; ++i)
            container.appendItem(new FfMediaOutputItem(&model, nullptr));
    }
    FfVideoModelItem& operator[](int row) { return *container.item(row); }

    FfVideoModelItemContainer container;
};

// The null pointer ends the list. The positions count as column numbers below: 0 is the name, 1
// the resolution, 2 the profile, 3 the output and 4 the length.
const char* ShownColumns[] = {
    FfVideoModelItem::ffvideo_column_name,           FfVideoModelItem::ffvideo_column_resolution,
    FfVideoModelItem::ffvideo_column_profile,        FfVideoModelItem::ffvideo_column_output,
    FfVideoModelItem::ffvideo_column_trimmed_length, nullptr};

} // namespace

TEST(TaskTree, AContainerIsPartlyCheckedExactlyWhenItsChildrenDisagree)
{
    FfVideoModel model;
    Leaves leaves(model, 3);
    // New items start out checked, so unchecking a single one is enough to make the children
    // disagree.
    leaves[2].setCheckState(Qt::Unchecked);
    EXPECT_EQ(leaves.container.checkState(), Qt::PartiallyChecked);

    leaves[0].setCheckState(Qt::Unchecked);
    EXPECT_EQ(leaves.container.checkState(), Qt::PartiallyChecked);
    leaves[1].setCheckState(Qt::Unchecked);
    EXPECT_EQ(leaves.container.checkState(), Qt::Unchecked);

    // Setting a state on the container passes it down to every child, here from all unchecked to
    // all checked.
    leaves.container.setCheckState(Qt::Checked);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(leaves[row].checkState(), Qt::Checked);
    EXPECT_EQ(leaves.container.checkState(), Qt::Checked);

    // The list operations delete nothing: what they take out is the caller's.
    const std::unique_ptr<FfVideoModelItem> first(leaves.container.item(0));
    // The pointer is taken while the item is still at row 2; the removals below shift it to row 0.
    FfVideoModelItem* only = leaves.container.item(2);
    leaves.container.removeItem(first.get());
    const std::unique_ptr<FfVideoModelItem> second(leaves.container.item(0));
    // The first removal goes by pointer, this one by row. The unique_ptr was filled beforehand,
    // because row 0 names another item afterwards.
    leaves.container.removeItem(0);
    EXPECT_EQ(leaves.container.itemCount(), 1);
    EXPECT_EQ(leaves.container.item(0), only);
}

TEST(TaskTree, MovesAndRemovalsKeepTheModelConsistentAndProposeTheNextRow)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    // The columns come before the tester, so that it watches a model with cells and not one with
    // zero columns.
    model.setShownColumns(ShownColumns);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

    const QString clip = test::makeClip("a.mp4");
    // One encoded clip serves all three names. For a.mp4 itself nothing happens, as QFile::copy
    // does not overwrite a file.
    for (const char* name : {"a.mp4", "b.mkv", "c.mov"})
        QFile::copy(clip, test::path(name));
    for (const char* name : {"a.mp4", "b.mkv", "c.mov"})
        tasks.addTask(test::path(name));
    ASSERT_EQ(model.rowCount(), 3);
    const auto names = [&] {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.data(model.index(row, 0)).toString();
        return names;
    };

    // A move returns the new row, or -1 when the item already stands at that end and nothing
    // changes.
    EXPECT_EQ(model.moveDown(model.index(1, 0)), 2);
    EXPECT_EQ(names(), QStringList({"a", "c", "b"}));
    EXPECT_EQ(model.moveTop(model.index(0, 0)), -1);
    EXPECT_EQ(model.moveBottom(model.index(2, 0)), -1);
    EXPECT_EQ(model.moveUp(model.index(2, 0)), 1);
    EXPECT_EQ(names(), QStringList({"a", "b", "c"}));

    // A second output makes the outputs container a row of the task; taking it away again removes that row.
    auto* first = static_cast<FfVideoItem*>(model.itemByModelIndex(model.index(0, 0)));
    ASSERT_TRUE(model.addItemOutput(model.index(0, 0)));
    ASSERT_EQ(model.rowCount(model.index(0, 0)), 1);
    // The inner index is the outputs container, which is the task's only row, and its two rows are
    // the outputs.
    EXPECT_EQ(model.rowCount(model.index(0, 0, model.index(0, 0))), 2);
    // With two outputs there is no single profile for the task's own row to show, so the index is
    // invalid until one output is left.
    EXPECT_FALSE(first->profileIndex().isValid());
    // Each output row converts the task's source, pictures and all.
    const QModelIndex outputs = model.index(0, 0, model.index(0, 0));
    for (int row : {0, 1}) {
        bool hasVideo = false, is3D = true;
        EXPECT_TRUE(model.isOutputItem(model.index(row, 0, outputs), hasVideo, is3D));
        EXPECT_TRUE(hasVideo) << row;
        EXPECT_FALSE(is3D) << row;
    }
    FfVideoModelItem* second = first->outputs()->item(1);
    // A child that was taken out belongs to the caller, so the test deletes it.
    ASSERT_TRUE(first->outputs()->takeChild(second));
    delete second;
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_TRUE(first->profileIndex().isValid());

    FfVideoModelItem* next = nullptr;
    // The rows are given from the bottom up and leave together; the proposal has to skip both of
    // them.
    ASSERT_TRUE(model.removeIndexes({model.index(2, 0), model.index(1, 0)}, next));
    EXPECT_EQ(next, first); // the nearest earlier row that stays
    EXPECT_EQ(names(), QStringList({"a"}));
    // The result tells whether there was anything to remove, so the second call on an empty tree
    // gives false.
    EXPECT_TRUE(model.removeAll());
    EXPECT_FALSE(model.removeAll());
}

TEST(TaskTree, OutputNamesStayUniqueAndInsideTheOutputFolder)
{
    fixture::Tasks tasks;
    // The two sources share a file name in different folders, so their outputs would clash in one
    // output folder.
    const QString clip = test::makeClip("x/movie.mp4");
    QFile::copy(clip, test::path("y/movie.mp4"));
    FfVideoItem* first = tasks.addTask(test::path("x/movie.mp4"));
    FfVideoItem* second = tasks.addTask(test::path("y/movie.mp4"));
    const auto outputName = [](FfVideoItem* task) {
        return task->columnData(FfVideoModelItem::ffvideo_column_output, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(outputName(first), "movie.mp4");
    EXPECT_EQ(outputName(second), "movie(1).mp4");

    FfMediaOutputItem* output = second->singleOutput();
    // Dots and slashes that could lead out of the folder are dropped, which leaves "etcx", and the
    // extension is added again.
    output->setColumnData(FfVideoModelItem::ffvideo_column_output, "../../etc/x", Qt::EditRole);
    EXPECT_EQ(outputName(second), "etcx.mp4");
    output->setColumnData(FfVideoModelItem::ffvideo_column_output, "movie", Qt::EditRole);
    EXPECT_EQ(outputName(second), "movie(1).mp4") << "taken by the first task";
    output->setOutputName("other"); // the user's own name stays
    EXPECT_EQ(outputName(second), "movie(1).mp4");
}

TEST(TaskTree, DataAndHeadersComeFromTheShownColumns)
{
    fixture::Tasks tasks;
    FfVideoModel& model = *tasks.model;
    tasks.addTask(test::makeClip("clip.mkv", {.seconds = 3, .video = "testsrc2=size=320x240:rate=25"}));
    // The task is already in the tree, but without shown columns there is no valid cell to ask.
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_FALSE(model.data(model.index(0, 0)).isValid());

    model.setShownColumns(ShownColumns);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Resolution");
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "320*240");
    EXPECT_EQ(model.data(model.index(0, 4)).toString(), "00:00:03");
    EXPECT_EQ(model.data(model.index(0, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.data(model.index(0, 3)).toString(), "clip.mp4");
    EXPECT_EQ(model.data(model.index(0, 2), Qt::SizeHintRole).toSize(), QSize(0, 40));
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);

    model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    // The only task is now unchecked, which leaves nothing to convert.
    EXPECT_FALSE(model.canPerformConvert());
    EXPECT_TRUE(model.isAllFirstLevelItemStatus(Qt::Unchecked));

    // The table of all column names can be shown as it stands.
    model.setShownColumns(FfVideoModelItem::ffvideo_columnname_translate);
    EXPECT_EQ(model.columnCount(), 12);
}

TEST(TaskTree, DiscTitlesSortByNumberAndByDurationWithStrictOrders)
{
    FfVideoModel model;
    FfVideoModelItemContainer disc(&model, nullptr);
    const struct {
        const char* uri;
        double duration;
    } titles[] = {{"udvd:/media/X//12", 30}, {"udvd:/media/X//3", 90}, {"udvd:/media/X//7", 30}, {"ubf:/B/x", 5}};
    for (const auto& title : titles) {
        auto* task = new FfMediaItem(&model, nullptr);
        record::setText(task->input()->sourceUri, QString::fromLatin1(title.uri));
        task->input()->mediaInfo.duration = title.duration;
        disc.appendItem(task);
    }
    disc.appendItem(new FfMediaOutputItem(&model, nullptr)); // no input record: always last
    const auto order = [&disc] {
        QStringList uris;
        for (int row = 0; row < disc.itemCount(); ++row) {
            const CIInput* input = disc.item(row)->input();
            uris << (input ? record::text(input->sourceUri) : QStringLiteral("-"));
        }
        return uris;
    };

    disc::sortByNumber(disc);
    // The number after the last slashes counts as a number: 12 comes after 7, where a comparison
    // of text would put it before 3. The title without a number goes first.
    EXPECT_EQ(order(), QStringList({"ubf:/B/x", "udvd:/media/X//3", "udvd:/media/X//7", "udvd:/media/X//12", "-"}));
    disc::sortByDuration(disc);
    // The longest comes first: 90, 30, 30, 5. The two titles of 30 seconds keep the order of the
    // sort before, 7 ahead of 12.
    EXPECT_EQ(order(), QStringList({"udvd:/media/X//3", "udvd:/media/X//7", "udvd:/media/X//12", "ubf:/B/x", "-"}));
    EXPECT_FALSE(disc::durationLessThan(disc.item(1), disc.item(2))) << "equal keys are not less";
    // Null items are accepted and compare as equal.
    EXPECT_FALSE(disc::numberLessThan(nullptr, nullptr));
}

namespace {

/// The model's removal helpers, opened for a test.
struct RemovalModel : FfVideoModel {
    // The using-declaration below makes the search callable from the test, which can then hand it
    // a tree of its own.
    RemovalModel() : FfVideoModel(nullptr) {}
    using FfVideoModel::retrieveNextFocusItem;
};

} // namespace

TEST(TaskTree, TheDeepSearchForTheNextFocusFindsTheRowAfterTheFirstListedOne)
{
    RemovalModel model;
    // A tree of plain rows: a (with the rows a0 and a1), b, c.
    FfVideoModelItemContainer tree(&model, nullptr);
    auto* a = new FfVideoModelItemContainer(&model, nullptr);
    a->appendItem({new FfMediaOutputItem(&model, nullptr), new FfMediaOutputItem(&model, nullptr)});
    tree.appendItem({a, new FfMediaOutputItem(&model, nullptr), new FfMediaOutputItem(&model, nullptr)});
    FfVideoModelItem *a0 = a->item(0), *a1 = a->item(1), *b = tree.item(1), *c = tree.item(2);
    // Its address tells two outcomes apart: a proposal left alone still points here, while a
    // search that finds no row to propose may write null.
    FfMediaOutputItem untouched(&model, nullptr); // stands for a proposal made before

    // In the last case a0 is the first listed row. The rows after it are a1 and b, which are
    // listed too and so skipped, and c is proposed.
    const struct {
        QList<FfVideoModelItem*> listed;
        bool found;
        FfVideoModelItem* next;
    } cases[] = {
        {{}, false, &untouched}, // nothing listed at any depth
        {{b}, true, c},          // the row after the listed one
        {{b, c}, true, nullptr}, // nothing unlisted after it
        {{c}, true, &untouched}, // the last row listed leaves the proposal alone
        {{a0}, true, a1},        // found deeper down
        {{a1}, true, b},         // deeper down, but last there: the search goes on after its parent
        {{a0, a1, b}, true, c},  // the first listed row decides
    };
    for (const auto& [listed, found, next] : cases) {
        // The proposal starts afresh for each case, so no result carries over from the one before.
        FfVideoModelItem* out = &untouched;
        EXPECT_EQ(model.retrieveNextFocusItem(listed, &tree, out), found) << listed.size();
        EXPECT_EQ(out, next) << listed.size();
    }
}
