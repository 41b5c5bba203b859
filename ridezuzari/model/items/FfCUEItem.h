#pragma once

#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

/// A CUE sheet: a row named after the sheet that groups one task per track. It converts nothing itself.
class FfCUEItem : public FfVideoModelItemContainer {
public:
    FfCUEItem(FfVideoModel* model, QObject* parent);

    ItemType itemType() const override { return CUEType; }
    QVariant columnData(const QString& key, int role) override;
    bool setColumnData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags columnFlags(const QString& key) override;
};
