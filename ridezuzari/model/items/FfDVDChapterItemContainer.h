#pragma once

#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

/// The "Chapters" row of a DVD title. It has no check box of its own: its state follows its chapters, and the title
/// takes it.
class FfDVDChapterItemContainer : public FfVideoModelItemContainer {
    Q_OBJECT

public:
    FfDVDChapterItemContainer(FfVideoModel* model, QObject* parent);

    ItemType itemType() const override { return DVDChapterContainerType; }
    QVariant columnData(const QString& key, int role) override;
    bool setColumnData(const QString& key, const QVariant& value, int role) override;
    Qt::ItemFlags columnFlags(const QString&) override { return {}; }
    bool isContainDVDItem() override { return true; }
};
