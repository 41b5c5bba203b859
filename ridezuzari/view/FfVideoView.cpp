// The task list's binding to its model, the header's check box, selection, the row buttons' signals, and drops.

#include "ridezuzari/view/FfVideoView.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/view/FfCheckBoxHeaderView.h"
#include "ridezuzari/view/FfVideoItem3DFlagsDelegate.h"
#include "ridezuzari/view/FfVideoItemInputDelegate.h"
#include "ridezuzari/view/FfVideoItemOperationDelegate.h"
#include "ridezuzari/view/FfVideoItemOutputDelegate.h"
#include "ridezuzari/view/FfVideoItemProfileDelegate.h"

#include "vavuridu/widgets/VavuriduBox.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

namespace {

using Item = FfVideoModelItem;

/// The columns that the view shows, in logical order.
const char* ShownColumns[] = {Item::ffvideo_column_name,           Item::ffvideo_column_duration,
                              Item::ffvideo_column_trimmed_length, Item::ffvideo_column_profile,
                              Item::ffvideo_column_operation,      Item::ffvideo_column_output,
                              Item::ffvideo_column_3dflags,        nullptr};

/// The delay of a row button's signal, so that the host hears of it after the click is handled.
constexpr int RowButtonDelayMs = 200;

} // namespace

// Sets up everything that needs no model: the header, the selection rules, the delegates and the
// view's own signals. The delegates are only created here; setModel() puts them on their columns,
// since the column numbers come from the model.
FfVideoView::FfVideoView(QWidget* parent) : QTreeView(parent)
{
    for (QColor& color : m_colors)
        color = Qt::black;

    m_pHeader = new FfCheckBoxHeaderView(Qt::Horizontal, this);
    m_pHeader->setObjectName("ffCheckBoxHeaderView");
    m_pHeader->setVideoView(this);
    setHeader(m_pHeader);
    connect(m_pHeader, &FfCheckBoxHeaderView::checkStateChanged, this, &FfVideoView::onHeaderCheckStateChanged);

    setContextMenuPolicy(Qt::CustomContextMenu);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setRootIsDecorated(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(DoubleClicked | EditKeyPressed);
    setMouseTracking(true);

    m_pInputDelegate = new FfVideoItemInputDelegate(this);
    m_pProfileDelegate = new FfVideoItemProfileDelegate(this);
    m_pOutputDelegate = new FfVideoItemOutputDelegate(this);
    m_p3DFlagsDelegate = new FfVideoItem3DFlagsDelegate(this);
    m_pOperationDelegate = new FfVideoItemOperationDelegate(this);
    for (FfVideoItemDelegate* delegate : {static_cast<FfVideoItemDelegate*>(m_pInputDelegate), m_pProfileDelegate,
                                          m_pOutputDelegate, m_p3DFlagsDelegate, m_pOperationDelegate})
        delegate->setView(this);

    // One click opens the profile editor, though the edit triggers above ask for a double click or
    // the edit key.
    connect(this, &QTreeView::clicked, this, &FfVideoView::profileItemEdit);
    m_pHeader->setStretchLastSection(false);
    connect(m_pHeader, &QHeaderView::sectionResized, this, &FfVideoView::onHeaderSectionResized);

    setViewMode(ListMode);

    connect(this, &QTreeView::collapsed, this, &FfVideoView::onItemCollapsed);
    connect(this, &QTreeView::expanded, this, &FfVideoView::onItemExpanded);
}

FfVideoView::~FfVideoView() = default;

FfVideoModel* FfVideoView::ffVideoModel() const
{
    return m_pModel;
}

// Takes only an FfVideoModel. Null, another kind of model or the one already set is ignored, so a
// view that has a model can't be set back to none this way.
void FfVideoView::setModel(QAbstractItemModel* model)
{
    auto* videoModel = qobject_cast<FfVideoModel*>(model);
    if (!videoModel || videoModel == m_pModel)
        return;

    // The old model may live on, and its signals must no longer reach this view. The lambda below
    // can't be named in a disconnect, so a null slot drops whatever ties that signal to the view.
    if (m_pModel) {
        disconnect(m_pModel, &QAbstractItemModel::rowsInserted, this, &FfVideoView::onModelRowsInserted);
        disconnect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &FfVideoView::onModelRowsRemoved);
        disconnect(m_pModel, &QAbstractItemModel::dataChanged, this, &FfVideoView::onModelDataChanged);
        disconnect(m_pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, nullptr);
        disconnect(m_pModel, &QAbstractItemModel::headerDataChanged, this, nullptr);
    }
    m_pModel = videoModel;
    // Ahead of the selection model's handler, which the base connects with the selection model it makes.
    connect(videoModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { m_bRowsGoing = true; });
    QTreeView::setModel(videoModel);
    connect(videoModel, &QAbstractItemModel::rowsInserted, this, &FfVideoView::onModelRowsInserted);
    connect(videoModel, &QAbstractItemModel::rowsRemoved, this, &FfVideoView::onModelRowsRemoved);
    connect(videoModel, &QAbstractItemModel::dataChanged, this, &FfVideoView::onModelDataChanged);
    // The model tells a change of the check state of all its tasks as a change of the header.
    connect(videoModel, &QAbstractItemModel::headerDataChanged, this, &FfVideoView::onModelDataChangedImpl);

    videoModel->setShownColumns(ShownColumns);

    setItemDelegateForColumn(videoModel->keyColumn(Item::ffvideo_column_name), m_pInputDelegate);
    // The delegate outlives a change of model, so this line can run again for the same pair: the
    // unique flag keeps it to one connection. The queued flag puts the layout off until the code
    // that asked for it has returned.
    connect(m_pInputDelegate, &QAbstractItemDelegate::sizeHintChanged, this, &QAbstractItemView::doItemsLayout,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    // Without the profile delegate the column keeps the default one, and edit() refuses to open an
    // editor there.
    if (m_bProfileDelegate)
        setItemDelegateForColumn(videoModel->keyColumn(Item::ffvideo_column_profile), m_pProfileDelegate);
    setItemDelegateForColumn(videoModel->keyColumn(Item::ffvideo_column_operation), m_pOperationDelegate);
    setItemDelegateForColumn(videoModel->keyColumn(Item::ffvideo_column_output), m_pOutputDelegate);
    setItemDelegateForColumn(videoModel->keyColumn(Item::ffvideo_column_3dflags), m_p3DFlagsDelegate);

    m_pHeader->setCheckableSection(videoModel->keyColumn(Item::ffvideo_column_name));
    // Applies the current mode again, now to the new model, and then brings the header's box in
    // line with its tasks.
    changeShowViewMode(m_nViewMode);
    onModelDataChangedImpl();
}

// The check box of the header and the model.

void FfVideoView::onModelDataChangedImpl()
{
    if (!m_pModel)
        return;
    // An empty list has no task to be checked, so the box is cleared without asking the model.
    if (m_pModel->rowCount() == 0) {
        m_pHeader->setCheckState(Qt::Unchecked);
        return;
    }
    // With two of three tasks checked, neither question is answered with yes, and the box shows
    // the partial state.
    const int state = m_pModel->isVirtualRootChecked()     ? Qt::Checked
                      : m_pModel->isVirtualRootUnchecked() ? Qt::Unchecked
                                                           : Qt::PartiallyChecked;
    // A box that stays as it is needs nothing: hiding and showing the header lays out the whole view again, which a
    // removal of many tasks would do once per task.
    if (state == m_pHeader->checkState())
        return;
    // Hidden while it changes, so that the header isn't repainted for each step.
    const bool report = m_nViewMode == ReportMode;
    if (report)
        m_pHeader->hide();
    m_pHeader->setCheckState(state);
    if (report)
        m_pHeader->show();
}

void FfVideoView::onModelRowsInserted(QModelIndex parent, int, int)
{
    // In list mode a row below the top changes height with its neighbours, as the last row of an open group is taller.
    // Top-level rows keep theirs whatever comes and goes beside them, so loading or removing tasks at the top lays out
    // nothing again; within a group one layout, however many rows changed, takes the new heights.
    if (m_nViewMode == ListMode && parent.isValid())
        scheduleDelayedItemsLayout();
    onModelDataChangedImpl();
}

void FfVideoView::onModelRowsRemoved(QModelIndex parent, int first, int last)
{
    // Ends the span that rowsAboutToBeRemoved opened, so later selection changes are reported at
    // once again. The rest is the same work as after an insertion: the heights in the group and
    // the header's box.
    m_bRowsGoing = false;
    onModelRowsInserted(parent, first, last);
}

void FfVideoView::onModelDataChanged(QModelIndex topLeft, QModelIndex)
{
    // The box depends on the tasks as a whole, so only a change told for the virtual root is worth
    // a new look; changes of single rows stop here.
    if (m_pModel && m_pModel->isItemVirtualRootItem(topLeft))
        onModelDataChangedImpl();
}

void FfVideoView::onHeaderCheckStateChanged(int state)
{
    if (!m_pModel)
        return;
    // The partial state does nothing here. It is what onModelDataChangedImpl() sets for a mix of
    // checked and unchecked tasks, and acting on it would wipe out that mix.
    if (state == Qt::Checked)
        m_pModel->checkAll();
    else if (state == Qt::Unchecked)
        m_pModel->uncheckAll();
}

void FfVideoView::onItemCollapsed(QModelIndex index)
{
    // The last row of a group is taller while it closes an open group.
    if (m_pModel && m_nViewMode == ListMode && !m_pModel->isItemFirstLevelItem(index) &&
        m_pModel->isItemLastChild(index))
        emit m_pInputDelegate->sizeHintChanged(index);
}

// Opening a row changes the same height as closing it does, only the other way.
void FfVideoView::onItemExpanded(QModelIndex index)
{
    onItemCollapsed(index);
}

// Selection.

void FfVideoView::selectItem(const QModelIndex& index)
{
    if (!selectionModel() || !m_pModel)
        return;
    // An invalid index means no row, and so clears the selection.
    if (!index.isValid()) {
        selectionModel()->clearSelection();
        return;
    }
    // The selection runs over the whole row whichever cell was given: in a model with 7 columns,
    // from column 0 to column 6. Qt's current index isn't moved by this.
    const QModelIndex first = index.sibling(index.row(), 0);
    const QModelIndex last = index.sibling(index.row(), m_pModel->columnCount(index.parent()) - 1);
    selectionModel()->select(QItemSelection(first, last),
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void FfVideoView::setCurrentItem(const QModelIndex& index)
{
    scrollTo(index, EnsureVisible);
    selectItem(index);
}

QList<QModelIndex> FfVideoView::selectedItems() const
{
    // Column 0 stands for the row, so each selected row comes once and not once for each cell.
    return selectionModel() ? selectionModel()->selectedRows(0) : QList<QModelIndex>();
}

// Current means the single selected row here, not Qt's current index. With no row or with several
// selected the result is invalid, and callers must be ready for that.
QModelIndex FfVideoView::currentItem() const
{
    const QList<QModelIndex> rows = selectedItems();
    return rows.size() == 1 ? rows.first() : QModelIndex();
}

bool FfVideoView::isItemSelected(const QModelIndex& index) const
{
    if (!m_pModel)
        return false;
    // Items are compared, not indexes: the given index may point at another cell of the row, while
    // the selected ones are all in column 0.
    FfVideoModelItem* item = m_pModel->itemByModelIndex(index);
    for (const QModelIndex& row : selectedItems())
        if (m_pModel->itemByModelIndex(row) == item)
            return true;
    return false;
}

bool FfVideoView::areIndicesOfSameRow(const QModelIndex& a, const QModelIndex& b) const
{
    return m_pModel && m_pModel->itemByModelIndex(a) == m_pModel->itemByModelIndex(b);
}

// While rows are being removed, the base changes the selection before the model has let them go.
// The report waits until that is over, so that listeners don't get indexes of rows about to
// vanish.
void FfVideoView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    if (m_bRowsGoing)
        reportSelectionLater();
    else
        emit selectedItemsChanged(selectedItems());
}

void FfVideoView::reportSelectionLater()
{
    // Many changes make one report: five tasks removed one after another in the same pass of the
    // event loop lead to one signal.
    if (m_bSelectionReportPending)
        return;
    m_bSelectionReportPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a listener who changes the selection can cause a
            // new report. The selection is read now, not when the call was queued.
            m_bSelectionReportPending = false;
            emit selectedItemsChanged(selectedItems());
        },
        Qt::QueuedConnection);
}

QModelIndex FfVideoView::hoverIndex() const
{
    // The result is invalid when the pointer is over no row, so callers check it or pass it on as
    // no row.
    return indexAt(viewport()->mapFromGlobal(QCursor::pos()));
}

bool FfVideoView::viewportEvent(QEvent* event)
{
    // A right click on an unselected row selects it before the menu is asked for; one on a
    // selected row leaves a selection of several rows whole.
    if (event->type() == QEvent::ContextMenu) {
        const QModelIndex index = hoverIndex();
        if (!isItemSelected(index))
            selectItem(index);
    }
    return QTreeView::viewportEvent(event);
}

// Row buttons.

bool FfVideoView::isOnlySelected(FfVideoModelItem* item) const
{
    // The model isn't checked here: callers must have done so.
    const QList<QModelIndex> rows = selectedItems();
    return rows.size() == 1 && m_pModel->itemByModelIndex(rows.first()) == item;
}

void FfVideoView::makeOnlySelected(const QModelIndex& index, FfVideoModelItem* item)
{
    // A row that is already the only one selected is left alone. Otherwise setCurrentIndex() moves
    // both Qt's current index and the selection.
    if (!isOnlySelected(item))
        setCurrentIndex(index);
}

void FfVideoView::emitDeferred(FfVideoModelItem* item, void (FfVideoView::*signal)())
{
    // The task can be deleted or lose the selection during the delay, and the signals carry no
    // task: the host acts on the current one. If the user presses a button on one row and selects
    // another after 100 ms, nothing is sent at 200 ms. With the view as its context, the timer
    // also dies with the view.
    QTimer::singleShot(RowButtonDelayMs, this, [this, task = QPointer<FfVideoModelItem>(item), signal] {
        if (task && m_pModel && m_pModel->itemByModelIndex(currentItem()) == task)
            emit(this->*signal)();
    });
}

void FfVideoView::triggerItemPlayEvent(const QModelIndex& index)
{
    if (!m_pModel)
        return;
    FfVideoModelItem* item = m_pModel->itemByModelIndex(index);
    if (!item || !item->input())
        return;
    // Pause goes out at once, and only if the playing row is the one selected; a press on it
    // doesn't change the selection. In the other states the row is selected first and play follows
    // after the delay.
    if (item->playState() == FfVideoModelItem::Playing) {
        if (isOnlySelected(item))
            emit triggerCurItemPause();
        return;
    }
    makeOnlySelected(index, item);
    emitDeferred(item, &FfVideoView::triggerCurItemPlay);
}

void FfVideoView::triggerItemProfileSetting(const QModelIndex& index)
{
    if (!m_pModel)
        return;
    FfVideoModelItem* item = m_pModel->itemByModelIndex(index);
    // A task whose profile column isn't editable ignores the button, and the selection stays as it
    // was.
    if (!item || !(item->columnFlags(Item::ffvideo_column_profile) & Qt::ItemIsEditable))
        return;
    makeOnlySelected(index, item);
    emitDeferred(item, &FfVideoView::triggerCurItemProfileSetting);
}

void FfVideoView::triggerItemMoveUp(const QModelIndex& index)
{
    if (!m_pModel)
        return;
    FfVideoModelItem* item = m_pModel->itemByModelIndex(index);
    // The first row of a group has nowhere to go, so the press ends here before it touches the
    // selection.
    if (!item || !m_pModel->isMoveCanPerformed(index) || m_pModel->isItemFirstChild(index))
        return;
    makeOnlySelected(index, item);
    emitDeferred(item, &FfVideoView::triggerCurItemMoveUp);
}

void FfVideoView::triggerItemMoveDown(const QModelIndex& index)
{
    if (!m_pModel)
        return;
    FfVideoModelItem* item = m_pModel->itemByModelIndex(index);
    // The counterpart of moving up: here the last row of the group is the one that stays put.
    if (!item || !m_pModel->isMoveCanPerformed(index) || m_pModel->isItemLastChild(index))
        return;
    makeOnlySelected(index, item);
    emitDeferred(item, &FfVideoView::triggerCurItemMoveDown);
}

void FfVideoView::triggerItemDelete(const QModelIndex& index)
{
    if (!m_pModel)
        return;
    FfVideoModelItem* item = m_pModel->itemByModelIndex(index);
    // The model is asked about this row alone. If it was one of several selected rows, the
    // selection then shrinks to it, so the host's delete concerns just the row whose button was
    // pressed.
    if (!item || !m_pModel->isRemoveCanPerformed({index}))
        return;
    makeOnlySelected(index, item);
    emitDeferred(item, &FfVideoView::triggerCurItemDelete);
}

// Mouse, profile editing and drops.

void FfVideoView::mousePressEvent(QMouseEvent* event)
{
    QTreeView::mousePressEvent(event);
}

void FfVideoView::mouseReleaseEvent(QMouseEvent* event)
{
    // Must be set before the base handler runs: that one emits clicked(), and profileItemEdit()
    // reads the flag during it.
    m_bLastReleaseRight = event->button() == Qt::RightButton;
    QTreeView::mouseReleaseEvent(event);
}

void FfVideoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
}

bool FfVideoView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // A plain "Profile" column shows the profile's name only: a text editor there would edit nothing.
    if (!m_bProfileDelegate && m_pModel && index.column() == m_pModel->keyColumn(Item::ffvideo_column_profile))
        return false;
    return QTreeView::edit(index, trigger, event);
}

void FfVideoView::profileItemEdit(QModelIndex index)
{
    if (!index.isValid() || m_bLastReleaseRight || !m_pModel || !m_bProfileDelegate ||
        index.column() != m_pModel->keyColumn(Item::ffvideo_column_profile))
        return;
    // A widget still open on the current cell loses the focus first, before an editor is opened on
    // the clicked one.
    if (indexWidget(currentIndex()))
        setFocus(Qt::OtherFocusReason);
    edit(index);
    // The list drops down with the same click. The cell may hold no such box, as when the delegate
    // opened no editor, and then nothing more happens.
    if (auto* box = qobject_cast<VavuriduBox*>(indexWidget(index))) {
        box->showPopup();
        m_bFocusOnNextMove = true;
    }
}

void FfVideoView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pModel) {
        // Mouse tracking is on, so this runs without a button held down. It repaints the cell
        // under the pointer in the three columns named below.
        const QModelIndex hover = hoverIndex();
        const int column = hover.column();
        if (hover.isValid() && (column == m_pModel->keyColumn(Item::ffvideo_column_profile) ||
                                column == m_pModel->keyColumn(Item::ffvideo_column_name) ||
                                column == m_pModel->keyColumn(Item::ffvideo_column_operation)))
            update(hover);
    }
    // Works once after the profile list was opened: the first move over the view takes the focus
    // back from the box, and the base doesn't see that move.
    if (m_bFocusOnNextMove) {
        setFocus(Qt::OtherFocusReason);
        m_bFocusOnNextMove = false;
        event->accept();
        return;
    }
    QTreeView::mouseMoveEvent(event);
}

void FfVideoView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FfVideoView::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        // A source may propose a move. Naming a copy tells it that its files stay where they are.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void FfVideoView::dragLeaveEvent(QDragLeaveEvent*) {}

void FfVideoView::dropEvent(QDropEvent* event)
{
    // Rows are never moved by dragging: only files come in.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // All files of one drop go out in one signal: three files give one list of three paths, in the
    // order in which they came.
    QStringList paths;
    for (const QUrl& url : urls)
        paths << url.toLocalFile();
    emit fileDropped(paths);
}

void FfVideoView::changeEvent(QEvent* event)
{
    QTreeView::changeEvent(event);
}
