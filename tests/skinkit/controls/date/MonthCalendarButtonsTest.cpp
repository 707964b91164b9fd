// The skinned month calendar's title buttons on a real calendar: the hot button through presses,
// releases and held moves, a press on "next" that turns the month while hidden, and the calendar
// repainted after it.
#include "controls/date/MonthCalendarButtons.h"

#include "harness/HostWindow.h"

#include "MessageRecorder.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;

namespace {

// Each test starts from this fixture: a calendar in a host window with 15 March 2024 selected, and
// title buttons located by Find once the calendar has been painted.
class MonthCalendarButtonsTest : public ::testing::Test
{
protected:
    MonthCalendarButtonsTest() : host(40, 40, 320, 260)
    {
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_DATE_CLASSES};
        // ICC_DATE_CLASSES registers the month calendar class; without it the MONTHCAL_CLASSA
        // control could not be created.
        InitCommonControlsEx(&init);
        hCalendar = host.AddControl(MONTHCAL_CLASSA, "", 0, 35, 5, 5, 250, 200);
        SYSTEMTIME date = {};
        date.wYear = 2024;
        date.wMonth = 3;
        date.wDay = 15;
        SendMessageA(hCalendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&date));
        UpdateWindow(hCalendar);
        // Find runs last, after the selection and UpdateWindow, so it sees the calendar laid out
        // with March as the first visible month.
        buttons.Find(hCalendar);
    }

    // Sends one mouse message through HandleMouse, passing a callback that runs the calendar's own
    // handling; the second test shows that handling still turns the month.
    LRESULT Mouse(UINT message, WPARAM wParam, POINT point)
    {
        const LPARAM lParam = MAKELPARAM(point.x, point.y);
        // The handle is copied into a local so the [=] lambda holds the handle itself rather than
        // capturing this.
        HWND hWnd = hCalendar;
        return buttons.HandleMouse(hCalendar, message, wParam, lParam, [=] {
            // The window procedure is looked up when the callback runs, not when the lambda is
            // made.
            return CallWindowProcA(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC)), hWnd, message,
                                   wParam, lParam);
        });
    }
    // MCM_GETMONTHRANGE with GMR_VISIBLE fills the first and last visible dates; only the first
    // one's month is returned, 3 straight after setup.
    int FirstVisibleMonth()
    {
        SYSTEMTIME range[2] = {};
        SendMessageA(hCalendar, MCM_GETMONTHRANGE, GMR_VISIBLE, reinterpret_cast<LPARAM>(range));
        return range[0].wMonth;
    }
    // Integer midpoint: {10, 4, 30, 20} gives {20, 12}.
    static POINT Centre(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

    HostWindow host;
    HWND hCalendar;
    MonthCalendarButtons buttons;
};

TEST_F(MonthCalendarButtonsTest, HotButtonFollowsPressesReleasesAndHeldMoves)
{
    ASSERT_FALSE(IsRectEmpty(&buttons.PreviousRect()));
    ASSERT_FALSE(IsRectEmpty(&buttons.NextRect()));
    EXPECT_LT(buttons.PreviousRect().right, buttons.NextRect().left);
    const POINT previous = Centre(buttons.PreviousRect());
    const POINT next = Centre(buttons.NextRect());
    // A point in the calendar's body below the title, expected to lie on neither button.
    const POINT body = {120, 150};
    struct Step
    {
        UINT message;
        WPARAM keys;
        POINT point;
        int hot;
    };
    // Traced in order: a press makes its button hot, held moves follow the pointer (None off the
    // buttons), a move without MK_LBUTTON changes nothing, and every release clears the hot button
    // wherever it lands. A press on the body makes no button hot.
    const Step steps[] = {
        {WM_LBUTTONDOWN, MK_LBUTTON, previous, MonthCalendarButtons::Previous},
        {WM_MOUSEMOVE, MK_LBUTTON, next, MonthCalendarButtons::Next},
        {WM_MOUSEMOVE, MK_LBUTTON, body, MonthCalendarButtons::None},
        {WM_MOUSEMOVE, MK_LBUTTON, previous, MonthCalendarButtons::Previous},
        {WM_MOUSEMOVE, 0, next, MonthCalendarButtons::Previous},  // without the button: unchanged
        {WM_LBUTTONUP, 0, previous, MonthCalendarButtons::None},
        {WM_LBUTTONDOWN, MK_LBUTTON, next, MonthCalendarButtons::Next},
        {WM_LBUTTONUP, 0, body, MonthCalendarButtons::None},
        {WM_LBUTTONDOWN, MK_LBUTTON, body, MonthCalendarButtons::None},
        {WM_LBUTTONUP, 0, body, MonthCalendarButtons::None},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i)
    {
        Mouse(steps[i].message, steps[i].keys, steps[i].point);
        EXPECT_EQ(steps[i].hot, buttons.HotButton()) << "step " << i;
        // HandleMouse may hide the calendar while it works, so the calendar has to be visible
        // again after every step.
        EXPECT_NE(0, GetWindowLongA(hCalendar, GWL_STYLE) & WS_VISIBLE) << "step " << i << ": shown again";
    }
}

TEST_F(MonthCalendarButtonsTest, APressOnNextTurnsTheMonthAndRepaints)
{
    ASSERT_EQ(3, FirstVisibleMonth());
    // Records only the WM_PAINT messages that arrive from this point on.
    testsupport::MessageRecorder paints(hCalendar, {WM_PAINT});
    const POINT next = Centre(buttons.NextRect());
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, next);
    Mouse(WM_LBUTTONUP, 0, next);
    EXPECT_EQ(4, FirstVisibleMonth()) << "the calendar handled the press while hidden";
    EXPECT_FALSE(paints.Messages().empty()) << "the calendar was not repainted after";
    RECT update;
    // A false result means no invalid region is left, so the repaint was carried out and not
    // merely requested.
    EXPECT_FALSE(GetUpdateRect(hCalendar, &update, FALSE));
}

} // namespace
