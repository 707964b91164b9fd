// Worksheet import run as a job from the dialog: a .csv and its .xls twin chosen with the
// worksheet's Browse in mode 4, File Import, then "Create cfg": the files on disk and the
// result box.
#include "../dialog/RequestDialog.h"

#include "Worksheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maindialog;
using namespace testsupport;

namespace {

const char kTemplate[] = "#!version:1.0.0.1\naccount.1.displayname = one\naccount.2.displayname = two\n";
const ShownBox kSucceeded = {"Convert succeed!", "Succeed", MB_ICONINFORMATION};

using ImportJob = RequestDialog;

} // namespace

TEST_F(ImportJob, ACsvAndItsWorkbookMakeTheSameFiles)
{
    const std::string path = Template("r7.cfg", kTemplate);
    for (const char* worksheet : {"accounts.csv", "accounts.xls"}) {
        SCOPED_TRACE(worksheet);
        RemoveTree(Deploy());
        boxes.boxes.clear();
        Choose(hDialog, IDC_MODE, 4);
        Click(hDialog, IDC_FILE_IMPORT);
        Type(hDialog, IDC_TEMPLATE_PATH, path.c_str());
        Type(hDialog, IDC_DEST_PATH, (dest.path() + "\\").c_str());
        BrowseTo(CDlgBase::kCodeBrowseFile, WorksheetFixture(worksheet));
        EXPECT_EQ(path, Text(hDialog, IDC_TEMPLATE_PATH)) << "what was typed stays";
        ASSERT_EQ("2            ", Text(hDialog, IDC_FILE_COUNT));

        PressCreateCfg();
        EXPECT_EQ(std::vector<ShownBox>{kSucceeded}, boxes.boxes);
        EXPECT_EQ("001122334455.cfg 001122334456.cfg", ListDir(Deploy()));
        EXPECT_EQ(WithCrLf("#!version:1.0.0.1\naccount.1.displayname=Alice\naccount.2.displayname = two\n"),
                  ReadBytes(Deploy() + "\\001122334455.cfg"));
        EXPECT_EQ(WithCrLf("#!version:1.0.0.1\naccount.1.displayname = one\naccount.2.displayname=\xD5\xC5\xC8\xFD\n"),
                  ReadBytes(Deploy() + "\\001122334456.cfg"));
        EXPECT_EQ(kTemplate, ReadBytes(path)) << "the template is only read";
    }
}
