// CListBox: a list box.
#pragma once

#include "Wnd.h"

class CListBox : public CWnd
{
public:
    void ResetContent();
};
