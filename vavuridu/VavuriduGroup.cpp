/*
 * Collects the child groups and profiles that a group holds directly and flattens them into one
 * list, from which the picker's rows are read. The direct lists must be filled first, then
 * flattened, and only then filtered by the exclusions, because flattening again would bring
 * excluded profiles back. Row lookups go to the flattened list, while removal works on the direct
 * one. Painting borrows the arrow and the badge colour from the model and manages without one.
 */
#include "vavuridu/VavuriduGroup.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"
#include "vavuridu/storage/VavuriduDbLoader.h"

#include "framework/ZyResourceMgr.h"

#include <QPainter>
#include <QSqlQuery>
#include <QStyleOptionViewItem>

#include <algorithm>

VavuriduGroup::VavuriduGroup(QObject* parent) : VavuriduModelItem(parent) {}

VavuriduGroup::VavuriduGroup(int id, const QString& nativeName, QObject* parent)
    : VavuriduModelItem(parent), m_groupId(id)
{
    setNativeName(nativeName);
}

bool VavuriduGroup::buildDescendantItemList()
{
    // The list is not cleared first, so a second call keeps the profiles already there in their
    // places and adds only new ones at the end.
    return appendDescendantGroup(this);
}

int VavuriduGroup::itemCount() const
{
    return int(m_descendants.size());
}

int VavuriduGroup::itemIndex(const VavuriduItem* profile) const
{
    return int(m_descendants.indexOf(profile));
}

VavuriduItem* VavuriduGroup::item(int index) const
{
    return index >= 0 && index < m_descendants.size() ? m_descendants[index] : nullptr;
}

int VavuriduGroup::groupIndex(const VavuriduGroup* group) const
{
    const auto found = std::ranges::find(m_groups, group, &std::pair<VavuriduGroup*, int>::first);
    return found == m_groups.end() ? -1 : int(found - m_groups.begin());
}

VavuriduGroup* VavuriduGroup::groupByIndex(int index) const
{
    return index >= 0 && index < m_groups.size() ? m_groups[index].first : nullptr;
}

int VavuriduGroup::groupCount() const
{
    return int(m_groups.size());
}

bool VavuriduGroup::appendGroup(VavuriduGroup* group, int sequence)
{
    if (!group)
        return false;
    // Nothing sorts here. The merge in collectDescendants compares only the heads of the two
    // lists, so entries must be appended in ascending sequence for the rows to come out in order.
    m_groups.append({group, sequence});
    return true;
}

int VavuriduGroup::directItemCount() const
{
    return int(m_items.size());
}

bool VavuriduGroup::appendItem(VavuriduItem* profile, int sequence)
{
    if (!profile)
        return false;
    m_items.append({profile, sequence});
    return true;
}

bool VavuriduGroup::removeItem(VavuriduItem* profile)
{
    // The search compares pointers only, so a null profile is harmless here; it is never stored
    // and gives -1.
    const int index = directItemIndex(profile);
    if (!profile || index < 0)
        return false;
    m_items.removeAt(index);
    return true;
}

VavuriduItem* VavuriduGroup::findProfileByName(const QString& name) const
{
    for (int i = 0, count = itemCount(); i < count; ++i) {
        if (VavuriduItem* profile = item(i); profile && profile->name() == name)
            return profile;
    }
    return nullptr;
}

int VavuriduGroup::directItemIndex(const VavuriduItem* profile) const
{
    const auto found = std::ranges::find(m_items, profile, &std::pair<VavuriduItem*, int>::first);
    return found == m_items.end() ? -1 : int(found - m_items.begin());
}

VavuriduItem* VavuriduGroup::directItem(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index].first : nullptr;
}

void VavuriduGroup::deleteExclusiveItem(const QString& databasePath, int setId)
{
    // If the database cannot be opened or the query fails, the set stays empty and no profile is
    // taken out.
    QSet<int> excluded;
    {
        QSqlDatabase database = VavuriduDbLoader::connection(databasePath, VavuriduDbLoader::ReadOnly);
        database.open();
        QSqlQuery query(database);
        // Only this group's own id is asked for, so an exclusion recorded for a nested group has
        // no effect on this list.
        if (query.exec(QString("select item_id from profile_set_item_exclusive where set_id=%1 and group_id=%2")
                           .arg(setId)
                           .arg(m_groupId))) {
            while (query.next())
                excluded.insert(query.value(0).toInt());
        }
        database.close();
    }
    // Only the flattened list shrinks; the profile object and the direct lists stay as they are.
    m_descendants.removeIf([&](const VavuriduItem* profile) { return excluded.contains(profile->profileID()); });
}

bool VavuriduGroup::appendDescendantItem(VavuriduItem* profile)
{
    // A profile reached by several paths gets one row, at the place where it was first met.
    if (!m_descendants.contains(profile))
        m_descendants.append(profile);
    return true;
}

bool VavuriduGroup::appendDescendantGroup(VavuriduGroup* group)
{
    QSet<const VavuriduGroup*> visited;
    collectDescendants(group, visited);
    return true;
}

void VavuriduGroup::collectDescendants(const VavuriduGroup* group, QSet<const VavuriduGroup*>& visited)
{
    if (visited.contains(group))
        return;
    // Marked before descending: if A holds B and B holds A, the walk would otherwise never end.
    visited.insert(group);

    // Merge the two lists by sequence; on a tie the child group comes first.
    auto groups = group->m_groups;
    // Both lists are copies, so taking entries off them leaves the group's own lists whole.
    auto items = group->m_items;
    while (!groups.isEmpty() || !items.isEmpty()) {
        // Groups with sequences 2 and 5 and profiles with 1, 2 and 6 give profile 1, group 2,
        // profile 2, group 5, profile 6. The empty tests come first because first() needs an
        // entry.
        if (!groups.isEmpty() && (items.isEmpty() || groups.first().second <= items.first().second))
            collectDescendants(groups.takeFirst().first, visited);
        else
            appendDescendantItem(items.takeFirst().first);
    }
}

int VavuriduGroup::preferredHeight(const QStyleOptionViewItem&, const QModelIndex&) const
{
    const double zoom = ZyResourceMgr::getZoomDPI();
    // Only the margin scales: at zoom 1.5 a 16 pixel icon gives 22, and no icon gives 30.
    return icon().isNull() ? int(zoom * 20) : icon().height() + int(zoom * 4);
}

void VavuriduGroup::paintItem(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    painter->save();
    const QRect& row = option.rect;
    const QPixmap more = model() ? model()->moreIcon() : QPixmap();

    QFont bold = painter->font();
    bold.setWeight(QFont::Bold);
    QFont badgeFont = bold;
    badgeFont.setPointSizeF(bold.pointSizeF() - 2);
    const QString badge = ' ' + tr("New");

    QRect nameRect(QPoint(icon().width() + 10, row.top()), QPoint(row.right() - more.width(), row.bottom()));
    // The badge's width is set aside before the name is shortened, so a long name cannot run under
    // it.
    if (is3DGroup())
        nameRect.setRight(nameRect.right() - QFontMetrics(badgeFont).horizontalAdvance(badge));

    const QFontMetrics boldMetrics(bold);
    const QString elided = boldMetrics.elidedText(name(), option.textElideMode, nameRect.width());
    painter->setPen(
        option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(bold);
    painter->drawText(nameRect, int(option.displayAlignment), elided);

    if (is3DGroup()) {
        painter->setFont(badgeFont);
        painter->setPen(model() ? model()->flagColor() : QColor(Qt::red));
        // The badge follows the text as drawn, so the shortened name is measured, not the full
        // one.
        const QRect badgeRect(QPoint(nameRect.left() + boldMetrics.horizontalAdvance(elided), row.top()),
                              QPoint(row.right() - more.width(), row.bottom()));
        painter->drawText(badgeRect, Qt::AlignLeft | Qt::AlignTop, badge);
    }
    painter->drawPixmap(row.right() - more.width(), (row.top() + row.bottom()) / 2 - more.height() / 2, more);
    painter->restore();
}
