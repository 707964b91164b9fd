// CPen: a cosmetic pen.
#pragma once

#include "GdiObject.h"

class CPen : public CGdiObject
{
public:
    CPen() = default;
    // A pen of the style, width and colour; check GetSafeHandle for success.
    CPen(int nPenStyle, int nWidth, COLORREF crColor);

    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};
