// The date-time picker's handler: it paints the closed picker from the skin and replaces the
// picker's drop-down with its own calendar and loop.
#pragma once

#include "controls/SkinCtrlWnd.h"

class DateTimeSkinWnd : public SkinCtrlWnd
{
public:
    explicit DateTimeSkinWnd(SkinWnd* pParent);
    ~DateTimeSkinWnd() override;

    void Draw(HDC hdc) override;
    // Takes DTS_APPCANPARSE (0x10) from the picker.
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The open calendar, none while closed.
    HWND GetCalendar() const { return m_hCalendar; }

private:
    HWND m_hCalendar;
};
