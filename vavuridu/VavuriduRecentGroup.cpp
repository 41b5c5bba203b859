/*
 * Keeps a short list of id pairs and asks the model for the profile whenever a row is needed, so
 * no entry holds a pointer to a profile.
 */
#include "vavuridu/VavuriduRecentGroup.h"

#include "vavuridu/VavuriduItem.h"
#include "vavuridu/VavuriduModel.h"

void VavuriduRecentGroup::addEntry(int groupId, int profileId)
{
    // Dropping the old entry first, whatever its group, means that picking a listed profile again
    // in a full list pushes no other out.
    m_entries.removeIf([&](const Entry& entry) { return entry.profileId == profileId; });
    if (m_entries.size() >= MaxEntries)
        m_entries.removeLast();
    m_entries.prepend({groupId, profileId});
}

int VavuriduRecentGroup::removeEntry(int groupId, int profileId)
{
    // Both ids must match: an entry of this profile picked from another group stays.
    return int(m_entries.removeAll(Entry{groupId, profileId}));
}

void VavuriduRecentGroup::entryAt(int index, int& groupId, int& profileId) const
{
    // The index must be in range here, unlike in item().
    groupId = m_entries.at(index).groupId;
    profileId = m_entries.at(index).profileId;
}

int VavuriduRecentGroup::groupIDOfProfile(int profileId) const
{
    for (const Entry& entry : m_entries) {
        if (entry.profileId == profileId)
            return entry.groupId;
    }
    return -1;
}

int VavuriduRecentGroup::itemIndex(const VavuriduItem* profile) const
{
    for (int i = 0; model() && i < m_entries.size(); ++i) {
        if (model()->profileByID(m_entries[i].profileId) == profile)
            return i;
    }
    return -1;
}

VavuriduItem* VavuriduRecentGroup::item(int index) const
{
    return model() && index >= 0 && index < m_entries.size() ? model()->profileByID(m_entries[index].profileId)
                                                             : nullptr;
}
