// The copy of a window's system menu that a skinned popup shows, its items enabled by the
// window's state.
#pragma once

#include <windows.h>

// A new popup menu (the caller destroys it) with the window's system menu items: Restore enabled
// only when the window is zoomed or iconic, Size and Move only when it is neither, Minimise not
// when iconic, Maximise not when zoomed.
HMENU CreateSkinSystemMenu(HWND hWnd);
