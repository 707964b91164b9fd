// Look of the skinned spin control.
#include "controls/range/SpinState.h"

#include <commctrl.h>

// The middle line goes to the second half: with a client 20 high, y 10 returns 2.
int SpinHitTest(HWND hSpin, POINT point)
{
    RECT client;
    GetClientRect(hSpin, &client);
    if (!PtInRect(&client, point))
        return 0;
    if ((GetWindowLongA(hSpin, GWL_STYLE) & UDS_HORZ) != 0)
        return point.x < client.right / 2 ? 1 : 2;
    return point.y < client.bottom / 2 ? 1 : 2;
}

// A move with the button held shows pressed on whichever half is under the pointer, so dragging
// across moves the pressed look. A point off the client gives SPIN_NONE in every case.
int NextSpinState(int state, UINT message, WPARAM keys, int part)
{
    switch (message)
    {
    case WM_MOUSEMOVE:
        if (part == 1)
            return (keys & MK_LBUTTON) != 0 ? SPIN_UPPRESSED : SPIN_UPHOVERED;
        if (part == 2)
            return (keys & MK_LBUTTON) != 0 ? SPIN_DOWNPRESSED : SPIN_DOWNHOVERED;
        return SPIN_NONE;
    case WM_LBUTTONDOWN:
        return part == 1 ? SPIN_UPPRESSED : part == 2 ? SPIN_DOWNPRESSED : SPIN_NONE;
    case WM_LBUTTONUP:
        return part == 1 ? SPIN_UPHOVERED : part == 2 ? SPIN_DOWNHOVERED : SPIN_NONE;
    case WM_MOUSELEAVE:
        return SPIN_NONE;
    default:
        return state;
    }
}

// Disabled wins over any state, and pressed wins over hover.
SpinLook SpinHalfLook(int state, bool enabled, bool upHalf)
{
    if (!enabled)
        return SPINLOOK_DISABLED;
    if (state == (upHalf ? SPIN_UPPRESSED : SPIN_DOWNPRESSED))
        return SPINLOOK_PRESSED;
    if (state == (upHalf ? SPIN_UPHOVERED : SPIN_DOWNHOVERED))
        return SPINLOOK_HOVER;
    return SPINLOOK_NORMAL;
}
