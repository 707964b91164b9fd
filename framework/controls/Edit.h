// CEdit: a single- or multi-line edit.
#pragma once

#include "Wnd.h"

class CEdit : public CWnd
{
public:
    // Selects characters nStart to nEnd (nEnd -1: to the end of the text).
    void SetSel(int nStart, int nEnd, BOOL bNoScroll = FALSE);
    // Replaces the selection; the edit notifies its parent only when the text changed.
    void ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo = FALSE);
    // The margins in pixels left and right of the text.
    void SetMargins(UINT nLeft, UINT nRight);
    // The number of lines (a multi-line edit; 1 for an empty one).
    int GetLineCount() const;
    // Copies at most nMaxLength characters of line nIndex, without a line end or a terminating
    // zero; answers how many were copied.
    int GetLine(int nIndex, LPSTR lpszBuffer, int nMaxLength) const;
};
