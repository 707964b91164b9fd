// The windowless controls drawn into memory: which bitmap a button shows in each state (by
// the bitmap's probe colour), its text colour and shift, the labels' bitmaps and their refusal
// of clicks, the band's constant alpha, and the dormant timer.
#include "GradientBand.h"
#include "SkinButton.h"
#include "SkinLabel.h"
#include "resource.h"

#include "FrameFixture.h"
#include "SkinProbes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>

using namespace testsupport;

namespace {

const RECT kButtonRect = {10, 10, 80, 30};  // a Browse button's size: 70 x 20

// The DC is set to black text first, so controls that draw in the DC's colour show black ink. It
// is detached before the CDC goes out of scope, because a CDC that still holds a handle deletes it
// when destroyed.
Pixels DrawControl(ControlBase& control, CPoint mouse, BOOL bPressed)
{
    return PaintWith(100, 50, [&](HDC hdc) {
        CDC dc;
        dc.Attach(hdc);
        dc.SetTextColor(RGB(0, 0, 0));
        control.Draw(&dc, mouse, CRect(0, 0, 100, 50), bPressed);
        dc.Detach();
    });
}

// The box around every pixel of the colour inside the rectangle; empty when there is none.
RECT BoxOf(const Pixels& pixels, const RECT& within, COLORREF colour)
{
    // The box starts inverted, so the first match sets all four edges. A single match at (12, 15)
    // gives {12, 15, 13, 16}, with right and bottom exclusive.
    RECT box = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            if (pixels.At(x, y) == colour) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        }
    }
    return box.left == INT_MAX ? RECT{0, 0, 0, 0} : box;
}

COLORREF Probe(const char* name)
{
    const SkinProbe* probe = FindSkinProbe(name);
    EXPECT_NE(nullptr, probe) << name;
    // A missing probe fails the test at the lookup and yields CLR_INVALID instead of reading
    // through null.
    return probe ? probe->colour : CLR_INVALID;
}

} // namespace

TEST(SkinButton, EachStateShowsItsBitmap)
{
    CSkinButton button(nullptr, 12, kButtonRect, "Browse", TRUE, FALSE, 0);
    // The disabled state gets the close button's disabled bitmap; the states are told apart only
    // by their probe colours.
    button.SetBitmaps(IDB_BUTTON_NORMAL, IDB_BUTTON_HOVER, IDB_BUTTON_DOWN, IDB_CLOSE_DISABLED);
    const CPoint inside(45, 20);
    // (-1, -1) lies outside every control rectangle, so the mouse counts as away.
    const CPoint outside(-1, -1);
    // Away from the centred text: 4 pixels in from the left, half-way down.
    const int x = 14, y = 20;
    // A tolerance of 0 demands the probe colour exactly, so a blended or stretched pixel would
    // fail.
    EXPECT_TRUE(PixelNear(DrawControl(button, outside, FALSE), x, y, Probe("BUTTON_NORMAL"), 0));
    EXPECT_TRUE(PixelNear(DrawControl(button, outside, TRUE), x, y, Probe("BUTTON_NORMAL"), 0))
        << "pressed elsewhere, the button stays normal";
    EXPECT_TRUE(PixelNear(DrawControl(button, inside, FALSE), x, y, Probe("BUTTON_HOVER"), 0));
    // Only with the mouse inside and pressed does the button show its down bitmap.
    EXPECT_TRUE(PixelNear(DrawControl(button, inside, TRUE), x, y, Probe("BUTTON_DOWN"), 0));
    // Disabled wins over both hover and press.
    button.SetDisabled(TRUE);
    EXPECT_TRUE(PixelNear(DrawControl(button, inside, TRUE), x, y, Probe("CLOSE_DISABLED"), 0));
}

TEST(SkinButton, TextIsWhiteOnlyWhenNormalAndMovesByTwoWhenPressed)
{
    CSkinButton button(nullptr, 12, kButtonRect, "Browse", TRUE, FALSE, 0);
    button.SetBitmaps(IDB_BUTTON_NORMAL, IDB_BUTTON_HOVER, IDB_BUTTON_DOWN, 0);
    const CPoint inside(45, 20);
    const Pixels normal = DrawControl(button, CPoint(-1, -1), FALSE);
    const Pixels hover = DrawControl(button, inside, FALSE);
    const Pixels down = DrawControl(button, inside, TRUE);

    const RECT white = BoxOf(normal, kButtonRect, RGB(255, 255, 255));
    const RECT black = BoxOf(normal, kButtonRect, RGB(0, 0, 0));
    EXPECT_FALSE(IsRectEmpty(&white)) << "normal text is white";
    EXPECT_TRUE(IsRectEmpty(&black));
    const RECT hoverText = BoxOf(hover, kButtonRect, RGB(0, 0, 0));
    // The search area is wider than the button, so text moved by the press is still found.
    const RECT downText = BoxOf(down, {10, 10, 90, 40}, RGB(0, 0, 0));
    ASSERT_FALSE(IsRectEmpty(&hoverText)) << "hover text is black";
    ASSERT_FALSE(IsRectEmpty(&downText)) << "pressed text is black";
    // The text rectangle loses 2 pixels at its left and top, so the centred text moves by one
    // pixel right and one down.
    EXPECT_EQ(hoverText.left + 1, downText.left);
    EXPECT_EQ(hoverText.top + 1, downText.top);
    EXPECT_EQ(white.left, hoverText.left) << "hover text stays where the normal text is";
    // The picture itself does not move: it still starts at the rectangle's corner.
    EXPECT_NE(RGB(255, 255, 255), down.At(10, 10));
    EXPECT_EQ(RGB(255, 255, 255), down.At(9, 9));
}

TEST(SkinButton, AMissingBitmapDrawsOnlyTheText)
{
    CSkinButton button(nullptr, 4, kButtonRect, "Browse", TRUE, TRUE, 0);
    button.SetBitmaps(IDB_MINI_NORMAL, IDB_MINI_HOVER, IDB_MINI_DOWN, 0);  // no disabled one
    const Pixels pixels = DrawControl(button, CPoint(-1, -1), FALSE);
    // (12, 12) lies inside the button, yet no disabled bitmap was given, so the page shows.
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(12, 12)) << "the white page shows through";
    const RECT text = BoxOf(pixels, kButtonRect, RGB(0, 0, 0));
    EXPECT_FALSE(IsRectEmpty(&text)) << "the text is drawn, black when disabled";

    CSkinButton none(nullptr, 4, kButtonRect, "", TRUE, FALSE, 0);
    none.SetBitmaps(0, IDB_MINI_HOVER, IDB_MINI_DOWN, 0);  // a normal id of 0 loads nothing
    // Even with the mouse inside, the hover bitmap is not drawn when the normal one is missing:
    // the whole page stays white.
    const Pixels empty = DrawControl(none, CPoint(45, 20), FALSE);
    for (int y = 0; y < 50; ++y)
        ASSERT_FALSE(empty.RowHasOtherThan(y, RGB(255, 255, 255))) << "row " << y;
}

TEST(SkinLabel, ItsCodeChoosesTheBitmapAndItIsAlwaysDisabled)
{
    const struct {
        int code;
        const char* probe;
    } cases[] = {{15, "LABEL_HEADING"}, {16, "LABEL_UNIT"}, {0, "LABEL"}, {7, "LABEL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        CSkinLabel label(nullptr, c.code, {10, 10, 90, 40}, "Mode", TRUE, FALSE, 0);
        EXPECT_TRUE(label.IsDisabled()) << "labels never react to clicks";
        const Pixels pixels = DrawControl(label, CPoint(20, 20), TRUE);
        // (85, 11) is just inside the label's top-right corner.
        EXPECT_TRUE(PixelNear(pixels, 85, 11, Probe(c.probe), 0));
        // The text is left-aligned in the DC's colour, and not moved although "pressed".
        const RECT text = BoxOf(pixels, {10, 10, 90, 40}, RGB(0, 0, 0));
        EXPECT_FALSE(IsRectEmpty(&text));
        // The text starts within 2 pixels of the label's left edge, even with the mouse inside and
        // pressed.
        EXPECT_LE(text.left, 12);
    }
}

TEST(GradientBand, BlackAtThirtyPerCentDarkensByAConstantAlpha)
{
    CGradientBand band(nullptr, 0, {20, 5, 70, 45}, 30, 30, RGB(0, 0, 0), TRUE);
    EXPECT_EQ(30, band.GetFirstParam());
    EXPECT_EQ(30, band.GetSecondParam());
    EXPECT_FALSE(band.IsDisabled());
    EXPECT_TRUE(band.GetText() == "");
    const Pixels pixels = DrawControl(band, CPoint(-1, -1), FALSE);
    // Transparency 30 at both ends gives the constant alpha 178, so black over white is expected
    // on the first, middle and last rows.
    const COLORREF dark = Blend(RGB(0, 0, 0), RGB(255, 255, 255), 178);
    for (int y : {5, 25, 44})
        EXPECT_TRUE(PixelNear(pixels, 40, y, dark));
    // One column left of the band and the row at its exclusive bottom must stay white.
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(19, 25));
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(40, 45));
}

namespace {

// ticks is atomic because OnTimer runs on the multimedia timer's own thread.
std::atomic<int> g_setEvents{0}, g_killEvents{0}, g_beginPeriods{0}, g_endPeriods{0};

MMRESULT WINAPI CountSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK proc, DWORD_PTR user, UINT flags)
{
    ++g_setEvents;
    // Each wrapper counts its call and then forwards to the real winmm function, so timers still
    // fire.
    return timeSetEvent(delay, resolution, proc, user, flags);
}
MMRESULT WINAPI CountKillEvent(UINT id)
{
    ++g_killEvents;
    return timeKillEvent(id);
}
MMRESULT WINAPI CountBeginPeriod(UINT period)
{
    ++g_beginPeriods;
    return timeBeginPeriod(period);
}
MMRESULT WINAPI CountEndPeriod(UINT period)
{
    ++g_endPeriods;
    return timeEndPeriod(period);
}

// A control whose timer may be enabled, as nothing in the program does.
class TickingControl : public ControlBase
{
public:
    explicit TickingControl(bool bEnabled) : ControlBase(nullptr, 0, {0, 0, 10, 10}, "", TRUE, FALSE)
    {
        // Enabling is done by setting the protected flag directly.
        m_bTimerEnabled = bEnabled;
    }
    void Draw(CDC*, CPoint, const CRect&, BOOL) override {}
    void OnTimer() override { ++ticks; }
    std::atomic<int> ticks{0};
};

class DormantTimer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = ControlBase::s_timerCalls;
        // s_timerCalls is shared by every control. The counting wrappers are swapped in per test
        // and the saved calls put back in TearDown, so later tests use the real functions.
        ControlBase::s_timerCalls = {&CountSetEvent, &CountKillEvent, &CountBeginPeriod, &CountEndPeriod};
        g_setEvents = g_killEvents = g_beginPeriods = g_endPeriods = 0;
    }
    void TearDown() override { ControlBase::s_timerCalls = saved; }
    MultimediaTimerCalls saved;
};

} // namespace

TEST_F(DormantTimer, NeverStartsWhileNotEnabled)
{
    {
        CSkinButton button(nullptr, 1, kButtonRect, "", TRUE, FALSE, 0);
        // Without the enabled flag, SetTimerPeriod returns 0 and keeps the period but starts
        // nothing.
        EXPECT_EQ(0, button.SetTimerPeriod(150));
        EXPECT_EQ(150u, button.GetTimerPeriod());
        EXPECT_FALSE(button.IsTimerRunning());
    }
    EXPECT_EQ(0, g_setEvents.load());
    EXPECT_EQ(0, g_killEvents.load());
    EXPECT_EQ(0, g_endPeriods.load()) << "no timer period was begun, so none is ended";
}

TEST_F(DormantTimer, ItsCleanUpEndsOnlyThePeriodItBegan)
{
    {
        TickingControl enabledButNeverStarted(true);
    }
    EXPECT_EQ(0, g_beginPeriods.load());
    EXPECT_EQ(0, g_endPeriods.load()) << "an enabled timer that never ran began no period";

    {
        TickingControl control(true);
        EXPECT_EQ(0, control.SetTimerPeriod(10));
        EXPECT_TRUE(control.IsTimerRunning());
        // Polling every 5 ms, capped at 2 s, makes a timer that never fires fail instead of
        // hanging.
        const DWORD deadline = GetTickCount() + 2000;
        while (control.ticks.load() < 2 && GetTickCount() < deadline)
            Sleep(5);
        EXPECT_GE(control.ticks.load(), 2) << "the running timer calls OnTimer";
        // Worked count: the first SetTimerPeriod made event 1; this call kills it and sets event
        // 2; destruction kills event 2. That gives 2 sets and 2 kills, but only 1 period begun and
        // ended.
        control.SetTimerPeriod(20);  // restarts: the old timer is killed first
        EXPECT_EQ(1, g_killEvents.load());
    }
    EXPECT_EQ(2, g_setEvents.load());
    EXPECT_EQ(2, g_killEvents.load());
    EXPECT_EQ(g_beginPeriods.load(), g_endPeriods.load());
    EXPECT_EQ(1, g_endPeriods.load());
}
