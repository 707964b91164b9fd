// CBitmap: a bitmap from the program's resources or made compatible with a device context.
#pragma once

#include "GdiObject.h"

class CDC;

class CBitmap : public CGdiObject
{
public:
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }

    // The resource bitmap of the id; FALSE when it is missing (or one is held already).
    BOOL LoadBitmap(UINT nIDResource);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // The bitmap's size and format; FALSE without a bitmap.
    BOOL GetBitmap(BITMAP* pBitmap) const;
};
