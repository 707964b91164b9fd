// The README's walk-through for users, run on the real dialog with the example files the project
// keeps in examples/: the steps it gives, the files it promises (name, folder, content) and the
// facts it quotes, which must stand in the README as the program shows them here.
#include "RequestDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maindialog;
using namespace testsupport;

namespace {

// Shown boxes as the recorder compares them: text, caption and icon style.
const ShownBox kSucceeded = {"Convert succeed!", "Succeed", MB_ICONINFORMATION};
const ShownBox kFailed = {"Convert Fail!", "Error", MB_ICONEXCLAMATION};

// What the walk-through promises for the first worksheet row, with "\n" line ends.
const char kFirstFile[] = "#!version:1.0.0.1\n"
                          "# account 1 of every phone\n"
                          "account.1.name=Reception\n"
                          "account.1.extension=101\n";

// A file of the project given by its path relative to SOURCE_DIR, joined with a forward slash
// before WindowsPath is applied.
std::string SourceFile(const std::string& relative)
{
    return WindowsPath(std::string(SOURCE_DIR) + "/" + relative);
}

class WalkThrough : public RequestDialog
{
protected:
    // The README says each of these as it is written here.
    static void ExpectReadmeSays(const std::vector<std::string>& facts)
    {
        // An unreadable or missing README stops the check here, rather than reporting every fact
        // as missing.
        const std::string readme = ReadBytes(SourceFile("README.md"));
        ASSERT_FALSE(readme.empty());
        for (const std::string& fact : facts)
            EXPECT_NE(std::string::npos, readme.find(fact)) << "the README doesn't say: " << fact;
    }
};

} // namespace

TEST_F(WalkThrough, FromTheExampleWorksheetAndTemplateToTheFirstFiles)
{
    const std::string worksheet = SourceFile("examples/phones.csv");
    const std::string templatePath = SourceFile("examples/unified-template.cfg");
    const std::string templateText = ReadBytes(templatePath);
    ASSERT_FALSE(templateText.empty()) << templatePath;

    // The walk-through's first steps: the device mode, then File Import, before the worksheet is
    // picked.
    Choose(hDialog, IDC_MODE, 4);
    Click(hDialog, IDC_FILE_IMPORT);
    BrowseTo(CDlgBase::kCodeBrowseFile, worksheet);
    // Two worksheet rows give two files; the label pads the count with blanks.
    EXPECT_EQ("2            ", Text(hDialog, IDC_FILE_COUNT)) << "Unit";
    BrowseTo(CDlgBase::kCodeBrowseTemplate, templatePath);
    Type(hDialog, IDC_DEST_PATH, dest.path().c_str());
    // No prompt steps are given, so an overwrite prompt here would fail the test; the destination
    // is new.
    PressCreateCfg();

    EXPECT_EQ(std::vector<ShownBox>{kSucceeded}, boxes.boxes);
    // ListDir joins the names with single blanks, and the names come from the worksheet's MACs.
    EXPECT_EQ("001122334455.cfg 001122334456.cfg", ListDir(Deploy()));
    // The file is expected with CR LF line ends, as the README quotes it.
    EXPECT_EQ(WithCrLf(kFirstFile), ReadBytes(Deploy() + "\\001122334455.cfg"));
    EXPECT_EQ(WithCrLf("#!version:1.0.0.1\n# account 1 of every phone\naccount.1.name=Office\n"
                       "account.1.extension=102\n"),
              ReadBytes(Deploy() + "\\001122334456.cfg"));
    EXPECT_EQ("dst_filePath = " + Deploy() + "\\", ConfigFile()) << "the folder was new";
    EXPECT_EQ(templateText, ReadBytes(templatePath)) << "the example is only read";

    // Manual: a range typed under "Sequential" makes copies of the template.
    boxes.boxes.clear();
    // Back to Manual with the same destination: the files from the worksheet must stay.
    Click(hDialog, IDC_MANUAL);
    Type(hDialog, IDC_MAC_START, "001122AABB01");
    Type(hDialog, IDC_MAC_END, "001122AABB03");
    // The range 01 to 03 counts both ends, so the label shows 3.
    EXPECT_EQ("3            ", Text(hDialog, IDC_FILE_COUNT)) << "Unit";
    PressCreateCfg();
    EXPECT_EQ(std::vector<ShownBox>{kSucceeded}, boxes.boxes);
    // The typed upper-case MACs come out as lower-case file names.
    EXPECT_EQ("001122334455.cfg 001122334456.cfg 001122aabb01.cfg 001122aabb02.cfg 001122aabb03.cfg",
              ListDir(Deploy()));
    // The middle file of the range is a plain copy of the template.
    EXPECT_EQ(WithCrLf(templateText), ReadBytes(Deploy() + "\\001122aabb02.cfg"));

    // Each fact must appear in the README exactly as written, including the line breaks and the
    // three-space indents of the numbered steps.
    ExpectReadmeSays({
        "`scripts/run.sh`",
        "\"Mode\": \"Unified Template - MAC(s) Generation\". \"Select\": \"File Import\".",
        "pick `examples/phones.csv`",
        "\"Unit\"\n   shows 2.",
        "pick `examples/unified-template.cfg`",
        "\"Create cfg\": \"Convert succeed!\". `Z:\\tmp\\Deploy_Generation\\` now holds `001122334455.cfg`\n"
        "   and `001122334456.cfg`, each with CR LF line ends; the first reads:",
        "   ```\n"
        "   #!version:1.0.0.1\n"
        "   # account 1 of every phone\n"
        "   account.1.name=Reception\n"
        "   account.1.extension=101\n"
        "   ```",
        "`build/app/dravolt_config.txt` holds\n   `dst_filePath = Z:\\tmp\\Deploy_Generation\\`.",
        "type `001122AABB01` and `001122AABB03` (\"Unit\": 3)",
        "adds `001122aabb01.cfg`, `001122aabb02.cfg` and `001122aabb03.cfg`",
    });
}

// The job's failures the README lists, each with the boxes it names and nothing written.
TEST_F(WalkThrough, JobFailuresAsTheReadmeListsThem)
{
    // The example device template, used in one case as the wrong file for conversion mode 0.
    const std::string r7 = ReadBytes(SourceFile("examples/unified-template.cfg"));
    // A case gives the mode, the template's text, whether the R1 table is removed first, the boxes
    // expected in order, and the README line that states the outcome.
    const struct {
        const char* what;
        int mode;
        std::string templateText;
        bool withoutTable;
        std::vector<ShownBox> boxes;
        std::string readme;
    } cases[] = {
        {"a conversion without its table", 0, kSmallR1Template, true, {kFailed},
         "Without its table a conversion writes nothing and shows only \"Convert Fail!\"."},
        {"an R7 file given for a conversion", 0, r7, false,
         {PlainBox("Please select the right template as Mode!"), kFailed},
         "| \"Please select the right template as Mode!\", then \"Convert Fail!\" |"},
        {"an old template without a section", 0, "DHCP = 1\n", false,
         {PlainBox("File error,cannot be converted!"), kFailed},
         "| \"File error,cannot be converted!\", then \"Convert Fail!\" |"},
        {"an old template for devices", 4, kSmallR1Template, false,
         {PlainBox("Please select the right template cfg file")},
         "| \"Please select the right template cfg file\" | device mode: the template's first line doesn't "
         "begin with `#!version:`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The R1 table is removed only for its case and written back after it, so later cases and
        // TearDown find it.
        if (c.withoutTable) {
            ASSERT_TRUE(DeleteFileA(TablePath("R1").c_str()));
        }
        // Each case writes its template over the same file in the source folder, with an empty key
        // and device type 0.
        Fill(c.mode, 0, "", Template("template.cfg", c.templateText), dest.path());
        // The device mode is given one listed MAC, so its job has an address to make a file for.
        if (c.mode == 4)
            Type(hDialog, IDC_MAC_LISTING, "001122334455");
        boxes.boxes.clear();
        PressCreateCfg();
        EXPECT_EQ(c.boxes, boxes.boxes);
        // Every case uses the same destination, so an empty Deploy folder shows that this case and
        // every case before it wrote nothing.
        EXPECT_EQ("", ListDir(Deploy()));
        ExpectReadmeSays({c.readme});
        if (c.withoutTable) {
            ASSERT_TRUE(WriteBytes(TablePath("R1"), kR1Table));
        }
    }
}
