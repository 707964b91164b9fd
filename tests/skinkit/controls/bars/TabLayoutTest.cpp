// The skinned tab control's geometry and looks on real tab controls: the side by style, the body
// left by the tabs on each side, the look of each tab, and icon and text inside a tab.
#include "controls/bars/TabLayout.h"

#include "harness/HostWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;

namespace {

// Builds a 240 x 160 tab control with three text-only items in order; the common-control
// registration runs on each call, so any test can use this helper on its own.
HWND AddTabs(HostWindow& host, DWORD style)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_TAB_CLASSES};
    InitCommonControlsEx(&init);
    HWND hTab = host.AddControl(WC_TABCONTROLA, "", style, 16, 10, 10, 240, 160);
    const char* names[] = {"One", "Two", "Three"};
    for (int i = 0; i < 3; ++i)
    {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(names[i]);
        SendMessageA(hTab, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    return hTab;
}

TEST(TabLayout, SideByStyle)
{
    struct Case
    {
        DWORD style;
        TabSide side;
    };
    // Vertical tabs are expected on the right only with both TCS_RIGHT and TCS_MULTILINE;
    // TCS_RIGHT without TCS_MULTILINE still gives the left side.
    const Case cases[] = {{0, TABSIDE_TOP},
                          {TCS_BOTTOM, TABSIDE_BOTTOM},
                          {TCS_VERTICAL, TABSIDE_LEFT},
                          {TCS_VERTICAL | TCS_RIGHT, TABSIDE_LEFT},
                          {TCS_VERTICAL | TCS_MULTILINE, TABSIDE_LEFT},
                          {TCS_VERTICAL | TCS_MULTILINE | TCS_RIGHT, TABSIDE_RIGHT},
                          {TCS_MULTILINE | TCS_BOTTOM, TABSIDE_BOTTOM}};
    for (const Case& c : cases)
        EXPECT_EQ(c.side, TabSideOf(c.style)) << "style 0x" << std::hex << c.style;
}

TEST(TabLayout, TheBodyStartsWhereTheTabsEnd)
{
    HostWindow host(30, 30, 300, 220);
    struct Case
    {
        DWORD style;
        const char* name;
    };
    // Only top and bottom tabs are checked here; in both, the body keeps the client area's full
    // width.
    const Case cases[] = {{0, "top"}, {TCS_BOTTOM, "bottom"}};
    for (const Case& c : cases)
    {
        HWND hTab = AddTabs(host, c.style);
        RECT client;
        GetClientRect(hTab, &client);
        RECT first;
        ASSERT_TRUE(SendMessageA(hTab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first)));
        const RECT body = TabBodyRect(hTab);
        EXPECT_EQ(client.left, body.left) << c.name;
        EXPECT_EQ(client.right, body.right) << c.name;
        // The body overlaps the tab row by one pixel. For top tabs its top is the first tab's
        // bottom minus 1; for bottom tabs its bottom is the first tab's top plus 1.
        if (c.style == 0)
        {
            EXPECT_EQ(first.bottom - 1, body.top);
            EXPECT_EQ(client.bottom, body.bottom);
        }
        else
        {
            EXPECT_EQ(client.top, body.top);
            EXPECT_EQ(first.top + 1, body.bottom);
        }
        // Each case's control is destroyed so that the next one, created at the same place, is the
        // only tab control there.
        DestroyWindow(hTab);
    }
}

TEST(TabLayout, LookOfEachTab)
{
    HostWindow host(30, 30, 300, 220);
    HWND hTab = AddTabs(host, 0);
    // Tab 1 is selected and tab 2 is highlighted, so the three tabs cover the normal, pressed and
    // hovered looks.
    SendMessageA(hTab, TCM_SETCURSEL, 1, 0);
    SendMessageA(hTab, TCM_HIGHLIGHTITEM, 2, MAKELPARAM(TRUE, 0));
    EXPECT_EQ(TABLOOK_NORMAL, TabLookOf(hTab, 0));
    EXPECT_EQ(TABLOOK_PRESSED, TabLookOf(hTab, 1)) << "the selected tab, without TCS_BUTTONS";
    EXPECT_EQ(TABLOOK_HOVERED, TabLookOf(hTab, 2));
    // Disabling the control is expected to override every other look, including the selected and
    // highlighted tabs.
    EnableWindow(hTab, FALSE);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TABLOOK_DISABLED, TabLookOf(hTab, i)) << "tab " << i;
}

TEST(TabLayout, IconAndTextInsideATab)
{
    struct Case
    {
        int width, icon, text;
        int iconLeft, textLeft;
    };
    // The numbers fit a 4-pixel gap between icon and text in a centred run. At width 100, a run of
    // 16 + 4 + 40 = 60 starts at 20 and its text at 40. With no icon, the text alone centres at
    // 30. Widths 50 and 60 both start at 0, so a run wider than the tab is never pushed left of
    // it.
    const Case cases[] = {{100, 16, 40, 20, 40}, {100, 0, 40, 30, 30}, {50, 16, 40, 0, 20}, {60, 16, 40, 0, 20}};
    for (const Case& c : cases)
    {
        const TabContentPlace place = PlaceTabContent(c.width, c.icon, c.text);
        EXPECT_EQ(c.iconLeft, place.iconLeft) << "width " << c.width << " icon " << c.icon << " text " << c.text;
        EXPECT_EQ(c.textLeft, place.textLeft) << "width " << c.width << " icon " << c.icon << " text " << c.text;
    }
}

} // namespace
