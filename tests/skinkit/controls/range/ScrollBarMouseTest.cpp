// The skinned scroll bar's mouse handling on a real scroll-bar control of a window that records
// its scroll messages: arrows that repeat every 50 ms, a page area that pages until the thumb
// reaches the cursor, a dragged thumb that never passes the end, and the hot part.
#include "controls/range/ScrollBarMouse.h"

#include "harness/ScrollTestWindow.h"

#include <gtest/gtest.h>

using skintest::PumpFor;
using skintest::ScrollTestWindow;

namespace {

// A 200-pixel axis with 16-pixel arrows and a smallest thumb of 8. With range 0..99 and page 10,
// the thumb spans 16..32 at position 0.
const ScrollBarAxis kAxis = {200, 16, 8};

// Subclasses the bar so the repeat timer calls OnRepeat. The window procedure reaches the fixture
// through the static s_self, since it has no other context.
class ScrollBarMouseTest : public ::testing::Test
{
protected:
    ScrollBarMouseTest() : window(50, 50, 300, 120, 0)
    {
        s_self = this;
        hBar = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 10, 200, 16, window.Handle(),
                               nullptr, GetModuleHandleA(nullptr), nullptr);
        previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
        // Range 0..99 with page 10, so the largest position is 90.
        SetPosition(0);
    }
    ~ScrollBarMouseTest() override
    {
        KillTimer(hBar, ScrollBarMouse::kRepeatTimer);
        s_self = nullptr;
    }

    // Goes through the state's SetScrollInfo with the original procedure, so the state's copy and
    // the real control both receive the position.
    void SetPosition(int position)
    {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        info.nMax = 99;
        info.nPage = 10;
        info.nPos = position;
        state.SetScrollInfo(hBar, previous, 0, &info);
    }
    // Page repeats are checked against the real cursor, so the test moves the screen cursor over
    // the bar.
    void PutCursorAt(POINT point)
    {
        ClientToScreen(hBar, &point);
        SetCursorPos(point.x, point.y);
    }

    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        ScrollBarMouseTest* self = s_self;
        // Only the repeat timer is intercepted and counted. Everything else goes to the bar's own
        // procedure.
        if (message == WM_TIMER && wParam == ScrollBarMouse::kRepeatTimer && self != nullptr)
        {
            ++self->ticks;
            self->mouse.OnRepeat(hWnd, self->state, kAxis);
            return 0;
        }
        return CallWindowProcA(self->previous, hWnd, message, wParam, lParam);
    }
    static ScrollBarMouseTest* s_self;

    ScrollTestWindow window;
    HWND hBar;
    WNDPROC previous;
    ScrollBarState state;
    ScrollBarMouse mouse;
    int ticks = 0;
};
ScrollBarMouseTest* ScrollBarMouseTest::s_self = nullptr;

TEST_F(ScrollBarMouseTest, AnArrowRepeatsUntilReleased)
{
    // The point (5, 8) lies in the first arrow (0..15). One SB_LINEUP is sent at once on the
    // press, and the mouse is captured.
    mouse.OnButtonDown(hBar, state, kAxis, {5, 8});
    EXPECT_EQ(SBP_FIRSTARROW, mouse.HitPart());
    EXPECT_TRUE(mouse.IsTracking());
    EXPECT_EQ(hBar, GetCapture());
    EXPECT_EQ(std::vector<int>{SB_LINEUP}, window.Codes());
    PumpFor(280);
    // In 280 ms at one repeat every 50 ms, at least four lines have been sent.
    EXPECT_GE(window.Count(SB_LINEUP), 4) << "one every 50 ms";
    mouse.OnButtonUp(hBar, state, kAxis, {5, 8});
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_FALSE(mouse.IsTracking());
    const int lines = window.Count(SB_LINEUP);
    PumpFor(150);
    EXPECT_EQ(lines, window.Count(SB_LINEUP)) << "no repeat after the release";
    // The release ends with SB_ENDSCROLL, sent as WM_HSCROLL for this horizontal bar.
    EXPECT_EQ(SB_ENDSCROLL, window.Codes().back());
    EXPECT_EQ(WM_HSCROLL, window.Scrolls().back().message);
}

TEST_F(ScrollBarMouseTest, APageAreaPagesUntilTheThumbReachesTheCursor)
{
    // At position 0 the thumb ends at 32, so x 150 lies in the page area after it.
    PutCursorAt({150, 8});
    mouse.OnButtonDown(hBar, state, kAxis, {150, 8});
    EXPECT_EQ(SBP_PAGEAFTER, mouse.HitPart());
    PumpFor(230);
    const int pages = window.Count(SB_PAGEDOWN);
    EXPECT_GE(pages, 4);
    // The thumb moved under the cursor (MulDiv(80, 151, 90) puts it at 150 .. 166).
    SetPosition(80);
    // Once the thumb covers the cursor, at most one more page is allowed, and the timer must stop.
    PumpFor(230);
    EXPECT_LE(window.Count(SB_PAGEDOWN), pages + 1) << "paging went on over the thumb";
    const int ticksAfter = ticks;
    PumpFor(150);
    EXPECT_EQ(ticksAfter, ticks) << "the timer was stopped";
    mouse.OnButtonUp(hBar, state, kAxis, {150, 8});
}

TEST_F(ScrollBarMouseTest, ADraggedThumbNeverPassesTheEnd)
{
    mouse.OnButtonDown(hBar, state, kAxis, {20, 8});  // the thumb spans 16 .. 32
    EXPECT_EQ(SBP_THUMB, mouse.HitPart());
    // Each move during the drag sends SB_THUMBTRACK. Points past either end clamp to 0..90.
    mouse.OnMouseMove(hBar, state, kAxis, MK_LBUTTON, {96, 8});
    mouse.OnMouseMove(hBar, state, kAxis, MK_LBUTTON, {400, 8});
    mouse.OnMouseMove(hBar, state, kAxis, MK_LBUTTON, {-50, 8});
    mouse.OnButtonUp(hBar, state, kAxis, {400, 8});
    const auto& scrolls = window.Scrolls();
    ASSERT_EQ(6u, scrolls.size());
    // The press itself sends a track at position 0. The release sends SB_THUMBPOSITION from its
    // own point (400, clamped to 90), not from the last move.
    const int codes[] = {SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL};
    // Grabbed 4 pixels into the thumb: (96 - 4 - 16) x 90 / 151 = 45.3.
    const int positions[] = {0, 45, 90, 0, 90, 0};
    for (size_t i = 0; i < scrolls.size(); ++i)
    {
        EXPECT_EQ(codes[i], scrolls[i].code) << "message " << i;
        EXPECT_EQ(positions[i], scrolls[i].position) << "message " << i;
    }
}

TEST_F(ScrollBarMouseTest, TheHotPartFollowsTheCursorWithoutTheButton)
{
    // Without the button held, OnMouseMove reports whether the hot part changed. x 190 is still
    // the second arrow (184..199), so that move reports false.
    EXPECT_TRUE(mouse.OnMouseMove(hBar, state, kAxis, 0, {195, 8}));
    EXPECT_EQ(SBP_SECONDARROW, mouse.HitPart());
    EXPECT_FALSE(mouse.OnMouseMove(hBar, state, kAxis, 0, {190, 8}));
    EXPECT_TRUE(mouse.OnMouseMove(hBar, state, kAxis, 0, {20, 8}));
    EXPECT_EQ(SBP_THUMB, mouse.HitPart());
    mouse.OnMouseLeave();
    EXPECT_EQ(SBP_NONE, mouse.HitPart());
    EXPECT_TRUE(window.Scrolls().empty()) << "moving sends nothing";
}

TEST(ScrollBarMouseVertical, AVerticalBarSendsVerticalScrolls)
{
    // This bar is not subclassed, so the state is given the bar's own window procedure.
    ScrollTestWindow window(50, 50, 120, 260, 0);
    HWND hBar = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 16, 200,
                                window.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ScrollBarState state;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    info.nMax = 99;
    info.nPage = 10;
    state.SetScrollInfo(hBar, reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hBar, GWLP_WNDPROC)), 0, &info);
    ScrollBarMouse mouse;
    // On a vertical bar, (8, 195) is in the second arrow along y, so the press sends SB_LINEDOWN
    // as WM_VSCROLL.
    mouse.OnButtonDown(hBar, state, kAxis, {8, 195});
    mouse.OnButtonUp(hBar, state, kAxis, {8, 195});
    // There is no fixture here to stop the repeat timer, so the test stops it itself.
    KillTimer(hBar, ScrollBarMouse::kRepeatTimer);
    ASSERT_EQ(2u, window.Scrolls().size());
    EXPECT_EQ(WM_VSCROLL, window.Scrolls()[0].message);
    EXPECT_EQ(SB_LINEDOWN, window.Scrolls()[0].code);
    EXPECT_EQ(SB_ENDSCROLL, window.Scrolls()[1].code);
}

} // namespace
