// The status bar's handler: the control paints into a memory image first (its own drawing), then
// the handler draws the background and every part with its text from the skin. Without a skin
// object of its own the handler uses a default StatusBar object, so a status bar is always drawn.
#pragma once

#include "controls/SkinCtrlWnd.h"
#include "data/types/BarSkinObjects.h"

class StatusBarSkinWnd : public SkinCtrlWnd
{
public:
    explicit StatusBarSkinWnd(SkinWnd* pParent);

    // None goes back to the handler's own object; AUTOSKINFONT gives the control the skin's font.
    SkinObject* ApplySkin(SkinObject* pObject) override;
    // Adds WS_CLIPCHILDREN to the control.
    WNDPROC Attach(HWND hWnd) override;
    void Draw(HDC hdc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    StatusBarSkinObject m_defaultObject;
};
