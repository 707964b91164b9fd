/*
 * Builds the windowless skin button from shared skin bitmaps and draws it. Draw picks one of the
 * four bitmaps by state, stretches it into the button rectangle through StretchSkinBitmap, and
 * then draws the text over it in the button's font.
 */
#include "SkinButton.h"

#include "SkinBitmaps.h"

// The last argument is ignored, and every bitmap stays null until SetBitmaps.
CSkinButton::CSkinButton(HWND hOwner, int nCode, const RECT& rect, LPCSTR lpszText,
                         BOOL bVisible, BOOL bDisabled, int)
    : ControlBase(hOwner, nCode, rect, lpszText, bVisible, bDisabled), m_hbmNormal(nullptr),
      m_hbmHover(nullptr), m_hbmDown(nullptr), m_hbmDisabled(nullptr)
{
}

void CSkinButton::SetBitmaps(int nNormal, int nHover, int nDown, int nDisabled)
{
    // A zero normal id returns before anything changes. An optional id of 0 or below leaves that
    // bitmap as it was, which is null on the first call.
    if (nNormal == 0)
        return;
    m_hbmNormal = SharedSkinBitmap(static_cast<UINT>(nNormal));
    if (nHover > 0)
        m_hbmHover = SharedSkinBitmap(static_cast<UINT>(nHover));
    if (nDown > 0)
        m_hbmDown = SharedSkinBitmap(static_cast<UINT>(nDown));
    if (nDisabled > 0)
        m_hbmDisabled = SharedSkinBitmap(static_cast<UINT>(nDisabled));
}

// The halftone stretch is made once per bitmap and size and then only copied.
void StretchSkinBitmap(CDC* pDC, HBITMAP hBitmap, const RECT& rect)
{
    BITMAP info = {};
    if (!hBitmap || !GetObjectA(hBitmap, sizeof info, &info))
        return;
    const int cx = rect.right - rect.left;
    const int cy = rect.bottom - rect.top;
    // Null also when the stretch couldn't be made; that null result is kept, so every later paint
    // at that size takes the direct path below.
    if (HDC hStretched = SharedStretchedDC(hBitmap, cx, cy)) {
        ::BitBlt(pDC->m_hDC, rect.left, rect.top, cx, cy, hStretched, 0, 0, SRCCOPY);
        return;
    }
    // An empty or mirrored rectangle: stretched as it comes.
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC))
        return;
    HGDIOBJ hOld = memDC.SelectObject(hBitmap);
    // The brush origin is set after choosing HALFTONE, as StretchBlt needs in that mode. The mode
    // is restored afterwards but the brush origin is not.
    const int nOldMode = pDC->SetStretchBltMode(HALFTONE);
    pDC->SetBrushOrg(0, 0);
    pDC->StretchBlt(rect.left, rect.top, cx, cy, &memDC, 0, 0, info.bmWidth, info.bmHeight,
                    SRCCOPY);
    pDC->SetStretchBltMode(nOldMode);
    memDC.SelectObject(hOld);
}

void CSkinButton::Draw(CDC* pDC, CPoint ptMouse, const CRect&, BOOL bPressed)
{
    HBITMAP hBitmap = m_hbmNormal;
    CRect rcText = m_rect;
    bool bNormal = false;
    if (m_bDisabled) {
        hBitmap = m_hbmDisabled;
    } else if (m_rect.PtInRect(ptMouse)) {
        hBitmap = m_hbmHover;
        if (bPressed) {
            hBitmap = m_hbmDown;
            rcText.left += 2;
            rcText.top += 2;
        }
    } else {
        bNormal = true;
    }
    StretchSkinBitmap(pDC, hBitmap, m_rect);

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    HGDIOBJ hOldFont = pDC->SelectObject(&m_font);
    // Only the normal state is white. Hover, down and disabled all draw black text.
    const COLORREF crOld = pDC->SetTextColor(bNormal ? RGB(255, 255, 255) : RGB(0, 0, 0));
    pDC->DrawText(m_strText, -1, &rcText,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS);
    pDC->SetTextColor(crOld);
    pDC->SelectObject(hOldFont);
    pDC->SetBkMode(nOldMode);
}
