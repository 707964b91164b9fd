// CWnd's geometry, style, region, capture and invalidation; without a window each does nothing.
#include "Wnd.h"

void CWnd::GetClientRect(RECT* lpRect) const
{
    // A failed call also leaves an empty rectangle, so the caller always gets defined coordinates.
    if (!m_hWnd || !::GetClientRect(m_hWnd, lpRect))
        ::SetRectEmpty(lpRect);
}

void CWnd::GetWindowRect(RECT* lpRect) const
{
    if (!m_hWnd || !::GetWindowRect(m_hWnd, lpRect))
        ::SetRectEmpty(lpRect);
}

void CWnd::ScreenToClient(POINT* lpPoint) const
{
    if (m_hWnd)
        ::ScreenToClient(m_hWnd, lpPoint);
}

void CWnd::ScreenToClient(RECT* lpRect) const
{
    // The RECT is treated as two POINTs (left-top and right-bottom), both mapped from screen
    // coordinates (null source) into this window's client area.
    if (m_hWnd)
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(lpRect), 2);
}

void CWnd::ClientToScreen(POINT* lpPoint) const
{
    if (m_hWnd)
        ::ClientToScreen(m_hWnd, lpPoint);
}

BOOL CWnd::SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return m_hWnd ? ::SetWindowPos(m_hWnd, hWndInsertAfter, x, y, cx, cy, nFlags) : FALSE;
}

DWORD CWnd::GetStyle() const
{
    return m_hWnd ? static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)) : 0;
}

DWORD CWnd::GetExStyle() const
{
    return m_hWnd ? static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)) : 0;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd)
{
    // Without a window GetStyle gives 0 and the check below returns FALSE before anything is
    // written. Example: style 0x10 with remove 0x10 and add 0x10 gives 0x10 again, so FALSE and no
    // write.
    const DWORD dwStyle = GetStyle();
    const DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (!m_hWnd || dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(dwNewStyle));
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd)
{
    // Works like ModifyStyle on the extended style.
    const DWORD dwStyle = GetExStyle();
    const DWORD dwNewStyle = (dwStyle & ~dwRemove) | dwAdd;
    if (!m_hWnd || dwStyle == dwNewStyle)
        return FALSE;
    ::SetWindowLongA(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(dwNewStyle));
    return TRUE;
}

int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw)
{
    // Without a window the region is not passed on and stays the caller's.
    return m_hWnd ? ::SetWindowRgn(m_hWnd, hRgn, bRedraw) : 0;
}

BOOL CWnd::SetLayeredWindowAttributes(COLORREF crKey, BYTE bAlpha, DWORD dwFlags)
{
    return m_hWnd ? ::SetLayeredWindowAttributes(m_hWnd, crKey, bAlpha, dwFlags) : FALSE;
}

BOOL CWnd::IsZoomed() const
{
    return m_hWnd ? ::IsZoomed(m_hWnd) : FALSE;
}

BOOL CWnd::IsIconic() const
{
    return m_hWnd ? ::IsIconic(m_hWnd) : FALSE;
}

CWnd* CWnd::SetCapture()
{
    // The previous capture comes back through FromHandle: possibly a temporary wrapper, and null
    // when no window had the capture.
    return m_hWnd ? FromHandle(::SetCapture(m_hWnd)) : nullptr;
}

void CWnd::Invalidate(BOOL bErase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, bErase);
}

void CWnd::InvalidateRect(const RECT* lpRect, BOOL bErase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, lpRect, bErase);
}
