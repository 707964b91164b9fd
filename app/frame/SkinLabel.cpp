/*
 * Builds a label whose bitmap is fixed at construction by its code, and draws that bitmap
 * stretched with the text over it.
 */
#include "SkinLabel.h"

#include "SkinBitmaps.h"
#include "SkinButton.h"
#include "resource.h"

// The disabled argument is ignored: TRUE is always passed on.
CSkinLabel::CSkinLabel(HWND hOwner, int nCode, const RECT& rect, LPCSTR lpszText, BOOL bVisible,
                       BOOL, int)
    : ControlBase(hOwner, nCode, rect, lpszText, bVisible, TRUE), m_nTextFormat(0),
      m_hBitmap(nullptr)
{
    // Only codes 15 and 16 pick their own bitmap; every other code, 0 included, gets IDB_LABEL.
    const UINT nBitmap = nCode == 15 ? IDB_LABEL_HEADING : nCode == 16 ? IDB_LABEL_UNIT : IDB_LABEL;
    m_hBitmap = SharedSkinBitmap(nBitmap);
}

void CSkinLabel::Draw(CDC* pDC, CPoint, const CRect&, BOOL)
{
    StretchSkinBitmap(pDC, m_hBitmap, m_rect);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    HGDIOBJ hOldFont = pDC->SelectObject(&m_font);
    CRect rcText = m_rect;
    // The caller's format is ORed in, but single line, vertical centring and ellipsis always hold.
    pDC->DrawText(m_strText, -1, &rcText,
                  static_cast<UINT>(m_nTextFormat) | DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS);
    pDC->SelectObject(hOldFont);
    pDC->SetBkMode(nOldMode);
}
