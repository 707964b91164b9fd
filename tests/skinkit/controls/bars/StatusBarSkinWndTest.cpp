// The status-bar handler on a real status bar: drawn from its own default object when it has
// none, each part's text in the skin's text colour, WS_CLIPCHILDREN added.
#include "controls/bars/StatusBarSkinWnd.h"

#include "core/SkinManager.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::WindowPixel;
using skintest::CountColour;

namespace {

TEST(StatusBarSkinWnd, DrawnFromItsOwnObjectOrTheSkins)
{
    InitCommonControls();
    HostWindow host(30, 30, 320, 120);
    HWND hStatus = host.AddControl(STATUSCLASSNAMEA, "", CCS_NORESIZE | CCS_NOPARENTALIGN, 15, 0, 60, 300, 22);
    // Part 0 ends at x 150 and -1 stretches part 1 to the right edge, so the two CountColour areas
    // below match the two parts.
    const int edges[] = {150, -1};
    SendMessageA(hStatus, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(edges));
    SendMessageA(hStatus, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>("Ready"));
    SendMessageA(hStatus, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>("Line 1"));
    // The handler is built with no object and registered with the skin manager for this window; it
    // is then given a null skin before Attach, and the test expects it to fall back to an object
    // of its own.
    auto* handler = new StatusBarSkinWnd(nullptr);
    ASSERT_TRUE(GetSkinManager().AddSkinWnd(handler, hStatus));
    handler->ApplySkin(nullptr);
    ASSERT_NE(nullptr, handler->Attach(hStatus));
    EXPECT_NE(0, GetWindowLongA(hStatus, GWL_STYLE) & WS_CLIPCHILDREN);
    ASSERT_NE(nullptr, handler->GetSkinObject()) << "its own default object";

    RedrawWindow(hStatus, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // x 140 lies in part 0 past the short "Ready" text, where the default object is expected to
    // show the button-face colour.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), WindowPixel(hStatus, 140, 11));

    const COLORREF text = RGB(240, 20, 200);
    StatusBarSkinObject object;
    object.m_font.textColor = text;
    handler->ApplySkin(&object);
    RedrawWindow(hStatus, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GT(CountColour(hStatus, text, {0, 0, 150, 22}), 0) << "the first part's text";
    EXPECT_GT(CountColour(hStatus, text, {150, 0, 300, 22}), 0) << "the second part's text";
    // Applying a null skin again is expected to drop the local object, which goes out of scope
    // when the test ends.
    handler->ApplySkin(nullptr);
    EXPECT_NE(&object, handler->GetSkinObject()) << "back to its own object";
}

} // namespace
