#pragma once

#include "ridezuzari/model/items/FfMediaItem.h"

/// One track of a CUE sheet: a task whose input is the track's stretch of its audio file. The input's `trimOffset`
/// is where the track starts in the file, and its duration and `trimLength` are the track's length.
class FfCUEMediaItem : public FfMediaItem {
    Q_OBJECT

public:
    FfCUEMediaItem(FfVideoModel* model, QObject* parent);

    ItemType itemType() const override { return CUEMediaType; }
    QVariant columnData(const QString& key, int role) override;

    /// Takes the track's probed file, whose duration is already the track's length, and names the task and its
    /// output after the track's title; after the file when the title is empty.
    void setMediaData(const QString& title, const QString& filePath, const QModelIndex& profile,
                      AVFileMediaInfo* record, QImage thumbnail, bool gotThumbnail);
    /// Places the track in its file.
    void setTrackStart(double seconds);
};
