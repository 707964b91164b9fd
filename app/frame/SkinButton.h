// CSkinButton: a windowless push button drawn from four resource bitmaps (normal, hover,
// down, disabled), its text centred on it.
#pragma once

#include "Bitmap.h"
#include "ControlBase.h"

class CSkinButton : public ControlBase
{
public:
    CSkinButton(HWND hOwner, int nCode, const RECT& rect, LPCSTR lpszText, BOOL bVisible,
                BOOL bDisabled, int nSpare);

    // Resource ids; nothing is loaded for a normal id of 0, and of the others only ids above 0.
    void SetBitmaps(int nNormal, int nHover, int nDown, int nDisabled);

    // Disabled: the disabled bitmap. Under the mouse: the hover bitmap, or the down bitmap
    // with the text moved 2 pixels right and down while pressed. Else the normal bitmap, and
    // only there the text is white. A missing bitmap draws nothing; the text is still drawn.
    void Draw(CDC* pDC, CPoint ptMouse, const CRect& rcClient, BOOL bPressed) override;
    void OnTimer() override {}

private:
    CBitmap m_bmpNormal;
    CBitmap m_bmpHover;
    CBitmap m_bmpDown;
    CBitmap m_bmpDisabled;
};

// Stretches the whole bitmap into the rectangle (halftone); nothing for a missing bitmap.
void StretchSkinBitmap(CDC* pDC, CBitmap* pBitmap, const RECT& rect);
