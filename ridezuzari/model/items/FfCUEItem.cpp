/*
 * Presents the sheet as a group row through the shared `grouprow` functions. No path is stored, so
 * the sheet's name is passed where the disc rows pass theirs.
 */
#include "ridezuzari/model/items/FfCUEItem.h"

#include "ridezuzari/model/items/GroupRow.h"

FfCUEItem::FfCUEItem(FfVideoModel* model, QObject* parent) : FfVideoModelItemContainer(model, parent) {}

QVariant FfCUEItem::columnData(const QString& key, int role)
{
    return grouprow::nameData(*this, key, role, name());
}

bool FfCUEItem::setColumnData(const QString& key, const QVariant& value, int role)
{
    return grouprow::setNameData(*this, key, value, role);
}

Qt::ItemFlags FfCUEItem::columnFlags(const QString& key)
{
    return grouprow::nameFlags(key);
}
