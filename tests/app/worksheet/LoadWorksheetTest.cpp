// Worksheet import in the real main dialog: the worksheet's Browse (skin code 12) and a change
// of its path load the rows into list box 1026 and the file count, once per change.
#include "../dialog/MainDialog.h"

#include "ControlBase.h"
#include "FileDialog.h"
#include "Files.h"
#include "MessageBox.h"
#include "TempDir.h"
#include "Worksheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maindialog;
using testsupport::WorksheetFixture;

namespace {

// This is the exact text of the refusal box, trailing newline included, as the recorder stores it.
const char kInvalidTemplate[] = "Invalid template, Please reselect\n";

// The fixture opens the real dialog, routes framework message boxes into m_boxes, and switches to
// mode 4 with File Import. The Browse button only shows a file dialog in that state, as
// BrowseOnlyInFileImport checks.
class LoadWorksheet : public OpenDialog
{
protected:
    void SetUp() override
    {
        OpenDialog::SetUp();
        // The hook is answered with IDOK, so no box waits for a person. The previous hook is kept
        // and put back in TearDown, before the base tear-down closes the dialog.
        m_previousBox = AfxSetMessageBoxShow([this](HWND, LPCSTR text, LPCSTR, UINT) {
            m_boxes.push_back(text);
            return IDOK;
        });
        Choose(m_hDialog, IDC_MODE, 4);
        Click(m_hDialog, IDC_FILE_IMPORT);
    }
    void TearDown() override
    {
        AfxSetMessageBoxShow(m_previousBox);
        OpenDialog::TearDown();
    }

    // The worksheet's skin Browse, the file dialog answered with `path`; false when no file
    // dialog was shown.
    bool Browse(const std::string& path)
    {
        bool bShown = false;
        // The hook captures path and bShown by reference, so it holds only while this call lasts.
        // lpstrFilter is a run of NUL-terminated strings ended by an empty one, and each piece
        // becomes "text|". For example, "A\0B\0\0" gives "A|B|". lstrcpynA cuts path to nMaxFile
        // characters, the terminator included.
        AfxSetFileDialogShow([&](OPENFILENAMEA& ofn, BOOL) {
            bShown = true;
            m_filter.clear();
            for (const char* p = ofn.lpstrFilter; p && *p; p += lstrlenA(p) + 1)
                m_filter += std::string(p) + "|";
            m_title = ofn.lpstrTitle ? ofn.lpstrTitle : "";
            lstrcpynA(ofn.lpstrFile, path.c_str(), ofn.nMaxFile);
            return TRUE;
        });
        // The press goes straight to OnSkinButton with skin control 12. EXPECT rather than ASSERT
        // lets a missing control end as a false return, with no file dialog shown.
        ControlBase* pBrowse = m_dialog.FindControl(12);
        EXPECT_NE(nullptr, pBrowse);
        if (pBrowse)
            m_dialog.OnSkinButton(pBrowse);
        return bShown;
    }

    // Each item's string is sized with LB_GETTEXTLEN before LB_GETTEXT fills it, so the rows come
    // back in list order and at their exact lengths.
    std::vector<std::string> Rows() const
    {
        HWND hList = GetDlgItem(m_hDialog, IDC_IMPORT_ROWS);
        std::vector<std::string> rows;
        const int nCount = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < nCount; ++i) {
            std::string row(static_cast<size_t>(SendMessageA(hList, LB_GETTEXTLEN, i, 0)), '\0');
            SendMessageA(hList, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&row[0]));
            rows.push_back(row);
        }
        return rows;
    }

    // This is the count control's text as the dialog sets it, trailing spaces included. It counts
    // data rows without the header: the five rows of kPhoneRows give "4", and the three rows of
    // mac-only give "2".
    std::string Count() const { return Text(m_hDialog, IDC_FILE_COUNT); }

    std::vector<std::string> m_boxes;
    std::string m_filter;
    std::string m_title;
    AfxMessageBoxShow m_previousBox;
};

// These are the header and four data rows that both phones.xls and phones.csv must give in the
// list box, byte for byte.
const std::vector<std::string> kPhoneRows = {
    "mac,account,displayname,extension",
    "001122334455,alice,Alice Smith,1001",
    "001122334456,bob,\xD5\xC5\xC8\xFD,1002",
    "112233445566,numeric,MAC typed as a number,2.5",
    "001122334457,\xC0\xEE\xCB\xC4,\xD6\xD0\xCE\xC4\xC3\xFB\xD7\xD6,-3",
};

} // namespace

TEST_F(LoadWorksheet, AWorkbookAndItsCsvTwinGiveTheSameRows)
{
    ASSERT_TRUE(Browse(WorksheetFixture("phones.xls")));
    EXPECT_EQ("Open", m_title);
    EXPECT_EQ("Worksheet Files (*.xls *.csv)|*.xls; *.csv|All Files (*.*)|*.*|", m_filter);
    EXPECT_EQ(WorksheetFixture("phones.xls"), Text(m_hDialog, IDC_WORKSHEET_PATH));
    EXPECT_EQ(kPhoneRows, Rows());
    EXPECT_EQ("4            ", Count());

    ASSERT_TRUE(Browse(WorksheetFixture("phones.csv")));
    EXPECT_EQ(kPhoneRows, Rows());
    EXPECT_EQ("4            ", Count());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(LoadWorksheet, AWrongHeaderIsRefusedOncePerChoice)
{
    ASSERT_TRUE(Browse(WorksheetFixture("phones.csv")));
    ASSERT_EQ(kPhoneRows, Rows());
    // The last name repeats on purpose. Choosing the same path again still shows exactly one box
    // and leaves the rows and count empty.
    for (const char* name : {"wrong-header.xls", "wrong-header.csv", "wrong-header.csv"}) {
        m_boxes.clear();
        ASSERT_TRUE(Browse(WorksheetFixture(name)));
        EXPECT_EQ(std::vector<std::string>{kInvalidTemplate}, m_boxes) << name;
        EXPECT_TRUE(Rows().empty()) << name;
        EXPECT_EQ("0            ", Count()) << name;
    }
}

TEST_F(LoadWorksheet, TypingAPathLoadsItOnce)
{
    // Typing a path loads it without any Browse. A wrong header gives one box per change, not one
    // per keystroke or more.
    Type(m_hDialog, IDC_WORKSHEET_PATH, WorksheetFixture("wrong-header.xls").c_str());
    EXPECT_EQ(std::vector<std::string>{kInvalidTemplate}, m_boxes);
    m_boxes.clear();
    Type(m_hDialog, IDC_WORKSHEET_PATH, WorksheetFixture("mac-only.csv").c_str());
    EXPECT_EQ((std::vector<std::string>{"mac", "001122334455", "001122334456"}), Rows());
    EXPECT_EQ("2            ", Count());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(LoadWorksheet, AFileThatCantBeOpenedEmptiesTheRows)
{
    ASSERT_TRUE(Browse(WorksheetFixture("phones.xls")));
    ASSERT_EQ(kPhoneRows, Rows());
    // A file that cannot be opened empties both the list and the count, and shows no box.
    Type(m_hDialog, IDC_WORKSHEET_PATH, WorksheetFixture("missing.csv").c_str());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ("0            ", Count());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(LoadWorksheet, AnotherExtensionKeepsTheRowsButNotTheCount)
{
    testsupport::TempDir dir;
    const std::string text = dir.file("phones.txt");
    ASSERT_TRUE(testsupport::WriteBytes(text, "MAC\n001122334455\n"));
    ASSERT_TRUE(Browse(WorksheetFixture("phones.csv")));
    // A .txt path leaves the rows loaded from phones.csv in place, but resets the count to 0.
    Type(m_hDialog, IDC_WORKSHEET_PATH, text.c_str());
    EXPECT_EQ(kPhoneRows, Rows());
    EXPECT_EQ("0            ", Count());
}

TEST_F(LoadWorksheet, AnUpperCaseExtensionLoads)
{
    testsupport::TempDir dir;
    const std::string path = dir.file("PHONES.XLS");
    ASSERT_TRUE(testsupport::WriteBytes(path, testsupport::ReadBytes(WorksheetFixture("phones.xls"))));
    // The extension is matched without regard to case, so PHONES.XLS loads like phones.xls.
    ASSERT_TRUE(Browse(path));
    EXPECT_EQ(kPhoneRows, Rows());
    EXPECT_EQ("4            ", Count());
}

TEST_F(LoadWorksheet, ADamagedWorkbookGivesNoRowsAndTheReadersReason)
{
    ASSERT_TRUE(Browse(WorksheetFixture("phones.csv")));
    ASSERT_TRUE(Browse(WorksheetFixture("bad-password.xls")));
    // The box shows the workbook reader's own reason, and the rows loaded earlier from the csv are
    // cleared.
    EXPECT_EQ(std::vector<std::string>{"The workbook is protected by a password."}, m_boxes);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ("0            ", Count());
}

TEST_F(LoadWorksheet, BrowseOnlyInFileImport)
{
    // Clicking Manual leaves File Import, so the worksheet's Browse shows no file dialog and no
    // rows load.
    Click(m_hDialog, IDC_MANUAL);
    EXPECT_FALSE(Browse(WorksheetFixture("phones.csv")));
    EXPECT_TRUE(Rows().empty());
}

namespace {

// The dialog with its import rows in view.
class ImportRowsProbe : public CDravoltDlg
{
public:
    using CDravoltDlg::m_lstImportRows;
};

} // namespace

TEST(LoadWorksheetRows, TheImportRowsHoldWhatTheListBoxShows)
{
    // The probe's using-declaration makes m_lstImportRows public, so the test can compare the
    // dialog's own rows with what the list box shows. LoadWorksheet is called directly, with no
    // Browse or typing.
    ImportRowsProbe dialog;
    const HWND hDialog = Open(dialog);
    ASSERT_NE(nullptr, hDialog);
    Choose(hDialog, IDC_MODE, 4);
    Click(hDialog, IDC_FILE_IMPORT);
    dialog.LoadWorksheet(WorksheetFixture("phones.xls"));
    EXPECT_EQ(kPhoneRows, std::vector<std::string>(dialog.m_lstImportRows.begin(), dialog.m_lstImportRows.end()));
    dialog.LoadWorksheet(WorksheetFixture("missing.xls"));
    EXPECT_TRUE(dialog.m_lstImportRows.empty());
    // No fixture owns this dialog, so the test destroys its window itself.
    dialog.DestroyWindow();
}
