// The exit entry of a toolkit that was never initialised: the host's own road at its exit.
#include "core/SkinGlobals.h"
#include "GdiObjects.h"
#include "UserObjects.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(ExitSkinLibrary, NeverInitialisedTouchesNothing)
{
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    const DWORD userBefore = testsupport::UserObjectCount();
    SetLastError(0x1234);
    ExitSkinLibrary();
    ExitSkinLibrary();
    EXPECT_EQ(0x1234u, GetLastError()) << "no system function may run";
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount());
    EXPECT_EQ(userBefore, testsupport::UserObjectCount());
}

// The count the check above relies on sees the objects a toolkit would leave behind.
TEST(ExitSkinLibrary, UserObjectCountSeesWindowsMenusAndCursors)
{
    // Wine gives a thread with top-level windows an input-method window of its own, and loads
    // the system's arrow cursor once: both are there before counting.
    HWND hHost = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const HCURSOR hArrow = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    const DWORD before = testsupport::UserObjectCount();
    HWND hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND hChild = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, hWnd, nullptr, nullptr, nullptr);
    HMENU hMenu = CreatePopupMenu();
    HCURSOR hCursor = CopyCursor(hArrow);
    ASSERT_NE(nullptr, hChild);
    ASSERT_NE(nullptr, hCursor);
    EXPECT_EQ(before + 4, testsupport::UserObjectCount());
    DestroyCursor(hCursor);
    DestroyMenu(hMenu);
    DestroyWindow(hWnd);
    EXPECT_EQ(before, testsupport::UserObjectCount());
    DestroyWindow(hHost);
}
