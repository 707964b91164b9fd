// The month calendar's handler: the skin's colours handed to the calendar through its colour
// messages, and skinned previous and next title buttons drawn over its own painting.
#pragma once

#include "controls/SkinCtrlWnd.h"
#include "controls/date/MonthCalendarButtons.h"

class MonthCalendarSkinWnd : public SkinCtrlWnd
{
public:
    explicit MonthCalendarSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    SkinObject* ApplySkin(SkinObject* pObject) override;
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const MonthCalendarButtons& Buttons() const { return m_buttons; }

private:
    void PostColours();

    MonthCalendarButtons m_buttons;
};
