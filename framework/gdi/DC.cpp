/*
 * Forwards each drawing call to the held m_hDC. Attach, Detach and DeleteDC keep the rule that one
 * CDC holds at most one DC. Derived wrappers detach a borrowed DC before this destructor runs.
 */
#include "DC.h"

#include "Bitmap.h"
#include "Font.h"
#include "Pen.h"

#include <utility>

CDC::~CDC()
{
    // Deletes only what is still held. CClientDC and CPaintDC detach in their own destructors,
    // which run first, so here DeleteDC finds null and does nothing.
    DeleteDC();
}

BOOL CDC::Attach(HDC hDC)
{
    // A null from a failed creation call gives FALSE, and a held DC is never overwritten and lost.
    if (m_hDC || !hDC)
        return FALSE;
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    return std::exchange(m_hDC, nullptr);
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // The explicit !m_hDC test stops a second memory DC from being created and then orphaned when
    // Attach refuses it.
    return !m_hDC && Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC()
{
    HDC hDC = Detach();
    // Detaches before deleting, so calling this twice, or once with no DC held, returns FALSE
    // without a second delete.
    return hDC ? ::DeleteDC(hDC) : FALSE;
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    // Null, not a handle, comes back when there is nothing to select; callers should not select
    // that null back.
    return m_hDC && hObject ? ::SelectObject(m_hDC, hObject) : nullptr;
}

HGDIOBJ CDC::SelectObject(CBitmap* pBitmap)
{
    return SelectObject(pBitmap ? pBitmap->m_hObject : nullptr);
}

HGDIOBJ CDC::SelectObject(CFont* pFont)
{
    return SelectObject(pFont ? pFont->m_hObject : nullptr);
}

HGDIOBJ CDC::SelectObject(CPen* pPen)
{
    return SelectObject(pPen ? pPen->m_hObject : nullptr);
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return ::GetDeviceCaps(m_hDC, nIndex);
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return ::SetTextColor(m_hDC, crColor);
}

int CDC::SetBkMode(int nBkMode)
{
    return ::SetBkMode(m_hDC, nBkMode);
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    return ::SetStretchBltMode(m_hDC, nStretchMode);
}

BOOL CDC::SetBrushOrg(int x, int y)
{
    return ::SetBrushOrgEx(m_hDC, x, y, nullptr);
}

BOOL CDC::SetViewportOrg(int x, int y)
{
    return ::SetViewportOrgEx(m_hDC, x, y, nullptr);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop)
{
    // A null source passes through, which suits raster operations that read no source.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc,
                    dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc,
                        ySrc, nSrcWidth, nSrcHeight, dwRop);
}

BOOL CDC::AlphaBlend(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, BYTE constantAlpha)
{
    if (!pSrcDC)
        return FALSE;
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, constantAlpha, 0};
    return ::AlphaBlend(m_hDC, x, y, nWidth, nHeight, pSrcDC->m_hDC, xSrc, ySrc, nSrcWidth,
                        nSrcHeight, blend);
}

void CDC::FillSolidRect(const RECT* lpRect, COLORREF crColor)
{
    // ExtTextOut with ETO_OPAQUE and no text paints the rectangle in the background colour, which
    // is then put back.
    const COLORREF crOld = ::SetBkColor(m_hDC, crColor);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, crOld);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    // The width and height become right and bottom: (10, 20, 30, 40) gives {10, 20, 40, 60}.
    const RECT rc = {x, y, x + cx, y + cy};
    FillSolidRect(&rc, crColor);
}

int CDC::DrawText(LPCSTR lpszString, int nCount, RECT* lpRect, UINT nFormat)
{
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}

BOOL CDC::MoveTo(int x, int y)
{
    return ::MoveToEx(m_hDC, x, y, nullptr);
}

BOOL CDC::LineTo(int x, int y)
{
    return ::LineTo(m_hDC, x, y);
}
