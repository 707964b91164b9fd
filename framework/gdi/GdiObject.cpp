/*
 * Attach fills only an empty slot with a non-null handle. DeleteObject detaches before deleting.
 */
#include "GdiObject.h"

#include <utility>

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (m_hObject || !hObject)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::DeleteObject()
{
    HGDIOBJ hObject = Detach();
    // Returns FALSE with nothing held, so a repeated call deletes nothing.
    return hObject ? ::DeleteObject(hObject) : FALSE;
}
