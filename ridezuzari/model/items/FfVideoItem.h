#pragma once

#include "ridezuzari/model/items/FfMediaItem.h"

/// The task of one media file with one chosen profile.
class FfVideoItem : public FfMediaItem {
    Q_OBJECT

public:
    FfVideoItem(FfVideoModel* model, QObject* parent);

    ItemType itemType() const override { return VideoType; }
    /// Makes the output's name "file-profile", for loads that give one file several profiles.
    void setAppendProfileName(bool on) { m_appendProfileName = on; }
    QString buildOutputBaseName(const QString& path, const QModelIndex& profileIndex) const;
    /// Probes the file itself. False with the reason when it can't be a source; the caller deletes the task then.
    bool initFromFile(const QString& path, QString& errorMessage, bool requireAudio, const QModelIndex& profileIndex);
    /// Takes what a loader already probed.
    void initFromMediaInfo(const QString& path, const QModelIndex& profileIndex, const AVFileMediaInfo* info,
                           QImage thumbnail, bool hasThumbnail);

private:
    bool m_appendProfileName = false;
};
