#pragma once

#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

/// A loaded Blu-ray disc or folder: a row named after the disc whose children are its playlists (disc mode) or its
/// stream files (folder mode).
class FfBDItem : public FfVideoModelItemContainer {
    Q_OBJECT

public:
    FfBDItem(FfVideoModel* model, QObject* parent);
    ~FfBDItem() override;

    /// The loaded path with native separators; the row's tooltip.
    QString discPath() const { return m_discPath; }
    void setDiscPath(const QString& path) { m_discPath = path; }

    ItemType itemType() const override { return BDType; }
    QVariant columnData(const QString& key, int role) override;
    bool setColumnData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags columnFlags(const QString& key) override;
    bool isContainBDItem() override { return true; }

private:
    QString m_discPath;
};
