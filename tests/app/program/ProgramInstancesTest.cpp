// The program's start and exit as the support library's process-wide objects see them: two
// instances at once share the named objects, each gives back every handle it took, and another
// process that holds those objects does not keep the program from coming up. The program runs
// in the form that counts its handles before its first and after its last static object.
#include "CrossProcess.h"
#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using testsupport::HelperProcess;
using testsupport::ScopedProfile;
using testsupport::TempDir;

namespace {

const DWORD kStartTimeoutMs = 20000;

const std::string kProgram = testsupport::WindowsPath(DRAVOLT_COUNTED_EXE);
const std::string kHelper = testsupport::WindowsPath(IPC_HELPER_EXE);
const char* const kSystemObjects[] = {"ipc_system_trace", "ipc_system_share", "ipc_system_storage"};

BOOL CALLBACK TakeVisibleWindow(HWND hWnd, LPARAM lParam)
{
    if (!IsWindowVisible(hWnd)) return TRUE;
    *reinterpret_cast<HWND*>(lParam) = hWnd;
    return FALSE;
}

// The program's dialog, once its main thread shows one; NULL after the time-out.
HWND WaitForDialog(const HelperProcess& program)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kStartTimeoutMs) {
        HWND hDialog = nullptr;
        EnumThreadWindows(program.threadId(), TakeVisibleWindow, reinterpret_cast<LPARAM>(&hDialog));
        if (hDialog) return hDialog;
        Sleep(50);
    }
    return nullptr;
}

struct Exit
{
    int code = -1;
    unsigned handlesBefore = 0;
    unsigned handlesAfter = 1;
    std::string handlesLeft;  // "left <handle> <type> <name>" lines
};

// Closes the dialog as the system menu does and waits for the program's end.
Exit CloseProgram(HelperProcess& program, HWND hDialog)
{
    PostMessageA(hDialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    Exit exit;
    exit.code = program.WaitExit(10000);
    const std::string output = program.output();
    const size_t counts = output.find("handles ");
    if (counts != std::string::npos) {
        std::sscanf(output.c_str() + counts, "handles %u %u", &exit.handlesBefore, &exit.handlesAfter);
        const size_t left = output.find("left ");
        if (left != std::string::npos) exit.handlesLeft = output.substr(left);
    } else
        ADD_FAILURE() << "no handle counts in the program's output: " << output;
    return exit;
}

} // namespace

TEST(ProgramInstances, TwoInstancesAtOnceEachGiveBackEveryHandle)
{
    TempDir profileFolder;
    ScopedProfile profile(profileFolder.path().c_str());

    HelperProcess first({}, kProgram.c_str());
    const HWND firstDialog = WaitForDialog(first);
    ASSERT_NE(nullptr, firstDialog) << "the first instance shows no dialog";
    for (const char* name : kSystemObjects) EXPECT_TRUE(testsupport::MappingExists(name)) << name;

    HelperProcess second({}, kProgram.c_str());
    const HWND secondDialog = WaitForDialog(second);
    ASSERT_NE(nullptr, secondDialog) << "the second instance shows no dialog";
    EXPECT_NE(firstDialog, secondDialog);

    const Exit secondExit = CloseProgram(second, secondDialog);
    EXPECT_EQ(0, secondExit.code);
    EXPECT_EQ(secondExit.handlesBefore, secondExit.handlesAfter) << "handles left by the second instance:\n" << secondExit.handlesLeft;
    for (const char* name : kSystemObjects) EXPECT_TRUE(testsupport::MappingExists(name)) << name << ", held by the first";

    const Exit firstExit = CloseProgram(first, firstDialog);
    EXPECT_EQ(0, firstExit.code);
    EXPECT_EQ(firstExit.handlesBefore, firstExit.handlesAfter) << "handles left by the first instance:\n" << firstExit.handlesLeft;
    for (const char* name : kSystemObjects) EXPECT_FALSE(testsupport::MappingExists(name)) << name;

    const std::string storage = testsupport::ReadBytes(profileFolder.file("ipc_system_storage"));
    EXPECT_EQ(3108u, storage.size()) << "the storage file stays in the profile folder";
}

// Another process owns the message system's mutex and left a mapping of another kind under the
// trace's name: the program gives both up after a few seconds and comes up all the same.
TEST(ProgramInstances, ComesUpWhileAnotherProcessHoldsItsNamedObjects)
{
    TempDir profileFolder;
    ScopedProfile profile(profileFolder.path().c_str());
    HelperProcess holder({"mutex", "ipc_system_share"}, kHelper.c_str());
    ASSERT_TRUE(holder.WaitReady());
    testsupport::ForeignMapping foreign("ipc_system_trace", 8228, 8228, 7);
    ASSERT_TRUE(foreign.ok());

    HelperProcess program({}, kProgram.c_str());
    const HWND hDialog = WaitForDialog(program);
    ASSERT_NE(nullptr, hDialog) << "no dialog while another process holds the program's objects";
    const Exit exit = CloseProgram(program, hDialog);
    EXPECT_EQ(0, exit.code);
    EXPECT_EQ(exit.handlesBefore, exit.handlesAfter) << exit.handlesLeft;
    EXPECT_EQ(0, holder.Quit()) << "the holder lost its mutex";
}
