// Skin colours handed to common controls.
#include "controls/ControlColours.h"

#include "data/types/DateSkinObjects.h"

#include <commctrl.h>

void ApplyMonthCalendarColours(HWND hCalendar, const MonthCalendarSkinObject& object)
{
    // Each MCSC part is paired with its colour, and the loop sends one MCM_SETCOLOR per entry in
    // table order.
    const struct
    {
        int part;
        COLORREF colour;
    } colours[] = {{MCSC_BACKGROUND, object.m_color1}, {MCSC_MONTHBK, object.m_colors[0]},
                   {MCSC_TEXT, object.m_color2},       {MCSC_TITLEBK, object.m_colors[1]},
                   {MCSC_TITLETEXT, object.m_colors[2]}, {MCSC_TRAILINGTEXT, object.m_colors[3]}};
    for (const auto& entry : colours)
        SendMessageA(hCalendar, MCM_SETCOLOR, static_cast<WPARAM>(entry.part), static_cast<LPARAM>(entry.colour));
}

void ApplyListViewColours(HWND hListView, COLORREF background, COLORREF text)
{
    // The text background gets the same colour as the control background, so item cells blend into
    // it.
    SendMessageA(hListView, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(background));
    SendMessageA(hListView, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(background));
    SendMessageA(hListView, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(text));
    // Erasing on the next paint replaces the old background pixels with the new colour.
    InvalidateRect(hListView, nullptr, TRUE);
}

void ApplyTreeViewColours(HWND hTreeView, COLORREF text, COLORREF background, COLORREF line)
{
    SendMessageA(hTreeView, TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(text));
    SendMessageA(hTreeView, TVM_SETBKCOLOR, 0, static_cast<LPARAM>(background));
    SendMessageA(hTreeView, TVM_SETLINECOLOR, 0, static_cast<LPARAM>(line));
    InvalidateRect(hTreeView, nullptr, TRUE);
}
