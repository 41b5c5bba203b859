/*
 * Answers Qt's item-model calls from the tree of items and carries the items' changes back to the
 * views. A call brings a QModelIndex, which is resolved to its item, and the item is asked under
 * the text key that m_shownColumns holds for the column. The way back runs through itemIndex,
 * which gives no index for an item outside the shown tree, so changes to such items stay silent.
 * Until setShownColumns has been called there are no keys, and cells and headers come out empty.
 */
#include "ridezuzari/model/FfVideoModel.h"

#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

#include "vavuridu/VavuriduModel.h"

#include "framework/ZyResourceMgr.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

FfVideoModel::FfVideoModel(QObject* parent)
    : QAbstractItemModel(parent), m_pVirtualRoot(new FfVideoModelItemContainer(this, nullptr))
{
}

FfVideoModel::~FfVideoModel()
{
    // The workers read the tree, the catalogue and the disc reader: they end before any of it goes.
    stopLoads();
    // The list is emptied before the deletes, so nothing that runs during them can find a
    // half-deleted item in it.
    qDeleteAll(std::exchange(m_newItems, {}));
    // A Blu-ray item shown in the tree dies here and its QPointer turns null, which leaves
    // releaseDiscs() only a version held outside the tree.
    delete m_pVirtualRoot;
    releaseDiscs();
}

void FfVideoModel::setProfileModel(VavuriduModel* model)
{
    // The old connection goes first, so a replaced catalogue can't report deletions here any more,
    // and setting the same one twice doesn't run itemProfileDelete twice per deletion.
    if (m_pProfileModel)
        disconnect(m_pProfileModel, nullptr, this, nullptr);
    m_pProfileModel = model;
    if (model)
        connect(model, &VavuriduModel::userprofileDelete, this, &FfVideoModel::itemProfileDelete);
}

VavuriduModel* FfVideoModel::profileModel() const
{
    return m_pProfileModel;
}

void FfVideoModel::setShownColumns(const char* const* keys)
{
    // The number of columns changes, so views must drop their indexes: a full reset, not a data
    // change. Keys {a, b, null} give columns 0 and 1; a null array leaves none. Only the pointers
    // are stored, so the strings must outlive their use here.
    beginResetModel();
    m_shownColumns.clear();
    for (int column = 0; keys && keys[column]; ++column)
        m_shownColumns.insert(column, keys[column]);
    endResetModel();
}

int FfVideoModel::keyColumn(const char* key) const
{
    if (!key)
        return -1;
    // Compares the text, so an equal key from another place is found too. The map is walked in
    // column order: a key shown twice gives its lowest column.
    for (auto it = m_shownColumns.begin(); it != m_shownColumns.end(); ++it) {
        if (qstrcmp(it.value(), key) == 0)
            return it.key();
    }
    return -1;
}

QString FfVideoModel::headerName(int column) const
{
    const char* key = columnKey(column);
    return key ? QCoreApplication::translate(FfVideoModelItem::ffvideo_columnname_context, key) : QString("");
}

QModelIndex FfVideoModel::index(int row, int column, const QModelIndex& parent) const
{
    // The column is not checked against the shown ones: one past the end still gives a valid
    // index, which data() answers with an empty value because it has no key.
    if (row < 0 || column < 0)
        return {};
    const FfVideoModelItem* parentItem = parent.isValid() ? itemByModelIndex(parent) : m_pVirtualRoot;
    return parentItem ? itemIndex(parentItem->item(row), column) : QModelIndex();
}

QModelIndex FfVideoModel::parent(const QModelIndex& index) const
{
    // For a first-level row the parent is the root, which itemIndex turns into the invalid index
    // that Qt expects. Parents are given in column 0, the only one for which rowCount reports
    // children.
    const FfVideoModelItem* item = itemByModelIndex(index);
    return item ? itemIndex(item->parentItem(), 0) : QModelIndex();
}

int FfVideoModel::rowCount(const QModelIndex& parent) const
{
    // Only the first column has children, as views expect of a tree.
    if (parent.column() > 0)
        return 0;
    const FfVideoModelItem* item = parent.isValid() ? itemByModelIndex(parent) : m_pVirtualRoot;
    return item ? item->itemCount() : 0;
}

int FfVideoModel::columnCount(const QModelIndex&) const
{
    return int(m_shownColumns.size());
}

QVariant FfVideoModel::data(const QModelIndex& index, int role) const
{
    FfVideoModelItem* item = itemByModelIndex(index);
    const char* key = columnKey(index.column());
    if (!item || !key)
        return {};
    // The row height is answered here for all items alike, before they are asked: 40 scaled by the
    // zoom, so 60 at a zoom of 1.5. The width of 0 leaves column widths to the view.
    if (role == Qt::SizeHintRole)
        return QSize(0, int(40 * ZyResourceMgr::getZoomDPI()));
    return item->columnData(QString::fromLatin1(key), role);
}

bool FfVideoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    FfVideoModelItem* item = itemByModelIndex(index);
    const char* key = columnKey(index.column());
    return item && key && item->setColumnData(QString::fromLatin1(key), value, role);
}

Qt::ItemFlags FfVideoModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractItemModel::flags(index);
    FfVideoModelItem* item = itemByModelIndex(index);
    // The item can only add flags to Qt's defaults, not take any away.
    if (const char* key = columnKey(index.column()); item && key)
        flags |= item->columnFlags(QString::fromLatin1(key));
    return flags;
}

QVariant FfVideoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const char* key = columnKey(section);
    if (orientation != Qt::Horizontal || !key)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // The name column carries the check box of the header instead of a text.
        return key == FfVideoModelItem::ffvideo_column_name
                   ? QString("")
                   : QCoreApplication::translate(FfVideoModelItem::ffvideo_columnname_context, key);
    case Qt::ToolTipRole:
        return QCoreApplication::translate(FfVideoModelItem::ffvideo_columntooltip_context, key);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

FfVideoModelItem* FfVideoModel::itemByModelIndex(const QModelIndex& index) const
{
    // The pointer is taken as it is, so the index must come from this model and its item must
    // still exist. An index of a proxy has to be mapped to the source first.
    return index.isValid() ? static_cast<FfVideoModelItem*>(index.internalPointer()) : nullptr;
}

QModelIndex FfVideoModel::itemIndex(const FfVideoModelItem* item, int column) const
{
    if (!item || item == m_pVirtualRoot || !isRow(item))
        return {};
    return createIndex(item->index(), column, const_cast<FfVideoModelItem*>(item));
}

bool FfVideoModel::isRow(const FfVideoModelItem* item) const
{
    // An item is a row when each item on its way up is shown by its parent at the row it claims: a task's single
    // output and its hidden outputs container, or a task still being loaded, are not.
    for (; item && item != m_pVirtualRoot; item = item->parentItem()) {
        const FfVideoModelItem* parent = item->parentItem();
        const int row = item->index();
        if (!parent || row < 0 || parent->item(row) != item)
            return false;
    }
    // A climb that held at every level ends here with true. So does the root itself, which is why
    // itemIndex rules it out separately; a null item gives false.
    return item == m_pVirtualRoot;
}

bool FfVideoModel::isItemFirstLevelItem(const QModelIndex& index) const
{
    const FfVideoModelItem* item = itemByModelIndex(index);
    return item && item->parentItem() == m_pVirtualRoot;
}

bool FfVideoModel::isItemSecondLevelItem(const QModelIndex& index) const
{
    const FfVideoModelItem* item = itemByModelIndex(index);
    return item && item->parentItem() && item->parentItem()->parentItem() == m_pVirtualRoot;
}

bool FfVideoModel::isItemFirstChild(const QModelIndex& index) const
{
    const FfVideoModelItem* item = itemByModelIndex(index);
    return item && item->index() == 0;
}

bool FfVideoModel::isItemLastChild(const QModelIndex& index) const
{
    const FfVideoModelItem* item = itemByModelIndex(index);
    return item && item->parentItem() && item->index() + 1 == item->parentItem()->itemCount();
}

// Searches downwards and only compares `item`, never reads it. isItemValid can therefore be asked
// about a pointer whose item may be deleted already, at the price of walking up to the whole tree.
bool FfVideoModel::isDescendantItem(const FfVideoModelItem* ancestor, const FfVideoModelItem* item) const
{
    if (!ancestor || !item)
        return false;
    for (int row = 0; row < ancestor->itemCount(); ++row) {
        const FfVideoModelItem* child = ancestor->item(row);
        if (child == item || isDescendantItem(child, item))
            return true;
    }
    return false;
}

bool FfVideoModel::isAncestorItem(const FfVideoModelItem* ancestor, const FfVideoModelItem* item) const
{
    // Climbs from `item`, which must therefore still exist, and counts an item as its own
    // ancestor.
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

bool FfVideoModel::isItemValid(const FfVideoModelItem* item) const
{
    return item && item != m_pVirtualRoot && isDescendantItem(m_pVirtualRoot, item);
}

bool FfVideoModel::isIndexValid(const QModelIndex& index) const
{
    return isItemValid(itemByModelIndex(index));
}

int FfVideoModel::getItemOrder(const FfVideoModelItem* item) const
{
    if (!item)
        return 0;
    // Row 2 of the first level gets 131072, its child in row 1 gets 131073, and row 3 gets 196608.
    // This holds for two levels with fewer than 65536 children each and first-level rows up to
    // 32767; beyond that the int overflows.
    const FfVideoModelItem* parent = item->parentItem();
    if (parent && parent != m_pVirtualRoot)
        return item->index() + parent->index() * 65536;
    return item->index() * 65536;
}

namespace {

/// One spelling for a file, whichever link or relative path names it; a path that names no file stays as written.
/// What names a source of any kind: a file by its canonical path, a disc title or any other URI as it stands.
QString sourceIdentity(const QString& source)
{
    const QString uri = uri::ofSource(source);
    if (!uri.startsWith(uri::File))
        return uri;
    const QFileInfo file(uri::toPath(uri));
    // The canonical path is empty when the file doesn't exist, so a source deleted after it was
    // added is still matched, by its absolute path. Each call may go to the disk.
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

// Depth first through the rows below `parent`; the input of `parent` itself is not tested.
// `identity` must already have gone through sourceIdentity, or equal files won't match.
FfVideoModelItem* findSource(FfVideoModelItem* parent, const QString& identity)
{
    for (int row = 0; parent && row < parent->itemCount(); ++row) {
        FfVideoModelItem* child = parent->item(row);
        if (CIInput* input = child->input(); input && sourceIdentity(record::text(input->sourceUri)) == identity)
            return child;
        if (FfVideoModelItem* found = findSource(child, identity))
            return found;
    }
    return nullptr;
}

// Must visit the same items as findSource, since isAddedItemByItemPath uses either one and has to
// give the same answer.
void gatherSources(FfVideoModelItem* parent, QSet<QString>& identities)
{
    for (int row = 0; parent && row < parent->itemCount(); ++row) {
        FfVideoModelItem* child = parent->item(row);
        if (CIInput* input = child->input())
            identities.insert(sourceIdentity(record::text(input->sourceUri)));
        gatherSources(child, identities);
    }
}

} // namespace

FfVideoModelItem* FfVideoModel::itemByItemPath(FfVideoModelItem* parent, const QString& path) const
{
    return findSource(parent, sourceIdentity(path));
}

bool FfVideoModel::isAddedItemByItemPath(const QString& path) const
{
    // While a convert list is made, the sources were made canonical once for all its outputs.
    if (m_listingBatch)
        return m_batchSources.contains(sourceIdentity(path));
    return itemByItemPath(m_pVirtualRoot, path);
}

QSet<QString> FfVideoModel::sourceIdentities() const
{
    QSet<QString> identities;
    gatherSources(m_pVirtualRoot, identities);
    return identities;
}

void FfVideoModel::checkAll()
{
    m_pVirtualRoot->setCheckState(Qt::Checked);
}

void FfVideoModel::uncheckAll()
{
    m_pVirtualRoot->setCheckState(Qt::Unchecked);
}

void FfVideoModel::checkIndex(const QModelIndex& index)
{
    // An invalid index is ignored, not taken for the root, so it can't check the whole tree.
    if (FfVideoModelItem* item = itemByModelIndex(index))
        item->setCheckState(Qt::Checked);
}

void FfVideoModel::uncheckIndex(const QModelIndex& index)
{
    if (FfVideoModelItem* item = itemByModelIndex(index))
        item->setCheckState(Qt::Unchecked);
}

// Not the opposite of isVirtualRootUnchecked: a partly checked root answers false to both.
bool FfVideoModel::isVirtualRootChecked() const
{
    return m_pVirtualRoot->checkState() == Qt::Checked;
}

bool FfVideoModel::isVirtualRootUnchecked() const
{
    return m_pVirtualRoot->checkState() == Qt::Unchecked;
}

// True for any state while there are no tasks, so a caller that needs at least one must test for
// that itself.
bool FfVideoModel::isAllFirstLevelItemStatus(Qt::CheckState state) const
{
    for (int row = 0; row < m_pVirtualRoot->itemCount(); ++row) {
        if (m_pVirtualRoot->item(row)->checkState() != state)
            return false;
    }
    return true;
}

void FfVideoModel::itemDataChanged(FfVideoModelItem* item, const char* key)
{
    if (item && key) {
        // A key that no column shows is dropped, so items may report every change without knowing
        // what the view displays.
        if (const int column = keyColumn(key); column >= 0)
            itemDataChanged(item, column);
    }
}

void FfVideoModel::itemDataChanged(FfVideoModelItem* item, int column)
{
    // Loaders build their tasks on threads of their own, outside the tree: nothing to tell a view of.
    if (!item || column == -1 || QThread::currentThread() != thread())
        return;
    // The root has no cell: a change of its check state is a change of the header's check box. A change with both
    // ends invalid, as older views were told, breaks proxies and every checked view, so none is sent.
    if (item == m_pVirtualRoot) {
        if (column < columnCount())
            emit headerDataChanged(Qt::Horizontal, column, column);
        return;
    }
    if (const QModelIndex index = itemIndex(item, column); index.isValid())
        emit dataChanged(index, index);
}

void FfVideoModel::itemChanged(FfVideoModelItem* item)
{
    // Without columns the last one would be -1 and the range would end in an invalid index. With
    // five columns, one signal covers 0 to 4.
    if (QThread::currentThread() != thread() || columnCount() == 0)
        return;
    if (const QModelIndex first = itemIndex(item, 0); first.isValid())
        emit dataChanged(first, first.siblingAtColumn(columnCount() - 1));
}

bool FfVideoModel::notifyModelIndexChanged(const QModelIndex& index)
{
    if (index.isValid() && index.model() == this)
        emit dataChanged(index, index);
    return true;
}

bool FfVideoModel::notifyIndexEditDataChanged(const QModelIndex& index)
{
    // Only the model's own signal goes out, no dataChanged; repainting cells needs itemChanged or
    // notifyModelIndexChanged as well.
    emit editDataChanged(index);
    return true;
}

void FfVideoModel::beginInsertItems(FfVideoModelItem* parent, int first, int last)
{
    // `last` is inclusive: two items put in at row 3 are 3 and 4. `parent` must be the root or a
    // shown row, because any other item gives the invalid index and Qt would take the rows for
    // first-level ones. endInsertItems must follow once the children are in place.
    beginInsertRows(itemIndex(parent, 0), first, last);
}

void FfVideoModel::beginRemoveItems(FfVideoModelItem* parent, int first, int last)
{
    // To be called while the rows are still in the tree: Qt announces the removal from here, and
    // listeners such as FfItemTracker let go of their task before it is deleted.
    beginRemoveRows(itemIndex(parent, 0), first, last);
}
