// CListBox: a list box.
#pragma once

#include "Wnd.h"

class CListBox : public CWnd
{
public:
    void ResetContent();
    // Appends the text (or inserts it in order, for a sorted list box); returns its index.
    int AddString(LPCSTR lpszItem);
};
