// The dialog's own writes into its edits run the edits' change handlers, as typing does. Writing
// the text an edit already holds changes nothing and runs none, so every chain of handlers ends
// after one repeat and leaves the inputs in the state the handlers compute.
#include "BoxRecorder.h"
#include "MainDialog.h"
#include "Worksheets.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace maindialog;
using testsupport::WorksheetFixture;

namespace {

// The main dialog with a log of the change handlers it runs, each named after its edit.
class LoggedDialog : public CDravoltDlg
{
public:
    std::vector<std::string> runs;

    // The inputs and what the handlers computed from them, in one line.
    std::string State() const
    {
        std::ostringstream out;
        out << "key=" << Text(m_hWnd, IDC_AES_KEY) << " start=" << Text(m_hWnd, IDC_MAC_START)
            << " end=" << Text(m_hWnd, IDC_MAC_END) << " path=" << Text(m_hWnd, IDC_WORKSHEET_PATH)
            << " range=" << m_nRangeCount << " listed=" << m_lstListing.size() << "/" << m_nListCount
            << " rows=" << m_lstImportRows.size() << "/"
            << SendDlgItemMessageA(m_hWnd, IDC_IMPORT_ROWS, LB_GETCOUNT, 0, 0) << " files=" << m_nFileCount
            << " label=" << Text(m_hWnd, IDC_FILE_COUNT).substr(0, Text(m_hWnd, IDC_FILE_COUNT).find(' '));
        return out.str();
    }

protected:
    void OnKey() { Log("key", &LoggedDialog::OnEnChangeAesKey); }
    void OnStart() { Log("start", &LoggedDialog::OnEnChangeMacStart); }
    void OnEnd() { Log("end", &LoggedDialog::OnEnChangeMacEnd); }
    void OnListing() { Log("listing", &LoggedDialog::OnEnChangeListing); }
    void OnWorksheet() { Log("worksheet", &LoggedDialog::OnEnChangeFileName); }

    DECLARE_MESSAGE_MAP()

private:
    void Log(const char* pszEdit, void (CDravoltDlg::*handler)())
    {
        runs.push_back(pszEdit);
        (this->*handler)();
    }
};

BEGIN_MESSAGE_MAP(LoggedDialog, CDravoltDlg)
    ON_EN_CHANGE(IDC_AES_KEY, &LoggedDialog::OnKey)
    ON_EN_CHANGE(IDC_MAC_START, &LoggedDialog::OnStart)
    ON_EN_CHANGE(IDC_MAC_END, &LoggedDialog::OnEnd)
    ON_EN_CHANGE(IDC_MAC_LISTING, &LoggedDialog::OnListing)
    ON_EN_CHANGE(IDC_WORKSHEET_PATH, &LoggedDialog::OnWorksheet)
END_MESSAGE_MAP()

using Runs = std::vector<std::string>;

class OwnWrites : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_NE(nullptr, m_hDialog = Open(m_dialog));
        Choose(m_hDialog, IDC_MODE, 4);
    }
    void TearDown() override { AfxSetFileDialogShow(nullptr); }

    // The worksheet's Browse, the file dialog answered with the path.
    void BrowseWorksheet(const std::string& path)
    {
        AfxSetFileDialogShow([path](OPENFILENAMEA& ofn, BOOL) {
            lstrcpynA(ofn.lpstrFile, path.c_str(), ofn.nMaxFile);
            return TRUE;
        });
        Command(m_hDialog, IDC_BROWSE_WORKSHEET);
    }

    void TypeRangeAndListing()
    {
        Type(m_hDialog, IDC_MAC_START, "001122000001");
        Type(m_hDialog, IDC_MAC_END, "001122000010");
        Type(m_hDialog, IDC_MAC_LISTING, "001122000020\r\n001122000005\r\n001122000021");
    }

    LoggedDialog m_dialog;
    HWND m_hDialog = nullptr;
};

} // namespace

// Each chain from its first handler (typed, or the dialog's own change) to its end: the handlers
// in the order they ran, the state they left and the messages shown.
TEST_F(OwnWrites, EveryChainEndsAfterOneRepeatInTheStateItComputes)
{
    const std::string kFresh = " path= range=0 listed=0/0 rows=0/0 files=0 label=0";
    const struct {
        const char* what;
        std::function<void(OwnWrites&)> setUp;
        std::function<void(OwnWrites&)> action;
        Runs runs;
        std::string state;
        size_t boxes;
    } chains[] = {
        {"a key with a blank: the filtered key is written back once",
         nullptr, [](OwnWrites& t) { Type(t.m_hDialog, IDC_AES_KEY, "ab c"); },
         {"key", "key"}, "key=abc start= end=" + kFresh, 1},
        {"a clean key is not written back",
         nullptr, [](OwnWrites& t) { Type(t.m_hDialog, IDC_AES_KEY, "abc"); },
         {"key"}, "key=abc start= end=" + kFresh, 0},
        {"a range start with a non-hexadecimal character",
         nullptr, [](OwnWrites& t) { Type(t.m_hDialog, IDC_MAC_START, "0011g22"); },
         {"start", "start"}, "key= start=001122 end=" + kFresh, 1},
        {"a range end with a non-hexadecimal character",
         nullptr, [](OwnWrites& t) { Type(t.m_hDialog, IDC_MAC_END, "0011x22"); },
         {"end", "end"}, "key= start= end=001122" + kFresh, 1},
        {"a range completed by its end, with the listing counted",
         [](OwnWrites& t) {
             Type(t.m_hDialog, IDC_MAC_LISTING, "001122000020\r\n001122000005");
             Type(t.m_hDialog, IDC_MAC_START, "001122000001");
         },
         [](OwnWrites& t) { Type(t.m_hDialog, IDC_MAC_END, "001122000010"); },
         {"end"},
         "key= start=001122000001 end=001122000010 path= range=16 listed=2/1 rows=0/0 files=17 label=17", 0},
        {"a mode change empties the listing, then writes the emptied range",
         [](OwnWrites& t) { t.TypeRangeAndListing(); },
         [](OwnWrites& t) { Choose(t.m_hDialog, IDC_MODE, 4); },
         {"listing", "start", "end"}, "key= start= end=" + kFresh, 0},
        {"File Import empties the listing and the range the same way",
         [](OwnWrites& t) { t.TypeRangeAndListing(); },
         [](OwnWrites& t) { Click(t.m_hDialog, IDC_FILE_IMPORT); },
         {"listing", "start", "end"}, "key= start= end=" + kFresh, 0},
        {"Reset writes the emptied key and range",
         [](OwnWrites& t) {
             t.TypeRangeAndListing();
             Type(t.m_hDialog, IDC_AES_KEY, "0123456789abcdef");
         },
         [](OwnWrites& t) { Command(t.m_hDialog, IDC_CLEAR); },
         {"listing", "key", "start", "end"}, "key= start= end=" + kFresh, 0},
        {"a new worksheet chosen by Browse is loaded once, by its edit's handler",
         [](OwnWrites& t) { Click(t.m_hDialog, IDC_FILE_IMPORT); },
         [](OwnWrites& t) { t.BrowseWorksheet(WorksheetFixture("wrong-header.csv")); },
         {"worksheet"},
         "key= start= end= path=" + WorksheetFixture("wrong-header.csv") +
             " range=0 listed=0/0 rows=0/0 files=0 label=0", 1},
        {"the same worksheet chosen again changes no text: Browse loads it, once",
         [](OwnWrites& t) {
             Click(t.m_hDialog, IDC_FILE_IMPORT);
             t.BrowseWorksheet(WorksheetFixture("wrong-header.csv"));
         },
         [](OwnWrites& t) { t.BrowseWorksheet(WorksheetFixture("wrong-header.csv")); },
         {}, "key= start= end= path=" + WorksheetFixture("wrong-header.csv") +
                 " range=0 listed=0/0 rows=0/0 files=0 label=0", 1},
    };
    for (const auto& chain : chains) {
        SCOPED_TRACE(chain.what);
        BoxRecorder boxes;
        Command(m_hDialog, IDC_CLEAR);
        Choose(m_hDialog, IDC_MODE, 4);
        if (chain.setUp)
            chain.setUp(*this);
        boxes.boxes.clear();
        m_dialog.runs.clear();
        chain.action(*this);
        EXPECT_EQ(chain.runs, m_dialog.runs);
        EXPECT_EQ(chain.state, m_dialog.State());
        EXPECT_EQ(chain.boxes, boxes.boxes.size());
    }
}

// The worksheet's rows leave with its path: Manual writes the empty path into the edit, and the
// edit's handler empties the rows, the hidden list box and the count.
TEST_F(OwnWrites, ManualAfterFileImportWithAWorksheetEmptiesTheRows)
{
    Click(m_hDialog, IDC_FILE_IMPORT);
    BrowseWorksheet(WorksheetFixture("phones.csv"));
    ASSERT_EQ("key= start= end= path=" + WorksheetFixture("phones.csv") +
                  " range=0 listed=0/0 rows=5/5 files=4 label=4",
              m_dialog.State());
    m_dialog.runs.clear();

    Click(m_hDialog, IDC_MANUAL);

    EXPECT_EQ(Runs{"worksheet"}, m_dialog.runs);
    EXPECT_EQ(0, SendDlgItemMessageA(m_hDialog, IDC_IMPORT_ROWS, LB_GETCOUNT, 0, 0));
    EXPECT_EQ("key= start= end= path= range=0 listed=0/0 rows=0/0 files=0 label=0", m_dialog.State());
    EXPECT_EQ("0", Text(m_hDialog, IDC_FILE_COUNT_VALUE));
}
