// The custom scroll bars of skinned scroll controls (edits, lists, trees) sized from the skin's
// ScrollBar object, kept in step with the control's own bars, and the inner rectangle of the
// control's skinned border.
#pragma once

#include <windows.h>

class ScrollBarSkinObject;

// Gives the control custom bars: hot-tracked style, sized from the object. FALSE when it has
// them already (nothing changes).
BOOL InstallSkinScrollBars(HWND hControl, const ScrollBarSkinObject& object);
// Both bars' arrow length and thickness: the height of NORMAL.ARROW1's area; their minimum
// thumb: the width of NORMAL.THUMB's area. Sizes of 0 are left to the bars' defaults.
void ApplySkinScrollBarSizes(HWND hControl, const ScrollBarSkinObject& object);

using ScrollInfoReader = BOOL(WINAPI*)(HWND, int, LPSCROLLINFO);
// Copies the control's own scroll state (read through `readReal`) to its custom bars: only the
// position when range and page agree, else everything; each bar shows only while its page is
// shorter than a non-empty range.
void SyncSkinScrollBars(HWND hControl, ScrollInfoReader readReal);
// The same for one bar (SB_HORZ or SB_VERT).
void SyncSkinScrollBar(HWND hControl, int bar, ScrollInfoReader readReal);

// The control's window rectangle (window coordinates) less its client edge, modal frame and
// static edge; `bordered` tells whether any of them was there.
RECT GetScrollControlInnerRect(HWND hControl, bool& bordered);
