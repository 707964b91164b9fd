// The slider (trackbar) handler: the control works as usual; the handler draws the background,
// the channel and the thumb from the skin.
#pragma once

#include "controls/SkinCtrlWnd.h"

class SliderSkinObject;

class SliderSkinWnd : public SkinCtrlWnd
{
public:
    explicit SliderSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    // Keeps the control's style and adds TBS_BOTH.
    WNDPROC Attach(HWND hWnd) override;
    // Gives the control its style back.
    void Detach() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The skin's background, or the owner's for a transparent slider.
    void DrawBackground(HDC hdc, const RECT& area, const SliderSkinObject& object);

    DWORD m_styleBefore;
};
