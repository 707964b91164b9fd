// The question asked before an existing output is replaced, answered through the real prompt.
#include "AutoP.h"
#include "resource.h"

#include "Files.h"
#include "ModalAnswer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

const char kPromptTitle[] = "Overwrite existing file";

} // namespace

TEST(AskOverwrite, MissingFileAsksNothing)
{
    TempDir dir;
    ModalAnswerer guard({});  // any dialog fails the test
    AutoP engine;
    // No file exists at this path, so AskOverwrite returns 0 without any dialog appearing.
    EXPECT_EQ(0, engine.AskOverwrite(dir.file("v000000000000.cfg")));
}

TEST(AskOverwrite, ShowsTheFileNameAndMapsEveryAnswer)
{
    TempDir dir;
    const std::string path = dir.file("v000000000000.cfg");
    ASSERT_TRUE(WriteBytes(path, "x"));
    const struct { ModalStep step; int answer; } cases[] = {
        {ClickButton(IDC_ANSWER_YES), 1},   {ClickButton(IDC_ANSWER_NO), -1},
        {ClickButton(IDC_ANSWER_YES_TO_ALL), 2}, {ClickButton(IDC_ANSWER_NO_TO_ALL), -2},
        {CloseBySystemMenu(), 4},
    };
    for (const auto& c : cases) {
        std::string shown;
        // The Look step copies the message control's text into shown, and then c.step answers the
        // prompt titled kPromptTitle.
        ModalAnswerer answer({Look([&](HWND dlg) { shown = WindowText(GetDlgItem(dlg, IDC_MESSAGE_TEXT)); }), c.step},
                             kPromptTitle);
        // A fresh engine for each case keeps one answer from carrying into the next.
        AutoP engine;
        EXPECT_EQ(c.answer, engine.AskOverwrite(path));
        // The path is a full one under the temporary folder, yet the message shows only the file
        // name.
        EXPECT_EQ("v000000000000.cfg has already been created.\n Do you want to overwrite?", shown);
    }
}
