// "Create cfg": its checks in their order, each with its message and focus and nothing else
// changed; the file-count limit; the destination folder, made one level deep and recorded in
// "dravolt_config.txt" only when it had to be made; the target names.
#include "RequestDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maindialog;
using namespace testsupport;

namespace {

// Sixteen characters, the one key length the key check accepts.
const char kKey[] = "0123456789abcdef";
const int kEdits[] = {IDC_AES_KEY, IDC_MAC_START, IDC_MAC_END, IDC_MAC_LISTING, IDC_WORKSHEET_PATH,
                      IDC_TEMPLATE_PATH, IDC_DEST_PATH};

class CreateCfg : public RequestDialog
{
protected:
    // Appends "|" after every edit's text, so an emptied field still changes the joined string.
    // For example, an emptied key turns "abc|..." into "|...".
    std::string EditTexts() const
    {
        std::string texts;
        for (int nID : kEdits)
            texts += Text(hDialog, nID) + "|";
        return texts;
    }
};

} // namespace

TEST_F(CreateCfg, ChecksInTheirOrderEachWithItsMessageAndFocus)
{
    const std::string r1 = Template("r1.cfg", kSmallR1Template);
    const std::string missingParent = dest.path() + "\\missing\\out";
    // Each case makes the check under test the first to refuse. The first case pairs a missing
    // template with a short key to show that the template is checked earlier.
    const struct {
        const char* what;
        int mode;
        const char* key;
        std::string templatePath;
        std::string destPath;
        ShownBox box;
        int focus;
        std::string config;  // "dravolt_config.txt" afterwards; "-" none
    } cases[] = {
        {"a template that doesn't exist comes first, even before a short key", 0, "abc",
         source.file("missing.cfg"), dest.path(), PlainBox("Invalid CFG Template Path !"), IDC_TEMPLATE_PATH, "-"},
        {"a folder is no template", 0, "", source.path(), dest.path(), PlainBox("Invalid CFG Template Path !"),
         IDC_TEMPLATE_PATH, "-"},
        {"an empty template path", 0, "", "", dest.path(), PlainBox("Invalid CFG Template Path !"),
         IDC_TEMPLATE_PATH, "-"},
        {"a key of 3 characters", 0, "abc", r1, dest.path(),
         PlainBox("Please enter 16 characters for the password!"), IDC_AES_KEY, "-"},
        {"a key of 15 characters", 0, "0123456789abcde", r1, "",
         PlainBox("Please enter 16 characters for the password!"), IDC_AES_KEY, "-"},
        {"mode 5 without a key", 5, "", r1, dest.path(), PlainBox("AES Key Is Empty!"), IDC_AES_KEY, "-"},
        {"a destination whose parent folder is missing", 0, kKey, r1, missingParent,
         PlainBox("Invalid Destination path !"), IDC_DEST_PATH,
         "dst_filePath = " + missingParent + "\\Deploy_Generation\\"},
        {"an empty destination", 5, kKey, r1, "", PlainBox("Invalid Destination path !"), IDC_DEST_PATH,
         "dst_filePath = "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(c.mode, 0, c.key, c.templatePath, c.destPath);
        SetFocus(Item(IDC_MODE));
        const std::string before = EditTexts();
        boxes.boxes.clear();
        boxes.owners.clear();

        {
            ModalAnswerer guard({});
            // The command runs inside the answerer's scope, which ends before the checks below.
            Command(hDialog, IDC_CREATE_CFG);
        }
        EXPECT_EQ(std::vector<ShownBox>{c.box}, boxes.boxes);
        EXPECT_EQ(Item(c.focus), GetFocus());
        EXPECT_EQ(before, EditTexts()) << "the edits keep what was typed";
        // A refused request creates nothing in the destination, not even its Deploy_Generation
        // folder.
        EXPECT_EQ("", ListDir(dest.path())) << "no folder made, no job run";
        EXPECT_EQ(nullptr, ProgressBar());
        bool bConfig = false;
        // ConfigFile sets bConfig to whether the record exists. The missing-parent and
        // empty-destination cases show the record being written even though the request is
        // refused. The file is deleted afterwards so the next case starts without it.
        const std::string config = ConfigFile(&bConfig);
        EXPECT_EQ(c.config, bConfig ? config : "-");
        DeleteFileA((ProgramDir() + "\\dravolt_config.txt").c_str());
    }
    EXPECT_EQ(kSmallR1Template, ReadBytes(r1));
}

TEST_F(CreateCfg, AtMost5000Files)
{
    // The destination's parent is missing, so a count that passes the limit is refused next by the
    // destination check.
    Fill(4, 0, "", Template("r7.cfg", "#!version:1.0.0.1\n"), dest.path() + "\\missing\\out");
    Type(hDialog, IDC_MAC_START, "001122000001");
    const struct {
        const char* end;
        const char* listing;
        const char* count;
        ShownBox box;
        int focus;
    } cases[] = {
        {"001122001389", "", "5001            ",
         {"Too much file! The number should be less than 5000 !", "Error", MB_ICONINFORMATION}, IDC_MAC_START},
        {"001122001388", "AABBCC000001", "5001            ",
         {"Too much file! The number should be less than 5000 !", "Error", MB_ICONINFORMATION}, IDC_MAC_START},
        // 5000 passes: the next check, the destination's, is the one that refuses.
        {"001122001388", "", "5000            ", PlainBox("Invalid Destination path !"), IDC_DEST_PATH},
        {"001122001387", "AABBCC000001", "5000            ", PlainBox("Invalid Destination path !"), IDC_DEST_PATH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.end) + " " + c.listing);
        Type(hDialog, IDC_MAC_END, c.end);
        Type(hDialog, IDC_MAC_LISTING, c.listing);
        // The count shows the number followed by twelve spaces. The range is inclusive:
        // 001122000001 to 001122001389 spans 0x1389 = 5001 addresses, ending at ...1388 gives
        // 5000, and one listing address adds one more.
        ASSERT_EQ(c.count, Text(hDialog, IDC_FILE_COUNT));
        SetFocus(Item(IDC_MODE));
        boxes.boxes.clear();
        boxes.owners.clear();
        {
            ModalAnswerer guard({});
            Command(hDialog, IDC_CREATE_CFG);
        }
        EXPECT_EQ(std::vector<ShownBox>{c.box}, boxes.boxes);
        // Only the limit's "Error" box must be owned by the dialog, so the owner check applies to
        // it alone.
        if (c.box.caption == "Error") {
            EXPECT_EQ(std::vector<HWND>{hDialog}, boxes.owners) << "the dialog's own box";
        }
        EXPECT_EQ(Item(c.focus), GetFocus());
        EXPECT_EQ("", ListDir(dest.path()));
    }
}

TEST_F(CreateCfg, DestinationFolderIsMadeAndRecordedOnlyWhenMissing)
{
    const std::string r1 = Template("r1.cfg", kSmallR1Template);
    // The record holds the normalized folder with its trailing backslash and no line end.
    const std::string expectedConfig = "dst_filePath = " + Deploy() + "\\";
    const struct {
        const char* what;
        std::string typed;
    } cases[] = {
        {"the folder", dest.path()},
        {"the folder with a backslash", dest.path() + "\\"},
        {"its Deploy_Generation folder", Deploy()},
        {"its Deploy_Generation folder with a backslash", Deploy() + "\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is removed so that each spelling starts with it missing, and the record must
        // be written.
        RemoveTree(Deploy());
        Fill(0, 0, "", r1, c.typed);
        boxes.boxes.clear();
        PressCreateCfg();
        EXPECT_EQ((std::vector<ShownBox>{{"Convert succeed!", "Succeed", MB_ICONINFORMATION}}), boxes.boxes);
        EXPECT_EQ("Deploy_Generation", ListDir(dest.path()));
        EXPECT_EQ("v000000000000.cfg", ListDir(Deploy()));
        bool bConfig = false;
        EXPECT_EQ(expectedConfig, ConfigFile(&bConfig)) << "byte for byte, no line end";
        EXPECT_TRUE(bConfig);
        EXPECT_EQ(c.typed, Text(hDialog, IDC_DEST_PATH)) << "the edit keeps what was typed";

        // The folder exists now: the next request records nothing.
        DeleteFileA((ProgramDir() + "\\dravolt_config.txt").c_str());
        boxes.boxes.clear();
        // The second run finds the first run's v000000000000.cfg and prompts. Answering Yes lets
        // it succeed with a single box.
        PressCreateCfg({ClickButton(IDC_ANSWER_YES)});
        EXPECT_EQ(1u, boxes.boxes.size());
        ConfigFile(&bConfig);
        EXPECT_FALSE(bConfig);
    }
}

// Appends "Deploy_Generation\" unless the last component is exactly that name after a backslash.
// "deploy_generation" and "xDeploy_Generation" still get it, "D:" becomes "D:\Deploy_Generation\",
// and an empty path stays empty.
TEST_F(CreateCfg, NormalizeDestPath)
{
    const struct { const char* typed; const char* folder; } cases[] = {
        {"D:\\out", "D:\\out\\Deploy_Generation\\"},
        {"D:\\out\\", "D:\\out\\Deploy_Generation\\"},
        {"D:\\out\\Deploy_Generation", "D:\\out\\Deploy_Generation\\"},
        {"D:\\out\\Deploy_Generation\\", "D:\\out\\Deploy_Generation\\"},
        {"D:\\out\\deploy_generation", "D:\\out\\deploy_generation\\Deploy_Generation\\"},
        {"D:\\out\\xDeploy_Generation", "D:\\out\\xDeploy_Generation\\Deploy_Generation\\"},
        {"\\Deploy_Generation", "\\Deploy_Generation\\"},
        {"Deploy_Generation", "Deploy_Generation\\Deploy_Generation\\"},
        {"D:", "D:\\Deploy_Generation\\"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string path = c.typed;
        CDravoltDlg::NormalizeDestPath(path);
        EXPECT_EQ(c.folder, path) << "\"" << c.typed << "\"";
    }
}

TEST_F(CreateCfg, TargetNamesOfTheDeviceTypesAndOfMode5)
{
    const std::string r1 = Template("r1.cfg", kSmallR1Template);
    const struct { int mode; int device; const char* file; } cases[] = {
        {0, 0, "v000000000000.cfg"}, {0, 1, "v000000000004.cfg"}, {0, 2, "v000000000005.cfg"},
        {2, 3, "v000000000007.cfg"}, {1, 0, "v000000000038.cfg"}, {3, 1, "v000000000032.cfg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        RemoveTree(Deploy());
        // Even modes take the R1 template and odd modes the R2 template, each the kind its
        // conversion accepts.
        const std::string path = c.mode % 2 == 0 ? r1 : Template("r2.cfg", kR2Template);
        Fill(c.mode, c.device, "", path, dest.path());
        boxes.boxes.clear();
        PressCreateCfg();
        EXPECT_EQ(1u, boxes.boxes.size());
        EXPECT_EQ(c.file, ListDir(Deploy()));
    }

    // Mode 5: the destination's folder and the template's own name.
    RemoveTree(Deploy());
    // Mode 5 names its output after the template, places it in the destination's Deploy_Generation
    // folder, and leaves the source file plain.
    Fill(5, 0, kKey, Template("a.cfg", "plain"), dest.path() + "\\");
    PressCreateCfg();
    EXPECT_EQ("a.cfg", ListDir(Deploy()));
    EXPECT_EQ("plain", ReadBytes(source.file("a.cfg")));
}
