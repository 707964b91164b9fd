// The main dialog on screen while an engine test runs, as the engine finds it through its
// services; the framework's plain message boxes are recorded and answered OK.
#pragma once

#include "DravoltDlg.h"
#include "MessageBox.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class LiveDialog
{
public:
    // Call from a test's SetUp: a fatal failure there stops the test.
    void Open()
    {
        m_previousShow = AfxSetMessageBoxShow([this](HWND, LPCSTR text, LPCSTR, UINT) {
            messages.push_back(text);
            return IDOK;
        });
        dialog = CDravoltDlg::GetInstance();
        ASSERT_NE(nullptr, dialog);
        if (!dialog->m_hWnd) {
            ASSERT_TRUE(dialog->Create(IDD_DRAVOLT_DIALOG));
        }
        dialog->ShowWindow(SW_SHOW);
        dialog->SetStatus("");
        SetFocus(nullptr);
    }

    // Call from TearDown: the message box goes back to normal and the dialog is destroyed.
    void Close()
    {
        AfxSetMessageBoxShow(m_previousShow);
        CDravoltDlg::ReleaseInstance();
        dialog = nullptr;
    }

    CDravoltDlg* dialog = nullptr;
    std::vector<std::string> messages;  // the texts of the message boxes shown, in order

private:
    AfxMessageBoxShow m_previousShow;
};
