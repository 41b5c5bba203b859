/*
 * Fills a track's task from its title and audio file, and shows the title in the name column where
 * the base class would answer for itself.
 */
#include "ridezuzari/model/items/FfCUEMediaItem.h"

#include "ridezuzari/model/items/LoadedTask.h"

FfCUEMediaItem::FfCUEMediaItem(FfVideoModel* model, QObject* parent) : FfMediaItem(model, parent) {}

QVariant FfCUEMediaItem::columnData(const QString& key, int role)
{
    if (key == ffvideo_column_name && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
        return name();
    return FfMediaItem::columnData(key, role);
}

void FfCUEMediaItem::setMediaData(const QString& title, const QString& filePath, const QModelIndex& profile,
                                  AVFileMediaInfo* record, QImage thumbnail, bool gotThumbnail)
{
    setName(title);
    loadedtask::takeSource(*this, filePath, record, thumbnail, gotThumbnail);
    loadedtask::takeProfile(*this, profile, title);
}

// Needs the input record, so call it after setMediaData(). Only the offset changes, not the
// length: a track that begins at 185.5 seconds gets a `trimOffset` of 185.5.
void FfCUEMediaItem::setTrackStart(double seconds)
{
    input()->trimOffset = seconds;
}
