#pragma once

#include "vavuridu/VavuriduGroup.h"

/// "All Profiles": its rows are every profile of the catalogue, in the order they were read or added.
class VavuriduAllGroup : public VavuriduGroup {
    Q_OBJECT

public:
    using VavuriduGroup::VavuriduGroup;

    bool buildDescendantItemList() override { return true; }
    int itemCount() const override;
    int itemIndex(const VavuriduItem* profile) const override;
    VavuriduItem* item(int index) const override;
};
