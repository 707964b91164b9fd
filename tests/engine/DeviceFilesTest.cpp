// Per-device files made by the engine with the real dialog instance: its prompts and message
// boxes are answered through their buttons from inside their own loops.
#include "AutoP.h"
#include "DravoltDlg.h"
#include "Files.h"
#include "ModalAnswer.h"
#include "TempDir.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

const char kTemplate[] =
    "#!version:1.0.0.1\n"
    "## This configuration file header can not be edited or deleted\n"
    "\n"
    "#Line keys\n"
    "account.1.line1.label = one\n"
    "account.2.line1.label = x\n"
    "account.3.line1.label = three\n"
    "  Account.1.User_Name = u  \n"
    "other = keep\n";

const char kTemplateMessage[] = "Please select the right template cfg file";
const char kKey[] = "0123456789abcdef";

// The template's lines with some of them replaced (by index), as a written file holds them.
std::string TemplateWith(const std::map<int, std::string>& replaced)
{
    std::string out;
    int index = 0;
    const std::string text = kTemplate;
    for (size_t start = 0; start < text.size(); ++index) {
        const size_t end = text.find('\n', start);
        auto it = replaced.find(index);
        out += (it != replaced.end() ? it->second : text.substr(start, end - start)) + "\r\n";
        start = end + 1;
    }
    return out;
}

// The texts of a dialog's controls, joined by '|'.
std::string ControlTexts(HWND dialog)
{
    std::string texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        texts += WindowText(child) + "|";
    return texts;
}

// Answers the dialogs that a job shows, one after another. Each answer first records the texts
// of the dialog's controls; the next answerer starts while the current dialog is up, so it waits
// for a dialog after this one. After the last answer every further dialog fails the test and is
// destroyed, however many come, so that a job that shows too many never hangs.
class DialogsInTurn
{
public:
    explicit DialogsInTurn(std::vector<std::vector<ModalStep>> answers) : m_answers(std::move(answers))
    {
        StartNext();
    }
    ~DialogsInTurn()
    {
        if (m_guardTimer) KillTimer(nullptr, m_guardTimer);
        Guards().erase(m_guardTimer);
    }
    DialogsInTurn(const DialogsInTurn&) = delete;
    DialogsInTurn& operator=(const DialogsInTurn&) = delete;

    const std::vector<std::string>& Shown() const { return m_shown; }

private:
    static std::map<UINT_PTR, DialogsInTurn*>& Guards()
    {
        static std::map<UINT_PTR, DialogsInTurn*> guards;
        return guards;
    }
    static void CALLBACK OnGuardTimer(HWND, UINT, UINT_PTR id, DWORD)
    {
        auto it = Guards().find(id);
        if (it != Guards().end()) it->second->Guard();
    }

    void StartNext()
    {
        const size_t index = m_answerers.size();
        if (index == m_answers.size()) {
            m_known = ThreadDialogs();
            m_guardTimer = SetTimer(nullptr, 0, 30, &DialogsInTurn::OnGuardTimer);
            Guards()[m_guardTimer] = this;
            return;
        }
        std::vector<ModalStep> steps;
        steps.push_back(Look([this](HWND dialog) {
            m_shown.push_back(ControlTexts(dialog));
            StartNext();
        }));
        steps.insert(steps.end(), m_answers[index].begin(), m_answers[index].end());
        m_answerers.push_back(std::make_unique<ModalAnswerer>(steps));
    }

    void Guard()
    {
        for (HWND dialog : ThreadDialogs()) {
            if (std::find(m_known.begin(), m_known.end(), dialog) != m_known.end()) continue;
            if (!IsWindowVisible(dialog)) continue;
            m_known.push_back(dialog);
            ADD_FAILURE() << "an unexpected dialog: " << ControlTexts(dialog);
            DestroyWindow(dialog);
        }
    }

    std::vector<std::vector<ModalStep>> m_answers;
    std::vector<std::string> m_shown;
    std::vector<std::unique_ptr<ModalAnswerer>> m_answerers;
    std::vector<HWND> m_known;
    UINT_PTR m_guardTimer = 0;
};

// The overwrite prompt's buttons.
ModalStep Yes() { return ClickButton(IDC_ANSWER_YES); }
ModalStep No() { return ClickButton(IDC_ANSWER_NO); }
ModalStep YesToAll() { return ClickButton(IDC_ANSWER_YES_TO_ALL); }
ModalStep NoToAll() { return ClickButton(IDC_ANSWER_NO_TO_ALL); }

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The plain text of a file encrypted under kKey, padding blanks removed.
std::string Decrypted(const std::string& path, const std::string& scratch)
{
    if (!DecryptFile(path, scratch, kKey)) return "(not decrypted)";
    std::string plain = ReadBytes(scratch);
    DeleteFileA(scratch.c_str());
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

class DeviceFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dlg = CDravoltDlg::GetInstance();
        ASSERT_NE(nullptr, dlg);
        ASSERT_TRUE(dlg->Create(IDD_DRAVOLT_DIALOG));
        dlg->ShowWindow(SW_SHOW);
        dlg->SetStatus("");
        ASSERT_TRUE(CreateDirectoryA(Dest().c_str(), nullptr));
        engine.strTemplatePath = dir.file("template.cfg");
        engine.strDestPath = Dest() + "\\";
        ASSERT_TRUE(WriteBytes(engine.strTemplatePath, kTemplate));
        engine.GetTempDir();
    }

    void TearDown() override
    {
        if (DirExists(Dest())) {
            EXPECT_EQ(std::string::npos, ListDir(Dest()).find("_bak")) << "a work file was left behind";
        }
        CDravoltDlg::ReleaseInstance();
    }

    std::string Dest() const { return dir.file("Deploy_Generation"); }
    std::string Out(const std::string& name) const { return Dest() + "\\" + name + ".cfg"; }
    int ProgressPos() const
    {
        return static_cast<int>(SendDlgItemMessageA(dlg->m_hWnd, IDC_PROGRESS, PBM_GETPOS, 0, 0));
    }
    bool TemplateEditHasFocus() const { return GetFocus() == GetDlgItem(dlg->m_hWnd, IDC_TEMPLATE_PATH); }
    // Puts the focus on a second control of the dialog, which the dialog gives it back after a
    // message box: only the engine can move it to the template edit.
    void FocusAnotherControl()
    {
        HWND other = CreateWindowExA(0, "BUTTON", "other", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 60, 20,
                                     dlg->m_hWnd, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, other);
        SetFocus(other);
        ASSERT_EQ(other, GetFocus());
    }

    TempDir dir;
    AutoP engine;
    CDravoltDlg* dlg = nullptr;
};

// ---- One file per MAC address ----

TEST_F(DeviceFiles, MacFileIsTheTemplateWrittenInTextMode)
{
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, "\xEF\xBB\xBF#!version:1.0.0.1\r\n"
                                                   "## header\n"
                                                   "\n"
                                                   "\xEF\xBB\xBF" "a.b = 1\r\n"
                                                   "last = no newline"));
    DialogsInTurn none({});
    EXPECT_TRUE(engine.GenerateMacCfg("001122aabbcc"));
    EXPECT_EQ("#!version:1.0.0.1\r\n## header\r\n\r\na.b = 1\r\nlast = no newline\r\n",
              ReadBytes(Out("001122aabbcc")));
    EXPECT_EQ("001122aabbcc.cfg", ListDir(Dest()));
    EXPECT_EQ("", dlg->GetStatus());
}

TEST_F(DeviceFiles, EmptyLinesBeforeTheHeaderAreDroppedFromMacFiles)
{
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, "\n\n#!version:1.0.0.1\nk = v\n"));
    DialogsInTurn none({});
    EXPECT_TRUE(engine.GenerateMacCfg("001122aabbcc"));
    EXPECT_EQ("#!version:1.0.0.1\r\nk = v\r\n", ReadBytes(Out("001122aabbcc")));
}

// The template is read once for many files, but a change to it between two files is seen, also
// one that keeps its size.
TEST_F(DeviceFiles, ChangedTemplateIsReadAgain)
{
    DialogsInTurn none({});
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, "#!version:1.0.0.1\nk = 1\n"));
    EXPECT_TRUE(engine.GenerateMacCfg("A"));
    EXPECT_TRUE(engine.GenerateMacCfg("B"));
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, "#!version:1.0.0.1\nk = 2\n"));
    EXPECT_TRUE(engine.GenerateMacCfg("C"));
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, "#!version:1.0.0.1\nk = 33\n"));
    EXPECT_TRUE(engine.GenerateMacCfg("D"));
    EXPECT_EQ("#!version:1.0.0.1\r\nk = 1\r\n", ReadBytes(Out("B")));
    EXPECT_EQ("#!version:1.0.0.1\r\nk = 2\r\n", ReadBytes(Out("C")));
    EXPECT_EQ("#!version:1.0.0.1\r\nk = 33\r\n", ReadBytes(Out("D")));
}

// The template's text is kept for one job only: another template of the same size copied over it
// within the same time stamp is read by the next job.
TEST_F(DeviceFiles, TemplateTextIsNotKeptBetweenJobs)
{
    const std::string first = "#!version:1.0.0.1\nk = 1\n", second = "#!version:1.0.0.1\nk = 2\n";
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, first));
    HANDLE file = CreateFileA(engine.strTemplatePath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    FILETIME written;
    ASSERT_TRUE(GetFileTime(file, nullptr, nullptr, &written));
    CloseHandle(file);

    engine.strMacStart = "001122000001";
    engine.nRangeStart = engine.nRangeEnd = 1;
    engine.nRangeCount = engine.nFileCount = 1;
    DialogsInTurn none({});
    engine.strDestPath = dir.path();
    EXPECT_TRUE(engine.Convert(4, std::string(), false));
    EXPECT_EQ(WithCrLf(first), ReadBytes(Out("001122000001")));
    ASSERT_TRUE(DeleteFileA(Out("001122000001").c_str()));

    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, second));
    file = CreateFileA(engine.strTemplatePath.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &written));
    CloseHandle(file);
    engine.strDestPath = dir.path();
    EXPECT_TRUE(engine.Convert(4, std::string(), false));
    EXPECT_EQ(WithCrLf(second), ReadBytes(Out("001122000001")));
}

// The text-mode rules (CR LF as one line end, a Ctrl-Z ends the text) are applied by the engine
// itself: a runtime's text mode gave two stray bytes from behind a Ctrl-Z after the first 16 KB.
TEST_F(DeviceFiles, TemplateTextEndsAtACtrlZWhereverItLies)
{
    // Under Wine's runtime the stray bytes came with a Ctrl-Z at 20477 to 20479 bytes.
    for (size_t end : {200u, 16384u, 20476u, 20477u, 20478u, 20479u, 20480u, 32768u}) {
        std::string text = "#!version:1.0.0.1\nlone\rcr\n";
        for (size_t i = 0; WithCrLf(text).size() + 24 < end; ++i) text += "key" + std::to_string(i) + " = some value\n";
        std::string bytes = WithCrLf(text);
        bytes += std::string(end - bytes.size() - 2, 'v') + "\r\n";
        ASSERT_TRUE(WriteBytes(engine.strTemplatePath, bytes + "\x1A" "after the end\r\nx = y\r\n"));
        DialogsInTurn none({});
        DeleteFileA(Out("A").c_str());
        EXPECT_TRUE(engine.GenerateMacCfg("A"));
        EXPECT_EQ(bytes, ReadBytes(Out("A"))) << end << " bytes before the Ctrl-Z";
    }
}

TEST_F(DeviceFiles, EmptyMacMakesNothing)
{
    DialogsInTurn none({});
    EXPECT_FALSE(engine.GenerateMacCfg(""));
    EXPECT_EQ("", ListDir(Dest()));
}

// A template that isn't an R7 template, can't be read or holds no header line makes no file:
// the message once for the whole job, the template edit focused, the status "JUMP".
TEST_F(DeviceFiles, RefusedTemplateIsReportedOncePerJob)
{
    const struct {
        const char* what;
        const char* text;  // null: no template file at all
    } cases[] = {
        {"an R1 template", "[autoprovision]\nserver_address = 1.2.3.4\n"},
        {"a header in other letter case", "#!Version:1.0.0.1\nk = v\n"},
        {"a header after a blank", " #!version:1.0.0.1\nk = v\n"},
        {"an empty template", ""},
        {"empty lines only", "\n\n\n"},
        {"a missing template", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileA(engine.strTemplatePath.c_str());
        if (c.text) {
            ASSERT_TRUE(WriteBytes(engine.strTemplatePath, c.text));
        }
        dlg->SetStatus("");
        FocusAnotherControl();
        {
            DialogsInTurn dialogs({{ClickButton(IDOK)}});
            for (const char* mac : {"001122aabbc0", "001122aabbc1", "001122aabbc2"})
                EXPECT_FALSE(engine.GenerateMacCfg(mac));
            ASSERT_EQ(1u, dialogs.Shown().size());
            EXPECT_TRUE(Contains(dialogs.Shown()[0], kTemplateMessage)) << dialogs.Shown()[0];
        }
        EXPECT_EQ("JUMP", dlg->GetStatus());
        EXPECT_TRUE(TemplateEditHasFocus());
        EXPECT_EQ("", ListDir(Dest()));
    }
}

// The message is shown once per job, told by the status "JUMP" exactly: another status, even
// the same word in other letters, doesn't hold it back.
TEST_F(DeviceFiles, OnlyTheExactJumpStatusHoldsTheTemplateMessageBack)
{
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, "no header\n"));
    for (const char* status : {"jump", "Jump", "JUMP ", "Converting"}) {
        SCOPED_TRACE(status);
        dlg->SetStatus(status);
        {
            DialogsInTurn dialogs({{ClickButton(IDOK)}});
            EXPECT_FALSE(engine.GenerateMacCfg("001122aabbc0"));
            EXPECT_FALSE(engine.GenerateMacCfg("001122aabbc1"));
            EXPECT_EQ(1u, dialogs.Shown().size());
        }
        EXPECT_EQ("JUMP", dlg->GetStatus());
    }
}

// Existing outputs A and C, new outputs B and D; the buttons answer A's prompt, then C's when
// it is asked. A "to all" answer stays stored; otherwise the new D is asked about last (0).
TEST_F(DeviceFiles, OverwriteAnswersCarryThroughTheJob)
{
    const std::string fresh = WithCrLf(kTemplate);
    const struct {
        const char* what;
        std::vector<std::vector<ModalStep>> answers;
        bool replaceA, replaceC;
        int stored;
    } cases[] = {
        {"Yes, Yes", {{Yes()}, {Yes()}}, true, true, 0},
        {"No, No", {{No()}, {No()}}, false, false, 0},
        {"Yes, No", {{Yes()}, {No()}}, true, false, 0},
        {"No, Yes to all", {{No()}, {YesToAll()}}, false, true, 2},
        {"Yes to all", {{YesToAll()}}, true, true, 2},
        {"No to all", {{NoToAll()}}, false, false, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"B", "D"}) DeleteFileA(Out(name).c_str());
        ASSERT_TRUE(WriteBytes(Out("A"), "old A"));
        ASSERT_TRUE(WriteBytes(Out("C"), "old C"));
        engine.nOverwriteAnswer = 0;
        {
            DialogsInTurn dialogs(c.answers);
            for (const char* mac : {"A", "B", "C", "D"}) EXPECT_TRUE(engine.GenerateMacCfg(mac)) << mac;
            ASSERT_EQ(c.answers.size(), dialogs.Shown().size());
            EXPECT_TRUE(Contains(dialogs.Shown()[0], "A.cfg has already been created.")) << dialogs.Shown()[0];
        }
        EXPECT_EQ(c.replaceA ? fresh : "old A", ReadBytes(Out("A")));
        EXPECT_EQ(fresh, ReadBytes(Out("B")));
        EXPECT_EQ(c.replaceC ? fresh : "old C", ReadBytes(Out("C")));
        EXPECT_EQ(fresh, ReadBytes(Out("D")));
        EXPECT_EQ(c.stored, engine.nOverwriteAnswer);
        EXPECT_EQ("", dlg->GetStatus());
    }
}

// Closing the prompt keeps that file; the next file of the job stops it without asking.
TEST_F(DeviceFiles, ClosedPromptStopsTheNextFileWithJump)
{
    const struct {
        const char* what;
        ModalStep close;
    } cases[] = {
        {"Escape", PressKey(VK_ESCAPE)},
        {"system menu", CloseBySystemMenu()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileA(Out("B").c_str());
        ASSERT_TRUE(WriteBytes(Out("A"), "old A"));
        engine.nOverwriteAnswer = 0;
        dlg->SetStatus("");
        {
            DialogsInTurn dialogs({{c.close}});
            EXPECT_TRUE(engine.GenerateMacCfg("A"));
            EXPECT_EQ("", dlg->GetStatus());
            EXPECT_FALSE(engine.GenerateMacCfg("B"));
        }
        EXPECT_EQ("JUMP", dlg->GetStatus());
        EXPECT_EQ("old A", ReadBytes(Out("A")));
        EXPECT_FALSE(FileExists(Out("B")));
        EXPECT_EQ(4, engine.nOverwriteAnswer);
    }
}

TEST_F(DeviceFiles, KeyEncryptsWrittenFilesOnly)
{
    engine.strAesKey = kKey;
    ASSERT_TRUE(WriteBytes(Out("A"), "old A"));
    ASSERT_TRUE(WriteBytes(Out("C"), "old C"));
    {
        DialogsInTurn dialogs({{No()}, {Yes()}});
        for (const char* mac : {"A", "B", "C"}) EXPECT_TRUE(engine.GenerateMacCfg(mac)) << mac;
    }
    EXPECT_EQ("old A", ReadBytes(Out("A")));
    const std::string fresh = WithCrLf(kTemplate);
    for (const char* name : {"B", "C"}) {
        const std::string cipher = ReadBytes(Out(name));
        EXPECT_EQ(0u, cipher.size() % 16) << name;
        EXPECT_EQ(std::string::npos, cipher.find("#!version")) << name;
        EXPECT_EQ(fresh, Decrypted(Out(name), dir.file("plain.txt"))) << name;
    }
}

// An existing output is replaced through its work file beside it; when that can't be made, the
// file fails and the output keeps its old bytes.
TEST_F(DeviceFiles, FailedReplacementFailsTheFileAndKeepsTheOldOutput)
{
    engine.strAesKey = kKey;
    ASSERT_TRUE(WriteBytes(Out("A"), "old A"));
    const std::string blocker = Out("A") + "_bak";
    ASSERT_TRUE(CreateDirectoryA(blocker.c_str(), nullptr));
    {
        DialogsInTurn dialogs({{Yes()}});
        EXPECT_FALSE(engine.GenerateMacCfg("A"));
    }
    RemoveDirectoryA(blocker.c_str());
    EXPECT_EQ("old A", ReadBytes(Out("A")));
}

// The work folder lies beside the program; a destination on another volume is reached by copying.
TEST_F(DeviceFiles, DestinationOnAnotherVolume)
{
    const std::string root = SecondVolumeRoot();
    if (root.empty()) GTEST_SKIP() << "no second volume";
    TempDir other(root);
    engine.strDestPath = other.path() + "\\";
    ASSERT_TRUE(WriteBytes(other.file("A.cfg"), "old A"));
    {
        DialogsInTurn dialogs({{Yes()}});
        EXPECT_TRUE(engine.GenerateMacCfg("A"));
        EXPECT_TRUE(engine.GenerateMacCfg("B"));
        engine.lstImportRows = {"MAC,Line1.Label", "C,c"};
        EXPECT_TRUE(engine.GenerateFromImport());
    }
    EXPECT_EQ(WithCrLf(kTemplate), ReadBytes(other.file("A.cfg")));
    EXPECT_EQ(WithCrLf(kTemplate), ReadBytes(other.file("B.cfg")));
    EXPECT_EQ(TemplateWith({{4, "account.1.line1.label=c"}}), ReadBytes(other.file("C.cfg")));
}

TEST_F(DeviceFiles, OutputThatCantBeMadeFailsWithoutMessage)
{
    engine.strDestPath = Dest() + "\\gone\\";
    const std::string headers = "MAC,Line1.Label";
    {
        DialogsInTurn none({});
        EXPECT_FALSE(engine.GenerateMacCfg("001122aabbcc"));
        engine.lstImportRows = {headers, "001122aabbcd,L"};
        EXPECT_FALSE(engine.GenerateFromImport());
    }
    EXPECT_EQ("", ListDir(Dest()));
    EXPECT_EQ("", dlg->GetStatus());
}

// ---- One file per imported row ----

TEST_F(DeviceFiles, ImportedRowsReplaceTheValuesOfTheirAccount)
{
    const struct {
        const char* what;
        const char* header;
        const char* row;
        std::map<int, std::string> lines;
    } cases[] = {
        {"account 2", "MAC,Account,Line1.Label", "001122aabbcc,2,Front", {{5, "account.2.line1.label=Front"}}},
        {"no account value", "MAC,Account,Line1.Label", "001122aabbcc,,Back", {{4, "account.1.line1.label=Back"}}},
        {"account 3.0", "MAC,Account,Line1.Label", "001122aabbcc,3.0,Side", {{6, "account.3.line1.label=Side"}}},
        {"account .5 is not cut", "MAC,Account,Line1.Label", "001122aabbcc,.5,Odd", {}},
        {"no account column", "MAC,User_Name,Line1.Label", "001122aabbcc,Alice,L",
         {{4, "account.1.line1.label=L"}, {7, "account.1.user_name=Alice"}}},
        {"account column spelled loosely", "MAC, ACCOUNT ,line1.label", "001122aabbcc,3,S",
         {{6, "account.3.line1.label=S"}}},
        {"account as the first column", "Account,Line1.Label", "001122aabbcc,L", {{4, "account.1.line1.label=L"}}},
        {"the first match wins", "MAC,Line1.Label,LINE1.LABEL", "001122aabbcc,first,second",
         {{4, "account.1.line1.label=first"}}},
        {"empty value", "MAC,Line1.Label", "001122aabbcc,", {}},
        {"empty cell", "MAC,Line1.Label,other", "001122aabbcc,,v", {{4, "account.1.line1.label="}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteFileA(Out("001122aabbcc").c_str());
        engine.lstImportRows = {c.header, c.row};
        DialogsInTurn none({});
        EXPECT_TRUE(engine.GenerateFromImport());
        EXPECT_EQ(TemplateWith(c.lines), ReadBytes(Out("001122aabbcc")));
        EXPECT_EQ("001122aabbcc.cfg", ListDir(Dest()));
    }
}

// A short row leaves the columns it lacks alone, its account included; a long row takes part
// with its first 50 cells.
TEST_F(DeviceFiles, ShortRowsLeaveMissingColumnsAlone)
{
    engine.lstImportRows = {"MAC,Line1.Label,User_Name,Account", "m1,L1,U1,2", "m2,L2"};
    DialogsInTurn none({});
    EXPECT_TRUE(engine.GenerateFromImport());
    EXPECT_EQ(TemplateWith({{5, "account.2.line1.label=L1"}}), ReadBytes(Out("m1")));
    EXPECT_EQ(TemplateWith({{4, "account.1.line1.label=L2"}}), ReadBytes(Out("m2")));
}

TEST_F(DeviceFiles, LongRowsUseTheirFirstFiftyCells)
{
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath,
                           "#!version:1.0.0.1\naccount.1.c48 = a\naccount.1.c49 = b\naccount.1.c50 = c\n"));
    std::string header = "MAC", row = "m";
    for (int i = 1; i < 60; ++i) {
        header += ",c" + std::to_string(i);
        row += ",v" + std::to_string(i);
    }
    engine.lstImportRows = {header, row};
    DialogsInTurn none({});
    EXPECT_TRUE(engine.GenerateFromImport());
    EXPECT_EQ("#!version:1.0.0.1\r\naccount.1.c48=v48\r\naccount.1.c49=v49\r\naccount.1.c50 = c\r\n",
              ReadBytes(Out("m")));
}

// Rows whose first cell can't be a file name inside the destination are dropped like empty
// rows: nothing is written elsewhere and the progress counts only the rows kept.
TEST_F(DeviceFiles, RowsWithoutAPlainFileNameAreDropped)
{
    const std::string gbk = "\x81\x5c" "gbk";  // a double-byte character with '\' as trail byte
    engine.lstImportRows = {"MAC,Line1.Label", "..\\up,A", "sub/down,A", "C:drive,A", "a*b,A", "ok1,A", "q?x,A",
                            "q\"x,A", "<x,A", ">x,A", "p|x,A", "tab\tx,A", "nul,A", "COM1.x,A", ",empty", "", "ok2,B", gbk + ",C"};
    dlg->ShowProgress(true);
    DialogsInTurn none({});
    EXPECT_TRUE(engine.GenerateFromImport());
    EXPECT_EQ("ok1.cfg ok2.cfg " + gbk + ".cfg", ListDir(Dest()));
    EXPECT_EQ(TemplateWith({{4, "account.1.line1.label=C"}}), ReadBytes(Out(gbk)));
    EXPECT_EQ("Deploy_Generation template.cfg", ListDir(dir.path()));
    EXPECT_EQ(3 * 100 / 4, ProgressPos());
}

// Rows the file system would not take as a file of the destination: a lead byte without its
// trail byte, the console devices, and a name whose full path doesn't fit. The job goes on.
TEST_F(DeviceFiles, RowsThatWouldNotNameAFileInTheDestinationAreDropped)
{
    std::string longName;
    for (int i = 0; i < 32000; ++i) longName += "\xd6\xd0";
    const std::string justFits(MAX_PATH - 1 - (Dest() + "\\.cfg_bak").size(), 'n');
    engine.lstImportRows = {"MAC,Line1.Label", "abc\x81,A", "CONOUT$,A", "conin$.x,A", longName + ",A",
                            justFits + "x,A", justFits + ",B", "ok,C"};
    dlg->ShowProgress(true);
    DialogsInTurn none({});
    EXPECT_TRUE(engine.GenerateFromImport());
    EXPECT_EQ(justFits + ".cfg ok.cfg", ListDir(Dest()));
    EXPECT_EQ("Deploy_Generation template.cfg", ListDir(dir.path()));
}

TEST_F(DeviceFiles, ImportProgressCountsKeptRows)
{
    engine.lstImportRows = {"MAC,Line1.Label", "m1,a", "m2,b"};
    dlg->ShowProgress(true);
    DialogsInTurn none({});
    EXPECT_TRUE(engine.GenerateFromImport());
    EXPECT_EQ(2 * 100 / 3, ProgressPos());
}

// The import asks before building a file; the template must begin with its header at once.
TEST_F(DeviceFiles, ImportRefusesEmptyLinesBeforeTheHeader)
{
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, "\n\n#!version:1.0.0.1\nk = v\n"));
    engine.lstImportRows = {"MAC,K", "m1,a", "m2,b"};
    FocusAnotherControl();
    {
        DialogsInTurn dialogs({{ClickButton(IDOK)}});
        EXPECT_FALSE(engine.GenerateFromImport());
        ASSERT_EQ(1u, dialogs.Shown().size());
        EXPECT_TRUE(Contains(dialogs.Shown()[0], kTemplateMessage));
    }
    EXPECT_EQ("JUMP", dlg->GetStatus());
    EXPECT_TRUE(TemplateEditHasFocus());
    EXPECT_EQ("", ListDir(Dest()));
}

// "No to all" at the first existing file: later existing files stay without a prompt, new ones
// are written; with a key only the written files are encrypted.
TEST_F(DeviceFiles, ImportWithNoToAllAndAKey)
{
    engine.strAesKey = kKey;
    ASSERT_TRUE(WriteBytes(Out("m2"), "old 2"));
    ASSERT_TRUE(WriteBytes(Out("m4"), "old 4"));
    engine.lstImportRows = {"MAC,Account,Line1.Label", "m1,1,a", "m2,1,b", "m3,2,c", "m4,1,d", "m5,3,e"};
    {
        DialogsInTurn dialogs({{NoToAll()}});
        EXPECT_TRUE(engine.GenerateFromImport());
        ASSERT_EQ(1u, dialogs.Shown().size());
        EXPECT_TRUE(Contains(dialogs.Shown()[0], "m2.cfg has already been created.")) << dialogs.Shown()[0];
    }
    EXPECT_EQ("old 2", ReadBytes(Out("m2")));
    EXPECT_EQ("old 4", ReadBytes(Out("m4")));
    const std::string scratch = dir.file("plain.txt");
    EXPECT_EQ(TemplateWith({{4, "account.1.line1.label=a"}}), Decrypted(Out("m1"), scratch));
    EXPECT_EQ(TemplateWith({{5, "account.2.line1.label=c"}}), Decrypted(Out("m3"), scratch));
    EXPECT_EQ(TemplateWith({{6, "account.3.line1.label=e"}}), Decrypted(Out("m5"), scratch));
    EXPECT_EQ(-2, engine.nOverwriteAnswer);
}

TEST_F(DeviceFiles, ImportYesReplacesAndYesToAllCarriesOn)
{
    for (const char* name : {"m1", "m2", "m3"}) ASSERT_TRUE(WriteBytes(Out(name), "old"));
    engine.lstImportRows = {"MAC,Line1.Label", "m1,a", "m2,b", "m3,c"};
    {
        DialogsInTurn dialogs({{Yes()}, {YesToAll()}});
        EXPECT_TRUE(engine.GenerateFromImport());
    }
    EXPECT_EQ(TemplateWith({{4, "account.1.line1.label=a"}}), ReadBytes(Out("m1")));
    EXPECT_EQ(TemplateWith({{4, "account.1.line1.label=b"}}), ReadBytes(Out("m2")));
    EXPECT_EQ(TemplateWith({{4, "account.1.line1.label=c"}}), ReadBytes(Out("m3")));
}

TEST_F(DeviceFiles, ImportStopsAtTheRowAfterAClosedPrompt)
{
    ASSERT_TRUE(WriteBytes(Out("m2"), "old 2"));
    engine.lstImportRows = {"MAC,Line1.Label", "m1,a", "m2,b", "m3,c"};
    {
        DialogsInTurn dialogs({{CloseBySystemMenu()}});
        EXPECT_FALSE(engine.GenerateFromImport());
    }
    EXPECT_EQ("JUMP", dlg->GetStatus());
    EXPECT_EQ(TemplateWith({{4, "account.1.line1.label=a"}}), ReadBytes(Out("m1")));
    EXPECT_EQ("old 2", ReadBytes(Out("m2")));
    EXPECT_FALSE(FileExists(Out("m3")));
}

TEST_F(DeviceFiles, ImportWithoutDataRowsMakesNothing)
{
    DialogsInTurn none({});
    for (const std::list<std::string>& rows :
         {std::list<std::string>{}, std::list<std::string>{"MAC,Line1.Label"}, std::list<std::string>{"", ",x"}}) {
        engine.lstImportRows = rows;
        EXPECT_TRUE(engine.GenerateFromImport());
    }
    EXPECT_EQ("", ListDir(Dest()));
}

} // namespace
