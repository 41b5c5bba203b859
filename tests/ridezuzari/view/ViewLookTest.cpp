/*
 * Loads three generated clips into a hosted view and grabs it in list mode and then in report
 * mode, keeping both pictures. The list picture is also checked for a skin colour, the report
 * picture's mode for a visible header.
 */
#include "Host.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoItem.h"

#include "support/Media.h"
#include "support/Support.h"

TEST(ViewLook, BothModesPaintTheSkinOverAnOpenGroup)
{
    fixture::Host host;
    // Keeps the mouse outside the view, so that no row is painted as hovered.
    QCursor::setPos(host.view.mapToGlobal(QPoint(-50, -50)));
    const QString film = test::makeClip("film.mp4");
    const QString sound = test::makeClip("song.m4a", {.video = ""});
    host.load({film, sound, test::makeClip("other.mkv")});
    FfVideoModel& model = *host.tasks.model;
    ASSERT_EQ(model.rowCount(), 3);
    // Gives the first task an output, so that expandAll has a group to open.
    ASSERT_TRUE(model.addItemOutput(host.row(0)));
    host.view.expandAll();
    model.itemByModelIndex(host.row(2))->setCheckState(Qt::Unchecked);
    host.view.selectItem(host.row(1));
    QCoreApplication::processEvents();

    const QImage list = host.view.grab().toImage();
    fixture::keep(list, "list");
    // The row backgrounds come from the skin: a collapsed task is a lit card on the darker view.
    const QRect collapsed = host.view.visualRect(host.row(2));
    // Allows a colour distance below 30 instead of asking for an exact match.
    EXPECT_LT(test::distance(list.pixelColor(collapsed.center().x(), collapsed.top() + 3), QColor("#2a3039")), 30);

    host.view.setViewMode(FfVideoView::ReportMode);
    QCoreApplication::processEvents();
    const QImage report = host.view.grab().toImage();
    fixture::keep(report, "report");
    EXPECT_TRUE(host.view.header()->isVisible());
}
