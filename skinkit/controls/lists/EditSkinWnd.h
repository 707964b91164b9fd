// The edit and rich-edit handler (one class for types 7 and 30): the control paints its text in
// the skin's colours (an edit through its parent's colour message, a rich edit through its
// background colour message) and the skin's font, under the scroll-control base's border and bars.
#pragma once

#include "controls/ScrollControlSkinWnd.h"

class EditSkinWnd : public ScrollControlSkinWnd
{
public:
    EditSkinWnd(SkinWnd* pParent, int nType);
    ~EditSkinWnd() override;

    // A new background brush from BACKCOLOR; the base's; then the skin's font and, for a rich
    // edit, its background colour.
    SkinObject* ApplySkin(SkinObject* pObject) override;
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // WM_CTLCOLOREDIT at the parent: the skin's colours into the DC and the handler's brush.
    HBRUSH GetEditColour(HDC hdc) override;

private:
    void SetRichEditBackground();

    HBRUSH m_hBackground;
};
