#pragma once

#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

/// A loaded DVD, disc or folder: a row named after the disc whose children are its titles.
class FfDVDItem : public FfVideoModelItemContainer {
    Q_OBJECT

public:
    FfDVDItem(FfVideoModel* model, QObject* parent);

    /// The disc's root with native separators and without a trailing one; the row's tooltip.
    QString discPath() const { return m_discPath; }
    void setDiscPath(const QString& path) { m_discPath = path; }

    ItemType itemType() const override { return DVDType; }
    QVariant columnData(const QString& key, int role) override;
    bool setColumnData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags columnFlags(const QString& key) override;
    bool isContainDVDItem() override { return true; }

private:
    QString m_discPath;
};
