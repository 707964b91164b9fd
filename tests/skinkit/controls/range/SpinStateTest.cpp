// The skinned spin control's look: halves of real up-down controls, the state table of mouse
// messages, and the look of each half.
#include "controls/range/SpinState.h"

#include "harness/HostWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;

namespace {

// SpinHitTest returns 1 over the up or left half, 2 over the down or right half and 0 outside the
// client area, with client coordinates.
TEST(SpinState, HalvesOfVerticalAndHorizontalSpins)
{
    InitCommonControls();
    HostWindow host(30, 30, 200, 120);
    HWND vertical = host.AddControl(UPDOWN_CLASSA, "", 0, 1, 10, 10, 20, 40);
    HWND horizontal = host.AddControl(UPDOWN_CLASSA, "", UDS_HORZ, 2, 50, 10, 40, 20);
    struct Case
    {
        HWND hSpin;
        POINT point;
        int part;
    };
    // Worked bounds: the 20 by 40 vertical spin splits at y 20, so y 19 is still the upper half, y
    // 40 is outside, and x -1 misses; the 40 by 20 horizontal spin splits the same way at x 20,
    // with x 40 outside.
    const Case cases[] = {{vertical, {5, 0}, 1},    {vertical, {5, 19}, 1},   {vertical, {5, 20}, 2},
                          {vertical, {10, 35}, 2},  {vertical, {5, 40}, 0},   {vertical, {-1, 5}, 0},
                          {horizontal, {0, 5}, 1},  {horizontal, {19, 5}, 1}, {horizontal, {20, 5}, 2},
                          {horizontal, {35, 10}, 2}, {horizontal, {40, 5}, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.part, SpinHitTest(c.hSpin, c.point))
            << (c.hSpin == vertical ? "vertical" : "horizontal") << " at " << c.point.x << ", " << c.point.y;
    }
}

// NextSpinState takes the current state, the message, its key flags and the hit part: a plain move
// hovers the part under the cursor, a move with the button held presses it even across halves,
// part 0 or WM_MOUSELEAVE gives SPIN_NONE, and an unrelated message such as WM_KEYDOWN keeps the
// state.
TEST(SpinState, StateTable)
{
    struct Case
    {
        int state;
        UINT message;
        WPARAM keys;
        int part;
        int next;
    };
    const Case cases[] = {
        {SPIN_NONE, WM_MOUSEMOVE, 0, 1, SPIN_UPHOVERED},
        {SPIN_NONE, WM_MOUSEMOVE, 0, 2, SPIN_DOWNHOVERED},
        {SPIN_UPHOVERED, WM_MOUSEMOVE, MK_LBUTTON, 1, SPIN_UPPRESSED},
        {SPIN_UPPRESSED, WM_MOUSEMOVE, MK_LBUTTON, 2, SPIN_DOWNPRESSED},
        {SPIN_DOWNHOVERED, WM_MOUSEMOVE, 0, 0, SPIN_NONE},
        {SPIN_UPHOVERED, WM_LBUTTONDOWN, MK_LBUTTON, 1, SPIN_UPPRESSED},
        {SPIN_DOWNHOVERED, WM_LBUTTONDOWN, MK_LBUTTON, 2, SPIN_DOWNPRESSED},
        {SPIN_UPHOVERED, WM_LBUTTONDOWN, MK_LBUTTON, 0, SPIN_NONE},
        {SPIN_UPPRESSED, WM_LBUTTONUP, 0, 1, SPIN_UPHOVERED},
        {SPIN_DOWNPRESSED, WM_LBUTTONUP, 0, 2, SPIN_DOWNHOVERED},
        {SPIN_DOWNPRESSED, WM_LBUTTONUP, 0, 0, SPIN_NONE},
        {SPIN_DOWNPRESSED, WM_MOUSELEAVE, 0, 2, SPIN_NONE},
        {SPIN_UPHOVERED, WM_KEYDOWN, 0, 2, SPIN_UPHOVERED},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.next, NextSpinState(c.state, c.message, c.keys, c.part))
            << "state " << c.state << " message 0x" << std::hex << c.message << " part " << c.part;
    }
}

// SpinHalfLook is asked once for the up half (true) and once for the down half (false); a pressed
// or hovered state changes only its own half, and a disabled control shows both halves disabled
// whatever the state.
TEST(SpinState, LookOfEachHalf)
{
    struct Case
    {
        int state;
        bool enabled;
        SpinLook up, down;
    };
    const Case cases[] = {
        {SPIN_NONE, true, SPINLOOK_NORMAL, SPINLOOK_NORMAL},
        {SPIN_UPPRESSED, true, SPINLOOK_PRESSED, SPINLOOK_NORMAL},
        {SPIN_DOWNPRESSED, true, SPINLOOK_NORMAL, SPINLOOK_PRESSED},
        {SPIN_UPHOVERED, true, SPINLOOK_HOVER, SPINLOOK_NORMAL},
        {SPIN_DOWNHOVERED, true, SPINLOOK_NORMAL, SPINLOOK_HOVER},
        {SPIN_UPPRESSED, false, SPINLOOK_DISABLED, SPINLOOK_DISABLED},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.up, SpinHalfLook(c.state, c.enabled, true)) << "state " << c.state;
        EXPECT_EQ(c.down, SpinHalfLook(c.state, c.enabled, false)) << "state " << c.state;
    }
}

} // namespace
