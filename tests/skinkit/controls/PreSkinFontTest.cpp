// A control's own font recorded before skinning and given back afterwards, also when it had none.
#include "controls/PreSkinFont.h"

#include "harness/HostWindow.h"

#include <gtest/gtest.h>

namespace {

// Tests PreSkinFont on real controls: Record notes the font the control reports through
// WM_GETFONT, and Restore sends that font back after a skin font was set, then clears the record
// so a second Restore returns false. A control that had no font gets none back, and Restore before
// any Record returns false. FontOf reads the control's current font the same way the checks need
// it.
HFONT FontOf(HWND h)
{
    return reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0));
}

} // namespace

TEST(PreSkinFont, AControlWithoutAFontGetsNoneBack)
{
    skintest::HostWindow host(150, 150, 300, 100);
    const HWND h = host.AddControl("Static", "text", SS_LEFT, 3, 10, 10, 80, 20);
    ASSERT_EQ(nullptr, FontOf(h)) << "a new control has no font of its own";
    HFONT skinFont = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");

    PreSkinFont saved;
    EXPECT_FALSE(saved.Restore(h, FALSE)) << "nothing recorded yet";
    saved.Record(h);
    EXPECT_TRUE(saved.IsRecorded());
    // WM_SETFONT with a FALSE lParam sets the skin font without redrawing.
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(skinFont), FALSE);
    ASSERT_EQ(skinFont, FontOf(h));

    EXPECT_TRUE(saved.Restore(h, TRUE));
    EXPECT_EQ(nullptr, FontOf(h)) << "the skin's font stayed on the control";
    EXPECT_FALSE(saved.IsRecorded());
    // The record was cleared by the first Restore, so there is nothing left to give back.
    EXPECT_FALSE(saved.Restore(h, TRUE)) << "given back once";
    DeleteObject(skinFont);
}

TEST(PreSkinFont, AControlsOwnFontComesBack)
{
    skintest::HostWindow host(150, 150, 300, 100);
    const HWND h = host.AddControl("Button", "b", BS_PUSHBUTTON, 4, 10, 10, 80, 20);
    // A stock font, so unlike skinFont it is not deleted at the end.
    HFONT own = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    HFONT skinFont = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(own), FALSE);

    PreSkinFont saved;
    saved.Record(h);
    EXPECT_EQ(own, saved.GetFont());
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(skinFont), FALSE);
    EXPECT_TRUE(saved.Restore(h, FALSE));
    EXPECT_EQ(own, FontOf(h));
    DeleteObject(skinFont);
}
