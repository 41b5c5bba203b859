/*
 * Builds the window that the view tests work in and joins the task list, the player and the model
 * by signals, as a host program would. The view's signals carry no row, so the handlers read its
 * current item, change the model or the player and then put the current row where the task went.
 * The other functions turn a task's row into viewport points by asking the delegates, or load and
 * drop files and wait for the model to report them.
 */
#include "Host.h"

#include "framework/ZyResourceMgr.h"
#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/view/FfVideoItemInputDelegate.h"
#include "ridezuzari/view/FfVideoItemOperationDelegate.h"

#include "support/Support.h"

#include <QMimeData>

namespace fixture {

void keep(const QImage& image, const QString& name)
{
    // An unset variable reads as an empty string, and nothing is written then.
    const QString folder = qEnvironmentVariable("VURIDOD_VIEW_SHOTS");
    if (!folder.isEmpty())
        image.save(folder + '/' + name + ".png");
}

Skinned::Skinned()
{
    // Bases are built before members, so in a struct derived from Skinned this runs before its
    // view or player exists.
    ZyResourceMgr::instance()->setCurrentSkin("default");
}

Host::Host()
{
    FfVideoModel* model = tasks.model.get();
    view.setModel(model);
    model->setFfVideoView(&view);
    view.setAcceptDrops(true);

    // The catalogue's default is the start profile (Tasks sets it), which a dropped file gets.
    VavuriduModel* catalogue = &tasks.catalogue;
    // The model is the context object of this connection and the next ones, so they end with it
    // and its raw pointer isn't used after that.
    QObject::connect(&view, &FfVideoView::fileDropped, model, [this, model, catalogue](const QStringList& paths) {
        model->appendFiles(paths, false, catalogue->defaultIndex(), &view);
    });
    // The index is made after the removal, which shifts the rows. Without a next item the current
    // row is left to the view.
    QObject::connect(&view, &FfVideoView::triggerCurItemDelete, model, [this, model] {
        FfVideoModelItem* next = nullptr;
        if (model->removeIndex(view.currentItem(), next) && next)
            view.setCurrentItem(model->itemIndex(next, 0));
    });
    QObject::connect(&view, &FfVideoView::triggerCurItemMoveUp, model, [this, model] {
        const QModelIndex task = view.currentItem();
        // The move returns the row within the same parent, so the new index is built under
        // task.parent(). A track thus stays current inside its sheet instead of selecting a task
        // at the top.
        view.setCurrentItem(model->index(model->moveUp(task), 0, task.parent()));
    });
    QObject::connect(&view, &FfVideoView::triggerCurItemMoveDown, model, [this, model] {
        const QModelIndex task = view.currentItem();
        view.setCurrentItem(model->index(model->moveDown(task), 0, task.parent()));
    });

    // The player previews the current task; the host joins the two.
    QObject::connect(&view, &FfVideoView::triggerCurItemPlay, &player, [this, model] {
        const QModelIndex task = view.currentItem();
        // A paused task is the player's own: it goes on from where it paused.
        FfVideoModelItem* item = model->itemByModelIndex(task);
        // An index without an item goes to the player too, as does a task in a state other than
        // Paused.
        if (!item || item->playState() != FfVideoModelItem::Paused)
            player.setCurrentItem(task);
        player.startPreview();
    });
    QObject::connect(&view, &FfVideoView::triggerCurItemPause, &player, &FfVideoPlayer::pausePreview);
    QObject::connect(&view, &FfVideoView::triggerCurItemStop, &player, &FfVideoPlayer::stopPreview);

    view.resize(640, 420);
    view.show();
    // Rectangles and grabs need a window that is on screen, and key presses and editors need it to
    // be active, so the constructor waits for both.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
}

// Members go in the reverse order of their declaration: the player first, then the view, and last
// the tasks with the model that both work on.
Host::~Host() = default;

void Host::load(const QStringList& paths)
{
    // The spy is there before the call, so a signal sent early is counted too. A failed ASSERT
    // leaves this function but not the calling test, which goes on.
    QSignalSpy appended(tasks.model.get(), &FfVideoModel::filesAppended);
    ASSERT_TRUE(tasks.model->appendFiles(paths, false, tasks.startProfile(), &view));
    ASSERT_TRUE(test::waitUntil([&] { return !appended.isEmpty(); }));
}

// A negative child means the task itself: row(1) is the second task, row(1, 0) its first child.
// The index is in column 0.
QModelIndex Host::row(int top, int child) const
{
    const QModelIndex first = tasks.model->index(top, 0);
    return child < 0 ? first : tasks.model->index(child, 0, first);
}

QPoint Host::cellCentre(const QModelIndex& row, const char* key) const
{
    return view.visualRect(row.sibling(row.row(), tasks.model->keyColumn(key))).center();
}

QStyleOptionViewItem Host::cellOption(const QModelIndex& cell) const
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = view.visualRect(cell);
    option.state |= QStyle::State_Enabled;
    // The view's rectangle includes the cap under a group's last row, and the delegates lay out
    // without it. A row of 58 plus the cap is brought back to 58 here.
    if (view.isItemVisibleGroupLastItem(cell))
        option.rect.setBottom(option.rect.bottom() - view.openItemBottomHeight());
    return option;
}

QRect Host::checkBox(const QModelIndex& row) const
{
    // An index in another column of the row serves as well, since the name column is looked up
    // first.
    const QModelIndex cell = row.sibling(row.row(), tasks.model->keyColumn(FfVideoModelItem::ffvideo_column_name));
    auto* delegate = static_cast<FfVideoItemInputDelegate*>(view.itemDelegateForIndex(cell));
    return delegate->layout(cellOption(cell), cell).check;
}

QRect Host::playButton(const QModelIndex& row) const
{
    const QModelIndex cell = row.sibling(row.row(), tasks.model->keyColumn(FfVideoModelItem::ffvideo_column_name));
    auto* delegate = static_cast<FfVideoItemInputDelegate*>(view.itemDelegateForIndex(cell));
    return delegate->layout(cellOption(cell), cell).button;
}

QRect Host::rowButton(const QModelIndex& row, int button) const
{
    const QModelIndex cell = row.sibling(row.row(), tasks.model->keyColumn(FfVideoModelItem::ffvideo_column_operation));
    auto* delegate = static_cast<FfVideoItemOperationDelegate*>(view.itemDelegateForIndex(cell));
    // A button that is shown but can't act is listed as well: the first task's MoveUp has a
    // rectangle, so finding one doesn't mean that a click does something.
    for (const auto& [which, rect] : delegate->buttons(cellOption(cell), cell))
        if (which == button)
            return rect;
    return {};
}

void Host::drop(const QStringList& paths)
{
    QMimeData files;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    files.setUrls(urls);
    const QPoint at = view.viewport()->rect().center();
    // The events go straight to the viewport, without the platform's drag handling, so the order
    // of enter, move and drop and the check that each is accepted are kept here. The mime data
    // must outlive all three, as they just point to it.
    QDragEnterEvent enter(at, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    ASSERT_TRUE(move.isAccepted());
    // Made before the drop for the same reason as in load(): the files are appended later, but the
    // signal must not be missed.
    QSignalSpy appended(tasks.model.get(), &FfVideoModel::filesAppended);
    QDropEvent drop(at, Qt::CopyAction, &files, Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    ASSERT_TRUE(test::waitUntil([&] { return !appended.isEmpty(); }));
}

void Host::waitForRowButton()
{
    // The pause must stay longer than the buttons' delay, or a test would look before the action
    // has run.
    QTest::qWait(260);
}

} // namespace fixture
