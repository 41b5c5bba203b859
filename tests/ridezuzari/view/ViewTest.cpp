/*
 * Exercises the task view through its public calls, simulated mouse and drop events, and the
 * signals it emits. Most tests pair a view with a model that knows the view in turn, add generated
 * clips as tasks, and then compare column widths, check states, selections or painted pixels.
 * Layouts and row button signals may arrive later than the call that causes them, so a test lets
 * the event loop run before it reads the result or concludes that nothing happened. Other tests
 * run the view without a model, or destroy the model first.
 */
#include "Host.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoItem.h"
#include "ridezuzari/view/FfCheckBoxHeaderView.h"

#include "framework/ZyResourceMgr.h"
#include "vavuridu/widgets/VavuriduBox.h"

#include "support/Media.h"
#include "support/Support.h"

#include <QMimeData>
#include <QStandardItemModel>

namespace {

/// Exposes the painting of one row background.
struct PaintingView : FfVideoView {
    using FfVideoView::paintItemBackground;
};

// The cast is unchecked, so it relies on the view having installed its own header class; a plain
// QHeaderView here would be undefined behaviour.
FfCheckBoxHeaderView& headerOf(FfVideoView& view)
{
    return *static_cast<FfCheckBoxHeaderView*>(view.header());
}

/// Presses on the header's check box and releases at `release`, relative to the box's centre.
void clickHeaderBox(FfVideoView& view, QPoint release = {}, Qt::MouseButton button = Qt::LeftButton)
{
    FfCheckBoxHeaderView& header = headerOf(view);
    const int section = header.checkableSection();
    // Rebuilds the section's rectangle in viewport coordinates, as checkBoxRect needs it. setLeft
    // keeps the right edge and so alters the width, which is why setWidth has to come after it.
    QRect rect = header.viewport()->rect();
    rect.setLeft(header.sectionViewportPosition(section));
    rect.setWidth(header.sectionSize(section));
    const QPoint box = header.checkBoxRect(rect).center();
    // The press lands on the box's centre in every case; only the release moves, so an offset such
    // as {120, 0} makes a click that began on the box and ended elsewhere.
    QTest::mousePress(header.viewport(), button, {}, box);
    QTest::mouseRelease(header.viewport(), button, {}, box + release);
}

} // namespace

TEST(View, ListModeSharesTheWidthByTheZoomedFixedColumns)
{
    fixture::Host host;
    FfVideoView& view = host.view;
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setIndentation(20);
    // The difference between the view's and the viewport's width is the frame's share. Adding it
    // to 600 makes the viewport itself 600 pixels wide, which the expected widths below depend on.
    view.resize(600 + view.width() - view.viewport()->width(), 300);
    QCoreApplication::processEvents();
    ASSERT_EQ(view.viewport()->width(), 600);

    FfVideoModel& model = *host.tasks.model;
    const auto width = [&](const char* key) { return view.columnWidth(model.keyColumn(key)); };
    // The five widths fill the viewport exactly: 36 + 82 + 50 + 143 + 289 = 600. A change to one
    // of the fixed columns therefore also moves the name column.
    EXPECT_EQ(width(FfVideoModelItem::ffvideo_column_operation), 36);
    EXPECT_EQ(width(FfVideoModelItem::ffvideo_column_profile), 82);
    EXPECT_EQ(width(FfVideoModelItem::ffvideo_column_3dflags), 50);
    EXPECT_EQ(width(FfVideoModelItem::ffvideo_column_output), 143);
    EXPECT_EQ(width(FfVideoModelItem::ffvideo_column_name), 289);

    // The columns stand in the list's order, and the lengths are hidden.
    const QList<const char*> order = {FfVideoModelItem::ffvideo_column_name, FfVideoModelItem::ffvideo_column_output,
                                      FfVideoModelItem::ffvideo_column_3dflags,
                                      FfVideoModelItem::ffvideo_column_profile,
                                      FfVideoModelItem::ffvideo_column_operation};
    // logicalIndex turns a place on screen into a model column, so this checks the order the
    // header shows, which may differ from the model's own column numbers.
    for (int position = 0; position < order.size(); ++position)
        EXPECT_EQ(view.header()->logicalIndex(position), model.keyColumn(order[position])) << position;
    EXPECT_TRUE(view.isColumnHidden(model.keyColumn(FfVideoModelItem::ffvideo_column_duration)));
    EXPECT_TRUE(view.isColumnHidden(model.keyColumn(FfVideoModelItem::ffvideo_column_trimmed_length)));
    EXPECT_FALSE(view.header()->isVisible());
}

TEST(View, ReportModeKeepsAColumnTheUserWidenedAndGivesTheLastTheRest)
{
    fixture::Host host;
    FfVideoView& view = host.view;
    view.setViewMode(FfVideoView::ReportMode);
    QCoreApplication::processEvents();
    FfVideoModel& model = *host.tasks.model;
    const int name = model.keyColumn(FfVideoModelItem::ffvideo_column_name);
    const int type = model.keyColumn(FfVideoModelItem::ffvideo_column_3dflags);
    EXPECT_TRUE(view.header()->isVisible());
    EXPECT_TRUE(view.isColumnHidden(model.keyColumn(FfVideoModelItem::ffvideo_column_operation)));
    EXPECT_FALSE(view.isColumnHidden(model.keyColumn(FfVideoModelItem::ffvideo_column_trimmed_length)));

    const int viewport = view.viewport()->width();
    // The name column gets 20 of 57 shares, cut to whole pixels: a viewport of 600 would give
    // 12000 / 57 = 210.
    EXPECT_EQ(view.columnWidth(name), 20 * viewport / 57);
    int total = 0;
    for (int position = 0; position < 5; ++position)
        total += view.header()->sectionSize(view.header()->logicalIndex(position));
    // Shares cut to whole pixels would leave a gap at the right edge; the sum matches because the
    // last column takes what remains.
    EXPECT_EQ(total, viewport);

    // The layout's traces are off unless asked for.
    static int traces = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++traces; });
    // The user's width is kept as pixels: shrinking the view keeps it, and the last column keeps its minimum.
    view.header()->resizeSection(name, 400);
    view.resize(300, 300);
    QCoreApplication::processEvents();
    EXPECT_GE(view.columnWidth(name), 400);
    EXPECT_GE(view.columnWidth(type), 3);
    // The handler is global to the process, so it has to be put back on every way out. An ASSERT
    // added between the two installs would return early and leave the counter in place for later
    // tests.
    qInstallMessageHandler(previous);
    EXPECT_EQ(traces, 0);

    // Back in list mode and again in report mode, the layout is the one the user left.
    view.setViewMode(FfVideoView::ListMode);
    view.setViewMode(FfVideoView::ReportMode);
    EXPECT_GE(view.columnWidth(name), 400);
}

TEST(View, IgnoresModelsOfOtherKindsAndMissingHosts)
{
    FfVideoView view;
    QStandardItemModel other;
    // A model of another class is refused outright: model() stays null as well as ffVideoModel().
    view.setModel(&other);
    EXPECT_EQ(view.model(), nullptr);
    EXPECT_EQ(view.ffVideoModel(), nullptr);

    // Without a model the row buttons, a mode switch and mouse moves do nothing harmful.
    view.triggerItemDelete({});
    // This switch has no columns to lay out, and the mouse move below has no row to find.
    view.setViewMode(FfVideoView::ReportMode);
    view.resize(200, 100);
    QTest::mouseMove(view.viewport(), {10, 10});
    EXPECT_EQ(view.currentItem(), QModelIndex());
}

TEST(View, TheHeaderBoxFollowsTheTasksAndChecksOrUnchecksThemAll)
{
    fixture::Host host;
    FfVideoModel& model = *host.tasks.model;
    FfVideoView& view = host.view;
    view.setViewMode(FfVideoView::ReportMode);
    EXPECT_EQ(headerOf(view).checkState(), Qt::Unchecked); // no tasks

    FfVideoItem* first = host.tasks.addTask(test::makeClip("a.mp4"));
    host.tasks.addTask(test::makeClip("b.mp4"));
    // New tasks start checked, so two of them give a checked box, and unchecking one of the two
    // gives a partly checked box.
    EXPECT_EQ(headerOf(view).checkState(), Qt::Checked);
    first->setCheckState(Qt::Unchecked);
    model.notifyModelIndexChanged(host.row(0));
    EXPECT_EQ(headerOf(view).checkState(), Qt::PartiallyChecked);

    // A partly checked box becomes checked, a checked one unchecked; each click reaches every task.
    QSignalSpy changed(&headerOf(view), &FfCheckBoxHeaderView::checkStateChanged);
    clickHeaderBox(view);
    EXPECT_EQ(headerOf(view).checkState(), Qt::Checked);
    EXPECT_TRUE(model.isVirtualRootChecked());
    // The right button works the box just as the left one does.
    clickHeaderBox(view, {}, Qt::RightButton);
    EXPECT_EQ(headerOf(view).checkState(), Qt::Unchecked);
    EXPECT_TRUE(model.isVirtualRootUnchecked());
    // The spy was created after the tasks had been added and changed, so it counts the two clicks
    // alone.
    EXPECT_EQ(changed.size(), 2);

    // A press on the box released elsewhere changes nothing.
    clickHeaderBox(view, {120, 0});
    EXPECT_EQ(headerOf(view).checkState(), Qt::Unchecked);
    // Setting the state the box already has emits nothing, so the count stays at 2.
    headerOf(view).setCheckState(Qt::Unchecked);
    EXPECT_EQ(changed.size(), 2);
}

TEST(View, RowButtonsAnnounceTheirRowLaterAndOnlyWhileItIsStillCurrent)
{
    fixture::Host host;
    FfVideoModel& model = *host.tasks.model;
    FfVideoView& view = host.view;
    FfVideoItem* first = host.tasks.addTask(test::makeClip("a.mp4"));
    host.tasks.addTask(test::makeClip("b.mp4"));

    QSignalSpy play(&view, &FfVideoView::triggerCurItemPlay);
    QSignalSpy pause(&view, &FfVideoView::triggerCurItemPause);
    QSignalSpy removal(&view, &FfVideoView::triggerCurItemDelete);
    QSignalSpy down(&view, &FfVideoView::triggerCurItemMoveDown);
    QSignalSpy up(&view, &FfVideoView::triggerCurItemMoveUp);

    // A stopped task becomes the only selection at once, and its signal follows once the click is handled.
    view.selectItem(host.row(1));
    // The selection moves inside this call, but the signal is deferred. Checking for an empty spy
    // before the wait is what proves the delay.
    view.triggerItemPlayEvent(host.row(0));
    EXPECT_EQ(view.currentItem(), host.row(0));
    EXPECT_TRUE(play.isEmpty());
    fixture::Host::waitForRowButton();
    EXPECT_EQ(play.size(), 1);

    // A playing task that is the only selection pauses at once; among several selected rows nothing happens.
    first->setPlayState(FfVideoModelItem::Playing);
    view.triggerItemPlayEvent(host.row(0));
    // No wait comes before this check: unlike play, pause is emitted inside the call.
    EXPECT_EQ(pause.size(), 1);
    view.selectAll();
    view.triggerItemPlayEvent(host.row(0));
    // Still waits although nothing is expected, because a wrongly scheduled signal would show up
    // only after the delay.
    fixture::Host::waitForRowButton();
    EXPECT_EQ(pause.size(), 1);
    EXPECT_EQ(play.size(), 1);

    // A first row can't move up, a last one can't move down.
    view.triggerItemMoveUp(host.row(0));
    view.triggerItemMoveDown(host.row(1));
    fixture::Host::waitForRowButton();
    EXPECT_TRUE(up.isEmpty());
    EXPECT_TRUE(down.isEmpty());

    // Another row made current before the delay ends drops the signal: the delete was meant for the first task.
    view.triggerItemDelete(host.row(0));
    // Has to run before the wait, while the delete for the first row is still pending.
    view.selectItem(host.row(1));
    fixture::Host::waitForRowButton();
    EXPECT_TRUE(removal.isEmpty());

    // So does the task's removal.
    view.triggerItemMoveDown(host.row(0));
    FfVideoModelItem* next = nullptr;
    ASSERT_TRUE(model.removeIndex(host.row(0), next));
    fixture::Host::waitForRowButton();
    EXPECT_TRUE(down.isEmpty());
}

TEST(View, DropsGiveTheLocalPathOfEveryUrlAndRefuseOtherData)
{
    FfVideoView view;
    view.setAcceptDrops(true);
    QSignalSpy dropped(&view, &FfVideoView::fileDropped);

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/videos/a b.mp4"), QUrl("https://example.org/c.mp4")});
    // Sent to the viewport, because a scroll area receives its drag and drop events there and
    // passes them on to the view's handlers.
    QDragEnterEvent enter({5, 5}, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop({5, 5}, Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &drop);
    ASSERT_EQ(dropped.size(), 1);
    // A URL that isn't a local file becomes an empty text and keeps its place, so the list has one
    // entry for each URL and a receiver has to skip the empty ones.
    EXPECT_EQ(dropped.first().first().toStringList(), QStringList({"/videos/a b.mp4", ""}));
    // The source offers both copy and move. Choosing copy matters, since a source that is told of
    // a move may delete its files.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);

    QMimeData text;
    text.setText("not a file");
    QDragEnterEvent refused({5, 5}, Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST(View, SkinTextsDecodeOnlyWhenTheyHaveTheirNumberOfParts)
{
    FfVideoView view;
    const QString red = test::path("red.png");
    const QString blue = test::path("blue.png");
    // Each file has a single colour, so one pixel is enough to tell which picture was loaded.
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(red);
    image.fill(Qt::blue);
    image.save(blue);

    // Three or more parts for a separator; the text is kept either way.
    view.setItemSeperatorLine(red + '*' + blue);
    EXPECT_TRUE(view.imgItemSeperatorLine().isNull());
    EXPECT_EQ(view.itemSeperatorLine(), red + '*' + blue);
    // With three parts the order decides: the first goes to the plain picture, the second to the H
    // one and the third to the S one. The last file doesn't exist and there was no earlier picture
    // to keep, so that one stays null.
    view.setItemSeperatorLine(red + '*' + blue + "*missing.png");
    EXPECT_EQ(view.imgItemSeperatorLine().toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(view.imgItemSeperatorLineH().toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(view.imgItemSeperatorLineS().isNull());

    // A part that doesn't load keeps the picture it replaces.
    view.setItemMoveUpImage(blue + "*missing.png*" + red);
    // The first call loaded blue as first part and red as third. Now the first part is missing, so
    // blue stays, while the third part loads and turns from red to blue.
    view.setItemMoveUpImage("missing.png*" + red + '*' + blue);
    EXPECT_EQ(view.imgMoveUpImage().toImage().pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(view.imgMoveUpImageD().toImage().pixelColor(0, 0), QColor(Qt::blue));
    // So does a file of a single-picture property.
    view.setThumbOutput3DImage(red);
    view.setThumbOutput3DImage("missing.png");
    EXPECT_EQ(view.thumbOutput3DImage(), "missing.png");
    EXPECT_EQ(view.imgThumbOutput3DImage().pixelColor(0, 0), QColor(Qt::red));
    view.setThumbVideoImage(blue);
    view.setThumbVideoImage("missing.png");
    EXPECT_EQ(view.imgThumbVideoImage().pixelColor(0, 0), QColor(Qt::blue)) << "the skin's, not the default";

    // Borders: exactly four numbers, top, right, bottom, left; a part that is no number is 0.
    EXPECT_EQ(view.openItemBgBottomImageBorder(), "0,-1,-1,0");
    // Three numbers are one too few, so unlike the picture texts above, the text itself is dropped
    // and the default stays.
    view.setOpenItemBgBottomImageBorder("1,2,3");
    EXPECT_EQ(view.openItemBgBottomImageBorder(), "0,-1,-1,0");
    view.setOpenItemBgBottomImageBorder("x,2,12,4");
    EXPECT_EQ(view.openItemBgBottomImageBorder(), "0,2,12,4");
    // The height follows the third number, the bottom border: "x,2,12,4" gives 12.
    EXPECT_EQ(view.openItemBottomHeight(), 12);

    // Colours start black, and a thumbnail without a default stays null.
    EXPECT_EQ(view.itemFontColorS(), QColor(Qt::black));
    EXPECT_TRUE(view.imgThumbChapterImage().isNull());
    EXPECT_FALSE(view.imgThumbVideoImage().isNull());
    EXPECT_FALSE(view.imgThumbTrimMergeImageSmall().isNull());
}

TEST(View, RowBackgroundsAreNineSlices)
{
    // Each corner in its own colour, the edges grey and the centre blue.
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    // The unnamed painter ends with its statement. That is needed, because a paint device takes
    // only one active painter at a time and the next line starts another on the same picture.
    QPainter(&picture).fillRect(10, 10, 10, 10, Qt::blue);
    QPainter(&picture).fillRect(0, 0, 10, 10, Qt::red);
    QPainter(&picture).fillRect(20, 0, 10, 10, Qt::green);
    QPainter(&picture).fillRect(0, 20, 10, 10, Qt::yellow);
    QPainter(&picture).fillRect(20, 20, 10, 10, Qt::cyan);

    PaintingView view;
    QImage row(200, 60, QImage::Format_RGB32);
    row.fill(Qt::black);
    {
        // Lives in its own block so that painting has ended before the pixels are read.
        QPainter painter(&row);
        view.paintItemBackground(&painter, row.rect(), QPixmap::fromImage(picture),
                                 QRect(QPoint(10, 10), QPoint(10, 10)));
    }
    // In the 200 by 60 row, the corners keep their 10 pixels and the rest stretches: the centre
    // covers x 10 to 189 and y 10 to 49. Points such as (9, 9), (10, 10) and (189, 49) lie right
    // at the seams, so a slice that is off by one pixel shows up.
    const QList<std::tuple<QPoint, Qt::GlobalColor>> expected = {
        {{9, 9}, Qt::red},     {{190, 0}, Qt::green}, {{0, 50}, Qt::yellow}, {{199, 59}, Qt::cyan},
        {{10, 10}, Qt::blue},  {{189, 49}, Qt::blue}, {{100, 5}, Qt::gray},  {{5, 30}, Qt::gray},
        {{100, 55}, Qt::gray}, {{195, 30}, Qt::gray}};
    for (const auto& [at, colour] : expected)
        EXPECT_EQ(row.pixelColor(at), QColor(colour)) << at.x() << "," << at.y();
}

TEST(View, AProfileClickOpensThePickerUnlessItWasARightClickOrTheColumnIsPlain)
{
    for (const bool plain : {false, true}) {
        fixture::Skinned skin;
        fixture::Tasks tasks;
        FfVideoView view;
        if (plain)
            view.hideProfileColumn();
        view.setModel(tasks.model.get());
        tasks.model->setFfVideoView(&view);
        view.setViewMode(FfVideoView::ReportMode);
        view.resize(640, 300);
        view.show();
        // Click positions come from visualRect, which needs a view that is shown and laid out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        tasks.addTask(test::makeClip("a.mp4"));
        const QModelIndex cell =
            tasks.model->index(0, tasks.model->keyColumn(FfVideoModelItem::ffvideo_column_profile));
        const QPoint at = view.visualRect(cell).center();
        EXPECT_FALSE(view.isColumnHidden(cell.column()));

        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, at);
        // The right click has to come first: once a left click has opened the picker, it would be
        // found in the cell whichever button was tested.
        EXPECT_EQ(view.indexWidget(cell), nullptr);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        auto* box = qobject_cast<VavuriduBox*>(view.indexWidget(cell));
        EXPECT_EQ(box != nullptr, !plain) << plain;
        if (box) {
            EXPECT_TRUE(box->view()->isVisible());
        } else {
            // Plain text opens no editor of any kind, whatever asks for one.
            EXPECT_EQ(view.indexWidget(cell), nullptr);
            // A double click is one of the usual edit triggers of an item view, so it is tried as
            // well as the single click.
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
            EXPECT_EQ(view.indexWidget(cell), nullptr);
        }
    }
}

TEST(View, OutlivesItsModel)
{
    fixture::Skinned skin;
    // Held by pointer so that the model can be destroyed while the view still lives; as a plain
    // local declared before the view it would go after it.
    auto tasks = std::make_unique<fixture::Tasks>();
    FfVideoView view;
    view.setModel(tasks->model.get());
    tasks->model->setFfVideoView(&view);
    tasks->addTask(test::makeClip("a.mp4"));
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    tasks.reset();
    EXPECT_EQ(view.ffVideoModel(), nullptr);
    // From here to the end nothing is compared: the resizes, mode switches and the grab push the
    // view through layout and painting without a model, and getting through them is the result.
    view.resize(500, 240);
    QCoreApplication::processEvents();
    view.setViewMode(FfVideoView::ReportMode);
    view.resize(300, 200);
    view.setViewMode(FfVideoView::ListMode);
    view.grab();
}

TEST(View, ManyTasksComeAndGoInListModeWithAFewLayoutsAndOneSelectionReport)
{
    // Counts the view's full layouts, each of which measures every row.
    struct CountingView : FfVideoView {
        // Counts and then calls the base version, so the view lays itself out as usual while being
        // measured.
        void doItemsLayout() override
        {
            ++layouts;
            FfVideoView::doItemsLayout();
        }
        int layouts = 0;
    };
    const fixture::Skinned skin;
    fixture::Tasks tasks;
    CountingView view;
    view.setModel(tasks.model.get());
    tasks.model->setFfVideoView(&view);
    view.resize(640, 420);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.viewMode(), FfVideoView::ListMode);

    const QString clip = test::makeClip("many.mp4", {.seconds = 1});
    // Showing the window has already caused layouts, so the count starts anew here.
    view.layouts = 0;
    for (int i = 0; i < 100; ++i)
        tasks.addTask(clip);
    // Lets the layouts that were put off during the loop run, so that they are counted too.
    QCoreApplication::processEvents();
    EXPECT_LE(view.layouts, 5) << "a few layouts, not one for each task";
    // The last of the hundred rows has its full height, so the low count doesn't come from rows
    // left without a layout.
    EXPECT_EQ(view.visualRect(tasks.model->index(99, 0)).height(), 76);

    view.selectAll();
    // Created after selectAll, so that the report of that selection isn't counted.
    QSignalSpy reports(&view, &FfVideoView::selectedItemsChanged);
    view.layouts = 0;
    FfVideoModelItem* next = nullptr;
    ASSERT_TRUE(tasks.model->removeIndexes(view.selectedItems(), next));
    QCoreApplication::processEvents();
    EXPECT_LE(view.layouts, 5) << "a few layouts, not one for each task";
    // Removing a hundred selected rows gives a single report, and its list is empty. The check has
    // to stop the test, because first() on an empty spy is invalid.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().first().value<QModelIndexList>().isEmpty());
    EXPECT_EQ(tasks.model->rowCount(), 0);
}
