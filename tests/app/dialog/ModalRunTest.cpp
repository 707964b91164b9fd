// The main dialog run modally as the program runs it: Enter leaves it open, Escape and the
// system close end it.
#include "MainDialog.h"

#include "ModalAnswer.h"

#include <gtest/gtest.h>

using namespace maindialog;
using namespace testsupport;

namespace {

// Puts the focus on the edit first, so the Enter key press that follows goes to that edit and not
// to a button.
ModalStep FocusItem(int nID)
{
    return Look([nID](HWND hDialog) { SetFocus(GetDlgItem(hDialog, nID)); });
}

// Checked while the modal run is still going: the window must exist and be visible after the key
// press before it.
ModalStep ExpectOpen()
{
    return Look([](HWND hDialog) {
        EXPECT_TRUE(IsWindow(hDialog) && IsWindowVisible(hDialog)) << "the dialog is still up";
    });
}

} // namespace

TEST(ModalRun, EnterInAnEditLeavesTheDialogOpenEscapeEndsIt)
{
    for (int nID : {IDC_AES_KEY, IDC_TEMPLATE_PATH, IDC_DEST_PATH}) {
        SCOPED_TRACE(nID);
        // A new dialog on each pass, because each run ends with its window destroyed.
        CDravoltDlg dialog;
        // Only the Escape at the end may end the run, so DoModal returns IDCANCEL; the title given
        // is the one the dialog shows.
        ModalAnswerer answer({FocusItem(nID), PressKey(VK_RETURN), ExpectOpen(), PressKey(VK_ESCAPE)},
                             "Quilberon");
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        EXPECT_EQ(nullptr, dialog.m_hWnd) << "the window is gone after the run";
    }
}

TEST(ModalRun, TheSystemCloseEndsIt)
{
    CDravoltDlg dialog;
    ModalAnswerer answer({ExpectOpen(), CloseBySystemMenu()}, "Quilberon");
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

TEST(ModalRun, TheFirstFocusIsTheKeyEdit)
{
    CDravoltDlg dialog;
    int nFocusId = 0;
    // The focus is read before any key is sent, so it is the focus the dialog sets on opening.
    ModalAnswerer answer({Look([&nFocusId](HWND) { nFocusId = GetDlgCtrlID(GetFocus()); }), PressKey(VK_ESCAPE)},
                         "Quilberon");
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(IDC_AES_KEY, nFocusId) << "Escape works from the start";
}
