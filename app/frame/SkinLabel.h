// CSkinLabel: a windowless label on a resource bitmap chosen by its code: 15 the wide heading
// strip, 16 the unit label, any other the plain label. Labels are always disabled, so they
// never react to clicks.
#pragma once

#include "ControlBase.h"

class CSkinLabel : public ControlBase
{
public:
    CSkinLabel(HWND hOwner, int nCode, const RECT& rect, LPCSTR lpszText, BOOL bVisible,
               BOOL bDisabled, int nSpare);

    // Extra DrawText flags (0: left-aligned).
    void SetTextFormat(int nFormat) { m_nTextFormat = nFormat; }

    // The bitmap stretched into the rectangle, the text over it in the DC's text colour.
    void Draw(CDC* pDC, CPoint ptMouse, const CRect& rcClient, BOOL bPressed) override;
    void OnTimer() override {}

private:
    int m_nTextFormat;
    HBITMAP m_hBitmap;  // shared, see SkinBitmaps.h
};
