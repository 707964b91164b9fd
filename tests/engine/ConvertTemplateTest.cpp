// Conversion of R1 and R2 templates into R7 files, run with the real dialog instance: its
// progress bar, status text and template edit, the overwrite prompt answered from inside its
// loop, and the engine's message boxes.
#include "AutoP.h"
#include "Files.h"
#include "LiveDialog.h"
#include "MessageBox.h"
#include "ModalAnswer.h"
#include "TempDir.h"
#include "TemplateFixtures.h"
#include "autopTranslator.h"
#include "resource.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// The exact text the engine shows when it refuses a template: sections of the wrong generation, or
// an R7 file given as a template; tests compare m_live.messages against it.
const char kWrongTemplate[] = "Please select the right template as Mode!";
// Shown when a template holds no section at all; the empty and the missing file give this same
// text.
const char kNoSection[] = "File error,cannot be converted!";
// The name handed to ConvertTemplate; the output lands in the destination folder under it, which
// is m_strOutput.
const char kOutputName[] = "v000000000000.cfg";
// Title of the overwrite prompt, handed to each ModalAnswerer that answers that prompt.
const char kPromptTitle[] = "Overwrite existing file";
// Put before a template to check that the mark doesn't change the result: a marked template must
// give the same bytes as the unmarked one.
const char kBom[] = "\xEF\xBB\xBF";

// Each test gets a fresh temp folder, a fresh engine, both translator tables beside the program
// and an open dialog.
class ConvertTemplate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The cases pair the R1 table with generation 0 and the R2 table with generation 1;
        // MissingTableFailsWithoutAMessage deletes the R2 one.
        place("autopTranslator-R1.xml", kR1Table);
        place("autopTranslator-R2.xml", kR2Table);
        // The work folder; expectNoWorkFiles and ListDir check that nothing is left there after a
        // job.
        m_strWorkFolder = m_engine.GetTempDir();
        m_strDest = m_dir.path() + "\\Deploy_Generation\\";
        // The folder must exist first; refusal tests then check whether an empty one is removed.
        ASSERT_TRUE(CreateDirectoryA(m_strDest.c_str(), nullptr));
        m_engine.strDestPath = m_strDest;
        m_strOutput = m_strDest + kOutputName;

        // Opened after the paths are set, so every test starts with the dialog up.
        m_live.Open();
        m_pDialog = m_live.dialog;
    }

    void TearDown() override
    {
        // autopTranslator_Release frees a table left loaded, as after
        // ReverseLookupAnswersAtMost127Characters, which loads one without converting.
        m_live.Close();
        for (const std::string& path : m_placed) DeleteFileA(path.c_str());
        autopTranslator_Release();
    }

    // The program folder is shared between tests, so each placed file is recorded and deleted in
    // TearDown.
    void place(const std::string& name, const std::string& bytes)
    {
        const std::string path = ProgramDir() + "\\" + name;
        ASSERT_TRUE(WriteBytes(path, bytes));
        m_placed.push_back(path);
    }

    std::string workFile(const char* name) const { return m_strWorkFolder + "\\" + name; }

    // Writes the template and converts it into the output.
    bool convert(const std::string& templateText, int nGeneration)
    {
        // The template lies in the test's own folder, apart from the work folder, so it can't
        // clash with a work-file name; TemplateUnderAWorkFolderNameIsKept covers that clash.
        m_engine.strTemplatePath = m_dir.file("template.cfg");
        EXPECT_TRUE(WriteBytes(m_engine.strTemplatePath, templateText));
        return m_engine.ConvertTemplate(kOutputName, nGeneration);
    }

    void expectNoWorkFiles()
    {
        // The two work files: the copy without the UTF-8 mark in the work folder, and the _bak
        // beside the output.
        EXPECT_FALSE(FileExists(workFile("xxx_strip_utf8_flag.tmp")));
        EXPECT_FALSE(FileExists(m_strOutput + "_bak"));
    }

    // Refusals move the focus here; tests clear the focus first so the check proves the engine
    // moved it.
    HWND templateEdit() const { return GetDlgItem(m_pDialog->m_hWnd, IDC_TEMPLATE_PATH); }

    // Members are destroyed in reverse order: m_live closes first, and m_dir is removed last,
    // after the engine.
    TempDir m_dir;
    AutoP m_engine;
    std::string m_strWorkFolder;
    std::string m_strDest;
    std::string m_strOutput;
    CDravoltDlg* m_pDialog = nullptr;
    LiveDialog m_live;

private:
    std::vector<std::string> m_placed;
};

} // namespace

// Per case the test checks the bytes of a fresh output, that no prompt or message appeared, an
// empty status, a released table, no work files and an unchanged template.
TEST_F(ConvertTemplate, OldTemplatesBecomeTheExpectedR7Files)
{
    const struct {
        const char* what;
        std::string text;
        int nGeneration;
        std::string expected;
    } cases[] = {
        {"R1", kR1Template, 0, kR1Expected},
        {"R1 with a UTF-8 mark", kBom + std::string(kR1Template), 0, kR1Expected},
        {"R2", kR2Template, 1, kR2Expected},
        {"R2 with a UTF-8 mark", kBom + kR2Template, 1, kR2Expected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With no earlier output there is nothing to overwrite, so nOverwriteAnswer must stay 0.
        DeleteFileA(m_strOutput.c_str());
        EXPECT_TRUE(convert(c.text, c.nGeneration));
        // The expected fixtures use LF; the written output holds CR LF line ends.
        EXPECT_EQ(WithCrLf(c.expected), ReadBytes(m_strOutput));
        EXPECT_EQ(0, m_engine.nOverwriteAnswer) << "no file was there, nothing was asked";
        EXPECT_TRUE(m_live.messages.empty());
        EXPECT_EQ("", m_pDialog->GetStatus());
        EXPECT_FALSE(autopTranslator::HasInstance()) << "the table is released after the conversion";
        expectNoWorkFiles();
        EXPECT_EQ(c.text, ReadBytes(m_engine.strTemplatePath)) << "the template is only read";

        // The bar stays up at its end; the dialog hides it.
        HWND progress = GetDlgItem(m_pDialog->m_hWnd, IDC_PROGRESS);
        ASSERT_NE(nullptr, progress);
        EXPECT_TRUE(IsWindowVisible(progress));
        // After a conversion the bar stands at 100; ShowProgress(false) hides it so the next case
        // starts from a hidden bar.
        EXPECT_EQ(100, SendMessageA(progress, PBM_GETPOS, 0, 0));
        m_pDialog->ShowProgress(false);
    }
}

// The work folder may hold the template under a name the conversion writes there: the copy
// without the UTF-8 mark, or the table decrypted from r1.res. The template is the file the job
// reads: it stays as it was, and the conversion still runs, through other names.
TEST_F(ConvertTemplate, TemplateUnderAWorkFolderNameIsKept)
{
    // A separate engine with its own key encrypts the R1 table, and the resulting bytes become
    // r1.res.
    std::string encryptedTable;  // the R1 table as it ships
    {
        TempDir dir;
        AutoP cipher;
        cipher.strAesKey = "qorvath7391ldmen";
        ASSERT_TRUE(WriteBytes(dir.file("table"), kR1Table));
        ASSERT_TRUE(cipher.EncryptFile(dir.file("table")));
        encryptedTable = ReadBytes(dir.file("table"));
    }
    const std::string text = kBom + std::string(kR1Template);
    const struct {
        const char* name;
        bool encryptedTable;
    } cases[] = {{"xxx_strip_utf8_flag.tmp", false}, {"r1.res.tmp", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Once the XML table is deleted, only r1.res is left to load the R1 table from; place
        // records it for TearDown.
        if (c.encryptedTable) {
            DeleteFileA((ProgramDir() + "\\autopTranslator-R1.xml").c_str());
            place("r1.res", encryptedTable);
        }
        // The template path is the clashing name inside the work folder itself.
        m_engine.strTemplatePath = workFile(c.name);
        ASSERT_TRUE(WriteBytes(m_engine.strTemplatePath, text));
        DeleteFileA(m_strOutput.c_str());
        EXPECT_TRUE(m_engine.ConvertTemplate(kOutputName, 0));
        EXPECT_EQ(text, ReadBytes(m_engine.strTemplatePath)) << "the template was changed or removed";
        EXPECT_EQ(WithCrLf(kR1Expected), ReadBytes(m_strOutput));
        // The template is the only entry left in the work folder.
        EXPECT_EQ(c.name, ListDir(m_strWorkFolder)) << "no other work file may stay";
        // Deleted so the next case starts with an empty work folder.
        DeleteFileA(m_engine.strTemplatePath.c_str());
    }
}

// Generation 0 refuses a tagged section and generation 1 an untagged one, whether it is the first
// section or a later one.
TEST_F(ConvertTemplate, SectionOfTheWrongGenerationIsRefusedAndTheUserSentBackToTheTemplate)
{
    const struct {
        const char* what;
        const char* text;
        int nGeneration;
    } cases[] = {
        {"R1, tagged first section", "[ cfg:/config/system.ini ]\nWAN.DHCP = 1\n", 0},
        {"R1, tagged later section", "[ WAN ]\npath = /config/system.ini\nDHCP = 1\n[ rom:/firmware ]\nx = 1\n", 0},
        {"R2, untagged first section", "[ WAN ]\nDHCP = 1\n", 1},
        {"R2, untagged later section", "[ cfg:/config/system.ini ]\nWAN.DHCP = 1\n[ account ]\nLabel = x\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_live.messages.clear();
        // The previous case's refusal removed the empty folder, so it is made again.
        ASSERT_TRUE(CreateDirectoryA(m_strDest.c_str(), nullptr) || DirExists(m_strDest));
        SetFocus(nullptr);
        EXPECT_FALSE(convert(c.text, c.nGeneration));
        EXPECT_EQ(std::vector<std::string>{kWrongTemplate}, m_live.messages);
        EXPECT_FALSE(DirExists(m_strDest)) << "the empty destination folder goes again";
        EXPECT_EQ(templateEdit(), GetFocus());
        // A refusal doesn't set "JUMP"; in ExistingOutputIsReplacedOnlyWhenTheUserAgrees only a
        // closed prompt sets it.
        EXPECT_NE("JUMP", m_pDialog->GetStatus());
        expectNoWorkFiles();
    }
}

// The prompt is answered Yes before the tagged second section is refused, so the existing output
// and its folder must both survive.
TEST_F(ConvertTemplate, RefusalLeavesAnExistingOutputAndAFolderThatIsNotEmpty)
{
    ASSERT_TRUE(WriteBytes(m_strOutput, "old"));
    ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
    EXPECT_FALSE(convert("[ WAN ]\npath = /config/system.ini\nDHCP = 1\n[ psw:/phone/config/.htpasswd ]\na = b\n", 0));
    EXPECT_TRUE(answer.AllStepsTaken());
    EXPECT_EQ(std::vector<std::string>{kWrongTemplate}, m_live.messages);
    EXPECT_EQ("old", ReadBytes(m_strOutput)) << "the earlier lines went only to the work file";
    EXPECT_TRUE(DirExists(m_strDest));
    expectNoWorkFiles();
}

// An R7 file is refused even for generation 1, with or without the mark and CR LF.
TEST_F(ConvertTemplate, R7FileGivenAsTemplateIsRefused)
{
    const std::string texts[] = {
        "#!version:1.0.0.1\naccount.1.label = x\n",
        kBom + std::string("#!version:1.0.0.1\r\naccount.1.label = x\r\n"),
    };
    for (const std::string& text : texts) {
        // The first four bytes are traced as hex because the mark isn't printable.
        SCOPED_TRACE(ToHex(text.substr(0, 4)));
        m_live.messages.clear();
        ASSERT_TRUE(CreateDirectoryA(m_strDest.c_str(), nullptr) || DirExists(m_strDest));
        SetFocus(nullptr);
        EXPECT_FALSE(convert(text, 1));
        EXPECT_EQ(std::vector<std::string>{kWrongTemplate}, m_live.messages);
        EXPECT_FALSE(DirExists(m_strDest));
        EXPECT_EQ(templateEdit(), GetFocus());
        EXPECT_EQ(text, ReadBytes(m_engine.strTemplatePath));
        expectNoWorkFiles();
    }
}

TEST_F(ConvertTemplate, RefusalShowsTheRealMessageBox)
{
    AfxSetMessageBoxShow(AfxMessageBoxShow());
    std::string shown;
    ModalAnswerer answer({Look([&shown](HWND box) {
                              char text[256] = {0};
                              // In a standard message box the static control holding the text has
                              // the ID 0xFFFF.
                              GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
                              shown = text;
                          }),
                          PressKey(VK_RETURN)});
    EXPECT_FALSE(convert("#!version:1.0.0.1\n", 0));
    EXPECT_TRUE(answer.AllStepsTaken());
    EXPECT_EQ(kWrongTemplate, shown);
}

// Every case gives kNoSection and no output; the destination folder stays and the table is
// released.
TEST_F(ConvertTemplate, TemplateWithoutSectionsCannotBeConverted)
{
    const struct {
        const char* what;
        const char* text;  // null: no such file
    } cases[] = {
        {"a comment only", "; nothing but a comment\n"},
        {"keys without a section", "Orphan = 1\n#key = 2\n"},
        {"an empty file", ""},
        {"a missing file", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_live.messages.clear();
        m_engine.strTemplatePath = m_dir.file("template.cfg");
        // Deleted first so that the missing-file case doesn't find the previous case's template.
        DeleteFileA(m_engine.strTemplatePath.c_str());
        if (c.text) {
            ASSERT_TRUE(WriteBytes(m_engine.strTemplatePath, c.text));
        }
        EXPECT_FALSE(m_engine.ConvertTemplate(kOutputName, 0));
        EXPECT_EQ(std::vector<std::string>{kNoSection}, m_live.messages);
        EXPECT_FALSE(FileExists(m_strOutput));
        EXPECT_TRUE(DirExists(m_strDest)) << "only a refused template removes the folder";
        EXPECT_FALSE(autopTranslator::HasInstance());
    }
}

// Stored codes: Yes 1, Yes to all 2, No -1, No to all -2, closed 4; only the two Yes answers
// replace the old bytes, and only closing sets "JUMP".
TEST_F(ConvertTemplate, ExistingOutputIsReplacedOnlyWhenTheUserAgrees)
{
    const struct {
        const char* what;
        ModalStep step;
        int nAnswer;
        bool bResult;
        bool bReplaced;
    } cases[] = {
        {"Yes", ClickButton(IDC_ANSWER_YES), 1, true, true},
        {"Yes to all", ClickButton(IDC_ANSWER_YES_TO_ALL), 2, true, true},
        {"No", ClickButton(IDC_ANSWER_NO), -1, false, false},
        {"No to all", ClickButton(IDC_ANSWER_NO_TO_ALL), -2, false, false},
        {"closed", CloseBySystemMenu(), 4, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset, since the closed case leaves "JUMP" behind.
        m_pDialog->SetStatus("");
        ASSERT_TRUE(WriteBytes(m_strOutput, "old"));
        {
            // Scoped so the answerer is gone before the results are checked.
            ModalAnswerer answer({c.step}, kPromptTitle);
            EXPECT_EQ(c.bResult, convert(kSmallR1Template, 0));
        }
        EXPECT_EQ(c.nAnswer, m_engine.nOverwriteAnswer);
        EXPECT_EQ(c.bReplaced ? WithCrLf(kSmallR1Expected) : std::string("old"), ReadBytes(m_strOutput));
        EXPECT_EQ(c.nAnswer == 4 ? "JUMP" : "", m_pDialog->GetStatus());
        EXPECT_TRUE(m_live.messages.empty());
        expectNoWorkFiles();
    }
}

TEST_F(ConvertTemplate, WithAKeyOnlyTheEncryptedOutputRemains)
{
    m_engine.strAesKey = "k40-0123456789ab";
    EXPECT_TRUE(convert(kSmallR1Template, 0));
    const std::string plain = m_dir.file("plain.cfg");
    ASSERT_TRUE(DecryptFile(m_strOutput, plain, m_engine.strAesKey.c_str()));
    std::string expected = WithCrLf(kSmallR1Expected);
    // Pads with blanks to a multiple of 16 bytes, e.g. 37 bytes gain (16 - 5) % 16 = 11 blanks,
    // making 48; 32 bytes gain none.
    expected.append((16 - expected.size() % 16) % 16, ' ');
    EXPECT_EQ(expected, ReadBytes(plain));
    // Shows the file on disk is not the plain text.
    EXPECT_NE(ReadBytes(m_strOutput), expected);
    expectNoWorkFiles();
}

// The job must not report success while its output is gone.
TEST_F(ConvertTemplate, OutputThatCannotBeWrittenFailsTheJob)
{
    // An existing output is replaced through its work file beside it; when that can't be made,
    // the job fails and the output keeps its old bytes.
    ASSERT_TRUE(WriteBytes(m_strOutput, "old"));
    const std::string blocker = m_strOutput + "_bak";
    // A directory under the _bak name keeps the work file from being made.
    ASSERT_TRUE(CreateDirectoryA(blocker.c_str(), nullptr));
    m_engine.strAesKey = "k40-0123456789ab";
    {
        ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
        EXPECT_FALSE(convert(kSmallR1Template, 0));
    }
    // Removed before the checks so the old output can be read and the folder cleaned up.
    RemoveDirectoryA(blocker.c_str());
    EXPECT_EQ("old", ReadBytes(m_strOutput));
    DeleteFileA(m_strOutput.c_str());

    // A destination folder that is gone: the converted file can't be written there.
    m_engine.strAesKey.clear();
    // Its parent folder doesn't exist; the job fails without any message box.
    m_engine.strDestPath = m_dir.path() + "\\gone\\Deploy_Generation\\";
    EXPECT_FALSE(convert(kSmallR1Template, 0));
    EXPECT_TRUE(m_live.messages.empty());
    expectNoWorkFiles();
}

TEST_F(ConvertTemplate, MissingTableFailsWithoutAMessage)
{
    // No table for the generation.
    DeleteFileA((ProgramDir() + "\\autopTranslator-R2.xml").c_str());
    // A missing table gives false with no message and no output; the destination stays.
    EXPECT_FALSE(convert(kR2Template, 1));

    EXPECT_TRUE(m_live.messages.empty());
    EXPECT_FALSE(FileExists(m_strOutput));
    EXPECT_TRUE(DirExists(m_strDest));
    expectNoWorkFiles();
}

// A tag counts only as lowercase cfg, bin, rom, ini or psw followed by a colon at the very start:
// "CFG:", " cfg:" and "cfg/x" don't.
TEST(IsTaggedSection, KnowsTheFiveTagsAtTheStartOnly)
{
    const struct {
        const char* name;
        bool tagged;
    } cases[] = {
        {"cfg:/config/system.ini", true}, {"bin:/a.bin", true}, {"rom:", true},
        {"ini:x", true},                  {"psw:\t/phone/config/.htpasswd", true},
        {"CFG:/config/system.ini", false}, {" cfg:/x", false}, {"cfg/x", false},
        {"cfg", false},                   {"", false},         {"account", false},
        {"x cfg:", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.tagged, IsTaggedSection(c.name)) << c.name;
}

TEST_F(ConvertTemplate, ReverseLookupAnswersAtMost127Characters)
{
    // Loads the R1 table directly, without a conversion; TearDown releases it.
    ASSERT_TRUE(m_engine.LoadTranslator(0));
    EXPECT_EQ("account.3.label", m_engine.ReverseLookup("/config/voip/sipAccount2.cfg", "account", "Label"));
    EXPECT_EQ("", m_engine.ReverseLookup("/config/voip/sipAccount2.cfg", "account", "Unknown"));
    // A reverse lookup whose name runs longer is cut to its first 127 characters; an unknown key
    // gives an empty string.
    EXPECT_EQ(("long." + kLongItemName).substr(0, 127), m_engine.ReverseLookup("/long.cfg", "s", "k"));
}
