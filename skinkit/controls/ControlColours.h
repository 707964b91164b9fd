// The skin's colours handed to the common controls that take colours through their own
// messages (the handlers do this on their private message WM_SKIN_SETUPCONTROL).
#pragma once

#include <windows.h>

class MonthCalendarSkinObject;

// MCM_SETCOLOR for the background (the object's first colour), the month background, the text
// (its second colour), the title background, the title text and the trailing text, in that order.
void ApplyMonthCalendarColours(HWND hCalendar, const MonthCalendarSkinObject& object);
// LVM_SETBKCOLOR and LVM_SETTEXTBKCOLOR with the background, LVM_SETTEXTCOLOR; then a repaint.
void ApplyListViewColours(HWND hListView, COLORREF background, COLORREF text);
// TVM_SETTEXTCOLOR, TVM_SETBKCOLOR and TVM_SETLINECOLOR; then a repaint.
void ApplyTreeViewColours(HWND hTreeView, COLORREF text, COLORREF background, COLORREF line);
