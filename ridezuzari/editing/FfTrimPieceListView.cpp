/*
 * Keeps the segment rows in a scroll area, with m_items and the layout in the same order, so that
 * an index means the same place in both. A click on a row ends in setCurrentItem, which moves the
 * editors from the old row to the new one and then tells the dialog by currentItemChanged. Rows
 * are created and deleted here, so a pointer kept elsewhere may outlive its row and has to be
 * checked with isItemValid before use. A moved row is scrolled into view a moment later, through
 * m_pMoveVisible and a timer.
 */
#include "ridezuzari/editing/FfTrimPieceListView.h"

#include "ridezuzari/editing/FfTrimPieceWidget.h"

#include "framework/Framework.h"

#include <QTimer>
#include <QVBoxLayout>

FfTrimPieceListView::FfTrimPieceListView(QWidget* parent)
    : QScrollArea(parent), m_pContent(new QFrame(this)), m_pLayout(new QVBoxLayout(m_pContent))
{
    m_pContent->setObjectName("smsListContent");
    m_pContent->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // The stretch stays behind the rows, as they are inserted at 0 to itemCount(). It takes up the
    // free height and keeps a short list at the top.
    m_pLayout->addStretch();
    setWidget(m_pContent);
    setWidgetResizable(true);
    m_pContent->setAutoFillBackground(false);
}

FfTrimPieceListView::~FfTrimPieceListView()
{
    removeAll();
}

// Gives -1 for a row that is not in the list, and for null.
int FfTrimPieceListView::itemIndex(const FfTrimPieceWidget* row) const
{
    return int(m_items.indexOf(row));
}

bool FfTrimPieceListView::isItemValid(const void* pointer) const
{
    // Only addresses are compared and nothing is read through the pointer, so it may point to a
    // deleted row.
    return std::any_of(m_items.begin(), m_items.end(), [pointer](FfTrimPieceWidget* row) { return row == pointer; });
}

// Each row counts in full, even where rows overlap: 0 to 10 and 5 to 20 make 25.
int FfTrimPieceListView::totalDuration() const
{
    int total = 0;
    for (const FfTrimPieceWidget* row : m_items)
        total += row->trimEnd() - row->trimStart();
    return total;
}

void FfTrimPieceListView::markCurrent(FfTrimPieceWidget* row, bool current)
{
    row->setEditable(current);
    Framework::setSkinProperty(row, "currentSel", current ? "1" : "");
}

// Null clears the selection, and selecting the current row again emits nothing.
void FfTrimPieceListView::setCurrentItem(FfTrimPieceWidget* row)
{
    if (row == m_pCurrent)
        return;
    if (m_pCurrent)
        markCurrent(m_pCurrent, false);
    m_pCurrent = row;
    if (m_pCurrent)
        markCurrent(m_pCurrent, true);
    // Emitted once m_pCurrent and both rows' marks are up to date, since the dialog's slots ask
    // for currentItem() again.
    emit currentItemChanged(m_pCurrent);
    if (m_pCurrent)
        ensureItemVisible(m_pCurrent);
}

FfTrimPieceWidget* FfTrimPieceListView::insertItem(int pos, const QString& name, int maxLength, int start, int end,
                                                   int minLength, FfVideoModelItem* piece)
{
    auto* row = new FfTrimPieceWidget(m_pContent);
    row->setPiece(name, maxLength, start, end, minLength, piece);
    connect(row, &FfTrimPieceWidget::itemClicked, this, &FfTrimPieceListView::procItemClicked);
    // A position outside the list goes to the nearer end: 5 in a list of three becomes 3, still
    // ahead of the stretch.
    pos = std::clamp(pos, 0, itemCount());
    m_pLayout->insertWidget(pos, row);
    m_items.insert(pos, row);
    row->show();
    return row;
}

FfTrimPieceWidget* FfTrimPieceListView::appendItem(int maxLength, int start, int end, int minLength,
                                                   FfVideoModelItem* piece)
{
    return insertItem(itemCount(), tr("Segment %1").arg(itemCount() + 1), maxLength, start, end, minLength, piece);
}

FfTrimPieceWidget* FfTrimPieceListView::insertItemAfter(FfTrimPieceWidget* after, int maxLength, int start, int end,
                                                        int minLength, FfVideoModelItem* piece)
{
    const int index = itemIndex(after);
    // An unknown or null row gives index -1, and the new row goes to the top. The name can be
    // empty because all rows are numbered afresh right after.
    FfTrimPieceWidget* row = insertItem(index < 0 ? 0 : index + 1, {}, maxLength, start, end, minLength, piece);
    updateItemNames();
    return row;
}

bool FfTrimPieceListView::removeItem(FfTrimPieceWidget* row, bool selectNeighbour)
{
    const int index = itemIndex(row);
    if (index < 0)
        return false;
    // Chosen while the indexes still hold. Of three rows, removing the second selects the third,
    // removing the third selects the second, and removing an only row leaves null.
    FfTrimPieceWidget* neighbour = index + 1 < itemCount() ? m_items[index + 1]
                                   : index > 0             ? m_items[index - 1]
                                                           : nullptr;
    m_pLayout->removeWidget(row);
    m_items.removeAt(index);
    // The row has left m_items, so slots that count rows see the new number, but it is not deleted
    // yet, so they can still disconnect from it.
    if (selectNeighbour)
        setCurrentItem(neighbour);
    // Without a neighbour to select, the pointer is just cleared and no signal goes out.
    if (m_pCurrent == row)
        m_pCurrent = nullptr;
    if (m_pMoveVisible == row)
        m_pMoveVisible = nullptr;
    delete row;
    updateItemNames();
    return true;
}

bool FfTrimPieceListView::moveItem(FfTrimPieceWidget* row, int step)
{
    const int index = itemIndex(row);
    const int target = index + step;
    if (index < 0 || target < 0 || target >= itemCount())
        return false;
    m_pLayout->removeWidget(row);
    m_items.removeAt(index);
    // The target needs no correction after the removal: A moved down in A, B, C is taken out,
    // leaving B, C, and put in at 1, which gives B, A, C.
    m_pLayout->insertWidget(target, row);
    m_items.insert(target, row);
    m_pMoveVisible = row;
    // The layout has not placed the row yet, so its geometry is still the old one; the scrolling
    // waits for the event loop.
    QTimer::singleShot(1, this, &FfTrimPieceListView::procEnsureMoveItemVisible);
    updateItemNames();
    return true;
}

bool FfTrimPieceListView::moveItemUp(FfTrimPieceWidget* row)
{
    return moveItem(row, -1);
}

bool FfTrimPieceListView::moveItemDown(FfTrimPieceWidget* row)
{
    return moveItem(row, 1);
}

void FfTrimPieceListView::procEnsureMoveItemVisible()
{
    // After two quick moves the first timer scrolls to the row moved last, and the second finds
    // null.
    if (FfTrimPieceWidget* row = std::exchange(m_pMoveVisible, nullptr))
        ensureItemVisible(row);
}

void FfTrimPieceListView::removeAll()
{
    // Both pointers are cleared before any row goes, and no currentItemChanged is sent.
    m_pCurrent = nullptr;
    m_pMoveVisible = nullptr;
    while (!m_items.isEmpty()) {
        FfTrimPieceWidget* row = m_items.takeLast();
        m_pLayout->removeWidget(row);
        delete row;
    }
}

void FfTrimPieceListView::updateItemNames()
{
    for (int i = 0; i < itemCount(); ++i)
        m_items[i]->setName(tr("Segment %1").arg(i + 1));
}

void FfTrimPieceListView::ensureItemVisible(FfTrimPieceWidget* row)
{
    if (!row)
        return;
    // The content's y is 0 or negative while scrolled. At -100, a row whose top is 80 lies 20
    // above the view, and one whose bottom is 450 ends at 350, below a view 300 high.
    const int contentTop = m_pContent->y();
    const QRect geometry = row->geometry();
    if (geometry.top() + contentTop < 0)
        ensureVisible(geometry.left(), geometry.top(), 0, 0);
    else if (geometry.bottom() + contentTop > viewport()->height())
        ensureVisible(geometry.left(), geometry.top(), 0, geometry.height());
}
