// The real main dialog on screen for one test, and what a test reads from it: control texts,
// items and enabled states, as the user sees them.
#pragma once

#include "DravoltDlg.h"
#include "FileDialog.h"
#include "FolderBrowser.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maindialog {

// The dialog's window, shown; null when it could not be made.
inline HWND Open(CDravoltDlg& dialog)
{
    if (!dialog.m_hWnd && !dialog.Create(IDD_DRAVOLT_DIALOG))
        return nullptr;
    dialog.ShowWindow(SW_SHOW);
    return dialog.m_hWnd;
}

inline std::string Text(HWND hDialog, int nID)
{
    char text[1024] = "";
    GetDlgItemTextA(hDialog, nID, text, sizeof text);
    return text;
}

// Replaces an edit's text as typing over it would: the edit notifies the dialog of a change
// (a multi-line edit notifies none for a text set as a whole).
inline void Type(HWND hDialog, int nID, const char* pszText)
{
    HWND hEdit = GetDlgItem(hDialog, nID);
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
    SendMessageA(hEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(pszText));
}

inline bool Enabled(HWND hDialog, int nID)
{
    return IsWindowEnabled(GetDlgItem(hDialog, nID)) != FALSE;
}

inline bool Checked(HWND hDialog, int nID)
{
    return IsDlgButtonChecked(hDialog, nID) == BST_CHECKED;
}

inline std::vector<std::string> ComboItems(HWND hDialog, int nID)
{
    HWND hCombo = GetDlgItem(hDialog, nID);
    std::vector<std::string> items;
    const int nCount = static_cast<int>(SendMessageA(hCombo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i) {
        char text[256] = "";
        SendMessageA(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

inline int Selection(HWND hDialog, int nID)
{
    return static_cast<int>(SendDlgItemMessageA(hDialog, nID, CB_GETCURSEL, 0, 0));
}

// The user picks the item of the combo box: it is selected and the dialog is told.
inline void Choose(HWND hDialog, int nID, int nItem)
{
    HWND hCombo = GetDlgItem(hDialog, nID);
    SendMessageA(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nItem), 0);
    SendMessageA(hDialog, WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
}

// A click on the button, as the mouse gives it (an auto radio button checks itself first).
inline void Click(HWND hDialog, int nID)
{
    SendDlgItemMessageA(hDialog, nID, BM_CLICK, 0, 0);
}

// The command a button (or the frame's skin button in its place) sends.
inline void Command(HWND hDialog, int nID)
{
    SendMessageA(hDialog, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hDialog, nID)));
}

// A test on the real main dialog, open and shown; the choosers' seams are put back after it.
class OpenDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, m_hDialog = Open(m_dialog));
    }
    void TearDown() override
    {
        AfxSetFileDialogShow(nullptr);
        AfxSetFolderBrowse(nullptr);
    }

    CDravoltDlg m_dialog;
    HWND m_hDialog = nullptr;
};

const std::vector<std::string> kK4x = {"K48 (v000000000000.cfg)", "K46 (v000000000004.cfg)",
                                       "K42 (v000000000005.cfg)", "K40 (v000000000007.cfg)"};
const std::vector<std::string> kK5x = {"K58 (v000000000038.cfg)", "K52 (v000000000032.cfg)"};

} // namespace maindialog
