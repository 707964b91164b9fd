// The skinned list box's own click selection: the item under the point among the items wholly
// shown, selected while the control is hidden (so the system paints nothing of its own), and
// the owner told as the system list box would tell it.
#pragma once

#include <windows.h>

#include <functional>

// The index of the item under `point` (client coordinates), looking from the top index on and
// stopping at the first item not wholly inside the client area (only its left edge for
// LBS_MULTICOLUMN); -1 when none.
int ListBoxItemAt(HWND hList, POINT point);

// A press at `point`: focuses the list box and selects the item under it when that is another
// item than the selected one (never in a multi-column list box). `redrawOld` repaints the text of
// the item that was selected before, in the skin's colours. A list box with LBS_NOTIFY that is no
// combo box's list then sends its parent LBN_SELCHANGE. The new selection, or -1 when none was made.
int ListBoxClickSelect(HWND hList, POINT point, const std::function<void(int)>& redrawOld);
