// CSkinButton: a windowless push button drawn from four resource bitmaps (normal, hover,
// down, disabled), its text centred on it.
#pragma once

#include "ControlBase.h"

class CSkinButton : public ControlBase
{
public:
    CSkinButton(HWND hOwner, int nCode, const RECT& rect, LPCSTR lpszText, BOOL bVisible,
                BOOL bDisabled, int nSpare);

    // Resource ids; nothing is loaded for a normal id of 0, and of the others only ids above 0.
    // The bitmaps are the process's shared ones (see SkinBitmaps.h).
    void SetBitmaps(int nNormal, int nHover, int nDown, int nDisabled);

    // Disabled: the disabled bitmap. Under the mouse: the hover bitmap, or the down bitmap
    // with the text moved 2 pixels right and down while pressed. Else the normal bitmap, and
    // only there the text is white. A missing bitmap draws nothing; the text is still drawn.
    void Draw(CDC* pDC, CPoint ptMouse, const CRect& rcClient, BOOL bPressed) override;
    void OnTimer() override {}

private:
    HBITMAP m_hbmNormal;
    HBITMAP m_hbmHover;
    HBITMAP m_hbmDown;
    HBITMAP m_hbmDisabled;
};

// Stretches the whole bitmap (a shared one, see SkinBitmaps.h) into the rectangle (halftone);
// nothing for a missing bitmap.
void StretchSkinBitmap(CDC* pDC, HBITMAP hBitmap, const RECT& rect);
