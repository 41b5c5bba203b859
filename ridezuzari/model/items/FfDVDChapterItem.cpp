/*
 * Fills a chapter's task, source first and profile second, since the output's base name joins the
 * disc's name with the input item's name, which is read only after the source is in.
 */
#include "ridezuzari/model/items/FfDVDChapterItem.h"

#include "ridezuzari/model/items/FfMediaInputItem.h"
#include "ridezuzari/model/items/LoadedTask.h"

FfDVDChapterItem::FfDVDChapterItem(FfVideoModel* model, QObject* parent) : FfMediaItem(model, parent) {}

void FfDVDChapterItem::setMediaData(const QString& dvdName, const QString& uri, const QModelIndex& profileIndex,
                                    AVFileMediaInfo* mediaInfo, QImage thumbnail, bool hasThumbnail)
{
    loadedtask::takeSource(*this, uri, mediaInfo, thumbnail, hasThumbnail);
    loadedtask::takeProfile(*this, profileIndex, loadedtask::discBaseName(dvdName, inputItem()->name()));
}
