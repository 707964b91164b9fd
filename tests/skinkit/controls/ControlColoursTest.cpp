// Skin colours handed to real month calendars, list views and tree views, read back through the
// controls' own messages and from their painting.
#include "controls/ControlColours.h"

#include "data/types/DateSkinObjects.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;

namespace {

TEST(ControlColours, MonthCalendarTakesTheObjectsSixColours)
{
    // ICC_DATE_CLASSES registers the month calendar class used below.
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_DATE_CLASSES};
    InitCommonControlsEx(&init);
    HostWindow host(30, 30, 320, 260);
    HWND hCalendar = host.AddControl(MONTHCAL_CLASSA, "", 0, 35, 5, 5, 250, 200);
    MonthCalendarSkinObject object;
    // The expected table maps the fields to parts. m_color1 is the background and m_color2 the
    // text. m_colors[0] to [3] are the month background, title background, title text and trailing
    // text.
    object.m_color1 = RGB(1, 2, 3);
    object.m_color2 = RGB(4, 5, 6);
    object.m_colors[0] = RGB(10, 20, 30);
    object.m_colors[1] = RGB(40, 50, 60);
    object.m_colors[2] = RGB(70, 80, 90);
    object.m_colors[3] = RGB(100, 110, 120);
    ApplyMonthCalendarColours(hCalendar, object);
    const struct
    {
        int part;
        COLORREF colour;
    } expected[] = {{MCSC_BACKGROUND, RGB(1, 2, 3)},      {MCSC_TEXT, RGB(4, 5, 6)},
                    {MCSC_MONTHBK, RGB(10, 20, 30)},      {MCSC_TITLEBK, RGB(40, 50, 60)},
                    {MCSC_TITLETEXT, RGB(70, 80, 90)},    {MCSC_TRAILINGTEXT, RGB(100, 110, 120)}};
    // Each part is read back with MCM_GETCOLOR, so the check shows what the control itself holds.
    for (const auto& entry : expected)
        EXPECT_EQ(entry.colour, static_cast<COLORREF>(SendMessageA(hCalendar, MCM_GETCOLOR, entry.part, 0)))
            << "part " << entry.part;
}

TEST(ControlColours, ListAndTreeViewsPaintTheirBackgroundInTheSkinsColour)
{
    InitCommonControls();
    HostWindow host(30, 30, 320, 260);
    HWND hList = host.AddControl(WC_LISTVIEWA, "", LVS_REPORT, 28, 5, 5, 140, 100);
    HWND hTree = host.AddControl(WC_TREEVIEWA, "", TVS_HASLINES, 29, 150, 5, 140, 100);
    // The list view gets one background colour, which serves both as its background and as its
    // text background, plus a text colour.
    ApplyListViewColours(hList, RGB(200, 10, 10), RGB(1, 1, 1));
    // The tree view arguments are, in order, the text, background and line colours, as the reads
    // below confirm.
    ApplyTreeViewColours(hTree, RGB(2, 2, 2), RGB(10, 200, 10), RGB(3, 3, 3));
    EXPECT_EQ(RGB(200, 10, 10), static_cast<COLORREF>(SendMessageA(hList, LVM_GETBKCOLOR, 0, 0)));
    EXPECT_EQ(RGB(200, 10, 10), static_cast<COLORREF>(SendMessageA(hList, LVM_GETTEXTBKCOLOR, 0, 0)));
    EXPECT_EQ(RGB(1, 1, 1), static_cast<COLORREF>(SendMessageA(hList, LVM_GETTEXTCOLOR, 0, 0)));
    EXPECT_EQ(RGB(2, 2, 2), static_cast<COLORREF>(SendMessageA(hTree, TVM_GETTEXTCOLOR, 0, 0)));
    EXPECT_EQ(RGB(10, 200, 10), static_cast<COLORREF>(SendMessageA(hTree, TVM_GETBKCOLOR, 0, 0)));
    EXPECT_EQ(RGB(3, 3, 3), static_cast<COLORREF>(SendMessageA(hTree, TVM_GETLINECOLOR, 0, 0)));
    // UpdateWindow makes any pending paint happen now. The views have no items, so (70, 80) shows
    // only background.
    UpdateWindow(hList);
    UpdateWindow(hTree);
    EXPECT_EQ(RGB(200, 10, 10), skintest::WindowPixel(hList, 70, 80));
    EXPECT_EQ(RGB(10, 200, 10), skintest::WindowPixel(hTree, 70, 80));
}

} // namespace
