// CRgn: a region. A region handed to a window belongs to the system: detach it first.
#pragma once

#include "GdiObject.h"

class CRgn : public CGdiObject
{
public:
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }

    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    // This region becomes the combination of the two (RGN_XOR, RGN_OR, ...); returns the
    // region's kind, or ERROR.
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
};
