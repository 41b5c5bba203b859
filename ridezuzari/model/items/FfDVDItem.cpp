/*
 * Presents the DVD as a group row through the shared `grouprow` functions; the stored path is used
 * for reading only, while edits and flags go by the column key.
 */
#include "ridezuzari/model/items/FfDVDItem.h"

#include "ridezuzari/model/items/GroupRow.h"

FfDVDItem::FfDVDItem(FfVideoModel* model, QObject* parent) : FfVideoModelItemContainer(model, parent) {}

QVariant FfDVDItem::columnData(const QString& key, int role)
{
    return grouprow::nameData(*this, key, role, m_discPath);
}

bool FfDVDItem::setColumnData(const QString& key, const QVariant& value, int role)
{
    return grouprow::setNameData(*this, key, value, role);
}

Qt::ItemFlags FfDVDItem::columnFlags(const QString& key)
{
    return grouprow::nameFlags(key);
}
