/*
 * Presents the disc as a group row through the shared `grouprow` functions, handing them the
 * stored disc path for reading; until setDiscPath() is called that path is empty.
 */
#include "ridezuzari/model/items/FfBDItem.h"

#include "ridezuzari/model/items/GroupRow.h"

FfBDItem::FfBDItem(FfVideoModel* model, QObject* parent) : FfVideoModelItemContainer(model, parent) {}

FfBDItem::~FfBDItem() = default;

QVariant FfBDItem::columnData(const QString& key, int role)
{
    return grouprow::nameData(*this, key, role, m_discPath);
}

bool FfBDItem::setColumnData(const QString& key, const QVariant& value, int role)
{
    return grouprow::setNameData(*this, key, value, role);
}

Qt::ItemFlags FfBDItem::columnFlags(const QString& key)
{
    return grouprow::nameFlags(key);
}
