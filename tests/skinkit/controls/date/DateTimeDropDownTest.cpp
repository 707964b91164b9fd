// The date-time picker's drop-down run on a real picker of a host window, scripted from inside
// its loop by a timer: a date picked in the calendar (DTN_DROPDOWN, DTN_CLOSEUP, the new date
// with the old time of day), a click elsewhere (no DTN_CLOSEUP, the date unchanged), a picker
// without a date, a picker destroyed while open, and WM_QUIT during the loop.
#include "controls/date/DateTimeDropDown.h"

#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using skintest::HostWindow;

namespace {

// Used both to create each picker and to pick out its WM_NOTIFY, whose wParam carries the sender's
// control id.
const int kPickerId = 31;

// The drop-down and close-up notifications the host gets from the picker, taken while the NMHDR
// is alive (the picker's own focus notifications are left out).
class NotifyCodes
{
public:
    // Subclasses the host by swapping its window procedure; the destructor swaps back. The static
    // s_self allows only one live instance at a time.
    explicit NotifyCodes(HWND hHost) : m_hHost(hHost)
    {
        s_self = this;
        m_previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hHost, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    }
    ~NotifyCodes()
    {
        SetWindowLongPtrA(m_hHost, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previous));
        s_self = nullptr;
    }
    std::vector<UINT> codes;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NOTIFY && wParam == kPickerId)
        {
            // The NMHDR is only valid during the notification, so only its code is copied out.
            const UINT code = reinterpret_cast<NMHDR*>(lParam)->code;
            if (code == DTN_DROPDOWN || code == DTN_CLOSEUP)
                s_self->codes.push_back(code);
        }
        // Every message, recorded or not, goes on to the previous procedure, so the host behaves
        // as before.
        return CallWindowProcA(s_self->m_previous, hWnd, message, wParam, lParam);
    }
    static NotifyCodes* s_self;
    HWND m_hHost;
    WNDPROC m_previous;
};
NotifyCodes* NotifyCodes::s_self = nullptr;

// Runs `step` on a thread timer inside the loop every 50 ms until it answers true; a loop still
// running after 3 s is ended by a click on the host, and the script says it had to.
class LoopScript
{
public:
    // A thread timer (null window) arrives as WM_TIMER in the thread's queue. Tick therefore runs
    // from whatever loop is dispatching at the time, here the drop-down's own loop.
    LoopScript(HWND hHost, std::function<bool(int)> step) : m_hHost(hHost), m_step(std::move(step))
    {
        s_self = this;
        m_timer = SetTimer(nullptr, 0, 50, &Tick);
    }
    ~LoopScript()
    {
        KillTimer(nullptr, m_timer);
        s_self = nullptr;
    }
    bool rescued = false;
    int ticks = 0;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        LoopScript* self = s_self;
        // After the rescue click is posted, nothing more runs: no further steps and no second
        // click.
        if (self == nullptr || self->rescued)
            return;
        ++self->ticks;
        // 60 ticks at 50 ms each is 3 s. The click at (1,1) on the host is a click outside the
        // picker, which the click-elsewhere test shows ends the loop.
        if (self->ticks > 60)
        {
            self->rescued = true;
            PostMessageA(self->m_hHost, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
            return;
        }
        // The step gets the tick count, starting at 1, and is not called again once it has
        // returned true.
        if (!self->m_done)
            self->m_done = self->m_step(self->ticks);
    }
    static LoopScript* s_self;
    HWND m_hHost;
    std::function<bool(int)> m_step;
    UINT_PTR m_timer;
    bool m_done = false;
};
LoopScript* LoopScript::s_self = nullptr;

// Seconds, milliseconds and day of week are left at zero.
SYSTEMTIME Date(WORD year, WORD month, WORD day, WORD hour, WORD minute)
{
    SYSTEMTIME time = {};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    return time;
}

// A point of the calendar's client area that hits the day `day` of the shown month.
bool FindDay(HWND hCalendar, WORD month, WORD day, POINT& point)
{
    RECT client;
    GetClientRect(hCalendar, &client);
    for (int y = 0; y < client.bottom; y += 2)
    {
        for (int x = 0; x < client.right; x += 2)
        {
            MCHITTESTINFO hit = {};
            hit.cbSize = sizeof(hit);
            hit.pt = {x, y};
            SendMessageA(hCalendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
            if (hit.uHit == MCHT_CALENDARDATE && hit.st.wMonth == month && hit.st.wDay == day)
            {
                point = {x, y};
                return true;
            }
        }
    }
    return false;
}

class DateTimeDropDownTest : public ::testing::Test
{
protected:
    DateTimeDropDownTest() : host(60, 60, 300, 120) {}

    // Sets up the date classes before creating the picker: 160 by 24 at (10,10) in the host, with
    // kPickerId.
    HWND AddPicker(DWORD style)
    {
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_DATE_CLASSES};
        InitCommonControlsEx(&init);
        return host.AddControl(DATETIMEPICK_CLASSA, "", style, kPickerId, 10, 10, 160, 24);
    }
    // kind receives DTM_GETSYSTEMTIME's answer (GDT_VALID or GDT_NONE); with GDT_NONE, time stays
    // zeroed.
    SYSTEMTIME PickerDate(HWND hPicker, LRESULT& kind)
    {
        SYSTEMTIME time = {};
        kind = SendMessageA(hPicker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
        return time;
    }

    HostWindow host;
    // Given by reference to RunDateTimeDropDown. The steps read it to reach the open calendar, and
    // each test expects it back at null afterwards.
    HWND hCalendar = nullptr;
};

TEST_F(DateTimeDropDownTest, APickedDateBecomesThePickersDate)
{
    HWND hPicker = AddPicker(0);
    // Picking the 20th should give 2024-03-20 while keeping 14:25.
    SYSTEMTIME start = Date(2024, 3, 10, 14, 25);
    ASSERT_TRUE(SendMessageA(hPicker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&start)));
    NotifyCodes notes(host.Handle());

    SYSTEMTIME shown = {};
    HWND seenCalendar = nullptr;
    RECT pickerWindow;
    GetWindowRect(hPicker, &pickerWindow);
    RECT calendarWindow = {};
    // Waits until the calendar exists and the 20th can be hit. The click is posted, not sent, so
    // it goes through the drop-down loop's own dispatch.
    LoopScript script(host.Handle(), [&](int) {
        seenCalendar = hCalendar;
        if (hCalendar == nullptr)
            return false;
        SendMessageA(hCalendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&shown));
        GetWindowRect(hCalendar, &calendarWindow);
        POINT day;
        if (!FindDay(hCalendar, 3, 20, day))
            return false;
        PostMessageA(hCalendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(day.x, day.y));
        PostMessageA(hCalendar, WM_LBUTTONUP, 0, MAKELPARAM(day.x, day.y));
        return true;
    });
    EXPECT_EQ(1, RunDateTimeDropDown(hPicker, GetModuleHandleA(nullptr), hCalendar));
    EXPECT_FALSE(script.rescued) << "the loop did not end with the pick";
    EXPECT_EQ(nullptr, hCalendar);
    EXPECT_FALSE(IsWindow(seenCalendar)) << "the calendar is destroyed";
    EXPECT_EQ(10, shown.wDay) << "the calendar opened on the picker's date";
    // Screen coordinates: the calendar opens with its left edge under the picker's left edge and
    // its top at the picker's bottom.
    EXPECT_EQ(pickerWindow.left, calendarWindow.left);
    EXPECT_EQ(pickerWindow.bottom, calendarWindow.top);
    EXPECT_GT(calendarWindow.right - calendarWindow.left, 0);

    EXPECT_EQ((std::vector<UINT>{DTN_DROPDOWN, DTN_CLOSEUP}), notes.codes);
    LRESULT kind = -1;
    const SYSTEMTIME now = PickerDate(hPicker, kind);
    EXPECT_EQ(GDT_VALID, kind);
    EXPECT_EQ(2024, now.wYear);
    EXPECT_EQ(3, now.wMonth);
    EXPECT_EQ(20, now.wDay);
    EXPECT_EQ(14, now.wHour) << "the time of day stays";
    EXPECT_EQ(25, now.wMinute);
}

TEST_F(DateTimeDropDownTest, AClickElsewhereClosesWithoutCloseUpOrChange)
{
    HWND hPicker = AddPicker(0);
    SYSTEMTIME start = Date(2023, 11, 5, 9, 0);
    ASSERT_TRUE(SendMessageA(hPicker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&start)));
    NotifyCodes notes(host.Handle());
    HWND seenCalendar = nullptr;
    LoopScript script(host.Handle(), [&](int tick) {
        seenCalendar = hCalendar;
        // The first tick only records the calendar handle; the clicks go out on the second tick.
        if (tick < 2)
            return false;
        // A click on the picker itself keeps the calendar open; one on the host closes it.
        PostMessageA(hPicker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        PostMessageA(hPicker, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        // (250,80) in the host is outside the picker, which spans x 10 to 170 and y 10 to 34.
        PostMessageA(host.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(250, 80));
        return true;
    });
    EXPECT_EQ(1, RunDateTimeDropDown(hPicker, GetModuleHandleA(nullptr), hCalendar));
    EXPECT_FALSE(script.rescued);
    EXPECT_NE(nullptr, seenCalendar);
    EXPECT_FALSE(IsWindow(seenCalendar));
    EXPECT_EQ(nullptr, hCalendar);
    EXPECT_EQ(std::vector<UINT>{DTN_DROPDOWN}, notes.codes);
    LRESULT kind = -1;
    const SYSTEMTIME now = PickerDate(hPicker, kind);
    EXPECT_EQ(2023, now.wYear);
    EXPECT_EQ(11, now.wMonth);
    EXPECT_EQ(5, now.wDay);
}

TEST_F(DateTimeDropDownTest, APickerWithoutADateStartsOnTodayAndTakesThePick)
{
    // DTS_SHOWNONE is needed for GDT_NONE to stick.
    HWND hPicker = AddPicker(DTS_SHOWNONE);
    SendMessageA(hPicker, DTM_SETSYSTEMTIME, GDT_NONE, 0);
    LRESULT kind = -1;
    PickerDate(hPicker, kind);
    ASSERT_EQ(GDT_NONE, kind);
    SYSTEMTIME today;
    GetLocalTime(&today);
    // Day 1, or day 2 when today is the 1st, so the picked day always differs from today's and the
    // result shows that the pick was taken.
    const WORD day = today.wDay == 1 ? 2 : 1;
    SYSTEMTIME shown = {};
    LoopScript script(host.Handle(), [&](int) {
        if (hCalendar == nullptr)
            return false;
        SendMessageA(hCalendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&shown));
        POINT point;
        if (!FindDay(hCalendar, today.wMonth, day, point))
            return false;
        PostMessageA(hCalendar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        PostMessageA(hCalendar, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        return true;
    });
    RunDateTimeDropDown(hPicker, GetModuleHandleA(nullptr), hCalendar);
    EXPECT_FALSE(script.rescued);
    EXPECT_EQ(today.wYear, shown.wYear);
    EXPECT_EQ(today.wMonth, shown.wMonth);
    EXPECT_EQ(today.wDay, shown.wDay);
    const SYSTEMTIME now = PickerDate(hPicker, kind);
    EXPECT_EQ(GDT_VALID, kind);
    EXPECT_EQ(today.wYear, now.wYear);
    EXPECT_EQ(today.wMonth, now.wMonth);
    EXPECT_EQ(day, now.wDay);
}

TEST_F(DateTimeDropDownTest, TheLoopEndsWhenThePickerIsDestroyed)
{
    HWND hPicker = AddPicker(0);
    HWND seenCalendar = nullptr;
    LoopScript script(host.Handle(), [&](int) {
        seenCalendar = hCalendar;
        // The picker is destroyed from inside its own drop-down loop; the loop must notice this
        // and end without the rescue click.
        DestroyWindow(hPicker);
        return true;
    });
    EXPECT_EQ(1, RunDateTimeDropDown(hPicker, GetModuleHandleA(nullptr), hCalendar));
    EXPECT_FALSE(script.rescued) << "the loop ran on after the picker was gone";
    EXPECT_NE(nullptr, seenCalendar);
    EXPECT_FALSE(IsWindow(seenCalendar));
    EXPECT_EQ(nullptr, hCalendar);
}

TEST_F(DateTimeDropDownTest, AQuitDuringTheLoopEndsItAndIsPostedAgain)
{
    HWND hPicker = AddPicker(0);
    NotifyCodes notes(host.Handle());
    HWND seenCalendar = nullptr;
    LoopScript script(host.Handle(), [&](int) {
        seenCalendar = hCalendar;
        // The 7 is checked below on the reposted WM_QUIT.
        PostQuitMessage(7);
        return true;
    });
    EXPECT_EQ(1, RunDateTimeDropDown(hPicker, GetModuleHandleA(nullptr), hCalendar));
    EXPECT_FALSE(script.rescued) << "the loop swallowed WM_QUIT";
    EXPECT_FALSE(IsWindow(seenCalendar));
    EXPECT_EQ(std::vector<UINT>{DTN_DROPDOWN}, notes.codes);
    MSG quit = {};
    // PM_REMOVE takes the quit off the queue, so it cannot end a later message loop in this run.
    ASSERT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit was not posted again";
    EXPECT_EQ(7u, quit.wParam);
}

TEST(DateTimeDropButton, TheRightSeventeenPixels)
{
    HostWindow host(60, 60, 300, 120);
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_DATE_CLASSES};
    InitCommonControlsEx(&init);
    HWND hPicker = host.AddControl(DATETIMEPICK_CLASSA, "", 0, kPickerId, 10, 10, 160, 24);
    RECT client;
    GetClientRect(hPicker, &client);
    // The right 17 pixels over the full client height: for a client 160 wide, left = 143 and right
    // = 160.
    const RECT button = DateTimeDropButton(hPicker);
    EXPECT_EQ(client.right - 17, button.left);
    EXPECT_EQ(client.right, button.right);
    EXPECT_EQ(0, button.top);
    EXPECT_EQ(client.bottom, button.bottom);
}

} // namespace
