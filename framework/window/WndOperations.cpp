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
    // The child may come back as a temporary wrapper; null when there is no child with that ID.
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
    // Emptied first, so without a window the result is an empty string and 0.
    rString.Empty();
    if (!m_hWnd)
        return 0;
    // The buffer holds nLength characters and the count passed includes room for the terminator.
    int nLength = GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBuffer(nLength), nLength + 1);
    rString.ReleaseBuffer();
    // The count returned is the string's length after ReleaseBuffer, not the measured nLength.
    return rString.GetLength();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return m_hWnd ? ::ShowWindow(m_hWnd, nCmdShow) : FALSE;
}

CWnd* CWnd::SetFocus()
{
    // The window that had the focus comes back through FromHandle, so it may be a temporary
    // wrapper.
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

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    // Passes on the system's result, which tells whether the window was disabled before; FALSE
    // without a window.
    return m_hWnd ? ::EnableWindow(m_hWnd, bEnable) : FALSE;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_hWnd ? ::IsWindowEnabled(m_hWnd) : FALSE;
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    if (m_hWnd)
        ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

CMenu CWnd::GetSystemMenu(BOOL bRevert) const
{
    // Without a window the CMenu wraps a null handle.
    return CMenu(m_hWnd ? ::GetSystemMenu(m_hWnd, bRevert) : nullptr);
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption, nType);
}
