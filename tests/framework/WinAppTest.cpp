// The application object and the entry: InitInstance, then a loop that ends at once when no
// main window is set, then ExitInstance, whose result is the exit code.
#include "Framework.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingApp : public CWinApp
{
public:
    std::vector<std::string> calls;
    BOOL initResult = TRUE;
    int exitCode = 0;

    BOOL InitInstance() override
    {
        calls.push_back("InitInstance");
        return initResult;
    }
    int ExitInstance() override
    {
        calls.push_back("ExitInstance");
        const int code = CWinApp::ExitInstance();
        return exitCode ? exitCode : code;
    }
};

} // namespace

TEST(WinApp, WithoutAMainWindowTheLoopEndsAtOnce)
{
    EXPECT_EQ(nullptr, AfxGetApp());
    {
        RecordingApp app;
        EXPECT_EQ(&app, AfxGetApp());
        EXPECT_EQ(0, AfxWinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOW));
        EXPECT_EQ((std::vector<std::string>{"InitInstance", "ExitInstance"}), app.calls);
        MSG msg;
        EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "the quit was taken";
    }
    EXPECT_EQ(nullptr, AfxGetApp());
}

TEST(WinApp, TheExitCodeIsExitInstancesResult)
{
    RecordingApp app;
    app.exitCode = 7;
    EXPECT_EQ(7, AfxWinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOW));

    // A failed start skips the loop and still ends through ExitInstance.
    app.calls.clear();
    app.initResult = FALSE;
    EXPECT_EQ(7, AfxWinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOW));
    EXPECT_EQ((std::vector<std::string>{"InitInstance", "ExitInstance"}), app.calls);
}

TEST(WinApp, TheRegistryKeyIsOnlyRemembered)
{
    RecordingApp app;
    app.SetRegistryKey("Some Company");
    EXPECT_STREQ("Some Company", app.GetRegistryKey());
    HKEY hKey = nullptr;
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Some Company", 0, KEY_READ, &hKey));
}
