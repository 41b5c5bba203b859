#pragma once

#include "vavuridu/VavuriduGroup.h"

/// "Recent Used": the last profiles the user picked, newest first, each with the group it was picked from. An entry
/// names its profile by id, so one whose profile has gone stays, and its row has no profile.
class VavuriduRecentGroup : public VavuriduGroup {
    Q_OBJECT

public:
    static constexpr int MaxEntries = 5;

    using VavuriduGroup::VavuriduGroup;

    /// Puts a pick first, instead of any earlier entry of the same profile.
    void addEntry(int groupId, int profileId);
    /// Returns how many entries were removed.
    int removeEntry(int groupId, int profileId);
    void entryAt(int index, int& groupId, int& profileId) const;
    /// The group of the first entry of the profile, or -1.
    int groupIDOfProfile(int profileId) const;

    int itemCount() const override { return int(m_entries.size()); }
    int itemIndex(const VavuriduItem* profile) const override;
    VavuriduItem* item(int index) const override;

private:
    struct Entry {
        int groupId;
        int profileId;
        bool operator==(const Entry&) const = default;
    };
    QList<Entry> m_entries;
};
