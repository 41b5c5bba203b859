#pragma once

#include "ridezuzari/model/items/FfMediaItem.h"

/// One playlist or stream file of a Blu-ray disc, converted as a task of its own.
class FfBDMediaItem : public FfMediaItem {
    Q_OBJECT

public:
    FfBDMediaItem(FfVideoModel* model, QObject* parent);
    ~FfBDMediaItem() override;

    ItemType itemType() const override { return BDMediaType; }
    bool isContainBDItem() override { return true; }

    /// Takes the probed playlist or stream file; the output is named after the disc and the source.
    void setMediaData(const QString& discName, const QString& uri, const QModelIndex& profileIndex,
                      AVFileMediaInfo* info, QImage thumbnail, bool gotThumbnail);
    /// Whether the playlist plays one of its clips more than once: a loop or a decoy, seldom the film.
    bool repeatsClip() const { return m_repeatsClip; }
    void setRepeatsClip(bool repeats) { m_repeatsClip = repeats; }

private:
    bool m_repeatsClip = false;
};
