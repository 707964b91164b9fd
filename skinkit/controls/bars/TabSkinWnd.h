// The tab control's handler: the control keeps its behaviour; the handler draws the background,
// the body frame and every tab from the skin, and paints itself under children that ask for
// their background.
#pragma once

#include "controls/SkinCtrlWnd.h"

class TabSkinWnd : public SkinCtrlWnd
{
public:
    explicit TabSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    // Refused for TCS_OWNERDRAWFIXED.
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void DrawTab(HDC hdc, int index);
};
