// The header and rebar handlers on real controls: the background beyond the items in the
// default colour, and each item's or band's text in the skin's text colour.
#include "controls/bars/HeaderSkinWnd.h"

#include "core/SkinManager.h"
#include "data/types/BarSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::WindowPixel;
using skintest::SkinControl;
using skintest::CountColour;

namespace {

// CountColour looks for this exact colour, so it is set as the header's effect colour and then
// searched in each item's rectangle.
const COLORREF kText = RGB(250, 230, 20);

TEST(HeaderSkinWnd, ItemsTextInTheSkinsColourOverTheBackground)
{
    InitCommonControls();
    HostWindow host(30, 30, 300, 120);
    HWND hHeader = host.AddControl(WC_HEADERA, "", HDS_HORZ, 37, 10, 10, 240, 24);
    const char* names[] = {"Name", "Size"};
    // Two 80-pixel items cover x 0 to 160 of the 240-pixel header, leaving x 160 to 240 with no
    // item; the probe at x 220 falls in that empty part.
    for (int i = 0; i < 2; ++i)
    {
        HDITEMA item = {};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.cxy = 80;
        item.fmt = HDF_LEFT | HDF_STRING;
        item.pszText = const_cast<char*>(names[i]);
        SendMessageA(hHeader, HDM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    HeaderSkinObject object;
    skintest::SetEffectColour(object.m_effect, kText);
    // SkinControl returns the handler or nullptr; the assertion stops the test before pixels are
    // read from a control that was never skinned.
    ASSERT_NE(nullptr, SkinControl<HeaderSkinWnd>(hHeader, &object));
    // RDW_UPDATENOW makes the paint happen now, so the pixels read back are the skinned drawing
    // and not what was there before.
    RedrawWindow(hHeader, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_GT(CountColour(hHeader, kText, {0, 0, 80, 24}), 0) << "the first item's text";
    EXPECT_GT(CountColour(hHeader, kText, {80, 0, 160, 24}), 0) << "the second item's text";
    // The object sets no background, so the area beyond the items is expected in the system's
    // button-face colour.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), WindowPixel(hHeader, 220, 12)) << "beyond the items";
}

TEST(RebarSkinWnd, ABandsTextInTheSkinsColour)
{
    // The rebar class is registered through ICC_COOL_CLASSES before the control is created.
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_COOL_CLASSES};
    InitCommonControlsEx(&init);
    HostWindow host(30, 30, 300, 120);
    // CCS_NORESIZE keeps the rebar at the 260 x 40 given here instead of letting it size itself to
    // its parent.
    HWND hRebar = host.AddControl(REBARCLASSNAMEA, "", CCS_NORESIZE | CCS_NODIVIDER, 36, 10, 10, 260, 40);
    HWND hChild = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 60, 24, hRebar, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    // The band carries text, a 60 x 24 child and a 200-pixel width; RB_INSERTBANDA with index -1
    // appends it, and a zero result fails the test.
    REBARBANDINFOA band = {};
    band.cbSize = sizeof(band);
    band.fMask = RBBIM_TEXT | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE;
    band.lpText = const_cast<char*>("Band");
    band.hwndChild = hChild;
    band.cxMinChild = 60;
    band.cyMinChild = 24;
    band.cx = 200;
    ASSERT_TRUE(SendMessageA(hRebar, RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band)));
    RebarSkinObject object;
    skintest::SetEffectColour(object.m_effect, kText);
    ASSERT_NE(nullptr, SkinControl<RebarSkinWnd>(hRebar, &object));
    RedrawWindow(hRebar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // RB_GETRECT gives band 0's rectangle, which holds its text, so the skin's text colour is
    // counted only where the band lies.
    RECT first;
    ASSERT_TRUE(SendMessageA(hRebar, RB_GETRECT, 0, reinterpret_cast<LPARAM>(&first)));
    EXPECT_GT(CountColour(hRebar, kText, first), 0) << "the band's text";
}

} // namespace
