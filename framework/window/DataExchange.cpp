/*
 * Each routine first looks up its control through PrepareCtrl and does nothing without one. Then
 * the exchange direction picks between reading the text into the member and writing the member
 * out.
 */
#include "DataExchange.h"

#include "CString.h"
#include "Wnd.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    // Without a dialog window the last control becomes null, so a following DDV_MaxChars does
    // nothing.
    m_hWndLastControl = m_pDlgWnd && m_pDlgWnd->m_hWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC) : nullptr;
    return m_hWndLastControl;
}

namespace {

void ReadText(HWND hControl, CString& value)
{
    const int nLength = GetWindowTextLengthA(hControl);
    // nLength + 1 leaves room for the terminator; ReleaseBuffer then fixes the string's length to
    // what was read.
    GetWindowTextA(hControl, value.GetBuffer(nLength), nLength + 1);
    value.ReleaseBuffer();
}

void WriteText(HWND hControl, const char* pszText)
{
    CString current;
    // Comparing before setting keeps an unchanged control from sending a change notification.
    ReadText(hControl, current);
    if (current != pszText)
        SetWindowTextA(hControl, pszText);
}

} // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hControl = pDX->PrepareCtrl(nIDC);
    if (!hControl)
        return;
    if (pDX->m_bSaveAndValidate)
        ReadText(hControl, value);
    else
        WriteText(hControl, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hControl = pDX->PrepareCtrl(nIDC);
    if (!hControl)
        return;
    if (pDX->m_bSaveAndValidate) {
        CString text;
        ReadText(hControl, text);
        char* pEnd = nullptr;
        // errno is cleared so that an ERANGE afterwards can only come from this conversion.
        errno = 0;
        const long nRead = std::strtol(text, &pEnd, 10);
        // Trailing blanks are accepted: "42 " reads as 42.
        while (pEnd && (*pEnd == ' ' || *pEnd == '\t'))
            ++pEnd;
        // Empty text (pEnd still at the start), "4x" (leftover characters) and out-of-range
        // numbers leave the member as it was.
        const bool bWhole = pEnd != static_cast<const char*>(text) && *pEnd == '\0' && errno == 0;
        if (bWhole)
            value = static_cast<int>(nRead);
    } else {
        char text[16];
        // Sixteen bytes hold the longest int, "-2147483648", eleven characters plus the
        // terminator.
        std::snprintf(text, sizeof text, "%d", value);
        WriteText(hControl, text);
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString&, int nChars)
{
    if (!pDX->m_bSaveAndValidate && pDX->m_hWndLastControl)
        ::SendMessageA(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // A member already bound keeps its window, so repeated exchanges never subclass twice.
    if (rControl.m_hWnd)
        return;
    HWND hControl = pDX->PrepareCtrl(nIDC);
    if (hControl)
        rControl.SubclassWindow(hControl);
}
