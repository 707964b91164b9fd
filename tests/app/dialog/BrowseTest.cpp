// The Browse handlers for the template and the destination, answered through the choosers'
// seams and once each through the system's own dialog.
#include "MainDialog.h"

#include "FileDialog.h"
#include "FolderBrowser.h"
#include "Files.h"
#include "ModalAnswer.h"
#include "TempDir.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <string>

using namespace maindialog;
using namespace testsupport;

namespace {

// Uses the open-dialog fixture, which supplies m_hDialog, under this file's own test name.
class Browse : public OpenDialog
{
};

// Turns a filter list of null-terminated strings, ended by an empty one, into pipe-separated text.
// For example, "Configure file(*.cfg)", "*.cfg", "" gives "Configure file(*.cfg)|*.cfg|". The
// pointer steps past each string and its terminator.
std::string Filter(const char* pszFilter)
{
    std::string filter;
    for (const char* p = pszFilter; *p; p += lstrlenA(p) + 1)
        filter += std::string(p) + "|";
    return filter;
}

} // namespace

TEST_F(Browse, TheTemplateComesFromAnOpenDialog)
{
    OPENFILENAMEA seen = {};
    std::string seenFilter;
    AfxSetFileDialogShow([&](OPENFILENAMEA& ofn, BOOL bOpen) {
        EXPECT_TRUE(bOpen);
        // The structure is copied before this seam writes its answer, so the checks below see what
        // the handler passed in.
        seen = ofn;
        seenFilter = Filter(ofn.lpstrFilter);
        // lstrcpynA bounds the answer by the buffer size the handler gave.
        lstrcpynA(ofn.lpstrFile, "S:\\templates\\old.cfg", ofn.nMaxFile);
        return TRUE;
    });
    Command(m_hDialog, IDC_BROWSE_TEMPLATE);
    EXPECT_STREQ("Open", seen.lpstrTitle);
    EXPECT_EQ("Configure file(*.cfg)|*.cfg|", seenFilter);
    EXPECT_TRUE(seen.Flags & OFN_HIDEREADONLY);
    EXPECT_EQ(m_hDialog, seen.hwndOwner);
    EXPECT_EQ("S:\\templates\\old.cfg", Text(m_hDialog, IDC_TEMPLATE_PATH));

    // Cancelled: the path stays.
    AfxSetFileDialogShow([](OPENFILENAMEA& ofn, BOOL) {
        lstrcpynA(ofn.lpstrFile, "S:\\other.cfg", ofn.nMaxFile);
        // Returning FALSE reports a cancel, so the text written into the buffer must be ignored,
        // as the next check shows.
        return FALSE;
    });
    Command(m_hDialog, IDC_BROWSE_TEMPLATE);
    EXPECT_EQ("S:\\templates\\old.cfg", Text(m_hDialog, IDC_TEMPLATE_PATH));
}

TEST_F(Browse, TheSystemsOpenDialogAnswered)
{
    TempDir folder;
    const std::string file = folder.file("phone.cfg");
    ASSERT_TRUE(WriteBytes(file, "#!version:1.0.0.1\n"));
    ModalAnswerer answer({Look([&file](HWND hOpen) {
                              // The file name box of the system's dialog.
                              SetDlgItemTextA(hOpen, cmb13, file.c_str());
                          }),
                          ClickButton(IDOK)},
                         "Open", 10000);
    // Blocks in the system's Open dialog until the answerer fills the name box and presses OK.
    Command(m_hDialog, IDC_BROWSE_TEMPLATE);
    EXPECT_TRUE(answer.AllStepsTaken());
    EXPECT_EQ(file, Text(m_hDialog, IDC_TEMPLATE_PATH));
}

TEST_F(Browse, TheDestinationComesFromTheFolderBrowser)
{
    Type(m_hDialog, IDC_TEMPLATE_PATH, "S:\\typed.cfg");  // read back first, so it survives
    BROWSEINFOA seen = {};
    std::string seenTitle;
    AfxSetFolderBrowse([&](BROWSEINFOA& info, char* pszPath) {
        seen = info;
        seenTitle = info.lpszTitle ? info.lpszTitle : "";
        lstrcpyA(pszPath, "S:\\deploy");
        return TRUE;
    });
    Command(m_hDialog, IDC_BROWSE_DEST);
    EXPECT_EQ("Please select", seenTitle);
    // A null root makes the shell browser start at the desktop; the owner is null as well.
    EXPECT_EQ(nullptr, seen.hwndOwner);
    EXPECT_EQ(nullptr, seen.pidlRoot);
    EXPECT_TRUE(seen.ulFlags & BIF_EDITBOX);
    EXPECT_EQ("S:\\deploy", Text(m_hDialog, IDC_DEST_PATH));
    EXPECT_EQ("S:\\typed.cfg", Text(m_hDialog, IDC_TEMPLATE_PATH));

    // A FALSE answer leaves the destination edit as it was.
    AfxSetFolderBrowse([](BROWSEINFOA&, char*) { return FALSE; });
    Command(m_hDialog, IDC_BROWSE_DEST);
    EXPECT_EQ("S:\\deploy", Text(m_hDialog, IDC_DEST_PATH)) << "cancelled: unchanged";
}

TEST_F(Browse, TheShellsFolderBrowserCancelled)
{
    std::string prompt;
    ModalAnswerer answer({Look([&prompt](HWND hBrowser) {
                              // The browser shows the title as its prompt text.
                              for (HWND h = GetWindow(hBrowser, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
                                  // Only a child whose text equals the title is recorded, so
                                  // prompt stays empty unless the browser shows it.
                                  if (WindowText(h) == "Please select")
                                      prompt = WindowText(h);
                              }
                          }),
                          ClickButton(IDCANCEL)},
                         std::string(), 10000);
    Command(m_hDialog, IDC_BROWSE_DEST);
    EXPECT_TRUE(answer.AllStepsTaken());
    EXPECT_EQ("Please select", prompt);
    // After the cancel, the destination keeps the dialog's starting value.
    EXPECT_EQ("D:\\Deploy_Generation\\", Text(m_hDialog, IDC_DEST_PATH));
}
