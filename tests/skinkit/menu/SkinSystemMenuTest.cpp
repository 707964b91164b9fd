// The skinned system menu's copy of a real window's system menu, its items enabled by the
// window's state.
#include "menu/SkinSystemMenu.h"

#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include <gtest/gtest.h>

namespace {

// GetMenuState returns -1 for a command the menu lacks, so a missing item counts as not enabled.
bool Enabled(HMENU hMenu, UINT command)
{
    const UINT state = GetMenuState(hMenu, command, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & (MF_DISABLED | MF_GRAYED)) == 0;
}

} // namespace

TEST(SkinSystemMenu, ItemsAreEnabledByTheWindowsState)
{
    skintest::HostWindow host(100, 100, 300, 200, WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX |
                                                      WS_THICKFRAME);
    const HWND h = host.Handle();
    // Restored, only restore is disabled; maximised, restore and minimise stay enabled; minimised,
    // restore and maximise stay enabled; close is enabled in all three.
    struct Case { int show; const char* name; bool restore, size, move, minimise, maximise; } cases[] = {
        {SW_SHOWNORMAL, "restored", false, true, true, true, true},
        {SW_MAXIMIZE, "zoomed", true, false, false, true, false},
        {SW_MINIMIZE, "iconic", true, false, false, false, true},
    };
    for (const Case& c : cases)
    {
        ShowWindow(h, c.show);
        // Lets the show-state change settle before the menu is copied.
        skintest::PumpFor(10);
        HMENU copy = CreateSkinSystemMenu(h);
        ASSERT_NE(nullptr, copy);
        // The copy has a handle of its own, so destroying it below leaves the window's system menu
        // alone.
        EXPECT_NE(GetSystemMenu(h, FALSE), copy) << "a copy of its own";
        EXPECT_EQ(c.restore, Enabled(copy, SC_RESTORE)) << c.name << ": restore";
        EXPECT_EQ(c.size, Enabled(copy, SC_SIZE)) << c.name << ": size";
        EXPECT_EQ(c.move, Enabled(copy, SC_MOVE)) << c.name << ": move";
        EXPECT_EQ(c.minimise, Enabled(copy, SC_MINIMIZE)) << c.name << ": minimise";
        EXPECT_EQ(c.maximise, Enabled(copy, SC_MAXIMIZE)) << c.name << ": maximise";
        EXPECT_TRUE(Enabled(copy, SC_CLOSE)) << c.name << ": close";
        // Disabled items stay in the copy, so its item count matches the window's system menu.
        EXPECT_EQ(GetMenuItemCount(GetSystemMenu(h, FALSE)), GetMenuItemCount(copy));
        DestroyMenu(copy);
    }
}
