// The skinned month calendar's previous and next title buttons: their rectangles, which of them
// the mouse holds, and the presses on them, which the calendar handles while hidden (so that
// only the skinned buttons show) and is then repainted after.
#pragma once

#include <windows.h>

#include <functional>

class MonthCalendarButtons
{
public:
    enum Hot
    {
        None = 0,
        Previous = 1,
        Next = 2
    };

    MonthCalendarButtons();

    // Finds the two rectangles on the calendar by hit-testing.
    void Find(HWND hCalendar);
    const RECT& PreviousRect() const { return m_previous; }
    const RECT& NextRect() const { return m_next; }
    int HotButton() const { return m_hot; }

    // WM_LBUTTONDOWN, WM_LBUTTONUP and WM_MOUSEMOVE with MK_LBUTTON: the hot button follows the
    // point; on a button the calendar's own handling (`processDefault`) runs while it is hidden
    // and the calendar is repainted after, elsewhere it runs as usual. Other messages only run
    // `processDefault`.
    LRESULT HandleMouse(HWND hCalendar, UINT message, WPARAM wParam, LPARAM lParam,
                        const std::function<LRESULT()>& processDefault);

private:
    RECT m_previous;
    RECT m_next;
    int m_hot;
};
