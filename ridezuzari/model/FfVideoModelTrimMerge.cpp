// Merged and trim tasks entering the tree.

#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/model/items/FfMergedItem.h"
#include "ridezuzari/model/items/FfTrimItem.h"

#include "vavuridu/VavuriduModel.h"

namespace {

// Compares only the direct rows of `root`, and of those only the ones whose type is `Task`:
// qobject_cast gives null for the others. A merged task and a trim task may therefore have the
// same name, and so may a task that lies deeper in the tree.
template <class Task> bool isFirstLevelName(const FfVideoModelItemContainer* root, const QString& name)
{
    for (int row = 0; row < root->itemCount(); ++row) {
        if (const auto* task = qobject_cast<const Task*>(root->item(row)); task && task->name() == name)
            return true;
    }
    return false;
}

} // namespace

// Turns a selection into the items that can be merged. Invalid indexes and group rows are dropped,
// the rest keep the order of `indexes`, and an index given twice yields its item twice. False
// means that nothing usable is left.
bool FfVideoModel::filterVirtualNode(const QList<QModelIndex>& indexes, QList<FfVideoModelItem*>& items) const
{
    items.clear();
    for (const QModelIndex& index : indexes) {
        FfVideoModelItem* item = index.isValid() ? itemByModelIndex(index) : nullptr;
        if (!item)
            continue;
        // These rows only group other tasks. They are passed over and not expanded, so selecting a
        // disc alone does not bring in its titles.
        switch (item->itemType()) {
        case FfVideoModelItem::DVDType:
        case FfVideoModelItem::DVDChapterContainerType:
        case FfVideoModelItem::BDType:
        case FfVideoModelItem::CUEType:
            break;
        default:
            items.append(item);
        }
    }
    return !items.isEmpty();
}

// Takes the first free name. With "Merge" and "Merge(1)" in the tree the result is "Merge(2)";
// once "Merge(1)" is gone, that name is given out again.
QString FfVideoModel::buildUsableMergeItemName() const
{
    QString name = tr("Merge");
    for (int n = 1; isFirstLevelName<FfMergedItem>(m_pVirtualRoot, name); ++n)
        name = tr("Merge(%1)").arg(n);
    return name;
}

// With "Clip-film" taken, `usedBaseName` becomes "film(1)" and the result is "Clip-film(1)". The
// two parameters must be different strings, because the loop writes one while it still reads the
// other.
QString FfVideoModel::buildUsableTrimItemName(const QString& baseName, QString& usedBaseName) const
{
    usedBaseName = baseName;
    QString name = tr("Clip-%1").arg(usedBaseName);
    for (int n = 1; isFirstLevelName<FfTrimItem>(m_pVirtualRoot, name); ++n) {
        // Numbers the untouched `baseName`, so that the second try gives "film(2)" and not
        // "film(1)(2)".
        usedBaseName = QString("%1(%2)").arg(baseName).arg(n);
        name = tr("Clip-%1").arg(usedBaseName);
    }
    return name;
}

bool FfVideoModel::appendMergedItem(const QList<QModelIndex>& indexes)
{
    QList<FfVideoModelItem*> items;
    if (!filterVirtualNode(indexes, items))
        return false;
    auto* merged = new FfMergedItem(this, this);
    merged->setParentItem(m_pVirtualRoot);
    // The name is chosen while the new item is not yet a row of the tree, and nothing is inserted
    // until buildFromItems() has succeeded. A failed merge thus leaves the list as it was.
    merged->setName(buildUsableMergeItemName());
    merged->setThumbnail(imgThumbMergeImage());
    merged->setDecorationThumbnail(imgThumbMergeImageSmall());
    const QModelIndex profile = m_pProfileModel ? m_pProfileModel->defaultIndex() : QModelIndex();
    if (!merged->buildFromItems(items, profile)) {
        delete merged;
        return false;
    }
    return m_pVirtualRoot->insertChildren({merged}, -1);
}

bool FfVideoModel::appendTrimItem(FfVideoModelItem* trimTask)
{
    auto* trim = qobject_cast<FfTrimItem*>(trimTask);
    if (!trim || !m_pVirtualRoot->insertChild(trim, -1))
        return false;
    trim->renamePieces();
    return true;
}

bool FfVideoModel::editTrimItem(FfVideoModelItem* oldItem, FfVideoModelItem* newTrimTask)
{
    // A piece of a trim task stands for the whole task, so editing starts from its parent.
    if (oldItem && oldItem->itemType() == FfVideoModelItem::TrimMediaType)
        oldItem = oldItem->parentItem();
    auto* old = qobject_cast<FfTrimItem*>(oldItem);
    auto* replacement = qobject_cast<FfTrimItem*>(newTrimTask);
    const int row = old ? m_pVirtualRoot->itemIndex(old) : -1;
    // The conditions run from left to right: the replacement's type and the old row are checked
    // before anything leaves the tree. The row is read beforehand because it is lost once the old
    // task is taken out. With the old task at row 2, the replacement goes in at 2 and the rows
    // after it keep their places.
    if (!replacement || row < 0 || !m_pVirtualRoot->takeChild(old) || !m_pVirtualRoot->insertChild(replacement, row))
        return false;
    replacement->renamePieces();
    return true;
}
