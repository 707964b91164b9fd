// CComboBox: a combo box. An owner-drawn one draws its items in DrawItem, which its parent
// offers back to it.
#pragma once

#include "Wnd.h"

class CString;

class CComboBox : public CWnd
{
public:
    // The new item's index, or CB_ERR.
    int AddString(LPCSTR lpszString);
    void ResetContent();
    int GetCount() const;
    // The selected item's index, or CB_ERR when none is selected.
    int GetCurSel() const;
    // Selects the item without a notification to the parent; -1 clears the selection.
    int SetCurSel(int nSelect);
    // Item nIndex's text; empty for an index outside the list.
    void GetLBText(int nIndex, CString& rString) const;

    // Draws one item of an owner-drawn combo box.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
