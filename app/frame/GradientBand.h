// CGradientBand: a windowless panel of one colour laid over the frame with a transparency
// running from its top percentage to its bottom one. Bands are always drawn.
#pragma once

#include "ControlBase.h"

class CGradientBand : public ControlBase
{
public:
    CGradientBand(HWND hOwner, int nCode, const RECT& rect, int nTopTransparency,
                  int nBottomTransparency, COLORREF crFill, BOOL bVisible);

    void Draw(CDC* pDC, CPoint ptMouse, const CRect& rcClient, BOOL bPressed) override;
    void OnTimer() override {}

private:
    COLORREF m_crFill;
};
