/*
 * Answers row queries from the model's cache, and without a model acts as an empty group: no rows,
 * index -1, null item.
 */
#include "vavuridu/VavuriduAllGroup.h"

#include "vavuridu/VavuriduModel.h"

int VavuriduAllGroup::itemCount() const
{
    return model() ? model()->cachedItemCount() : 0;
}

int VavuriduAllGroup::itemIndex(const VavuriduItem* profile) const
{
    return model() ? model()->cachedItemIndex(profile) : -1;
}

VavuriduItem* VavuriduAllGroup::item(int index) const
{
    return model() ? model()->cachedItemByIndex(index) : nullptr;
}
