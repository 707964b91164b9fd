// Messages that need the custom scroll bars resynchronised.
#include "controls/lists/ScrollResync.h"

#include <commctrl.h>

#include <algorithm>
#include <initializer_list>

namespace {

// Checks membership by walking the list once, so the order of the values does not matter and a
// value listed twice changes nothing.
bool OneOf(UINT value, std::initializer_list<UINT> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Only key-down and key-up count. Delete, the arrow keys, Home and End always count. Page Up and
// Page Down count only when `pageKeys` is set; the edit handler clears it, so in an edit those
// keys fall through to the scroll-message check and give RESYNC_NONE.
bool IsNavigationKey(UINT message, WPARAM key, bool pageKeys)
{
    if (message != WM_KEYDOWN && message != WM_KEYUP)
        return false;
    if (OneOf(static_cast<UINT>(key), {VK_DELETE, VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_HOME, VK_END}))
        return true;
    return pageKeys && (key == VK_PRIOR || key == VK_NEXT);
}

// The scroll messages every handler answers at once.
ScrollResync ScrollMessage(UINT message)
{
    // For example, WM_MOUSEWHEEL resyncs the vertical bar at once, and any message other than the
    // three listed gives RESYNC_NONE.
    if (message == WM_HSCROLL)
        return RESYNC_HORIZONTAL;
    if (message == WM_VSCROLL || message == WM_MOUSEWHEEL)
        return RESYNC_VERTICAL;
    return RESYNC_NONE;
}

} // namespace

bool ResyncsScrollBars(int osCode)
{
    return osCode == 3 || osCode == 4;
}

// The rich-edit check comes first, so `objectType` 30 never resyncs. After that, keys and text
// changes are deferred, so WM_PASTE in an edit on OS code 3 gives RESYNC_LATER. The remaining
// messages are scroll messages, handled at once.
ScrollResync EditResync(int osCode, int objectType, UINT message, WPARAM wParam)
{
    if (!ResyncsScrollBars(osCode) || objectType == 30)
        return RESYNC_NONE;
    if (IsNavigationKey(message, wParam, false) ||
        OneOf(message, {WM_CHAR, WM_SETTEXT, WM_CUT, WM_PASTE, WM_CLEAR, WM_UNDO, WM_LBUTTONDBLCLK}))
        return RESYNC_LATER;
    return ScrollMessage(message);
}

// The numeric codes are compared exactly as written. A left double-click is deferred like a
// navigation key.
ScrollResync ListBoxResync(int osCode, UINT message, WPARAM wParam)
{
    if (!ResyncsScrollBars(osCode))
        return RESYNC_NONE;
    if (IsNavigationKey(message, wParam, true) || message == WM_LBUTTONDBLCLK ||
        OneOf(message, {0x180, 0x181, 0x182, 0x183, 0x185, 0x186, 0x18C, 0x18D, 0x194, 0x196, 0x19B}))
        return RESYNC_LATER;
    return ScrollMessage(message);
}

ScrollResync ListViewResync(int osCode, DWORD style, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!ResyncsScrollBars(osCode))
        return RESYNC_NONE;
    // The wheel is checked before anything else. In LVS_LIST view the wheel moves the horizontal
    // bar, and in every other view it moves the vertical one.
    if (message == WM_MOUSEWHEEL)
        return (style & LVS_TYPEMASK) == LVS_LIST ? RESYNC_HORIZONTAL : RESYNC_VERTICAL;
    // A null `lParam` gives RESYNC_NONE without reading the header. Only NM_RELEASEDCAPTURE is
    // deferred.
    if (message == WM_NOTIFY)
        return lParam != 0 && reinterpret_cast<const NMHDR*>(lParam)->code == NM_RELEASEDCAPTURE ? RESYNC_LATER
                                                                                               : RESYNC_NONE;
    if (message == WM_STYLECHANGED)
    {
        // Only a GWL_STYLE change whose old and new styles differ is deferred. GWL_STYLE is cast
        // to WPARAM before comparing it with `wParam`.
        const auto* change = reinterpret_cast<const STYLESTRUCT*>(lParam);
        return wParam == static_cast<WPARAM>(GWL_STYLE) && change != nullptr &&
                       change->styleOld != change->styleNew
                   ? RESYNC_LATER
                   : RESYNC_NONE;
    }
    // The lower bound keeps messages below LVM_FIRST out of the offset comparison entirely.
    if (IsNavigationKey(message, wParam, true) || message == WM_LBUTTONDBLCLK ||
        (message >= LVM_FIRST && OneOf(message - LVM_FIRST, {0x06, 0x07, 0x08, 0x09, 0x0D, 0x0F, 0x13, 0x1A, 0x1B,
                                                             0x1C, 0x1E, 0x35, 0x3A})))
        return RESYNC_LATER;
    return ScrollMessage(message);
}

ScrollResync TreeViewResync(int osCode, UINT message, WPARAM wParam)
{
    if (!ResyncsScrollBars(osCode))
        return RESYNC_NONE;
    // Unlike the list view, a plain left press is deferred here as well.
    if (IsNavigationKey(message, wParam, true) || message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK ||
        (message >= TV_FIRST &&
         OneOf(message - TV_FIRST, {0x00, 0x01, 0x02, 0x07, 0x09, 0x0B, 0x0D, 0x13, 0x14, 0x1A, 0x1B})))
        return RESYNC_LATER;
    return ScrollMessage(message);
}

// For example, `track` 10 and `position` 4 give a distance of 6. A horizontal bar gives (6, 0). A
// vertical bar with style bit 0 gives (0, 96), and without it (0, 6). A thumb dragged backwards
// gives a negative distance.
SIZE ListViewThumbScroll(DWORD style, bool vertical, int track, int position)
{
    const int distance = track - position;
    if (!vertical)
        return {distance, 0};
    return {0, (style & 1) != 0 ? distance * 16 : distance};
}
