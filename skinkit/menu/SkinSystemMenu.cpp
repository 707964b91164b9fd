/*
 * Builds the menu a skinned system-menu popup shows: an empty popup gets a copy of the window's
 * system menu items, then each window command is enabled or disabled from whether the window is
 * zoomed, iconic or neither.
 */
#include "menu/SkinSystemMenu.h"

#include "menu/SkinMenu.h"

namespace {

void Enable(HMENU hMenu, UINT command, bool enabled)
{
    EnableMenuItem(hMenu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_DISABLED));
}

} // namespace

HMENU CreateSkinSystemMenu(HWND hWnd)
{
    HMENU hMenu = CreatePopupMenu();
    if (hMenu == nullptr)
        return nullptr;
    if (HMENU hSystem = GetSystemMenu(hWnd, FALSE))
        CopyMenuItems(hSystem, hMenu);
    const bool zoomed = IsZoomed(hWnd) != FALSE;
    const bool iconic = IsIconic(hWnd) != FALSE;
    // Exactly one of the three states holds, so Restore is enabled just when Size and Move are
    // disabled.
    const bool restored = !zoomed && !iconic;
    Enable(hMenu, SC_RESTORE, !restored);
    Enable(hMenu, SC_SIZE, restored);
    Enable(hMenu, SC_MOVE, restored);
    if (iconic)
        Enable(hMenu, SC_MINIMIZE, false);
    if (zoomed)
        Enable(hMenu, SC_MAXIMIZE, false);
    return hMenu;
}
