// The tracking loop of a skinned popup menu, fed from inside: what ends it, what it dispatches and
// what it hands on to the program's own loop.
#include "menu/SkinMenuLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The messages the window procedure saw, in dispatch order; only the four kinds tested for are
// recorded, so timer and window-creation traffic never shows up here.
std::vector<UINT> g_received;
// The done flag passed by reference to RunSkinMenuLoop; the tests expect the loop to return 1 once
// it turns nonzero during a dispatch.
int g_done = 0;
// Only the guard timer sets this, so TearDown can tell a loop that returned by itself from one the
// guard had to end.
bool g_guardFired = false;

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_NCLBUTTONDOWN || message == WM_SKINMENU_ENDED ||
        message == WM_USER + 5)
        g_received.push_back(message);
    // Posting WM_USER + 5 lets a test make the flag change happen inside a dispatch, as
    // TheDoneFlagEndsWithOne needs.
    if (message == WM_USER + 5)
        g_done = 1;  // as a popup sets its done flag after a command
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

// A window that records what the loop dispatches, and a guard timer that ends a loop left
// running too long and fails the test.
class MenuLoop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "SkinkitMenuLoopTest";
        RegisterClassA(&wc);
        hWnd = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
        ASSERT_NE(nullptr, hWnd);
        g_received.clear();
        g_done = 0;
        g_guardFired = false;
        // A thread timer with no window: its callback runs only if the loop under test dispatches
        // the timer message, and then after 3000 ms at the earliest.
        guard = SetTimer(nullptr, 0, 3000, &OnGuard);
    }
    void TearDown() override
    {
        KillTimer(nullptr, guard);
        DestroyWindow(hWnd);
        EXPECT_FALSE(g_guardFired) << "the loop did not end by itself";
    }
    // Sets the done flag so the stuck loop returns, and records the fact so TearDown fails the
    // test.
    static void CALLBACK OnGuard(HWND, UINT, UINT_PTR, DWORD)
    {
        g_guardFired = true;
        g_done = 1;
    }

    HWND hWnd = nullptr;
    UINT_PTR guard = 0;
};

} // namespace

TEST_F(MenuLoop, EscapeEndsWithZeroAndIsNotDispatched)
{
    // The Down key is queued first, so the loop must dispatch one key before it meets the Escape.
    PostMessageA(hWnd, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(0, RunSkinMenuLoop(g_done, false, nullptr));
    EXPECT_EQ(std::vector<UINT>({WM_KEYDOWN}), g_received) << "only the Down key reaches the window";
}

TEST_F(MenuLoop, TheEndMessageIsDispatchedAndEndsWithOne)
{
    // The end message is queued ahead of an Up key, so the loop must stop right after dispatching
    // it without taking the key.
    PostMessageA(hWnd, WM_SKINMENU_ENDED, 0, 0);
    PostMessageA(hWnd, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(1, RunSkinMenuLoop(g_done, false, nullptr));
    EXPECT_EQ(std::vector<UINT>({WM_SKINMENU_ENDED}), g_received);
    MSG left;
    // PM_REMOVE both proves the key was left and clears it from the queue.
    EXPECT_TRUE(PeekMessageA(&left, hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) << "later messages stay queued";
}

TEST_F(MenuLoop, TheDoneFlagEndsWithOne)
{
    PostMessageA(hWnd, WM_USER + 5, 0, 0);
    EXPECT_EQ(1, RunSkinMenuLoop(g_done, false, nullptr));
}

TEST_F(MenuLoop, AFrameClickClosesASystemMenuFirstAndIsDispatched)
{
    int closed = 0;
    size_t receivedWhenClosed = 99;
    PostMessageA(hWnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    // true marks a system menu; the callback notes how many messages the window had when it ran,
    // which must be none, because the click is dispatched only after the close.
    EXPECT_EQ(0, RunSkinMenuLoop(g_done, true, [&] {
        ++closed;
        receivedWhenClosed = g_received.size();
    }));
    EXPECT_EQ(1, closed);
    EXPECT_EQ(0u, receivedWhenClosed) << "closed before the click was dispatched";
    EXPECT_EQ(std::vector<UINT>({WM_NCLBUTTONDOWN}), g_received);
}

TEST_F(MenuLoop, AFrameClickDoesNotEndAnOrdinaryMenu)
{
    PostMessageA(hWnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    PostMessageA(hWnd, WM_SKINMENU_ENDED, 0, 0);
    // With false, the close callback must not run; the click is dispatched and the loop goes on
    // until the end message.
    EXPECT_EQ(1, RunSkinMenuLoop(g_done, false, [] { ADD_FAILURE() << "no popup to close"; }));
    EXPECT_EQ(std::vector<UINT>({WM_NCLBUTTONDOWN, WM_SKINMENU_ENDED}), g_received);
}

TEST_F(MenuLoop, QuitEndsTheMenuAndIsPostedAgainForTheProgram)
{
    // Exit code 7 lets the check below tell the reposted quit from any other WM_QUIT.
    PostQuitMessage(7);
    EXPECT_EQ(0, RunSkinMenuLoop(g_done, false, nullptr));
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << "the quit was lost";
    EXPECT_EQ(static_cast<UINT>(WM_QUIT), msg.message);
    EXPECT_EQ(7u, msg.wParam);
}
