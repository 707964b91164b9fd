// CWnd's window operations; without a window each does nothing.
#include "Wnd.h"

#include "CString.h"
#include "MessageBox.h"

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return m_hWnd ? FromHandle(::GetDlgItem(m_hWnd, nID)) : nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return m_hWnd ? ::GetDlgCtrlID(m_hWnd) : 0;
}

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString)
{
    if (m_hWnd)
        ::SetDlgItemTextA(m_hWnd, nID, lpszString);
}

void CWnd::SetWindowText(LPCSTR lpszString)
{
    if (m_hWnd)
        ::SetWindowTextA(m_hWnd, lpszString);
}

int CWnd::GetWindowText(CString& rString) const
{
    rString.Empty();
    if (!m_hWnd)
        return 0;
    int nLength = GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBuffer(nLength), nLength + 1);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return m_hWnd ? ::ShowWindow(m_hWnd, nCmdShow) : FALSE;
}

CWnd* CWnd::SetFocus()
{
    return m_hWnd ? FromHandle(::SetFocus(m_hWnd)) : nullptr;
}

void CWnd::UpdateWindow()
{
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(const RECT* lpRectUpdate, HRGN hrgnUpdate, UINT flags)
{
    return m_hWnd ? ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags) : FALSE;
}

void CWnd::Invalidate(BOOL bErase)
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, bErase);
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    return m_hWnd ? ::EnableWindow(m_hWnd, bEnable) : FALSE;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd ? ::IsWindowEnabled(m_hWnd) : FALSE;
}

DWORD CWnd::GetStyle() const
{
    return m_hWnd ? static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE)) : 0;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    if (m_hWnd)
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

BOOL CWnd::SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return m_hWnd ? ::SetWindowPos(m_hWnd, hWndInsertAfter, x, y, cx, cy, nFlags) : FALSE;
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (m_hWnd)
        ::GetWindowRect(m_hWnd, lpRect);
    else
        SetRectEmpty(lpRect);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    if (m_hWnd)
        ::GetClientRect(m_hWnd, lpRect);
    else
        SetRectEmpty(lpRect);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    if (m_hWnd)
        MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(lpRect), 2);
}

CMenu CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu(m_hWnd ? ::GetSystemMenu(m_hWnd, bRevert) : nullptr);
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}
