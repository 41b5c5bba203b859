#pragma once

#include "ridezuzari/model/items/FfVideoModelItemContainer.h"

class FfMediaOutputItem;

/// The outputs of one task. It never gives up the last one, and it is a row of its task only while it holds more
/// than one.
class FfMediaOutputItemContainer : public FfVideoModelItemContainer {
    Q_OBJECT

public:
    FfMediaOutputItemContainer(FfVideoModel* model, QObject* parent);

    // What every kind of task with outputs asks of them.
    /// Makes a container with one output, for `task`, which owns both.
    static FfMediaOutputItemContainer* createFor(FfVideoModelItem* task);
    /// Adds an empty output for the task; the container turns into the task's row `containerRow` when it gets its
    /// second output.
    bool addOutputAt(int containerRow);
    FfMediaOutputItem* firstOutput() const;
    /// The output when there is exactly one, else null.
    FfMediaOutputItem* singleOutput() const;
    /// All outputs, or the checked ones.
    QList<FfMediaOutputItem*> countedOutputs(bool checkedOnly) const;
    COOutput* countedOutput(int n, bool checkedOnly) const;
    /// Prepares the outputs that convert with the task: the only one, or every checked one while they are rows.
    bool prepareConverted(const QString& outputDir, QWidget* parent) const;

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
