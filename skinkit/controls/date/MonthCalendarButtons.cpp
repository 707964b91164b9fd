// Title buttons of the skinned month calendar.
#include "controls/date/MonthCalendarButtons.h"

#include "controls/HiddenDefault.h"
#include "draw/SkinSystem.h"

// Keeps the skinned calendar's previous and next title-button rectangles and which button the held
// left mouse button is on. Find refills the rectangles on attach and on every resize. HandleMouse
// updates m_hot from presses, releases and drags. On a button, or during any drag, it runs the
// calendar's own handling through CallWhileHidden, then invalidates and updates the calendar.
MonthCalendarButtons::MonthCalendarButtons() : m_previous(), m_next(), m_hot(None)
{
}

void MonthCalendarButtons::Find(HWND hCalendar)
{
    // Emptied first, so a lookup that finds nothing leaves empty rectangles, and Draw skips those.
    SetRectEmpty(&m_previous);
    SetRectEmpty(&m_next);
    GetMonthCalTitleButtons(hCalendar, m_previous, m_next);
}

LRESULT MonthCalendarButtons::HandleMouse(HWND hCalendar, UINT message, WPARAM wParam, LPARAM lParam,
                                          const std::function<LRESULT()>& processDefault)
{
    const bool move = message == WM_MOUSEMOVE && (wParam & MK_LBUTTON) != 0;
    if (!move && message != WM_LBUTTONDOWN && message != WM_LBUTTONUP)
        return processDefault();
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const bool onPrevious = PtInRect(&m_previous, point) != FALSE;
    // Previous wins where the two rectangles overlap.
    const bool onNext = !onPrevious && PtInRect(&m_next, point) != FALSE;
    if (move)
        m_hot = onPrevious ? Previous : onNext ? Next : None;
    else if (onPrevious || onNext)
        m_hot = message == WM_LBUTTONDOWN ? (onPrevious ? Previous : Next) : None;
    else
        m_hot = None;

    if (!move && !onPrevious && !onNext)
        return processDefault();
    const LRESULT result = CallWhileHidden(hCalendar, processDefault);
    // Whatever the calendar changed while hidden (another month) was not painted.
    if (IsWindow(hCalendar))
    {
        InvalidateRect(hCalendar, nullptr, FALSE);
        UpdateWindow(hCalendar);
    }
    return result;
}
