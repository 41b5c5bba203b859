#include "ridezuzari/model/FfItemTracker.h"

#include "ridezuzari/model/FfVideoModel.h"
#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

FfItemTracker::FfItemTracker(QObject* parent) : QObject(parent) {}

void FfItemTracker::setItem(FfVideoModelItem* item)
{
    unwatch();
    FfVideoModel* model = item ? item->model() : nullptr;
    if (!model)
        return;
    m_item = item;
    m_model = model;
    m_bFollowing = true;
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &FfItemTracker::onRowsAboutToBeRemoved);
    // A reset may keep the tasks (the model resets when a view names its columns): the task goes only when it is no
    // longer in the model afterwards.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_item || !m_model || !m_model->isItemValid(m_item))
            lose();
    });
    connect(model, &QObject::destroyed, this, &FfItemTracker::lose);
    connect(item, &QObject::destroyed, this, &FfItemTracker::lose);
}

FfVideoModelItem* FfItemTracker::item() const
{
    return m_item;
}

FfVideoModel* FfItemTracker::model() const
{
    return m_model;
}

void FfItemTracker::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (!m_item || !m_model)
        return;
    // Only the rows on the task's own way up can take it along: a walk up its ancestors, not over the removed rows.
    const FfVideoModelItem* container = parent.isValid() ? m_model->itemByModelIndex(parent) : nullptr;
    for (const FfVideoModelItem* item = m_item; item && item->parentItem(); item = item->parentItem()) {
        const FfVideoModelItem* above = item->parentItem();
        if (above == container || (!container && above == m_model->virtualRootItem())) {
            const int row = item->index();
            if (row >= first && row <= last)
                lose();
            return;
        }
    }
}

void FfItemTracker::lose()
{
    if (!m_bFollowing)
        return;
    unwatch();
    emit lost();
}

void FfItemTracker::unwatch()
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = nullptr;
    m_model = nullptr;
    m_bFollowing = false;
}
