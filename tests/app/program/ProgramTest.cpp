// The program itself, started as a user starts it: its one dialog comes up with the controls
// of template 102, and each way of closing it ends the process with exit code 0, without a
// window left behind and without anything written to the registry.
#include "resource.h"

#include "Files.h"
#include "ProgramRun.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace programrun;
using namespace testsupport;

namespace {

// The registry key the application names at start (code page 936); it must never be written.
const char kCompanyKey[] = "Software\\\xD3\xA6\xD3\xC3\xB3\xCC\xD0\xF2\xCF\xF2\xB5\xBC\xC9\xFA\xB3\xC9"
                           "\xB5\xC4\xB1\xBE\xB5\xD8\xD3\xA6\xD3\xC3\xB3\xCC\xD0\xF2";

bool CompanyKeyExists()
{
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kCompanyKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    RegCloseKey(hKey);
    return true;
}

class Program : public ::testing::Test
{
protected:
    // Asserting before each test that the key is absent lets a key found later by
    // ExpectEndedCleanly be pinned on this run; while a key is left over, every test stops here
    // until it is removed.
    void SetUp() override { ASSERT_FALSE(CompanyKeyExists()) << "left by an earlier run"; }

    // These are the three marks of a clean end: exit code 0, no visible window of the process
    // left, and the key still absent. Each test calls this only after it has asked the program to
    // close.
    void ExpectEndedCleanly(ProgramRun& run)
    {
        EXPECT_EQ(0, run.ExitCode());
        EXPECT_TRUE(VisibleWindowsOf(run.ProcessId()).empty()) << "a window remains";
        EXPECT_FALSE(CompanyKeyExists()) << "the registry was written";
    }
};

} // namespace

TEST_F(Program, ItsWindowHoldsTheControlsOfTemplate102)
{
    ProgramRun run;
    HWND hDialog = run.Dialog();
    ASSERT_NE(nullptr, hDialog);

    // There is one row per control of template 102. A hidden control has x and y set to -1, so
    // only its class and its visibility are checked.
    const struct {
        int id;
        const char* className;
        bool visible;
        int x, y;  // client position of a visible control; -1: not checked
    } controls[] = {
        {IDC_MODE, "ComboBox", true, 130, 95},          {IDC_DEVICE_TYPE, "ComboBox", true, 130, 125},
        {IDC_AES_KEY, "Edit", true, 130, 155},          {IDC_MAC_START, "Edit", true, 130, 260},
        {IDC_MAC_END, "Edit", true, 280, 260},          {IDC_MAC_LISTING, "Edit", true, 130, 290},
        {IDC_FILE_COUNT_VALUE, "Edit", false, -1, -1},  {IDC_WORKSHEET_PATH, "Edit", true, 130, 390},
        {IDC_TEMPLATE_PATH, "Edit", true, 130, 434},    {IDC_DEST_PATH, "Edit", true, 130, 465},
        {IDC_CSV_SWITCH, "ComboBox", false, -1, -1},    {IDC_IMPORT_ROWS, "ListBox", false, -1, -1},
        {IDC_FILE_COUNT, "Static", true, 355, 237},     {IDC_SPARE_COMBO, "ComboBox", false, -1, -1},
        {IDC_MANUAL, "Button", true, 130, 237},         {IDC_FILE_IMPORT, "Button", true, 200, 237},
        {IDC_MANUAL_LABEL, "Static", true, 153, 237},   {IDC_FILE_IMPORT_LABEL, "Static", true, 223, 237},
        {IDC_BROWSE_WORKSHEET, "Button", false, -1, -1}, {IDC_BROWSE_TEMPLATE, "Button", false, -1, -1},
        {IDC_BROWSE_DEST, "Button", false, -1, -1},     {IDC_CLEAR, "Button", false, -1, -1},
        {IDC_CREATE_CFG, "Button", false, -1, -1},      {IDC_TEST, "Button", false, -1, -1},
    };
    // SCOPED_TRACE adds the control id to every failure in this pass. The ASSERT stops the test at
    // a missing control, because the calls after it would be given a null handle.
    for (const auto& c : controls) {
        SCOPED_TRACE("control " + std::to_string(c.id));
        HWND hControl = GetDlgItem(hDialog, c.id);
        ASSERT_NE(nullptr, hControl);
        // The 32-character buffer holds every expected class name. GetClassNameA cuts longer names
        // short, and the compare ignores case.
        char className[32] = "";
        GetClassNameA(hControl, className, sizeof className);
        EXPECT_STRCASEEQ(c.className, className);
        EXPECT_EQ(c.visible, IsWindowVisible(hControl) != FALSE);
        if (c.x >= 0) {
            RECT rect = {};
            GetWindowRect(hControl, &rect);
            // With a null source, the two corners of the screen rectangle are mapped into the
            // dialog's client coordinates, so the result does not depend on where the window sits.
            // For example, a control at screen (530,395) in a dialog whose client origin is
            // (400,300) gives (130,95), the place expected for IDC_MODE.
            MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rect), 2);
            EXPECT_EQ(c.x, rect.left);
            EXPECT_EQ(c.y, rect.top);
        }
    }
    EXPECT_EQ(6, SendDlgItemMessageA(hDialog, IDC_MODE, CB_GETCOUNT, 0, 0));
    EXPECT_EQ("K4x old - New Unified Template", Text(GetDlgItem(hDialog, IDC_MODE)));
    EXPECT_EQ(4, SendDlgItemMessageA(hDialog, IDC_DEVICE_TYPE, CB_GETCOUNT, 0, 0));
    EXPECT_EQ("K48 (v000000000000.cfg)", Text(GetDlgItem(hDialog, IDC_DEVICE_TYPE)));
    EXPECT_EQ("D:\\Deploy_Generation\\", Text(GetDlgItem(hDialog, IDC_DEST_PATH)));
    EXPECT_EQ(1u, VisibleWindowsOf(run.ProcessId()).size()) << "one window only";
    RECT client = {};
    GetClientRect(hDialog, &client);
    // GetClientRect always sets left and top to 0, so right and bottom are the client width and
    // height.
    EXPECT_EQ(450, client.right) << "the frame's size";
    EXPECT_EQ(540, client.bottom);

    // For a person to look at, not compared.
    RECT rect = {};
    GetWindowRect(hDialog, &rect);
    const std::string screenshot = WindowsPath(SCREENSHOT_DIR) + "\\program-screenshot.bmp";
    // Only the success of writing the bitmap is checked; its pixels are not compared.
    EXPECT_TRUE(WriteBmp(CaptureScreen(rect), screenshot)) << screenshot;

    // PostMessageA queues the close and returns without waiting for the dialog to handle it; the
    // end is then judged by ExpectEndedCleanly.
    PostMessageA(hDialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    ExpectEndedCleanly(run);
}

TEST_F(Program, EnterLeavesItOpenEscapeEndsIt)
{
    ProgramRun run;
    ASSERT_NE(nullptr, run.Dialog());
    PressKey(VK_RETURN);
    // The pause gives the dialog time to act on Enter before the test checks that the process is
    // still running. Without it, the check could pass before Enter had been handled at all.
    Sleep(500);
    ASSERT_TRUE(run.Running()) << "Enter closed the program";
    EXPECT_TRUE(IsWindowVisible(run.Dialog()));
    PressKey(VK_ESCAPE);
    ExpectEndedCleanly(run);
}

TEST_F(Program, TheSystemCloseEndsIt)
{
    ProgramRun run;
    ASSERT_NE(nullptr, run.Dialog());
    PostMessageA(run.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ExpectEndedCleanly(run);
}

TEST_F(Program, TheCloseButtonEndsIt)
{
    ProgramRun run;
    ASSERT_NE(nullptr, run.Dialog());
    RECT client = {};
    GetClientRect(run.Dialog(), &client);
    // The frame's close button: 25 x 23 pixels, 14 from the right edge and 5 from the top.
    ClickAt(run.Dialog(), client.right - 39 + 12, 5 + 11);
    ExpectEndedCleanly(run);
}
