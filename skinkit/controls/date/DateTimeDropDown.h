// The skinned date-time picker's drop-down: its own month calendar under the picker and a short
// message loop that ends with a picked date or a click elsewhere.
#pragma once

#include <windows.h>

// The drop button: the right 17 pixels of the picker's client area.
RECT DateTimeDropButton(HWND hPicker);

// Opens the calendar (kept in `hCalendar` while open, so that DTM_GETMONTHCAL can answer it),
// tells the parent DTN_DROPDOWN, and runs the loop. A date clicked in the calendar becomes the
// picker's date (its time of day kept) after DTN_CLOSEUP; a click on another window closes the
// calendar with nothing picked and no DTN_CLOSEUP. The loop also ends when the picker or the
// calendar goes away, and on WM_QUIT, which it posts again. While a calendar is open nothing
// happens. Always 1.
LRESULT RunDateTimeDropDown(HWND hPicker, HINSTANCE instance, HWND& hCalendar);
