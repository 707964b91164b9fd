// The toolbar and docking control-bar handlers: the controls keep their behaviour; the handlers
// draw the background (and the toolbar every button, with the hot one following the mouse) from
// the skin's ToolBar object.
#pragma once

#include "controls/SkinCtrlWnd.h"

#include <string>

class ToolBarSkinWnd : public SkinCtrlWnd
{
public:
    explicit ToolBarSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseLeave() override;
    // The tooltip line of the button at the point (screen coordinates): the second line of its
    // command's string resource, alone; empty off a button.
    const char* GetName(int x, int y) override;
    // A named toolbar shows the toolkit's tooltips: bit 0x10 of its style goes.
    void SetName(const char* pszName) override;

    int GetHotButton() const { return m_hotButton; }

private:
    void DrawButton(HDC hdc, int index, bool hot, bool anyText);
    bool AnyButtonText() const;

    int m_hotButton;
    std::string m_tooltipLine;
};

class ControlBarSkinWnd : public SkinCtrlWnd
{
public:
    explicit ControlBarSkinWnd(SkinWnd* pParent);
    void Draw(HDC hdc) override;
};
