#include "ridezuzari/model/items/LoadedTask.h"

#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/FfMediaItem.h"
#include "ridezuzari/model/items/FfMediaOutputItem.h"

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
