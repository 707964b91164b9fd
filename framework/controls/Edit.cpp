/*
 * Wraps an edit control by sending its messages to m_hWnd. EM_GETLINE reads the buffer's size from
 * the buffer's own first word, so GetLine swaps a caller buffer too small for that word for a
 * local one and copies the bytes back afterwards.
 */
#include "Edit.h"

#include <cstring>

void CEdit::SetSel(int nStart, int nEnd, BOOL bNoScroll)
{
    ::SendMessageA(m_hWnd, EM_SETSEL, static_cast<WPARAM>(nStart), nEnd);
    if (!bNoScroll)
        ::SendMessageA(m_hWnd, EM_SCROLLCARET, 0, 0);
}

void CEdit::ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo)
{
    ::SendMessageA(m_hWnd, EM_REPLACESEL, static_cast<WPARAM>(bCanUndo),
                   reinterpret_cast<LPARAM>(lpszNewText));
}

void CEdit::SetMargins(UINT nLeft, UINT nRight)
{
    ::SendMessageA(m_hWnd, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}

int CEdit::GetLineCount() const
{
    return static_cast<int>(::SendMessageA(m_hWnd, EM_GETLINECOUNT, 0, 0));
}

int CEdit::GetLine(int nIndex, LPSTR lpszBuffer, int nMaxLength) const
{
    // EM_GETLINE reads the buffer's size from its first word; it needs room for that word.
    if (nMaxLength < 1)
        return 0;
    char szBuffer[sizeof(WORD) + 1] = "";
    // Example: nMaxLength 1 is below sizeof(WORD), so the size is written into szBuffer and only
    // the copied byte returns to lpszBuffer.
    char* pBuffer = nMaxLength >= static_cast<int>(sizeof(WORD)) ? lpszBuffer : szBuffer;
    *reinterpret_cast<WORD*>(pBuffer) = static_cast<WORD>(nMaxLength);
    const int nCopied = static_cast<int>(::SendMessageA(m_hWnd, EM_GETLINE, static_cast<WPARAM>(nIndex),
                                                        reinterpret_cast<LPARAM>(pBuffer)));
    if (pBuffer != lpszBuffer)
        std::memcpy(lpszBuffer, pBuffer, static_cast<size_t>(nCopied));
    return nCopied;
}
