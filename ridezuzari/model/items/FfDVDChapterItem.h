#pragma once

#include "ridezuzari/model/items/FfMediaItem.h"

/// One chapter of a DVD title, converted on its own.
class FfDVDChapterItem : public FfMediaItem {
    Q_OBJECT

public:
    FfDVDChapterItem(FfVideoModel* model, QObject* parent);

    ItemType itemType() const override { return DVDChapterType; }
    bool isContainDVDItem() override { return true; }

    /// Takes the probed chapter; the output is named after the disc and the chapter.
    void setMediaData(const QString& dvdName, const QString& uri, const QModelIndex& profileIndex,
                      AVFileMediaInfo* mediaInfo, QImage thumbnail, bool hasThumbnail);
};
