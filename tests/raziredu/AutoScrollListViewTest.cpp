/*
 * Drives the list by its slots and by keys, and reads from its signals what it tells the scroll
 * buttons and its owner. The last value of each spy is the direction's present state.
 */
#include "raziredu/ZyAutoScrollListView.h"
#include "raziredu/ZyScrollButton.h"

#include "support/Support.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>

TEST(AutoScrollListView, SaysWhereItCanScrollAndScrollsByPagesOrWhileAsked)
{
    QStringList rows;
    for (int i = 0; i < 60; ++i)
        rows.append(QString("Row %1").arg(i));
    QStringListModel model(rows);
    ZyAutoScrollListView list;
    // The spies come before the model and the show, so that they catch the first report.
    QSignalSpy up(&list, &ZyAutoScrollListView::needAutoScrollUp);
    QSignalSpy down(&list, &ZyAutoScrollListView::needAutoScrollDown);
    list.setModel(&model);
    list.resize(120, 100);
    list.show();
    ASSERT_TRUE(test::waitUntil([&] { return !down.isEmpty() && down.last()[0].toBool(); }));
    EXPECT_FALSE(up.last()[0].toBool());
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // One page down is enough to make scrolling up possible, and one page up returns to the top.
    list.on_btnPageDown_clicked();
    EXPECT_TRUE(up.last()[0].toBool());
    list.on_btnPageUp_clicked();
    EXPECT_FALSE(up.last()[0].toBool());

    list.autoScrollDown(true);
    ASSERT_TRUE(test::waitUntil([&] { return !down.last()[0].toBool(); }, 10'000))
        << "it scrolls to the end, and stops";
    list.autoScrollUp(true);
    list.autoScrollUp(false);
    // The list was at its end; a scroll that had gone on would approach 0.
    EXPECT_GT(list.verticalScrollBar()->value(), 0) << "stopped at once";
}

TEST(AutoScrollListView, HandsTheSideKeysToItsOwner)
{
    QStringListModel model({"One", "Two"});
    ZyAutoScrollListView list;
    list.setModel(&model);
    QSignalSpy left(&list, &ZyAutoScrollListView::cursorMoveLeft);
    QSignalSpy right(&list, &ZyAutoScrollListView::cursorMoveRight);
    QTest::keyClick(&list, Qt::Key_Left);
    QTest::keyClick(&list, Qt::Key_Right);
    QTest::keyClick(&list, Qt::Key_Right);
    EXPECT_EQ(std::pair(left.size(), right.size()), std::pair(qsizetype(1), qsizetype(2)));

    ZyScrollButton button;
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus) << "the keyboard stays in the list";
}
