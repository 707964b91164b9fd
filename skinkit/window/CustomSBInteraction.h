// The one mouse interaction with a custom scroll bar at a time (the thread holding the capture
// runs it), and the hot-tracked bar.
#pragma once

#include <windows.h>

struct CustomSBInteraction
{
    HWND hWnd;             // the window being operated, or none
    int nBar;              // -1, SB_HORZ or SB_VERT
    int nPressedPart;
    int nRepeatPart;       // what the repeat timer repeats, -1 while the mouse is off it
    UINT uScrollMessage;   // WM_HSCROLL or WM_VSCROLL
    UINT_PTR uRepeatTimer;
    int nThumbStart;       // the thumb's start along the bar while it is dragged
    int nThumbStartAtPress;
    int nMouseOffset;      // where inside the thumb the mouse took it
    int nLastPosSent;

    HWND hHotWnd;          // the hot-tracked bar
    int nHotBar;
    RECT rcHot;            // screen coordinates
    int nHotPart;
    int nPreviousHotPart;
    UINT_PTR uHotTimer;
};

CustomSBInteraction& CustomSBGetInteraction();

// Forgets a window that loses its bars: no interaction or hot state points at it any more.
void CustomSBForgetWindow(HWND hWnd);

// Timer identifiers on the operated window.
const UINT_PTR kCustomSBFirstRepeatTimer = 0xFFFD;   // 300 ms after the press
const UINT_PTR kCustomSBRepeatTimer = 0xFFFE;        // then every 55 ms
const UINT_PTR kCustomSBHotTimer = 0xFFFFFFF2;       // 20 ms while a bar is hot
