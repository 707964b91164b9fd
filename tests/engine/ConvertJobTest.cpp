// One job of the engine through its entry: destination folders, unknown modes, the MAC loops
// of mode 4 with their progress, the hybrid templates of modes 2 and 3 and the encrypted copy of
// mode 5, with the real dialog, its progress bar and the real prompt.
#include "AutoP.h"
#include "LiveDialog.h"
#include "autopTranslator.h"
#include "resource.h"

#include "Files.h"
#include "ModalAnswer.h"
#include "ProgressRecorder.h"
#include "TempDir.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

using namespace testsupport;

namespace {

const char kPromptTitle[] = "Overwrite existing file";
const char kKey[] = "0123456789abcdef";
const char kR7Template[] = "#!version:1.0.0.1\nkey = value\n";

std::string decrypt(const std::string& path)
{
    TempDir dir;
    EXPECT_TRUE(DecryptFile(path, dir.file("plain"), kKey));
    return ReadBytes(dir.file("plain"));
}

std::string padded(const std::string& text)
{
    return text + std::string((16 - text.size() % 16) % 16, ' ');
}

// The engine with the main dialog on screen and a destination folder whose Deploy_Generation
// folder exists.
class Job : public ::testing::Test
{
protected:
    void SetUp() override
    {
        deploy = dest.path() + "\\Deploy_Generation";
        ASSERT_TRUE(CreateDirectoryA(deploy.c_str(), nullptr));
        engine.strDestPath = dest.path();
        live.Open();
        dialog = live.dialog;
    }
    void TearDown() override
    {
        EXPECT_EQ(0, engine.nOverwriteAnswer) << "the answer lives for one job";
        live.Close();
    }
    std::string deployFile(const std::string& name) const { return deploy + "\\" + name; }
    HWND progressBar() const { return GetDlgItem(dialog->m_hWnd, IDC_PROGRESS); }

    TempDir dest, elsewhere;
    std::string deploy;
    AutoP engine;
    LiveDialog live;
    CDravoltDlg* dialog = nullptr;
};

// Mode 4 over a range and a listing of MACs.
class MacJob : public Job
{
protected:
    void SetUp() override
    {
        Job::SetUp();
        engine.strTemplatePath = elsewhere.file("r7.cfg");
        ASSERT_TRUE(WriteBytes(engine.strTemplatePath, kR7Template));
    }
    void range(const char* first, const char* last)
    {
        engine.strMacStart = first;
        engine.strMacEnd = last;
        const int a = static_cast<int>(std::stoul(std::string(first).substr(6), nullptr, 16));
        const int b = static_cast<int>(std::stoul(std::string(last).substr(6), nullptr, 16));
        engine.nRangeStart = a < b ? a : b;
        engine.nRangeEnd = a < b ? b : a;
        engine.nRangeCount = engine.nRangeEnd - engine.nRangeStart + 1;
        engine.nFileCount = engine.nRangeCount + engine.nListCount;
    }
    void listing(std::list<std::string> macs)
    {
        engine.lstMac = macs;
        engine.nListCount = static_cast<int>(macs.size());
        engine.nFileCount = engine.nRangeCount + engine.nListCount;
    }
};

// Modes 0 to 3 with a small R1 table beside the program.
class HybridJob : public Job
{
protected:
    void SetUp() override
    {
        Job::SetUp();
        m_table = ProgramDir() + "\\autopTranslator-R1.xml";
        ASSERT_TRUE(WriteBytes(m_table, "<?xml version=\"1.0\"?>\n<autopTranslator><network>"
                                        "<object name=\"network\" path=\"/cfg/a.cfg\" section=\"S\" note=\"Net\">"
                                        "<item name=\"x\" key=\"K\"/></object></network></autopTranslator>\n"));
        m_tableR2 = ProgramDir() + "\\autopTranslator-R2.xml";
        ASSERT_TRUE(WriteBytes(m_tableR2, "<?xml version=\"1.0\"?>\n<autopTranslator><network>"
                                          "<object name=\"network\" path=\"/cfg/b.cfg\" section=\"S\" note=\"Net\">"
                                          "<item name=\"y\" key=\"K\"/></object></network></autopTranslator>\n"));
        engine.strTemplatePath = elsewhere.file("r1.cfg");
        ASSERT_TRUE(WriteBytes(engine.strTemplatePath, kR1));
    }
    void TearDown() override
    {
        DeleteFileA(m_table.c_str());
        DeleteFileA(m_tableR2.c_str());
        autopTranslator_Release();
        Job::TearDown();
    }
    static constexpr const char* kR1 = "[S]\r\npath=/cfg/a.cfg\r\nK=1\r\n";
    static constexpr const char* kConverted =
        "#!version:1.0.0.1\r\n## the file header \"#!version:1.0.0.1\" can not be edited or deleted. ##\r\n\r\n"
        "\r\n# Net\r\nnetwork.x = 1\r\n";
    // The converted file, one banner and the template: what mode 2 writes.
    static std::string Hybrid()
    {
        return std::string(kConverted) + "\r\n;;===========================R1============================\r\n" + kR1;
    }

private:
    std::string m_table, m_tableR2;
};

// Mode 5: a template elsewhere.
class EncryptJob : public Job
{
protected:
    void SetUp() override
    {
        Job::SetUp();
        templatePath = elsewhere.file("phone.cfg");
        ASSERT_TRUE(WriteBytes(templatePath, kPlain));
        engine.strAesKey = kKey;
        engine.strTemplatePath = templatePath;
    }
    static constexpr const char* kPlain = "#!version:1.0.0.1\r\nkey = value\r\n";
    std::string templatePath;
};

} // namespace

TEST(Convert, DestinationFolderEndsInDeployGeneration)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"D:\\out", "D:\\out\\Deploy_Generation\\"},
        {"D:\\out\\", "D:\\out\\Deploy_Generation\\"},
        {"D:\\out\\Deploy_Generation", "D:\\out\\Deploy_Generation\\"},
        {"D:\\out\\Deploy_Generation\\", "D:\\out\\Deploy_Generation\\"},
        {"D:\\out\\deploy_generation", "D:\\out\\deploy_generation\\Deploy_Generation\\"},
        {"\\Deploy_Generation", "\\Deploy_Generation\\Deploy_Generation\\"},
    };
    for (const auto& c : cases) {
        AutoP engine;
        engine.strDestPath = c.in;
        EXPECT_FALSE(engine.Convert(6, "v.cfg", false));
        EXPECT_EQ(c.out, engine.strDestPath) << c.in;
    }
    AutoP engine;
    engine.strDestPath = "D:\\out";
    EXPECT_FALSE(engine.Convert(-1, "v.cfg", false));
}

TEST_F(EncryptJob, TemplateElsewhereStaysAndItsCopyIsEncrypted)
{
    ModalAnswerer guard({});
    const std::string out = deploy + "\\phone.cfg";
    EXPECT_TRUE(engine.Convert(5, out, false));
    EXPECT_EQ(kPlain, ReadBytes(templatePath));
    EXPECT_EQ(32u, ReadBytes(out).size());
    EXPECT_EQ(padded(kPlain), decrypt(out));
    EXPECT_EQ("phone.cfg", ListDir(deploy));
}

TEST_F(EncryptJob, TemplateInTheDeployFolderIsReplacedByItsCipherText)
{
    const std::string inDeploy = deploy + "\\phone.cfg";
    ASSERT_TRUE(WriteBytes(inDeploy, kPlain));
    char shortName[MAX_PATH] = {0};
    ASSERT_NE(0u, GetShortPathNameA(inDeploy.c_str(), shortName, MAX_PATH));
    ASSERT_NE(inDeploy, shortName) << "Deploy_Generation has a short name of its own";
    const std::string spellings[] = {inDeploy, dest.path() + "\\DEPLOY_GENERATION\\PHONE.cfg", shortName};
    for (const std::string& spelling : spellings) {
        ASSERT_TRUE(WriteBytes(inDeploy, kPlain));
        engine.strTemplatePath = inDeploy;
        ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
        EXPECT_TRUE(engine.Convert(5, spelling, false)) << spelling;
        EXPECT_EQ("phone.cfg", ListDir(deploy)) << "no backup may stay";
        EXPECT_EQ(padded(kPlain), decrypt(inDeploy));
    }
}

TEST_F(EncryptJob, NoOrNoToAllLeavesEveryFileAsItWas)
{
    const std::string out = deploy + "\\phone.cfg";
    for (int button : {IDC_ANSWER_NO, IDC_ANSWER_NO_TO_ALL}) {
        ASSERT_TRUE(WriteBytes(out, "older output"));
        ModalAnswerer answer({ClickButton(button)}, kPromptTitle);
        EXPECT_FALSE(engine.Convert(5, out, false));
        EXPECT_EQ("older output", ReadBytes(out));
        EXPECT_EQ(kPlain, ReadBytes(templatePath));
        EXPECT_EQ("phone.cfg", ListDir(deploy));
    }
}

TEST_F(EncryptJob, ClosedPromptMarksTheJobAsAlreadyReported)
{
    const std::string out = deploy + "\\phone.cfg";
    ASSERT_TRUE(WriteBytes(out, "older output"));
    ModalAnswerer answer({CloseBySystemMenu()}, kPromptTitle);
    EXPECT_FALSE(engine.Convert(5, out, false));
    EXPECT_EQ("JUMP", dialog->GetStatus());
    EXPECT_EQ("older output", ReadBytes(out));
}

TEST_F(EncryptJob, FailedEncryptionKeepsTemplateAndDestination)
{
    // The cipher text's work file beside the destination cannot be made: nothing is lost.
    const std::string inDeploy = deploy + "\\phone.cfg";
    const std::string workTemp = inDeploy + "_bak";
    ASSERT_TRUE(CreateDirectoryA(workTemp.c_str(), nullptr));
    ASSERT_TRUE(WriteBytes(inDeploy, kPlain));
    engine.strTemplatePath = inDeploy;
    ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
    EXPECT_FALSE(engine.Convert(5, inDeploy, false));
    RemoveDirectoryA(workTemp.c_str());
    EXPECT_EQ(kPlain, ReadBytes(inDeploy));
    EXPECT_EQ("phone.cfg", ListDir(deploy));
}

// "<name>_bak" is the engine's own work file: one left over (even read-only) never blocks a job,
// and a job that writes the destination leaves none behind. A job answered "No" changes nothing.
TEST_F(EncryptJob, LeftOverWorkFileNeverBlocksTheJob)
{
    const std::string inDeploy = deploy + "\\phone.cfg", leftOver = inDeploy + "_bak";
    const struct {
        const char* what;
        bool templateInDeploy;
        bool readOnly;
    } cases[] = {
        {"template elsewhere", false, false},
        {"template in the deploy folder", true, false},
        {"read-only left-over", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteBytes(inDeploy, c.templateInDeploy ? kPlain : "older output"));
        engine.strTemplatePath = c.templateInDeploy ? inDeploy : templatePath;
        ASSERT_TRUE(WriteBytes(leftOver, "left over"));
        if (c.readOnly) {
            ASSERT_TRUE(SetFileAttributesA(leftOver.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        {
            ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
            EXPECT_TRUE(engine.Convert(5, inDeploy, false));
        }
        EXPECT_EQ("phone.cfg", ListDir(deploy));
        EXPECT_EQ(padded(kPlain), decrypt(inDeploy));
    }

    // Answered "No": the left-over and the destination stay as they were.
    ASSERT_TRUE(WriteBytes(leftOver, "left over"));
    ASSERT_TRUE(WriteBytes(inDeploy, "older output"));
    engine.strTemplatePath = templatePath;
    {
        ModalAnswerer answer({ClickButton(IDC_ANSWER_NO)}, kPromptTitle);
        EXPECT_FALSE(engine.Convert(5, inDeploy, false));
    }
    EXPECT_EQ("left over", ReadBytes(leftOver));
    EXPECT_EQ("older output", ReadBytes(inDeploy));
    DeleteFileA(leftOver.c_str());
}

// A read-only template: no plain copy ever stays beside it, and the destination either gets its
// cipher text or stays exactly as it was with the job failing, the next job alike.
TEST_F(EncryptJob, ReadOnlyTemplateLeavesNoPlainCopy)
{
    ASSERT_TRUE(SetFileAttributesA(templatePath.c_str(), FILE_ATTRIBUTE_READONLY));
    const std::string out = deploy + "\\phone.cfg";
    {
        ModalAnswerer guard({});
        EXPECT_TRUE(engine.Convert(5, out, false));
    }
    EXPECT_EQ(padded(kPlain), decrypt(out));
    EXPECT_EQ(kPlain, ReadBytes(templatePath));
    EXPECT_EQ("phone.cfg", ListDir(deploy));
    SetFileAttributesA(templatePath.c_str(), FILE_ATTRIBUTE_NORMAL);

    // Picked from the deploy folder: the template is the destination.
    ASSERT_TRUE(WriteBytes(out, kPlain));
    ASSERT_TRUE(SetFileAttributesA(out.c_str(), FILE_ATTRIBUTE_READONLY));
    engine.strTemplatePath = out;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        bool result = false;
        {
            ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
            result = engine.Convert(5, out, false);
        }
        EXPECT_EQ("phone.cfg", ListDir(deploy)) << "no plain copy may stay";
        if (result) {
            EXPECT_EQ(padded(kPlain), decrypt(out));
            break;
        }
        EXPECT_EQ(kPlain, ReadBytes(out)) << "a failed job leaves the template as it was";
    }
    SetFileAttributesA(out.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The destination is open in another program that lets no one replace it: the cipher text is
// written to the work file but can't be moved onto the destination. The job fails, the
// destination keeps its bytes and the work file goes too.
TEST_F(EncryptJob, DestinationHeldOpenFailsTheJobAndLeavesNoWorkFile)
{
    const std::string out = deploy + "\\phone.cfg";
    ASSERT_TRUE(WriteBytes(out, "older output"));
    HANDLE hHeld = CreateFileA(out.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    bool result = true;
    {
        ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
        result = engine.Convert(5, out, false);
    }
    const std::string listed = ListDir(deploy);
    CloseHandle(hHeld);
    EXPECT_FALSE(result);
    EXPECT_EQ("phone.cfg", listed) << "no work file may stay";
    EXPECT_EQ("older output", ReadBytes(out));
}

TEST_F(EncryptJob, EmptyDestinationFails)
{
    ModalAnswerer guard({});
    EXPECT_FALSE(engine.Convert(5, "", false));
}

TEST_F(MacJob, RangeMakesOneFilePerMacWithItsProgress)
{
    range("001122AAAAFE", "001122AAAB01");
    ProgressRecorder progress;
    EXPECT_TRUE(engine.Convert(4, "", false));
    EXPECT_EQ("001122aaaafe.cfg 001122aaaaff.cfg 001122aaab00.cfg 001122aaab01.cfg", ListDir(deploy));
    EXPECT_EQ("#!version:1.0.0.1\r\nkey = value\r\n", ReadBytes(deployFile("001122aaab00.cfg")));
    EXPECT_EQ((std::vector<int>{0, 0, 25, 50, 75}), progress.Positions()) << "the bar's start, then done * 100 / total";
    EXPECT_TRUE(IsWindowVisible(progressBar())) << "the dialog hides the bar, not the engine";
}

TEST_F(MacJob, RangeTypedBackwardsOrWithSmallSuffixes)
{
    const struct { const char* first; const char* last; const char* files; } cases[] = {
        {"001122AAAB01", "001122AAAAFF", "001122aaaaff.cfg 001122aaab00.cfg 001122aaab01.cfg"},
        {"A0B1C2000005", "A0B1C2000006", "A0B1C2000005.cfg A0B1C2000006.cfg"},
    };
    for (const auto& c : cases) {
        TempDir folder;
        CreateDirectoryA((folder.path() + "\\Deploy_Generation").c_str(), nullptr);
        engine.strDestPath = folder.path();
        range(c.first, c.last);
        EXPECT_TRUE(engine.Convert(4, "", false)) << c.first;
        EXPECT_EQ(c.files, ListDir(folder.path() + "\\Deploy_Generation")) << c.first;
    }
}

TEST_F(MacJob, NoFilesToMakeFailsWithoutAProgressBar)
{
    engine.nFileCount = 0;
    EXPECT_FALSE(engine.Convert(4, "", false));
    EXPECT_EQ(nullptr, progressBar());
}

TEST_F(MacJob, FailingRangeMacEndsTheRangeAndFailsTheJobButTheListingIsMade)
{
    // A folder stands where the second file should go: that file fails, the range stops there.
    ASSERT_TRUE(CreateDirectoryA(deployFile("001122000002.cfg").c_str(), nullptr));
    range("001122000001", "001122000003");
    listing({"AABBCCDDEEFF"});
    ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
    EXPECT_FALSE(engine.Convert(4, "", false)) << "the listing's file, made last, hides no failed one";
    EXPECT_EQ("001122000001.cfg 001122000002.cfg AABBCCDDEEFF.cfg", ListDir(deploy));
    EXPECT_TRUE(DirExists(deployFile("001122000002.cfg")));
}

// A range file whose existing file another program holds open (sharing nothing) can't be
// replaced: it keeps its bytes, the new listed file after it is made, and the job fails.
TEST_F(MacJob, RangeFileHeldOpenFailsTheJobAlthoughTheListingIsMade)
{
    const std::string held = deployFile("001122000001.cfg");
    ASSERT_TRUE(WriteBytes(held, "held output"));
    HANDLE hHeld = CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    range("001122000001", "001122000001");
    listing({"AABBCCDDEEFF"});
    bool result = true;
    {
        ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
        result = engine.Convert(4, "", false);
    }
    const std::string listed = ListDir(deploy);
    CloseHandle(hHeld);
    EXPECT_FALSE(result);
    EXPECT_EQ("001122000001.cfg AABBCCDDEEFF.cfg", listed);
    EXPECT_EQ("held output", ReadBytes(held));
    EXPECT_EQ(WithCrLf(kR7Template), ReadBytes(deployFile("AABBCCDDEEFF.cfg")));
}

TEST_F(MacJob, FailingListedMacEndsTheJob)
{
    range("001122000001", "001122000001");
    listing({"00112200000A", "", "00112200000B"});
    EXPECT_FALSE(engine.Convert(4, "", false));
    EXPECT_EQ("001122000001.cfg 00112200000A.cfg", ListDir(deploy));
}

TEST_F(MacJob, ListingIsMadeAfterTheRangeWithItsProgress)
{
    range("001122000001", "001122000002");
    listing({"AABBCCDDEEFF", "001122334455"});
    ProgressRecorder progress;
    EXPECT_TRUE(engine.Convert(4, "", false));
    EXPECT_EQ("001122000001.cfg 001122000002.cfg 001122334455.cfg AABBCCDDEEFF.cfg", ListDir(deploy));
    EXPECT_EQ((std::vector<int>{0, 0, 25, 50, 75}), progress.Positions());
}

TEST_F(HybridJob, ConvertedFileIsFollowedByOneBannerAndTheTemplate)
{
    EXPECT_TRUE(engine.Convert(2, "v.cfg", false));
    EXPECT_EQ(Hybrid(), ReadBytes(deployFile("v.cfg")));
    EXPECT_TRUE(engine.Convert(0, "plain.cfg", false));
    EXPECT_EQ(kConverted, ReadBytes(deployFile("plain.cfg")));
}

TEST_F(HybridJob, R2TemplateGetsTheR2Banner)
{
    const std::string r2 = "[cfg:/cfg/b.cfg]\r\nS.K=0\r\n";
    ASSERT_TRUE(WriteBytes(engine.strTemplatePath, r2));
    EXPECT_TRUE(engine.Convert(3, "v.cfg", false));
    EXPECT_EQ("#!version:1.0.0.1\r\n## the file header \"#!version:1.0.0.1\" can not be edited or deleted. ##\r\n\r\n"
              "\r\n# Net\r\nnetwork.y = 0\r\n"
              "\r\n;;===========================R2============================\r\n" + r2,
              ReadBytes(deployFile("v.cfg")));
}

TEST_F(HybridJob, WithAKeyTheWholeHybridFileIsEncrypted)
{
    engine.strAesKey = kKey;
    EXPECT_TRUE(engine.Convert(2, "v.cfg", false));
    EXPECT_EQ(padded(Hybrid()), decrypt(deployFile("v.cfg")));
}

// The hybrid is made whole before anything is written: a template that can't be opened for
// update (the append always opened it so) fails the job after the conversion, and the output is
// left as it was, new or existing, with a key or without. A read-only attribute does not stop
// root under Wine, so another handle that shares reading only stands in for it.
TEST_F(HybridJob, TemplateThatCannotBeUpdatedFailsTheJobAndWritesNothing)
{
    HANDLE reader = CreateFileA(engine.strTemplatePath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, reader);
    for (const char* key : {"", kKey}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        engine.strAesKey = key;
        {
            ModalAnswerer guard({}, kPromptTitle);
            EXPECT_FALSE(engine.Convert(2, "new.cfg", false));
        }
        EXPECT_EQ("", ListDir(deploy));
        DeleteFileA(deployFile("new.cfg").c_str());
        ASSERT_TRUE(WriteBytes(deployFile("v.cfg"), "old output"));
        {
            ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
            EXPECT_FALSE(engine.Convert(2, "v.cfg", false));
        }
        EXPECT_EQ("old output", ReadBytes(deployFile("v.cfg")));
        EXPECT_EQ("v.cfg", ListDir(deploy));
        DeleteFileA(deployFile("v.cfg").c_str());
    }
    CloseHandle(reader);
}

// An existing output whose work file can't be made beside it fails the job and keeps its bytes:
// neither the converted text alone nor any plain text takes their place.
TEST_F(HybridJob, OutputThatCannotBeReplacedKeepsItsOldBytes)
{
    const std::string workTemp = deployFile("v.cfg") + "_bak";
    ASSERT_TRUE(CreateDirectoryA(workTemp.c_str(), nullptr));
    ASSERT_TRUE(WriteBytes(deployFile("v.cfg"), "old output"));
    for (const char* key : {"", kKey}) {
        SCOPED_TRACE(std::string("key '") + key + "'");
        engine.strAesKey = key;
        ModalAnswerer answer({ClickButton(IDC_ANSWER_YES)}, kPromptTitle);
        EXPECT_FALSE(engine.Convert(2, "v.cfg", false));
        EXPECT_EQ("old output", ReadBytes(deployFile("v.cfg")));
    }
    RemoveDirectoryA(workTemp.c_str());
    EXPECT_EQ("v.cfg", ListDir(deploy));
}

// Every job leaves its output alone in the folder: a work file "<output>_bak" left over from an
// earlier run goes, stale text and all, whether the output existed or is new.
TEST_F(HybridJob, NoJobLeavesAWorkFileBesideItsOutput)
{
    const std::string r1 = engine.strTemplatePath, r7 = elsewhere.file("r7.cfg");
    ASSERT_TRUE(WriteBytes(r7, kR7Template));
    engine.strMacStart = "001122000001";
    engine.nRangeStart = engine.nRangeEnd = 1;
    engine.nRangeCount = engine.nFileCount = 1;
    engine.lstImportRows = {"MAC,Line1.Label", "A1,x"};
    const std::string converted = kConverted, hybrid = Hybrid(), copied = WithCrLf(kR7Template), template1 = kR1;
    const struct {
        int mode;
        bool import;
        const char* name;
        const char* key;
        const std::string& written;  // the output's plain text; with a key, its cipher text is written
    } cases[] = {
        {0, false, "v.cfg", "", converted},
        {0, false, "v.cfg", kKey, converted},
        {2, false, "v.cfg", "", hybrid},
        {2, false, "v.cfg", kKey, hybrid},
        {4, false, "001122000001.cfg", "", copied},
        {4, false, "001122000001.cfg", kKey, copied},
        {4, true, "A1.cfg", "", copied},
        {5, false, "r1.cfg", kKey, template1},
    };
    for (const auto& c : cases) {
        for (bool existed : {false, true}) {
            SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.import ? " (rows)" : "") + ", key '" + c.key + "', " +
                         (existed ? "existing output" : "new output"));
            const std::string out = deployFile(c.name);
            ASSERT_TRUE(WriteBytes(out + "_bak", "stale text"));
            if (existed) {
                ASSERT_TRUE(WriteBytes(out, "old output"));
            }
            engine.strTemplatePath = c.mode == 4 ? r7 : r1;
            engine.strAesKey = c.key;
            {
                std::vector<ModalStep> steps;
                if (existed) steps.push_back(ClickButton(IDC_ANSWER_YES));
                ModalAnswerer answer(steps, kPromptTitle);
                EXPECT_TRUE(engine.Convert(c.mode, c.mode == 5 ? out : c.name, c.import));
            }
            EXPECT_EQ(c.name, ListDir(deploy));
            EXPECT_EQ(*c.key ? padded(c.written) : c.written, *c.key ? decrypt(out) : ReadBytes(out));
            DeleteFileA(out.c_str());
            DeleteFileA((out + "_bak").c_str());
        }
    }
}

// A template named like an output's work file, "<output>_bak" in any letter case, is the file the
// job reads: whether the output is new or replaced after "Yes", the template keeps its bytes and
// the job writes its output. The template is also named by its short path, so that only the file
// itself, not its spelling, can tell it is the template.
TEST_F(HybridJob, TemplateNamedLikeTheOutputsWorkFileIsKept)
{
    const std::string r1 = kR1, r7 = WithCrLf(kR7Template);
    engine.strMacStart = "001122000001";
    engine.nRangeStart = engine.nRangeEnd = 1;
    engine.nRangeCount = engine.nFileCount = 1;
    const struct {
        int mode;
        const char* output;
        std::string templateBytes;
        std::string written;  // the output's bytes; mode 5 writes their cipher text
    } modes[] = {
        {0, "v000000000000.cfg", r1, kConverted},
        {2, "v000000000000.cfg", r1, Hybrid()},
        {4, "001122000001.cfg", r7, r7},
        {5, "phone.cfg", r1, padded(r1)},
    };
    const struct {
        const char* suffix;  // as on disk
        bool shortPath;      // the template named by its short path
        DWORD attributes;
    } spellings[] = {{"_bak", false, FILE_ATTRIBUTE_NORMAL}, {"_BAK", true, FILE_ATTRIBUTE_READONLY}};
    for (const auto& m : modes) {
        for (const auto& s : spellings) {
            for (bool existed : {false, true}) {
                SCOPED_TRACE("mode " + std::to_string(m.mode) + ", template '" + s.suffix + "'" +
                             (existed ? ", existing output" : ", new output"));
                const std::string out = deployFile(m.output), kept = out + s.suffix;
                ASSERT_TRUE(WriteBytes(kept, m.templateBytes));
                // Mode 2 opens its template for update, which a read-only attribute forbids.
                ASSERT_TRUE(SetFileAttributesA(kept.c_str(), m.mode == 2 ? FILE_ATTRIBUTE_NORMAL : s.attributes));
                const DWORD attributes = GetFileAttributesA(kept.c_str());
                char shortName[MAX_PATH] = {0};
                ASSERT_NE(0u, GetShortPathNameA(kept.c_str(), shortName, MAX_PATH));
                engine.strTemplatePath = s.shortPath ? shortName : kept;
                if (s.shortPath) {
                    ASSERT_NE(kept, engine.strTemplatePath) << "the template has a short name of its own";
                }
                engine.strAesKey = m.mode == 5 ? kKey : "";
                if (existed) {
                    ASSERT_TRUE(WriteBytes(out, "old output"));
                }
                bool result = false;
                {
                    std::vector<ModalStep> steps;
                    if (existed) steps.push_back(ClickButton(IDC_ANSWER_YES));
                    ModalAnswerer answer(steps, kPromptTitle);
                    result = engine.Convert(m.mode, m.mode == 5 ? out : m.output, false);
                }
                EXPECT_TRUE(result);
                EXPECT_EQ(m.templateBytes, ReadBytes(kept)) << "the template was changed or removed";
                EXPECT_EQ(attributes, GetFileAttributesA(kept.c_str()));
                EXPECT_EQ(m.written, m.mode == 5 ? decrypt(out) : ReadBytes(out));
                EXPECT_EQ(std::string(m.output) + " " + m.output + s.suffix, ListDir(deploy));
                DeleteFileA(out.c_str());
                SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(kept.c_str());
            }
        }
    }
}
