// CButton: a push button, check box or radio button.
#pragma once

#include "Wnd.h"

class CButton : public CWnd
{
public:
    // BST_CHECKED, BST_UNCHECKED or BST_INDETERMINATE.
    int GetCheck() const;
    // Sets the state without a notification to the parent.
    void SetCheck(int nCheck);
};
