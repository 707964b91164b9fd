// Every mode run from the dialog against real files: the inputs typed and chosen, "Create cfg"
// pressed on the skin button, the engine's files on disk, the result box, and afterwards an
// empty status and no progress bar.
#include "RequestDialog.h"

#include "AutoP.h"
#include "ProgressRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maindialog;
using namespace testsupport;

namespace {

const char kKey[] = "0123456789abcdef";
const char kR7Template[] = "#!version:1.0.0.1\naccount.1.label = desk\n";
const char kR1Banner[] = "\n;;===========================R1============================\n";
const char kR2Banner[] = "\n;;===========================R2============================\n";
const ShownBox kSucceeded = {"Convert succeed!", "Succeed", MB_ICONINFORMATION};
const ShownBox kFailed = {"Convert Fail!", "Error", MB_ICONEXCLAMATION};

std::string Decrypted(const std::string& path)
{
    TempDir dir;
    EXPECT_TRUE(DecryptFile(path, dir.file("plain"), kKey));
    return ReadBytes(dir.file("plain"));
}

std::string Padded(const std::string& text)
{
    return text + std::string((16 - text.size() % 16) % 16, ' ');
}

class EndToEnd : public RequestDialog
{
protected:
    // What every job leaves behind in the dialog.
    void ExpectJobOver()
    {
        EXPECT_EQ("", dialog->GetStatus());
        EXPECT_EQ(nullptr, ProgressBar()) << "the bar is gone";
    }
};

} // namespace

TEST_F(EndToEnd, TemplatesConvertedAndHybrids)
{
    const struct {
        const char* what;
        int mode;
        int device;
        const char* key;
        std::string templateText;
        const char* file;
        std::string expected;  // with "\n" line ends
    } cases[] = {
        {"mode 0, R1", 0, 0, "", kR1Template, "v000000000000.cfg", kR1Expected},
        {"mode 1, R2", 1, 0, "", kR2Template, "v000000000038.cfg", kR2Expected},
        {"mode 2, R1 hybrid", 2, 3, "", kR1Template, "v000000000007.cfg",
         kR1Expected + std::string(kR1Banner) + kR1Template},
        {"mode 3, R2 hybrid", 3, 1, "", kR2Template, "v000000000032.cfg", kR2Expected + kR2Banner + kR2Template},
        {"mode 0 with a key", 0, 1, kKey, kR1Template, "v000000000004.cfg", kR1Expected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RemoveTree(Deploy());
        const std::string path = Template("template.cfg", c.templateText);
        Fill(c.mode, c.device, c.key, path, dest.path());
        boxes.boxes.clear();
        boxes.owners.clear();
        ProgressRecorder progress;
        PressCreateCfg();

        EXPECT_EQ(std::vector<ShownBox>{kSucceeded}, boxes.boxes);
        EXPECT_EQ(std::vector<HWND>{hDialog}, boxes.owners);
        EXPECT_EQ(c.file, ListDir(Deploy()));
        const std::string output = Deploy() + "\\" + c.file;
        if (*c.key)
            EXPECT_EQ(Padded(WithCrLf(c.expected)), Decrypted(output));
        else
            EXPECT_EQ(WithCrLf(c.expected), ReadBytes(output));
        EXPECT_EQ(c.templateText, ReadBytes(path)) << "the template is only read";
        EXPECT_FALSE(progress.Positions().empty()) << "the bar was up during the job";
        ExpectJobOver();
    }
}

TEST_F(EndToEnd, MacRangeWithAListing)
{
    const std::string path = Template("r7.cfg", kR7Template);
    Fill(4, 0, "", path, dest.path() + "\\");
    Type(hDialog, IDC_MAC_START, "001122AAAAFE");
    Type(hDialog, IDC_MAC_END, "001122AAAB01");
    Type(hDialog, IDC_MAC_LISTING, "AABBCCDDEEFF\r\n001122aaaaff\r\n00112233445566");
    ASSERT_EQ("6            ", Text(hDialog, IDC_FILE_COUNT));

    ProgressRecorder progress;
    PressCreateCfg();
    EXPECT_EQ(std::vector<ShownBox>{kSucceeded}, boxes.boxes);
    EXPECT_EQ("001122334455.cfg 001122aaaafe.cfg 001122aaaaff.cfg 001122aaab00.cfg 001122aaab01.cfg "
              "AABBCCDDEEFF.cfg",
              ListDir(Deploy()));
    EXPECT_EQ(WithCrLf(kR7Template), ReadBytes(Deploy() + "\\AABBCCDDEEFF.cfg"));
    EXPECT_EQ((std::vector<int>{0, 0, 16, 33, 50, 66, 83}), progress.Positions()) << "the bar moved file by file";
    ExpectJobOver();
    EXPECT_EQ("6            ", Text(hDialog, IDC_FILE_COUNT)) << "the inputs stay for the next job";
}

// The listing typed before a range that covers one of its addresses, the range typed end
// first: the address is made once, by the range, and nothing asks to overwrite it.
TEST_F(EndToEnd, AddressCoveredByARangeTypedLaterIsMadeOnce)
{
    Fill(4, 0, "", Template("r7.cfg", kR7Template), dest.path());
    Type(hDialog, IDC_MAC_LISTING, "001122000002\r\n001122000009");
    Type(hDialog, IDC_MAC_START, "001122000004");
    Type(hDialog, IDC_MAC_END, "001122000001");
    PressCreateCfg();  // a prompt would fail the test
    EXPECT_EQ(std::vector<ShownBox>{kSucceeded}, boxes.boxes);
    EXPECT_EQ("001122000001.cfg 001122000002.cfg 001122000003.cfg 001122000004.cfg 001122000009.cfg",
              ListDir(Deploy()));
}

TEST_F(EndToEnd, EncryptedCopy)
{
    const std::string path = Template("a.cfg", "#!version:1.0.0.1\nsecret = 1\n");
    Fill(5, 0, kKey, path, Deploy());
    PressCreateCfg();
    EXPECT_EQ(std::vector<ShownBox>{kSucceeded}, boxes.boxes);
    EXPECT_EQ("a.cfg", ListDir(Deploy()));
    EXPECT_EQ(Padded("#!version:1.0.0.1\nsecret = 1\n"), Decrypted(Deploy() + "\\a.cfg"));
    EXPECT_EQ("#!version:1.0.0.1\nsecret = 1\n", ReadBytes(path)) << "the template elsewhere stays plain";
    ExpectJobOver();

    // The copy picked as the template is replaced by its own encrypted form.
    const std::string once = ReadBytes(Deploy() + "\\a.cfg");
    Type(hDialog, IDC_TEMPLATE_PATH, (Deploy() + "\\a.cfg").c_str());
    boxes.boxes.clear();
    PressCreateCfg({ClickButton(IDC_ANSWER_YES)});
    EXPECT_EQ(std::vector<ShownBox>{kSucceeded}, boxes.boxes);
    EXPECT_EQ("a.cfg", ListDir(Deploy()));
    EXPECT_EQ(once, Decrypted(Deploy() + "\\a.cfg"));
    ExpectJobOver();
}

TEST_F(EndToEnd, ClosedOverwritePromptShowsNoFailure)
{
    ASSERT_TRUE(CreateDirectoryA(Deploy().c_str(), nullptr));
    ASSERT_TRUE(WriteBytes(Deploy() + "\\v000000000000.cfg", "older output"));
    Fill(0, 0, "", Template("r1.cfg", kR1Template), dest.path());
    PressCreateCfg({CloseBySystemMenu()});
    EXPECT_TRUE(boxes.boxes.empty()) << "the engine marked its job JUMP";
    EXPECT_EQ("older output", ReadBytes(Deploy() + "\\v000000000000.cfg"));
    ExpectJobOver();

    // Answered No, the job fails with the dialog's own message.
    PressCreateCfg({ClickButton(IDC_ANSWER_NO)});
    EXPECT_EQ(std::vector<ShownBox>{kFailed}, boxes.boxes);
    EXPECT_EQ("older output", ReadBytes(Deploy() + "\\v000000000000.cfg"));
    ExpectJobOver();
}

TEST_F(EndToEnd, FailedJobsShowConvertFail)
{
    // Mode 4 with nothing to make.
    Fill(4, 0, "", Template("r7.cfg", kR7Template), dest.path());
    PressCreateCfg();
    EXPECT_EQ(std::vector<ShownBox>{kFailed}, boxes.boxes);
    ExpectJobOver();

    // An R7 file given for a conversion: the engine's message, then the dialog's.
    boxes.boxes.clear();
    Fill(0, 0, "", Template("r7.cfg", kR7Template), dest.path());
    PressCreateCfg();
    EXPECT_EQ((std::vector<ShownBox>{PlainBox("Please select the right template as Mode!"), kFailed}), boxes.boxes);
    ExpectJobOver();
}
