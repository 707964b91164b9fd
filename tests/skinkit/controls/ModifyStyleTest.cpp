// The handlers' style helper on a real control.
#include "controls/SkinCtrlWnd.h"

#include "harness/HostWindow.h"

#include <gtest/gtest.h>

using skintest::HostWindow;

namespace {

// Checks ModifyStyle on a real push button: a call that would change no bit returns false, and a
// real change returns true and leaves every other style bit as it was.
TEST(ButtonStyle, ModifyStyleChangesOnlyWhatDiffers)
{
    HostWindow host(150, 150, 200, 100);
    const HWND h = host.AddControl("Button", "b", BS_PUSHBUTTON, 1, 0, 0, 50, 20);
    const DWORD before = GetWindowLongA(h, GWL_STYLE);
    // The control was created visible, so removing nothing and adding WS_VISIBLE changes no bit.
    EXPECT_FALSE(ModifyStyle(h, 0, WS_VISIBLE, SWP_FRAMECHANGED)) << "already visible";
    EXPECT_TRUE(ModifyStyle(h, WS_VISIBLE, BS_DEFPUSHBUTTON, SWP_FRAMECHANGED));
    // The test reads the second argument as bits to remove and the third as bits to add.
    EXPECT_EQ((before & ~WS_VISIBLE) | BS_DEFPUSHBUTTON, static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE)));
}

} // namespace
