#pragma once

#include "vavuridu/VavuriduGroup.h"

/// "User Defined": the user's own profiles, numbered from 10000 up. Its rows are its direct profiles.
class VavuriduUserGroup : public VavuriduGroup {
    Q_OBJECT

public:
    static constexpr int FirstProfileId = 10000;

    using VavuriduGroup::VavuriduGroup;

    /// Hands out an id and moves past it.
    int nextProfileID() { return m_nextProfileId++; }
    /// Makes sure that a stored id is never handed out again.
    void reserveProfileID(int id);

    bool buildDescendantItemList() override { return true; }
    int itemCount() const override { return directItemCount(); }
    int itemIndex(const VavuriduItem* profile) const override { return directItemIndex(profile); }
    VavuriduItem* item(int index) const override { return directItem(index); }

private:
    int m_nextProfileId = FirstProfileId;
};
