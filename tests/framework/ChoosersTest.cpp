// The file dialog and the folder browser: their settings as the system gets them, their seams,
// and once each the system's own dialog answered from inside its loop.
#include "Framework.h"
#include "ModalAnswer.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

// The destructor puts both seams back to null, so a seam set in one test never answers the dialogs
// of the next, even when a failed assertion leaves the test early.
struct SeamReset
{
    ~SeamReset()
    {
        AfxSetFileDialogShow(nullptr);
        AfxSetFolderBrowse(nullptr);
    }
};

// The system's filter is a run of strings, each ended by a NUL, with an empty string last. The
// loop steps past each string and its terminator and stops at the empty one. Each string becomes
// one line, so "A\0*.a\0\0" gives "A\n*.a\n" and a comparison shows where each string ended.
std::string SystemFilter(const char* pszFilter)
{
    std::string filter;
    for (const char* p = pszFilter; *p; p += lstrlenA(p) + 1)
        filter += std::string(p) + "\n";
    return filter;
}

} // namespace

TEST(Choosers, FileDialogGivesTheSystemItsFormOfTheFilter)
{
    SeamReset reset;
    std::string filter;
    DWORD flags = 0;
    // The seam stands in for the system dialog and sees the OPENFILENAMEA as it was built. Writing
    // into lpstrFile, bounded by nMaxFile, plays the user's choice, and returning TRUE means OK.
    AfxSetFileDialogShow([&](OPENFILENAMEA& ofn, BOOL bOpen) {
        EXPECT_TRUE(bOpen);
        filter = SystemFilter(ofn.lpstrFilter);
        flags = ofn.Flags;
        EXPECT_STREQ("start.txt", ofn.lpstrFile);
        lstrcpynA(ofn.lpstrFile, "C:\\chosen file.xls", ofn.nMaxFile);
        return TRUE;
    });
    // The '|'-separated filter, closed by "||", is expected to reach the system as NUL-separated
    // pairs.
    CFileDialog dialog(TRUE, nullptr, "start.txt", OFN_HIDEREADONLY,
                       "Worksheet Files (*.xls *.csv)|*.xls; *.csv|All Files (*.*)|*.*||");
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("Worksheet Files (*.xls *.csv)\n*.xls; *.csv\nAll Files (*.*)\n*.*\n", filter);
    EXPECT_TRUE(flags & OFN_HIDEREADONLY);
    EXPECT_EQ(CString("C:\\chosen file.xls"), dialog.GetPathName());

    // A seam that returns FALSE is how a cancel reaches DoModal, which then gives IDCANCEL.
    AfxSetFileDialogShow([](OPENFILENAMEA&, BOOL) { return FALSE; });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
}

TEST(Choosers, TheSystemsOpenDialogCancelled)
{
    // No seam is set, so the real system dialog opens. The answerer finds it by the title set
    // below and clicks Cancel, giving it up to 10000 ms to appear.
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "Text (*.txt)|*.txt||");
    dialog.m_ofn.lpstrTitle = "Pick one";
    ModalAnswerer answer({ClickButton(IDCANCEL)}, "Pick one", 10000);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(answer.AllStepsTaken());
    EXPECT_EQ(CString(""), dialog.GetPathName());
}

TEST(Choosers, FolderBrowserKeepsThePathOnCancel)
{
    SeamReset reset;
    CString path = "unchanged";
    BROWSEINFOA info = {};
    info.lpszTitle = "Where?";
    // The seam writes a path but returns FALSE, and the caller's CString must then stay as it was.
    AfxSetFolderBrowse([](BROWSEINFOA& seen, char* pszPath) {
        EXPECT_STREQ("Where?", seen.lpszTitle);
        lstrcpyA(pszPath, "C:\\somewhere");
        return FALSE;
    });
    EXPECT_FALSE(AfxBrowseForFolder(info, path));
    EXPECT_EQ(CString("unchanged"), path);

    // Returning TRUE is what carries the written path over into the CString.
    AfxSetFolderBrowse([](BROWSEINFOA&, char* pszPath) {
        lstrcpyA(pszPath, "C:\\somewhere");
        return TRUE;
    });
    EXPECT_TRUE(AfxBrowseForFolder(info, path));
    EXPECT_EQ(CString("C:\\somewhere"), path);
}
