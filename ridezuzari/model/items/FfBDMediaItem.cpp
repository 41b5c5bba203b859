/*
 * Fills a playlist's or stream file's task in two steps whose order matters: the source is taken
 * first, because the output's base name is then built from the input item's name.
 */
#include "ridezuzari/model/items/FfBDMediaItem.h"

#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/LoadedTask.h"

FfBDMediaItem::FfBDMediaItem(FfVideoModel* model, QObject* parent) : FfMediaItem(model, parent) {}

FfBDMediaItem::~FfBDMediaItem() = default;

void FfBDMediaItem::setMediaData(const QString& discName, const QString& uri, const QModelIndex& profileIndex,
                                 AVFileMediaInfo* info, QImage thumbnail, bool gotThumbnail)
{
    loadedtask::takeSource(*this, uri, info, thumbnail, gotThumbnail);
    loadedtask::takeProfile(*this, profileIndex, loadedtask::discBaseName(discName, inputItem()->name()));
}
