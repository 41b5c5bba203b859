#include "ridezuzari/model/items/GroupRow.h"

namespace grouprow {

QVariant nameData(FfVideoModelItem& item, const QString& key, int role, const QString& toolTip)
{
    if (key != FfVideoModelItem::ffvideo_column_name)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return item.name();
    case Qt::DecorationRole:
        return item.decorationThumbnail();
    case Qt::ToolTipRole:
        return toolTip;
    case Qt::CheckStateRole:
        return int(item.checkState());
    default:
        return {};
    }
}

bool setNameData(FfVideoModelItem& item, const QString& key, const QVariant& value, int role)
{
    if (key != FfVideoModelItem::ffvideo_column_name || role != Qt::CheckStateRole)
        return false;
    item.setCheckState(Qt::CheckState(value.toInt()));
    return true;
}

Qt::ItemFlags nameFlags(const QString& key)
{
    return key == FfVideoModelItem::ffvideo_column_name ? Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate
                                                        : Qt::ItemFlags();
}

} // namespace grouprow
