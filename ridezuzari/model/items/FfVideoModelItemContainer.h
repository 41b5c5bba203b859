#pragma once

#include "ridezuzari/model/items/FfVideoModelItem.h"

#include <algorithm>
#include <functional>

/// An item with children, which it owns. The model inserts, takes and moves rows through the operations added here,
/// which tell the model; the list operations of the base tell nobody.
///
/// Check states agree between a container and its children: checking or unchecking a container does the same to its
/// whole subtree, and a container is partly checked exactly when its children disagree or one of them is partly
/// checked.
class FfVideoModelItemContainer : public FfVideoModelItem {
    Q_OBJECT

public:
    FfVideoModelItemContainer(FfVideoModel* model, QObject* parent);
    ~FfVideoModelItemContainer() override;

    int itemCount() const override { return int(m_children.size()); }
    FfVideoModelItem* item(int row) const override { return m_children.value(row); }
    int itemIndex(const FfVideoModelItem* child) const override;
    void setItemIndex(FfVideoModelItem* child, int row) override;
    void onItemCheckStateChanged(FfVideoModelItem* child, Qt::CheckState state) override;
    void appendItem(const QList<FfVideoModelItem*>& items) override;
    void appendItem(FfVideoModelItem* item) override;
    void insertItem(int row, const QList<FfVideoModelItem*>& items) override;
    void insertItem(int row, FfVideoModelItem* item) override;
    void removeItem(FfVideoModelItem* item) override;
    void removeItem(int row) override;
    void removeAll(bool deleteItems) override;
    ItemType itemType() const override { return ContainerType; }
    void setCheckState(Qt::CheckState state) override;
    void onApplyWatermark2All(const CIInput* input, const FfWatermarkHelper* watermark) override;
    QVariant columnData(const QString&, int) override { return {}; }
    bool setColumnData(const QString&, const QVariant&, int) override { return false; }
    Qt::ItemFlags columnFlags(const QString&) override { return {}; }
    bool checkOutputFileNameUsablity(FfVideoModelItem* asking, const QString& fileName) const override;

    virtual bool insertChild(FfVideoModelItem* item, int row);
    /// Row -1 means after the last child. False for an empty list.
    virtual bool insertChildren(QList<FfVideoModelItem*> items, int row);
    /// Takes a child out of the tree; it isn't deleted, and belongs to the caller.
    virtual bool takeChild(FfVideoModelItem* item);
    // The moves return the child's new row, or -1 when it could not move.
    virtual int moveChildTop(FfVideoModelItem* item);
    virtual int moveChildUp(FfVideoModelItem* item);
    virtual int moveChildDown(FfVideoModelItem* item);
    virtual int moveChildBottom(FfVideoModelItem* item);

    /// Reorders the children in place and tells nobody: for a container that isn't in a model's tree yet.
    void sortChildren(const std::function<bool(FfVideoModelItem*, FfVideoModelItem*)>& lessThan);

protected:
    const QList<FfVideoModelItem*>& children() const { return m_children; }
    /// The "File Name" cell of a task that shows its own name, picture and check box.
    QVariant ownNameData(int role);
    /// Makes the container's state agree with its children's after an insertion or a take.
    void updateCheckStateFromChildren();

private:
    void adopt(FfVideoModelItem* item);
    void release(FfVideoModelItem* item);
    /// Takes a child out and puts it back at a row, as one move.
    int moveChild(FfVideoModelItem* item, int row);
    /// The rows from `row` on may have moved: their children's row hints are renewed when next asked for.
    void rowsMoved(int row) const { m_firstStaleRow = std::min(m_firstStaleRow, row); }

    QList<FfVideoModelItem*> m_children;
    /// The children before this row know their rows.
    mutable int m_firstStaleRow = 0;
    bool m_pushingDown = false;
    bool m_reinserting = false; ///< A child taken out goes back in.
};
