/*
 * Bitmaps are loaded or created into an empty CBitmap and owned through CGdiObject.
 */
#include "Bitmap.h"

#include "DC.h"
#include "Module.h"

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    if (m_hObject)
        return FALSE;
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    if (m_hObject || !pDC)
        return FALSE;
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

BOOL CBitmap::GetBitmap(BITMAP* pBitmap) const
{
    // GetObjectA returns the bytes it wrote; any count other than a whole BITMAP counts as
    // failure.
    return m_hObject && ::GetObjectA(m_hObject, sizeof(BITMAP), pBitmap) == sizeof(BITMAP);
}
