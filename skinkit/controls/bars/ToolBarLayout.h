// The skinned toolbar's placement and looks: the side a docking control bar holds it on, the
// look of a button by its state, and a drop-down button's arrow; and the header control's text
// alignment.
#pragma once

#include <windows.h>

// The docking frame's alignment bits (the control bar's style).
const DWORD kBarAlignLeft = 0x1000;
const DWORD kBarAlignTop = 0x2000;
const DWORD kBarAlignRight = 0x4000;
const DWORD kBarAlignBottom = 0x8000;

// The side (one alignment bit) when the toolbar's parent is a docking control bar, else 0.
DWORD ToolBarDockSide(HWND hToolBar);
// Docked left or right: the background is drawn lying and turned.
bool IsSideways(DWORD side);

enum ToolBarButtonLook
{
    TBLOOK_NORMAL,
    TBLOOK_HOT,
    TBLOOK_CHECKED,
    TBLOOK_DISABLED
};

// Checked or pressed: CHECKED; enabled and not indeterminate: HOT for the hot button, else
// NORMAL; otherwise DISABLED.
ToolBarButtonLook ToolBarLookOf(BYTE state, bool hot);

// A drop-down button's arrow: four lines of widths 6, 4, 2 and 2 pixels ending 3 to 5 pixels
// before the right edge around the vertical middle, one rectangle per line; the button's
// rectangle loses 6 pixels on the right.
void ToolBarDropArrow(RECT& button, RECT lines[4]);

// DrawText flags of a header item: single line, centred vertically, word ellipsis, and
// DT_CENTER for HDF_CENTER, DT_RIGHT for HDF_RIGHT.
UINT HeaderTextFormat(int format);
