#include "SkinButton.h"

CSkinButton::CSkinButton(HWND hOwner, int nCode, const RECT& rect, LPCSTR lpszText,
                         BOOL bVisible, BOOL bDisabled, int)
    : ControlBase(hOwner, nCode, rect, lpszText, bVisible, bDisabled)
{
}

void CSkinButton::SetBitmaps(int nNormal, int nHover, int nDown, int nDisabled)
{
    if (nNormal == 0)
        return;
    m_bmpNormal.LoadBitmap(nNormal);
    if (nHover > 0)
        m_bmpHover.LoadBitmap(nHover);
    if (nDown > 0)
        m_bmpDown.LoadBitmap(nDown);
    if (nDisabled > 0)
        m_bmpDisabled.LoadBitmap(nDisabled);
}

void StretchSkinBitmap(CDC* pDC, CBitmap* pBitmap, const RECT& rect)
{
    BITMAP info = {};
    if (!pBitmap->GetBitmap(&info))
        return;
    CDC memDC;
    if (!memDC.CreateCompatibleDC(pDC))
        return;
    HGDIOBJ hOld = memDC.SelectObject(pBitmap);
    const int nOldMode = pDC->SetStretchBltMode(HALFTONE);
    pDC->SetBrushOrg(0, 0);
    pDC->StretchBlt(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, &memDC,
                    0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    pDC->SetStretchBltMode(nOldMode);
    memDC.SelectObject(hOld);
}

void CSkinButton::Draw(CDC* pDC, CPoint ptMouse, const CRect&, BOOL bPressed)
{
    CBitmap* pBitmap = &m_bmpNormal;
    CRect rcText = m_rect;
    bool bNormal = false;
    if (m_bDisabled) {
        pBitmap = &m_bmpDisabled;
    } else if (m_rect.PtInRect(ptMouse)) {
        pBitmap = &m_bmpHover;
        if (bPressed) {
            pBitmap = &m_bmpDown;
            rcText.left += 2;
            rcText.top += 2;
        }
    } else {
        bNormal = true;
    }
    StretchSkinBitmap(pDC, pBitmap, m_rect);

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    HGDIOBJ hOldFont = pDC->SelectObject(&m_font);
    const COLORREF crOld = pDC->SetTextColor(bNormal ? RGB(255, 255, 255) : RGB(0, 0, 0));
    pDC->DrawText(m_strText, -1, &rcText,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS);
    pDC->SetTextColor(crOld);
    pDC->SelectObject(hOldFont);
    pDC->SetBkMode(nOldMode);
}
