#pragma once

#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

/// The outputs of one task. It never gives up the last one, and it is a row of its task only while it holds more
/// than one.
class FfMediaOutputItemContainer : public FfVideoModelItemContainer {
    Q_OBJECT

public:
    FfMediaOutputItemContainer(FfVideoModel* model, QObject* parent);

    ItemType itemType() const override { return MediaOutputContainerType; }
    QVariant columnData(const QString& key, int role) override;
    bool setColumnData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags columnFlags(const QString& key) override;

    bool takeChild(FfVideoModelItem* item) override;
    int moveChildTop(FfVideoModelItem* item) override;
    int moveChildUp(FfVideoModelItem* item) override;
    int moveChildDown(FfVideoModelItem* item) override;
    int moveChildBottom(FfVideoModelItem* item) override;

private:
    bool m_moving = false;
};
