// The global tooltip: placement by position code around the cursor, the fall-back near the
// screen's edge, the timed show and hide of a real window, and an empty text that never shows.
#include "window/SkinTooltipWnd.h"

#include "harness/ScrollTestWindow.h"

#include <gtest/gtest.h>

namespace
{
// The tooltip's window, made as the toolkit's initialisation would; destroyed at the end.
class TooltipWindow : public testing::Test
{
protected:
    // Registers the tooltip class and creates its window with the singleton as the creation
    // parameter; the ASSERTs then require that the singleton starts without a window, which
    // TearDown restores, and that creation binds the new handle to it.
    void SetUp() override
    {
        WNDCLASSA wc{};
        wc.lpfnWndProc = SkinTooltipWnd::ClassProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kSkinTooltipClassName;
        RegisterClassA(&wc);
        tooltip = &GetSkinTooltip();
        ASSERT_EQ(nullptr, tooltip->GetSafeHwnd());
        CreateWindowExA(WS_EX_TOOLWINDOW, kSkinTooltipClassName, "", WS_POPUP, 0, 0, 10, 10,
                        nullptr, nullptr, GetModuleHandleA(nullptr), tooltip);
        ASSERT_NE(nullptr, tooltip->GetSafeHwnd());
        // The timed test counts against these values: pumping 60 stays inside the 100 show delay,
        // a further 150 passes it, and 500 more passes the 400 display time.
        object.m_showDelay = 100;
        object.m_displayTime = 400;
    }

    // The singleton outlives the fixture, so TearDown hides it, drops the owner, destroys the
    // window and drops the fixture's skin object before that object dies; the pump lets
    // destruction finish before the handle is checked, and unregistering lets the next SetUp
    // register again.
    void TearDown() override
    {
        tooltip->Hide();
        tooltip->SetOwner(nullptr);
        tooltip->Destroy();
        tooltip->ApplySkin(nullptr);
        skintest::PumpFor(0);
        EXPECT_EQ(nullptr, tooltip->GetSafeHwnd());
        UnregisterClassA(kSkinTooltipClassName, GetModuleHandleA(nullptr));
    }

    bool Visible() const { return IsWindowVisible(tooltip->GetSafeHwnd()) != FALSE; }

    SkinTooltipWnd* tooltip = nullptr;
    TooltipSkinObject object;
};

// The rectangle each position code should give. For p = (500,400) and size 51×21, code 1 gives
// left 500 − 25 = 475, right 526, top 422, bottom 443. Codes outside 1 to 7 take the code-0
// rectangle, to the right of and below the cursor.
RECT Expected(int code, POINT p, SIZE s)
{
    const int w = s.cx, h = s.cy;
    switch (code)
    {
    case 1: return RECT{p.x - w / 2, p.y + 22, p.x - w / 2 + w, p.y + 22 + h};
    case 2: return RECT{p.x - 2 - w, p.y + 22, p.x - 2, p.y + 22 + h};
    case 3: return RECT{p.x + 2, p.y - h / 2, p.x + 2 + w, p.y - h / 2 + h};
    case 4: return RECT{p.x - 2 - w, p.y - h / 2, p.x - 2, p.y - h / 2 + h};
    case 5: return RECT{p.x + 2, p.y - 2 - h, p.x + 2 + w, p.y - 2};
    case 6: return RECT{p.x - w / 2, p.y - 2 - h, p.x - w / 2 + w, p.y - 2};
    case 7: return RECT{p.x - 2 - w, p.y - 2 - h, p.x - 2, p.y - 2};
    default: return RECT{p.x + 2, p.y + 22, p.x + 2 + w, p.y + 22 + h};
    }
}

TEST_F(TooltipWindow, PositionCodesAroundTheCursor)
{
    const SIZE size{51, 21};  // odd: halves round toward zero
    for (int code = 0; code <= 7; ++code)
    {
        // m_thirdWord carries the position code, and ApplySkin has to run again each time for a
        // change to be seen.
        object.m_thirdWord = code;
        tooltip->ApplySkin(&object);
        // SetAnchor(nullptr) takes the cursor position, so the cursor is moved first and the
        // anchor read back before placing.
        ASSERT_TRUE(SetCursorPos(500, 400));
        tooltip->SetAnchor(nullptr);
        const POINT anchor = tooltip->GetAnchor();
        ASSERT_EQ(500, anchor.x);
        ASSERT_EQ(400, anchor.y);
        const RECT placed = tooltip->Place(anchor, size);
        const RECT expected = Expected(code, anchor, size);
        EXPECT_TRUE(EqualRect(&expected, &placed))
            << "code " << code << ": expected " << expected.left << "," << expected.top << " got "
            << placed.left << "," << placed.top << "-" << placed.right << "," << placed.bottom;
    }
}

// With code 0 set, each anchor pushes the code-0 rectangle off screen. At x = width − 20 with
// width 60, code 0 would end at width + 42 and centred code 1 at width + 10, so code 2, ending at
// width − 22, is expected. For y = height − 15, every code below the cursor ends at height + 27,
// so code 3, spanning height − 25 to height − 5, is expected.
TEST_F(TooltipWindow, NearTheEdgesTheFirstCodeThatFits)
{
    const SIZE size{60, 20};
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const struct
    {
        POINT anchor;
        int code;
    } rows[] = {
        {{width - 20, 300}, 2},         // no room on the right: below, to the left
        {{300, height - 15}, 3},        // no room below: to the right, centred
        {{width - 20, height - 15}, 4}, // neither: to the left, centred
        {{300, height - 5}, 5},         // no room below the middle either: above, to the right
        {{width - 20, height - 5}, 7},  // the corner: above, to the left
        {{5, 5}, 0},
    };
    object.m_thirdWord = 0;
    tooltip->ApplySkin(&object);
    for (const auto& row : rows)
    {
        const RECT placed = tooltip->Place(row.anchor, size);
        const RECT expected = Expected(row.code, row.anchor, size);
        EXPECT_TRUE(EqualRect(&expected, &placed)) << "anchor " << row.anchor.x << "," << row.anchor.y;
    }
}

TEST_F(TooltipWindow, ShownAfterTheDelayAndHiddenAfterTheDisplayTime)
{
    tooltip->ApplySkin(&object);
    const POINT anchor{300, 200};
    // Markup in the text is still measured; the window must stay hidden at 60, show by 210 at the
    // exact rectangle Place gives for the measured size, and be gone by 710.
    tooltip->Show("Tip <b>text</b>", &anchor);
    EXPECT_FALSE(Visible());
    skintest::PumpFor(60);
    EXPECT_FALSE(Visible()) << "still within the show delay";
    skintest::PumpFor(150);
    ASSERT_TRUE(Visible());
    RECT window{};
    GetWindowRect(tooltip->GetSafeHwnd(), &window);
    const RECT expected = tooltip->Place(tooltip->GetAnchor(), tooltip->Measure());
    EXPECT_TRUE(EqualRect(&expected, &window))
        << "placed at " << window.left << "," << window.top;
    // More than 20 pixels wide, so a non-empty measure went into the placement.
    EXPECT_GT(window.right - window.left, 20);
    skintest::PumpFor(500);
    EXPECT_FALSE(Visible()) << "hidden after the display time";
}

TEST_F(TooltipWindow, EmptyTextNeverShows)
{
    tooltip->ApplySkin(&object);
    const POINT anchor{300, 200};
    // An empty text never shows, even after both the delay and the display time.
    tooltip->Show("", &anchor);
    skintest::PumpFor(250);
    EXPECT_FALSE(Visible());

    // An owner that has nothing to say at the show time shows nothing either.
    struct Silent : SkinPart
    {
        void Draw(HDC) override {}
        // The owner's empty name wins over "first" passed to Show, so the text is taken from the
        // owner when the delay ends, not from the Show call.
        const char* GetName(int, int) override { return ""; }
    } silent;
    tooltip->SetOwner(&silent);
    tooltip->Show("first", &anchor);
    skintest::PumpFor(250);
    EXPECT_FALSE(Visible());
    tooltip->SetOwner(nullptr);
}

TEST_F(TooltipWindow, AnOwnerThatGoesAwayIsForgotten)
{
    struct Part : SkinPart
    {
        void Draw(HDC) override {}
    };
    auto* part = new Part;
    part->SetName("named part");
    part->ShowTooltip();
    EXPECT_EQ(part, tooltip->GetOwner());
    // The part is still the owner when it is deleted, and the owner must read null right after, so
    // the timer that fires later has no pointer to a deleted part.
    delete part;
    EXPECT_EQ(nullptr, tooltip->GetOwner());
    skintest::PumpFor(1200);  // the default delay: the timer finds no owner to call
    EXPECT_TRUE(Visible()) << "the text it was given still shows";
}
} // namespace

// Outside the fixture, so the singleton has no window. Sleeping past the default delay and then
// peeking the thread's queue shows whether Show started a thread timer anyway.
TEST(SkinTooltip, WithoutAWindowNoTimerStarts)
{
    SkinTooltipWnd& tooltip = GetSkinTooltip();
    ASSERT_EQ(nullptr, tooltip.GetSafeHwnd());
    const POINT anchor{10, 10};
    tooltip.Show("text", &anchor);
    Sleep(1100);
    MSG msg;
    const bool timer = PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) != FALSE;
    EXPECT_FALSE(timer) << "a thread timer was started";
    // A stray timer is killed, and the text is cleared below, so later tests start with a quiet
    // queue and an empty tooltip.
    if (timer)
        KillTimer(nullptr, msg.wParam);
    tooltip.Hide();
    tooltip.SetText("");
}

namespace
{
// Without frame images the frame is its fill colour (black by default) and the client the
// background colour; the mouse going in and out again hides the window.
TEST_F(TooltipWindow, PaintedFrameAndBackgroundAndHiddenByTheMouseLeaving)
{
    // A long display time keeps the window up through the 200 + 50 + 300 of pumping before the
    // mouse leaves it.
    object.m_displayTime = 5000;
    tooltip->ApplySkin(&object);
    const POINT anchor{300, 200};
    tooltip->Show("x", &anchor);
    skintest::PumpFor(200);
    ASSERT_TRUE(Visible());
    HWND hWnd = tooltip->GetSafeHwnd();
    // Forces frame and client to paint now, so the pixels read below are the skin's painting.
    RedrawWindow(hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    skintest::PumpFor(50);
    RECT window{}, client{};
    GetWindowRect(hWnd, &window);
    GetClientRect(hWnd, &client);
    // The client is two pixels narrower and shorter than the window: one frame pixel on each side.
    EXPECT_EQ(window.right - window.left - 2, client.right) << "one-pixel frame parts";
    EXPECT_EQ(window.bottom - window.top - 2, client.bottom);
    EXPECT_EQ(RGB(0, 0, 0), skintest::WindowPixel(hWnd, 0, 0)) << "the frame";
    EXPECT_EQ(RGB(0, 0, 0), skintest::WindowPixel(hWnd, window.right - window.left - 1,
                                                  window.bottom - window.top - 1));
    // A client DC, so the corner pixel is read in client coordinates: the client's last column and
    // row.
    HDC hdc = GetDC(hWnd);
    const COLORREF corner = GetPixel(hdc, client.right - 1, client.bottom - 1);
    ReleaseDC(hWnd, hdc);
    EXPECT_EQ(object.m_background, corner) << "the client's last column is background";

    // The cursor is moved into the window and the cursor check confirms it arrived; moving it far
    // outside then has to hide the window.
    SetCursorPos((window.left + window.right) / 2, (window.top + window.bottom) / 2);
    skintest::PumpFor(300);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(hWnd, WindowFromPoint(cursor)) << cursor.x << "," << cursor.y;
    SetCursorPos(window.right + 100, window.bottom + 100);
    skintest::PumpFor(600);
    EXPECT_FALSE(Visible()) << "the mouse left it";
}

TEST_F(TooltipWindow, FrameLayoutFollowsTheWindowSize)
{
    object.SetRect(RECT{0, 0, 10, 10});
    tooltip->ApplySkin(&object);
    // Parts are indexed row by row, i = row·3 + column. With no frame images each edge is one
    // pixel, so at 80×30 the centre runs from (1,1) to (79,29) and the corners are 1×1.
    tooltip->LayoutFrame(80, 30);
    const RECT expected[9] = {
        {0, 0, 1, 1},   {1, 0, 79, 1},   {79, 0, 80, 1},
        {0, 1, 1, 29},  {1, 1, 79, 29},  {79, 1, 80, 29},
        {0, 29, 1, 30}, {1, 29, 79, 30}, {79, 29, 80, 30},
    };
    for (int i = 0; i < 9; ++i)
    {
        const RECT& got = tooltip->GetFramePartRect(i);
        EXPECT_TRUE(EqualRect(&expected[i], &got))
            << "part " << i << ": " << got.left << "," << got.top << "-" << got.right << ","
            << got.bottom;
    }
}
} // namespace
