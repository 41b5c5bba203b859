// The clip dialog's segment list and its rows.

#include "ridezuzari/editing/FfTrimPieceListView.h"
#include "ridezuzari/editing/FfTrimPieceWidget.h"

#include "raziredu/ZyAutoTimeEidt.h"

#include "support/Support.h"

namespace {

QString nameOf(FfTrimPieceWidget* row)
{
    return test::child<QLabel>(*row, "labelName")->text();
}

// The tests give each row a different start, so the list of starts shows the order of the rows.
QList<int> startsOf(const FfTrimPieceListView& list)
{
    QList<int> starts;
    for (int i = 0; i < list.itemCount(); ++i)
        starts << list.item(i)->trimStart();
    return starts;
}

} // namespace

TEST(SegmentList, RowsAreNumberedFromTheTopWhateverHappens)
{
    FfTrimPieceListView list;
    EXPECT_EQ(list.totalDuration(), 0);
    EXPECT_EQ(list.item(-1), nullptr);
    for (int start : {0, 10, 20})
        list.appendItem(30, start, start + 10, 1, nullptr);
    // The spy is created before the first selection, so that selection is already one of the two
    // signals counted below.
    QSignalSpy current(&list, &FfTrimPieceListView::currentItemChanged);
    list.setCurrentItem(list.item(0));
    EXPECT_EQ(list.item(0)->property("currentSel").toString(), "1");

    ASSERT_TRUE(list.moveItemUp(list.item(2)));
    EXPECT_EQ(startsOf(list), (QList<int>{0, 20, 10}));
    // The row that was third now reads Segment 2: names follow the position and are renewed on
    // each move.
    EXPECT_EQ(nameOf(list.item(1)), "Segment 2");
    EXPECT_FALSE(list.moveItemUp(list.item(0)));
    EXPECT_FALSE(list.moveItemDown(list.item(2)));

    FfTrimPieceWidget* second = list.item(1);
    ASSERT_TRUE(list.removeItem(list.item(0), true));
    // The removed row was the current one, so the row that moves into its place becomes current.
    EXPECT_EQ(list.currentItem(), second);
    EXPECT_EQ(nameOf(second), "Segment 1");
    EXPECT_EQ(second->property("currentSel").toString(), "1");
    EXPECT_EQ(current.size(), 2);
    // Two rows of 10 seconds remain; the total adds the selected ranges, not the 30-second source.
    EXPECT_EQ(list.totalDuration(), 20);
    FfTrimPieceListView other;
    // A row that belongs to another list is not found, even though this list has rows of its own.
    EXPECT_EQ(list.itemIndex(other.appendItem(30, 0, 5, 1, nullptr)), -1);
}

TEST(SegmentList, TheCurrentRowsEditorsKeepItsRangeWithinTheSource)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    // A default button is what Return would press, so the last check here would mean little
    // without one.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* view = new FfTrimPieceListView(&dialog);
    layout->addWidget(view);
    layout->addWidget(ok);
    dialog.show();
    FfTrimPieceListView& list = *view;
    FfTrimPieceWidget* row = list.appendItem(90, 0, 60, 1, nullptr);
    list.setCurrentItem(row);
    QSignalSpy starts(row, &FfTrimPieceWidget::trimStartChanged);
    auto* start = test::child<ZyAutoTimeEidt>(*row, "tmTrimStart");
    auto* duration = test::child<ZyAutoTimeEidt>(*row, "tmTrimDuration");
    EXPECT_TRUE(start->isVisibleTo(row));

    start->setSeconds(59);
    EXPECT_EQ(row->trimStart(), 59);
    start->setSeconds(60);
    // The end stays at 60, so the latest start is 60 - 1 = 59. The row already has that value,
    // which is why no second signal follows.
    EXPECT_EQ(start->seconds(), 59);
    EXPECT_EQ(starts.size(), 1);
    duration->setSeconds(0);
    EXPECT_EQ(duration->seconds(), 1);
    duration->setSeconds(40);
    // The start is at 59 and the source ends at 90, which leaves 90 - 59 = 31.
    EXPECT_EQ(duration->seconds(), 31); // to the source's end
    EXPECT_EQ(row->trimEnd(), 90);

    // From outside the row changes without a word.
    row->onTrimStartChanged(5);
    EXPECT_EQ(row->trimStart(), 5);
    EXPECT_EQ(starts.size(), 1);
    // Return in an editor doesn't reach the dialog.
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}
