/*
 * Moves the id counter past stored ids, never back: 10004 makes 10005 next.
 */
#include "vavuridu/VavuriduUserGroup.h"

void VavuriduUserGroup::reserveProfileID(int id)
{
    if (id >= m_nextProfileId)
        m_nextProfileId = id + 1;
}
