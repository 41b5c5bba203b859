#pragma once

#include "vavuridu/VavuriduModelItem.h"

#include <QList>
#include <QSet>

#include <utility>

class VavuriduItem;

/// A group of profiles. The database lets a group hold other groups as well as profiles, each with a sequence
/// number; the picker shows two levels only, so a group also keeps the flattened list of every profile below it, its
/// descendant profiles, built once after loading. The lists own nothing: every node belongs to the model.
class VavuriduGroup : public VavuriduModelItem {
    Q_OBJECT

public:
    explicit VavuriduGroup(QObject* parent = nullptr);
    VavuriduGroup(int id, const QString& nativeName, QObject* parent);

    int groupID() const { return m_groupId; }
    void setGroupID(int id) { m_groupId = id; }
    bool is3DGroup() const { return getFlags() & Flag3D; }

    /// Flattens the child groups and direct profiles into the descendant list, in sequence order.
    virtual bool buildDescendantItemList();
    /// The rows that the picker shows.
    virtual int itemCount() const;
    virtual int itemIndex(const VavuriduItem* profile) const;
    virtual VavuriduItem* item(int index) const;
    virtual int groupIndex(const VavuriduGroup* group) const;
    virtual VavuriduGroup* groupByIndex(int index) const;
    virtual int groupCount() const;
    virtual bool appendGroup(VavuriduGroup* group, int sequence);
    virtual int directItemCount() const;
    virtual bool appendItem(VavuriduItem* profile, int sequence);
    /// Takes a profile out of the direct profiles; the descendant list keeps it.
    virtual bool removeItem(VavuriduItem* profile);
    /// The first row whose display name is the text.
    virtual VavuriduItem* findProfileByName(const QString& name) const;

    /// Takes the profiles that the profile set excludes from this group out of the descendant list.
    void deleteExclusiveItem(const QString& databasePath, int setId);

    int itemType() const override { return Group; }
    int preferredWidth(const QStyleOptionViewItem&, const QModelIndex&) const override { return 0; }
    int preferredHeight(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paintItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QPixmap showIcon() const override { return icon(); }

protected:
    bool appendDescendantItem(VavuriduItem* profile);
    bool appendDescendantGroup(VavuriduGroup* group);

    int directItemIndex(const VavuriduItem* profile) const;
    VavuriduItem* directItem(int index) const;

private:
    /// Walks one group. A group already visited is skipped, so that a nesting that loops ends.
    void collectDescendants(const VavuriduGroup* group, QSet<const VavuriduGroup*>& visited);

    int m_groupId = 0;
    QList<std::pair<VavuriduGroup*, int>> m_groups;
    QList<std::pair<VavuriduItem*, int>> m_items;
    QList<VavuriduItem*> m_descendants;
};
