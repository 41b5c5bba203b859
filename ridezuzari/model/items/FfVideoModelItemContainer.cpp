/*
 * Keeps an ordered list of child items and changes it on two levels. The insertItem() and
 * removeItem() calls touch just the list and the parent links, while insertChildren() and
 * takeChild() wrap them in the model's row notifications and then bring the check state up to
 * date. Rows are found through a hint in each child, so code that changes the list calls
 * rowsMoved() with the first row concerned. Check states travel down through setCheckState() and
 * up through onItemCheckStateChanged(), with m_pushingDown keeping the two directions apart.
 */
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "ridezuzari/model/FfVideoModel.h"

#include <QScopedValueRollback>

FfVideoModelItemContainer::FfVideoModelItemContainer(FfVideoModel* model, QObject* parent)
    : FfVideoModelItem(model, parent)
{
}

FfVideoModelItemContainer::~FfVideoModelItemContainer()
{
    // In a destructor the call reaches this class's removeAll(), since the derived part is already
    // gone.
    removeAll(true);
}

int FfVideoModelItemContainer::itemIndex(const FfVideoModelItem* child) const
{
    if (!child)
        return -1;
    // The list's own size: a derived container may show more rows than it holds children.
    const int count = int(m_children.size());
    const auto holds = [&](int row) { return row >= 0 && row < count && m_children[row] == child; };
    // A hint counts only below the first stale row, and the pointer is still compared because the
    // hint may come from another container. With five children and a first stale row of 2, a hint
    // of 4 is not believed: rows 2 to 4 are renumbered and the mark moves to 5.
    if (child->m_rowHint < m_firstStaleRow && holds(child->m_rowHint))
        return child->m_rowHint;
    // Each row is renumbered once after a change, however many rows are asked for afterwards.
    for (int row = m_firstStaleRow; row < count; ++row)
        m_children[row]->m_rowHint = row;
    m_firstStaleRow = count;
    return holds(child->m_rowHint) ? child->m_rowHint : -1;
}

void FfVideoModelItemContainer::setItemIndex(FfVideoModelItem* child, int row)
{
    const int current = itemIndex(child);
    if (current < 0 || current == row)
        return;
    m_children.removeAt(current);
    // Clamped after the removal, when the list is one shorter: with four children, row 9 becomes
    // 3, the end. The model is not notified here.
    row = std::clamp(row, 0, int(m_children.size()));
    m_children.insert(row, child);
    // The rows between the old and new place shift, so the lower one is the first concerned: 1 for
    // a move from 3 to 1.
    rowsMoved(std::min(row, current));
}

void FfVideoModelItemContainer::onItemCheckStateChanged(FfVideoModelItem*, Qt::CheckState state)
{
    // While setCheckState() sets the children one by one they disagree for a moment; acting on
    // their reports would turn the container partially checked midway.
    if (m_pushingDown)
        return;
    const bool disagree = std::any_of(m_children.begin(), m_children.end(),
                                      [state](FfVideoModelItem* child) { return child->checkState() != state; });
    setCheckState(state == Qt::PartiallyChecked || disagree ? Qt::PartiallyChecked : state);
}

void FfVideoModelItemContainer::sortChildren(const std::function<bool(FfVideoModelItem*, FfVideoModelItem*)>& lessThan)
{
    // The stable sort keeps children that compare equal in their present order.
    std::stable_sort(m_children.begin(), m_children.end(), lessThan);
    rowsMoved(0);
}

void FfVideoModelItemContainer::appendItem(const QList<FfVideoModelItem*>& items)
{
    insertItem(itemCount(), items);
}

void FfVideoModelItemContainer::appendItem(FfVideoModelItem* item)
{
    insertItem(itemCount(), item);
}

void FfVideoModelItemContainer::insertItem(int row, const QList<FfVideoModelItem*>& items)
{
    row = std::clamp(row, 0, itemCount());
    // Must come before the loop, which advances `row` past the inserted items.
    rowsMoved(row);
    for (FfVideoModelItem* item : items) {
        m_children.insert(row++, item);
        item->setParentItem(this);
        adopt(item);
    }
}

void FfVideoModelItemContainer::insertItem(int row, FfVideoModelItem* item)
{
    insertItem(row, QList<FfVideoModelItem*>{item});
}

void FfVideoModelItemContainer::removeItem(FfVideoModelItem* item)
{
    // An item that is no child gives -1, which the row version ignores.
    removeItem(itemIndex(item));
}

void FfVideoModelItemContainer::removeItem(int row)
{
    if (row >= 0 && row < itemCount()) {
        rowsMoved(row);
        // The child is handed out, not deleted; whoever removed it now owns it.
        release(m_children.takeAt(row));
    }
}

// A child is also the container's QObject child, so that moving a subtree to another thread moves all of it. The
// container deletes its children itself, and a child that leaves it leaves as QObject child too: nobody else may
// delete what its taker now owns.

void FfVideoModelItemContainer::adopt(FfVideoModelItem* item)
{
    // Qt allows a QObject parent only within one thread, so a child living in another thread joins
    // the tree without becoming a QObject child.
    if (item && item->parent() != this && item->thread() == thread())
        item->setParent(this);
}

void FfVideoModelItemContainer::release(FfVideoModelItem* item)
{
    if (item && item->parent() == this)
        item->setParent(nullptr);
}

void FfVideoModelItemContainer::removeAll(bool deleteItems)
{
    // Taken first, so that a child's destructor never sees a list that holds deleted items.
    const QList<FfVideoModelItem*> children = std::exchange(m_children, {});
    rowsMoved(0);
    if (deleteItems) {
        // A deleted QObject leaves its parent's child list by itself, so the container's own
        // destruction won't delete it again.
        qDeleteAll(children);
    } else {
        for (FfVideoModelItem* child : children)
            release(child);
    }
}

void FfVideoModelItemContainer::setCheckState(Qt::CheckState state)
{
    if (state == checkState())
        return;
    // A partial state describes the container alone and is never pushed down. The guard lasts for
    // this block, so the final call below reports to model and parent once the children agree.
    if (state != Qt::PartiallyChecked) {
        const QScopedValueRollback pushing(m_pushingDown, true);
        for (FfVideoModelItem* child : m_children)
            child->setCheckState(state);
    }
    FfVideoModelItem::setCheckState(state);
}

void FfVideoModelItemContainer::onApplyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark)
{
    for (FfVideoModelItem* child : m_children)
        child->onApplyWatermark2All(input, watermark);
}

bool FfVideoModelItemContainer::checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const
{
    // The asking item is skipped, so its own name doesn't count against it. The search stops at
    // the first child that uses the name, and an empty container leaves any name free.
    return std::all_of(m_children.begin(), m_children.end(), [&](FfVideoModelItem* child) {
        return child == asking || child->checkOutputFileNameUsablity(asking, fileName);
    });
}

bool FfVideoModelItemContainer::insertChild(FfVideoModelItem* item, int row)
{
    return insertChildren({item}, row);
}

bool FfVideoModelItemContainer::insertChildren(QList<FfVideoModelItem*> items, int row)
{
    if (items.isEmpty())
        return false;
    // -1 stands for the end, which moveChildBottom() relies on.
    if (row == -1)
        row = itemCount();
    // New tasks take output names that no task of the tree uses; a task that only moves keeps its own.
    if (model() && this == model()->virtualRootItem() && !m_reinserting)
        model()->settleOutputNames(items);
    modelBeginInsertRows(this, row, row + int(items.size()) - 1);
    insertItem(row, items);
    modelEndInsertRows();
    // Runs after the insertion is closed, because a changed check state sends the model a
    // notification of its own.
    updateCheckStateFromChildren();
    return true;
}

bool FfVideoModelItemContainer::takeChild(FfVideoModelItem* item)
{
    // A stranger is turned away before the model hears of a removal that would not happen.
    const int row = itemIndex(item);
    if (row < 0)
        return false;
    modelBeginRemoveRows(this, row, row);
    removeItem(item);
    modelEndRemoveRows();
    // Children that all agree still do when one goes.
    if (checkState() == Qt::PartiallyChecked)
        updateCheckStateFromChildren();
    return true;
}

int FfVideoModelItemContainer::moveChild(FfVideoModelItem* item, int row)
{
    // The flag covers both steps, so that putting the item back at the root does not give its
    // outputs new names; it is restored on each return.
    const QScopedValueRollback reinserting(m_reinserting, true);
    if (!takeChild(item) || !insertChild(item, row))
        return -1;
    return itemIndex(item);
}

int FfVideoModelItemContainer::moveChildTop(FfVideoModelItem* item)
{
    const int row = itemIndex(item);
    return row <= 0 ? -1 : moveChild(item, 0);
}

int FfVideoModelItemContainer::moveChildUp(FfVideoModelItem* item)
{
    const int row = itemIndex(item);
    // Row 0 can't go higher and -1 is no child; both give -1, meaning that nothing moved.
    return row <= 0 ? -1 : moveChild(item, row - 1);
}

int FfVideoModelItemContainer::moveChildDown(FfVideoModelItem* item)
{
    const int row = itemIndex(item);
    // The target row counts after the removal: moving A down in A, B, C leaves B, C, and inserting
    // at 1 gives B, A, C.
    return row < 0 || row + 1 == itemCount() ? -1 : moveChild(item, row + 1);
}

int FfVideoModelItemContainer::moveChildBottom(FfVideoModelItem* item)
{
    const int row = itemIndex(item);
    return row < 0 || row + 1 == itemCount() ? -1 : moveChild(item, -1);
}

void FfVideoModelItemContainer::updateCheckStateFromChildren()
{
    // An empty container keeps the check state it has.
    if (m_children.isEmpty())
        return;
    const Qt::CheckState first = m_children.first()->checkState();
    const bool disagree = std::any_of(m_children.begin(), m_children.end(),
                                      [first](FfVideoModelItem* child) { return child->checkState() != first; });
    // Checked, checked, unchecked gives a partial state; when all agree, their common state is
    // taken over.
    setCheckState(first == Qt::PartiallyChecked || disagree ? Qt::PartiallyChecked : first);
}

QVariant FfVideoModelItemContainer::ownNameData(int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return name();
    case Qt::DecorationRole:
        return decorationThumbnail();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        return int(checkState());
    default:
        return {};
    }
}
