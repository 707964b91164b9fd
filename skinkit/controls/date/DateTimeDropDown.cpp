// The date-time picker's drop-down calendar and its loop.
#include "controls/date/DateTimeDropDown.h"

#include <commctrl.h>

namespace {

void NotifyParent(HWND hPicker, UINT code)
{
    NMHDR header = {};
    header.hwndFrom = hPicker;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hPicker));
    header.code = code;
    // The notification is sent rather than posted, so the parent handles it before this returns.
    SendMessageA(GetParent(hPicker), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

bool IsCalendarMessage(HWND hCalendar, HWND target)
{
    // Messages for the calendar's child windows count as the calendar's.
    return target == hCalendar || IsChild(hCalendar, target);
}

bool ClickedOnDate(HWND hCalendar, const MSG& message)
{
    if (message.hwnd != hCalendar)
        return false;
    MCHITTESTINFO hit = {};
    hit.cbSize = sizeof(hit);
    hit.pt.x = static_cast<short>(LOWORD(message.lParam));
    hit.pt.y = static_cast<short>(HIWORD(message.lParam));
    SendMessageA(hCalendar, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    return hit.uHit == MCHT_CALENDARDATE;
}

void CloseCalendar(HWND& hCalendar)
{
    if (IsWindow(hCalendar))
        DestroyWindow(hCalendar);
    // Resetting the handle makes the picker's DTM_GETMONTHCAL answer null once the calendar is
    // gone.
    hCalendar = nullptr;
}

} // namespace

RECT DateTimeDropButton(HWND hPicker)
{
    RECT button;
    GetClientRect(hPicker, &button);
    // A picker 120 pixels wide gives a button from 103 to 120.
    button.left = button.right - 17;
    return button;
}

LRESULT RunDateTimeDropDown(HWND hPicker, HINSTANCE instance, HWND& hCalendar)
{
    // An open calendar is not opened a second time.
    if (hCalendar != nullptr && IsWindow(hCalendar))
        return 1;
    RECT window;
    GetWindowRect(hPicker, &window);
    // The calendar is a popup owned by the picker's parent, placed at the picker's bottom-left. It
    // is sized only after the current date is selected.
    hCalendar = CreateWindowExA(0, MONTHCAL_CLASSA, "MonthCal32", WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER,
                                window.left, window.bottom, 0, 0, GetParent(hPicker), nullptr, instance, nullptr);
    if (hCalendar == nullptr)
        return 1;

    // A picker without a valid date (DTS_SHOWNONE, unchecked) starts the calendar on today.
    SYSTEMTIME time = {};
    if (SendMessageA(hPicker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) != GDT_VALID)
        GetLocalTime(&time);
    NotifyParent(hPicker, DTN_DROPDOWN);
    // The parent may destroy the calendar while it handles DTN_DROPDOWN, so the calendar is
    // checked again here.
    if (!IsWindow(hCalendar))
    {
        hCalendar = nullptr;
        return 1;
    }
    SendMessageA(hCalendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&time));
    RECT size = {};
    SendMessageA(hCalendar, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&size));
    MoveWindow(hCalendar, window.left, window.bottom, size.right - size.left, size.bottom - size.top, TRUE);

    bool picked = false;
    MSG message;
    for (;;)
    {
        // The loop takes every message of the thread, so the rest of the application keeps running
        // while the calendar is open.
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0 || got == -1)
        {
            // The application is ending: close, and leave the quit for the loop above this one.
            CloseCalendar(hCalendar);
            if (got == 0)
                PostQuitMessage(static_cast<int>(message.wParam));
            return 1;
        }
        if (!IsCalendarMessage(hCalendar, message.hwnd))
        {
            const bool click = message.message == WM_NCLBUTTONDOWN || message.message == WM_LBUTTONDOWN;
            // A click on the picker itself does not close the calendar; it is dispatched like any
            // other message.
            if (click && message.hwnd != hPicker)
            {
                CloseCalendar(hCalendar);
                return 1;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        else
        {
            TranslateMessage(&message);
            DispatchMessageA(&message);
            // The check comes after dispatching, so the calendar has already taken the click.
            // IsWindow guards against the click having destroyed it.
            if (message.message == WM_LBUTTONUP && IsWindow(hCalendar) && ClickedOnDate(hCalendar, message))
            {
                picked = true;
                break;
            }
        }
        if (!IsWindow(hPicker) || !IsWindow(hCalendar))
        {
            CloseCalendar(hCalendar);
            return 1;
        }
    }

    SYSTEMTIME chosen = {};
    // Only the date parts are copied, so the picker keeps its time of day, or the current local
    // time when it had no valid date.
    if (picked && SendMessageA(hCalendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&chosen)))
    {
        time.wYear = chosen.wYear;
        time.wMonth = chosen.wMonth;
        time.wDayOfWeek = chosen.wDayOfWeek;
        time.wDay = chosen.wDay;
    }
    CloseCalendar(hCalendar);
    NotifyParent(hPicker, DTN_CLOSEUP);
    // The picker gets the date only after DTN_CLOSEUP, and it is marked valid even if the picker
    // was unchecked.
    SendMessageA(hPicker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
    InvalidateRect(hPicker, nullptr, FALSE);
    return 1;
}
