// The scroll-bar control's handler: it keeps its own copy of the scroll state (taken from the
// control on a message posted at attach), hit-tests and tracks the mouse itself, tells the
// parent as the system bar would, and draws the bar from the skin's ScrollBar object.
#pragma once

#include "controls/SkinCtrlWnd.h"
#include "controls/range/ScrollBarMouse.h"
#include "controls/range/ScrollBarState.h"

class ScrollBarSkinWnd : public SkinCtrlWnd
{
public:
    explicit ScrollBarSkinWnd(SkinWnd* pParent);

    SkinObject* ApplySkin(SkinObject* pObject) override;
    WNDPROC Attach(HWND hWnd) override;
    void Draw(HDC hdc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseLeave() override;

    bool IsInitialised() const { return m_initialised; }
    const ScrollBarState& State() const { return m_state; }
    const ScrollBarMouse& Mouse() const { return m_mouse; }

private:
    ScrollBarAxis Axis();
    void Redraw();
    bool IsSizeGrip() const;

    ScrollBarMouse m_mouse;
    bool m_initialised;
    ScrollBarState m_state;
    ScrollBarAxis m_horizontal;  // arrow and smallest thumb widths from the skin
    ScrollBarAxis m_vertical;
};
