// Which messages move a scrolling control's contents on the systems (OS codes 3 and 4) where
// the custom scroll bars do not follow the control by themselves, and how the handler then
// brings the bars back in step.
#pragma once

#include <windows.h>

enum ScrollResync
{
    RESYNC_NONE,
    RESYNC_LATER,       // post WM_SKIN_SYNCSCROLLBARS: both bars once the message is done
    RESYNC_HORIZONTAL,  // the horizontal bar at once
    RESYNC_VERTICAL     // the vertical bar at once
};

// Whether the custom bars need resynchronising on this system at all.
bool ResyncsScrollBars(int osCode);

// Edits and rich edits (`objectType` 7 or 30; rich edits never).
ScrollResync EditResync(int osCode, int objectType, UINT message, WPARAM wParam);
ScrollResync ListBoxResync(int osCode, UINT message, WPARAM wParam);
ScrollResync ListViewResync(int osCode, DWORD style, UINT message, WPARAM wParam, LPARAM lParam);
ScrollResync TreeViewResync(int osCode, UINT message, WPARAM wParam);

// The LVM_SCROLL distance for a thumb dragged to `track` from `position`: along the bar's axis,
// vertical units being 16 pixels in report and list views (style bit 0).
SIZE ListViewThumbScroll(DWORD style, bool vertical, int track, int position);
