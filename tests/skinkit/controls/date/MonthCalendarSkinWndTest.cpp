// The month-calendar handler on a real calendar: the skin's colours handed over after attach
// (and again with a new skin), the title buttons found, and presses on them still turning the
// month.
#include "controls/date/MonthCalendarSkinWnd.h"

#include "core/SkinManager.h"
#include "data/types/DateSkinObjects.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::PumpFor;

namespace {

TEST(MonthCalendarSkinWnd, ColoursAfterAttachAndButtonsThatStillWork)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_DATE_CLASSES};
    InitCommonControlsEx(&init);
    HostWindow host(40, 40, 320, 260);
    HWND hCalendar = host.AddControl(MONTHCAL_CLASSA, "", 0, 35, 5, 5, 250, 200);
    SYSTEMTIME date = {};
    date.wYear = 2024;
    date.wMonth = 3;
    date.wDay = 15;
    SendMessageA(hCalendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&date));
    MonthCalendarSkinObject object;
    object.m_color1 = RGB(9, 8, 7);
    object.m_colors[1] = RGB(60, 70, 80);
    // The handler is registered with the skin manager first, then given its skin, and only then
    // attached.
    auto* handler = new MonthCalendarSkinWnd(nullptr);
    ASSERT_TRUE(GetSkinManager().AddSkinWnd(handler, hCalendar));
    handler->ApplySkin(&object);
    ASSERT_NE(nullptr, handler->Attach(hCalendar));
    // The colours are read only after pumping, so a hand-over that is posted rather than sent is
    // also seen.
    PumpFor(20);
    // m_color1 becomes the calendar's background and m_colors[1] its title background.
    EXPECT_EQ(RGB(9, 8, 7), static_cast<COLORREF>(SendMessageA(hCalendar, MCM_GETCOLOR, MCSC_BACKGROUND, 0)));
    EXPECT_EQ(RGB(60, 70, 80), static_cast<COLORREF>(SendMessageA(hCalendar, MCM_GETCOLOR, MCSC_TITLEBK, 0)));

    MonthCalendarSkinObject other;
    // The new object sets only m_colors[1], and the title background follows the new skin.
    other.m_colors[1] = RGB(1, 200, 3);
    handler->ApplySkin(&other);
    PumpFor(20);
    EXPECT_EQ(RGB(1, 200, 3), static_cast<COLORREF>(SendMessageA(hCalendar, MCM_GETCOLOR, MCSC_TITLEBK, 0)));

    const RECT& next = handler->Buttons().NextRect();
    ASSERT_FALSE(IsRectEmpty(&next));
    const LPARAM point = MAKELPARAM((next.left + next.right) / 2, (next.top + next.bottom) / 2);
    // Sent straight to the calendar, so the press goes through the attached handler and not
    // through a test helper.
    SendMessageA(hCalendar, WM_LBUTTONDOWN, MK_LBUTTON, point);
    EXPECT_EQ(MonthCalendarButtons::Next, handler->Buttons().HotButton());
    SendMessageA(hCalendar, WM_LBUTTONUP, 0, point);
    EXPECT_EQ(MonthCalendarButtons::None, handler->Buttons().HotButton());
    SYSTEMTIME range[2] = {};
    SendMessageA(hCalendar, MCM_GETMONTHRANGE, GMR_VISIBLE, reinterpret_cast<LPARAM>(range));
    // The release on "next" turned the first visible month from 3 to 4.
    EXPECT_EQ(4, range[0].wMonth);
    // The calendar is destroyed while the handler and the host are still alive.
    DestroyWindow(hCalendar);
}

} // namespace
