// The listing edit keeps each typed line on one line, however narrow its text area: a MAC
// address wrapped in two would be read as two short lines and skipped.
#include "MainDialog.h"

#include <gtest/gtest.h>

#include <string>

using namespace maindialog;

namespace {

int TextWidth(HWND hEdit, const std::string& text)
{
    HDC hDC = GetDC(hEdit);
    HGDIOBJ hOld = SelectObject(hDC, reinterpret_cast<HFONT>(SendMessageA(hEdit, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32A(hDC, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(hDC, hOld);
    ReleaseDC(hEdit, hDC);
    return size.cx;
}

} // namespace

TEST(ListingScroll, ALongLineStaysOneLine)
{
    CDravoltDlg dialog;
    HWND hDialog = Open(dialog);
    ASSERT_NE(nullptr, hDialog);
    Choose(hDialog, IDC_MODE, 4);
    HWND hListing = GetDlgItem(hDialog, IDC_MAC_LISTING);
    RECT textArea = {};
    SendMessageA(hListing, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&textArea));
    const int nAreaWidth = textArea.right - textArea.left;

    for (const std::string line : {"001122334455", "00112233445566", "001122334455 001122334466"}) {
        SCOPED_TRACE(line);
        Type(hDialog, IDC_MAC_LISTING, (line + "\r\n001122000009").c_str());
        EXPECT_EQ(2, SendMessageA(hListing, EM_GETLINECOUNT, 0, 0));
        EXPECT_EQ(static_cast<LRESULT>(line.size()), SendMessageA(hListing, EM_LINELENGTH, 0, 0));
    }
    // The longest line is wider than the text area, so a wrapping edit would have split it.
    EXPECT_GT(TextWidth(hListing, "001122334455 001122334466"), nAreaWidth);
}
