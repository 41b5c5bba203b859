#include "ridezuzari/model/items/GroupRow.h"

#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"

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

namespace loadedtask {

void takeSource(FfMediaItem& task, const QString& uri, const AVFileMediaInfo* info, const QImage& thumbnail,
                bool hasThumbnail)
{
    task.inputItem()->setMediaInfo(uri, info, thumbnail, hasThumbnail);
}

void takeProfile(FfMediaItem& task, const QModelIndex& profileIndex, const QString& baseName)
{
    task.firstOutput()->initOutput(profileIndex, baseName.isEmpty() ? task.inputItem()->name() : baseName);
    task.inputItem()->applyProfile3D(profileIndex, nullptr);
}

QString discBaseName(const QString& discName, const QString& ownName)
{
    return discName.isEmpty() ? ownName : discName + '_' + ownName;
}

} // namespace loadedtask
