// The arithmetic of a popup menu's window: where it goes on the screen, where a submenu opens,
// how a menu taller than its window scrolls, which item a point hits and where the keyboard
// moves the highlight.
#pragma once

#include <windows.h>

class SkinMenu;

// The rectangle of a popup of `size` shown at (x, y) with the TPM_ alignment flags, kept inside
// the work area of the monitor nearest the point (a popup wider or taller than the work area
// gets its full width or height).
void PlacePopupMenu(RECT& out, int x, int y, SIZE size, UINT flags);

// The rectangle of a submenu of `size` opened beside the item `itemScreen` (screen coordinates),
// kept inside `workArea`: below the item unless it passes the bottom, right of it unless it
// passes the right edge.
RECT PlaceSubmenu(const RECT& itemScreen, SIZE size, const RECT& workArea);

// How the items fill a client area: all of them, or a scrolling window of them between an up
// and a down arrow.
struct PopupMenuScroll
{
    bool scrolling;
    int visibleCount;
    RECT upArrow;    // all zero when not scrolling
    RECT downArrow;
};

PopupMenuScroll LayoutPopupMenuScroll(const RECT& client, int itemHeight, int itemCount);

// The item's rectangle in the client area, `firstVisible` scrolled away.
RECT GetPopupItemRect(const RECT& client, const PopupMenuScroll& scroll, int itemHeight, int firstVisible,
                      int index);
// The item under a client point, -1 for none (outside the items' area or an empty menu).
int HitTestPopupItem(const RECT& client, const PopupMenuScroll& scroll, int itemHeight, int firstVisible,
                     int itemCount, POINT point);

// The first visible item after one click on the down (or up) arrow: one item further, unless the
// last (or first) item is visible already.
int ScrollPopupMenu(int firstVisible, int visibleCount, int itemCount, bool down);

// The first item whose mnemonic is `key`, -1 for none.
int FindMnemonicItem(const SkinMenu& menu, int key);

// The item the Up or Down key highlights next from `hot` (-1: none), wrapping round and skipping
// separators; `hot` when every item is a separator.
int StepPopupItem(const SkinMenu& menu, int hot, bool up);
