// The link window's handler: the control's own painting laid over the skin's background (the
// owner's for a transparent Static object), its window colour left out.
#pragma once

#include "controls/SkinCtrlWnd.h"

class LinkSkinWnd : public SkinCtrlWnd
{
public:
    explicit LinkSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
};
