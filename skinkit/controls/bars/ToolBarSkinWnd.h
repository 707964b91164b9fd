// The toolbar and docking control-bar handlers: the controls keep their behaviour; the handlers
// draw the background (and the toolbar every button, with the hot one following the mouse) from
// the skin's ToolBar object.
#pragma once

#include "controls/SkinCtrlWnd.h"

class ToolBarSkinWnd : public SkinCtrlWnd
{
public:
    explicit ToolBarSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseLeave() override;

    int GetHotButton() const { return m_hotButton; }

private:
    void DrawButton(HDC hdc, int index, bool hot, bool anyText);

    int m_hotButton;
};

class ControlBarSkinWnd : public SkinCtrlWnd
{
public:
    explicit ControlBarSkinWnd(SkinWnd* pParent);
    void Draw(HDC hdc) override;
};
