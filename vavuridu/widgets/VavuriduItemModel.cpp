/*
 * Presents one catalogue group as a list without gaps: m_sourceRows holds, for each shown row, its
 * row in the catalogue. setModel() links the catalogue, setRootIndex() then picks the group and
 * fills the list, and data() reads through sourceIndex(). Resets, insertions and removals in the
 * catalogue become a full reset here, opened by beginRefresh() before the change and closed by
 * endRefresh() after it.
 */
#include "vavuridu/widgets/VavuriduItemModel.h"

#include "vavuridu/VavuriduModel.h"

VavuriduItemModel::VavuriduItemModel(QObject* parent) : QAbstractListModel(parent) {}

VavuriduItemModel::~VavuriduItemModel() = default;

void VavuriduItemModel::setModel(VavuriduModel* model)
{
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    // Nothing is listed yet: the rows are read in setRootIndex() or after the next catalogue
    // change.
    m_source = model;
    if (!model)
        return;
    // The signals go in pairs: each "about to" signal opens a reset that its partner must close.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &VavuriduItemModel::beginRefresh);
    connect(model, &QAbstractItemModel::modelReset, this, &VavuriduItemModel::endRefresh);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &VavuriduItemModel::beginRefresh);
    connect(model, &QAbstractItemModel::rowsInserted, this, &VavuriduItemModel::endRefresh);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &VavuriduItemModel::beginRefresh);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &VavuriduItemModel::endRefresh);
}

void VavuriduItemModel::setRootIndex(const QModelIndex& groupIndex)
{
    beginResetModel();
    m_rootIndex = groupIndex;
    refresh();
    endResetModel();
}

QModelIndex VavuriduItemModel::sourceIndex(const QModelIndex& index) const
{
    if (!m_source || !index.isValid() || index.model() != this || index.row() >= m_sourceRows.size())
        return {};
    return m_source->index(m_sourceRows[index.row()], index.column(), m_rootIndex);
}

QModelIndex VavuriduItemModel::fromSource(const QModelIndex& source) const
{
    if (!source.isValid() || source.parent() != m_rootIndex)
        return {};
    // With catalogue rows 0, 2 and 3 listed, catalogue row 2 is row 1 here, and row 1 gives -1,
    // hence an invalid index.
    const int row = int(m_sourceRows.indexOf(source.row()));
    return row < 0 ? QModelIndex() : createIndex(row, source.column(), source.internalId());
}

QModelIndex VavuriduItemModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!m_source || parent.isValid() || row < 0 || row >= m_sourceRows.size())
        return {};
    const QModelIndex source = m_source->index(m_sourceRows[row], column, m_rootIndex);
    return source.isValid() ? createIndex(row, column, source.internalId()) : QModelIndex();
}

int VavuriduItemModel::rowCount(const QModelIndex& parent) const
{
    return m_source && !parent.isValid() ? int(m_sourceRows.size()) : 0;
}

int VavuriduItemModel::columnCount(const QModelIndex& parent) const
{
    return m_source && !parent.isValid() ? m_source->columnCount(m_rootIndex) : 0;
}

QVariant VavuriduItemModel::data(const QModelIndex& index, int role) const
{
    return m_source ? m_source->data(sourceIndex(index), role) : QVariant();
}

void VavuriduItemModel::refresh()
{
    // Cleared before the check, so that a missing model or an invalid root leaves an empty list,
    // not the former group's rows.
    m_sourceRows.clear();
    if (!m_source || !m_rootIndex.isValid())
        return;
    for (int row = 0, count = m_source->rowCount(m_rootIndex); row < count; ++row) {
        if (m_source->profileByModelIndex(m_source->index(row, 0, m_rootIndex)))
            m_sourceRows.append(row);
    }
}

void VavuriduItemModel::beginRefresh()
{
    beginResetModel();
}

void VavuriduItemModel::endRefresh()
{
    // The rows are read again while the reset is still open, so views never see the list change
    // outside one.
    refresh();
    endResetModel();
}
