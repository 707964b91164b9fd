// The progress bar's handler: once the control has handed over its state (on the private
// message below, posted at attach), the handler answers the progress messages itself and draws
// the bar from the skin; the state goes back to the control at detach.
#pragma once

#include "controls/SkinCtrlWnd.h"
#include "controls/range/ProgressState.h"

// Posted to the control at attach: take over its progress state.
const UINT WM_SKIN_TAKEPROGRESS = 0x178F;

class ProgressBarSkinWnd : public SkinCtrlWnd
{
public:
    explicit ProgressBarSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    WNDPROC Attach(HWND hWnd) override;
    void Detach() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const ProgressState& State() const { return m_state; }

private:
    void Redraw();
    void DrawBar(HDC hdc, const RECT& bar);

    ProgressState m_state;
};
