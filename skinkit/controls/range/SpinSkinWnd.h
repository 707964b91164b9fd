// The spin (up-down) control's handler: the control works as usual; the handler follows the
// mouse over its two halves and draws each half from the skin's Spin object.
#pragma once

#include "controls/SkinCtrlWnd.h"

class SpinSkinObject;

class SpinSkinWnd : public SkinCtrlWnd
{
public:
    explicit SpinSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseLeave() override;

    int GetState() const { return m_state; }

private:
    // Both halves from the pairs starting at `base`: side by side, or the up half on top.
    void DrawHalves(HDC hdc, const RECT& client, bool sideBySide, const SpinSkinObject& object, int base);

    int m_state;
};
