#include "ridezuzari/model/items/FfMediaOutputItemContainer.h"

#include <QScopedValueRollback>

FfMediaOutputItemContainer::FfMediaOutputItemContainer(FfVideoModel* model, QObject* parent)
    : FfVideoModelItemContainer(model, parent)
{
    setName(tr("Outputs"));
}

QVariant FfMediaOutputItemContainer::columnData(const QString& key, int role)
{
    if (key != ffvideo_column_name)
        return {};
    if (role == Qt::DisplayRole)
        return name();
    if (role == Qt::CheckStateRole)
        return int(checkState());
    return {};
}

bool FfMediaOutputItemContainer::setColumnData(const QString& key, const QVariant& value, int role)
{
    if (key != ffvideo_column_name || role != Qt::CheckStateRole)
        return false;
    setCheckState(Qt::CheckState(value.toInt()));
    return true;
}

Qt::ItemFlags FfMediaOutputItemContainer::columnFlags(const QString& key)
{
    return key == ffvideo_column_name ? Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate : Qt::ItemFlags();
}

bool FfMediaOutputItemContainer::takeChild(FfVideoModelItem* item)
{
    if (itemIndex(item) < 0 || itemCount() == 1)
        return false;
    if (m_moving || itemCount() != 2)
        return FfVideoModelItemContainer::takeChild(item);
    // With one output left the task stops showing this container, so the container's row goes, not the output's.
    FfVideoModelItem* task = parentItem();
    const int row = task ? task->itemIndex(this) : -1;
    if (row < 0) {
        removeItem(item);
        return true;
    }
    modelBeginRemoveRows(task, row, row);
    removeItem(item);
    modelEndRemoveRows();
    return true;
}

int FfMediaOutputItemContainer::moveChildTop(FfVideoModelItem* item)
{
    const QScopedValueRollback moving(m_moving, true);
    return FfVideoModelItemContainer::moveChildTop(item);
}

int FfMediaOutputItemContainer::moveChildUp(FfVideoModelItem* item)
{
    const QScopedValueRollback moving(m_moving, true);
    return FfVideoModelItemContainer::moveChildUp(item);
}

int FfMediaOutputItemContainer::moveChildDown(FfVideoModelItem* item)
{
    const QScopedValueRollback moving(m_moving, true);
    return FfVideoModelItemContainer::moveChildDown(item);
}

int FfMediaOutputItemContainer::moveChildBottom(FfVideoModelItem* item)
{
    const QScopedValueRollback moving(m_moving, true);
    return FfVideoModelItemContainer::moveChildBottom(item);
}
