// The skinned spin control's look: which half the mouse is over and whether it is pressed or
// hovered, and the look each half is drawn with.
#pragma once

#include <windows.h>

enum SpinStateCode
{
    SPIN_NONE = 0,
    SPIN_UPPRESSED = 1,
    SPIN_DOWNPRESSED = 2,
    SPIN_UPHOVERED = 3,
    SPIN_DOWNHOVERED = 4
};

enum SpinLook
{
    SPINLOOK_NORMAL,
    SPINLOOK_HOVER,
    SPINLOOK_PRESSED,
    SPINLOOK_DISABLED
};

// 1 for the first half (top, or left with UDS_HORZ), 2 for the second, 0 outside the client.
int SpinHitTest(HWND hSpin, POINT point);
// The state after WM_MOUSEMOVE, WM_LBUTTONDOWN or WM_LBUTTONUP over `part`, or WM_MOUSELEAVE;
// other messages keep `state`.
int NextSpinState(int state, UINT message, WPARAM keys, int part);
// The look of the up (first) or down (second) half; the drawer falls back to the normal image
// where the look's image is empty.
SpinLook SpinHalfLook(int state, bool enabled, bool upHalf);
