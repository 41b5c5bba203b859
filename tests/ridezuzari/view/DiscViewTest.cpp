// Discs and CUE sheets as the task list shows them.

#include "Host.h"

#include "ridezuzari/model/FfVideoModel.h"

#include "support/Discs.h"
#include "support/Media.h"
#include "support/Support.h"

TEST(DiscView, SheetsAndDiscsShowTheirPicturesAndRowsInBothModes)
{
    fixture::Host host;
    // With the pointer outside the view, no row is drawn as hovered in the pictures.
    QCursor::setPos(host.view.mapToGlobal(QPoint(-50, -50)));
    FfVideoModel& model = *host.tasks.model;
    // The sheet names this file, so it is written first. Its 4 seconds leave 2 for each track, as
    // the second starts at 2.
    test::makeClip("album.wav", {.seconds = 4, .video = ""});
    host.load({test::writeFile("album.cue", "FILE \"album.wav\" WAVE\n"
                                            "  TRACK 01 AUDIO\n    TITLE \"Opening\"\n    INDEX 01 00:00:00\n"
                                            "  TRACK 02 AUDIO\n    TITLE \"Closing\"\n    INDEX 01 00:02:00\n")});
    ASSERT_TRUE(
        model.appendDVD(test::makeDvdFolder("MOVIE") + '/', false, host.tasks.startProfile(), &host.view, false, 2));
    // The disc's row is expected as soon as appendDVD() returns, whereas load() has to wait for
    // the sheet's.
    ASSERT_EQ(model.rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const QVariant picture = model.data(model.index(row, 0), Qt::DecorationRole);
        EXPECT_FALSE(picture.value<QImage>().isNull()) << "row " << row << " has its kind's picture";
    }
    host.view.expandAll();
    QCoreApplication::processEvents();
    const QImage list = host.view.grab().toImage();
    fixture::keep(list, "discs-list");
    list.save("/tmp/discs-model-view-list.png");

    host.view.setViewMode(FfVideoView::ReportMode);
    // The rows are opened again after the change of mode, so that both pictures show the children
    // too.
    host.view.expandAll();
    QCoreApplication::processEvents();
    const QImage report = host.view.grab().toImage();
    fixture::keep(report, "discs-report");
    report.save("/tmp/discs-model-view-report.png");
}
