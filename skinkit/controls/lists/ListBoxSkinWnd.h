// The list box's handler (also a combo box's dropped list, class "ComboLBox"): the list box
// paints its items in the skin's colours, handed over through its colour message, under the
// scroll-control base's border and bars; a press selects through the handler's own hit test.
#pragma once

#include "controls/ScrollControlSkinWnd.h"

class ListBoxSkinWnd : public ScrollControlSkinWnd
{
public:
    explicit ListBoxSkinWnd(SkinWnd* pParent);
    ~ListBoxSkinWnd() override;

    // A new background brush from BACKCOLOR, then the base's.
    SkinObject* ApplySkin(SkinObject* pObject) override;
    // A "ComboLBox" is always taken (the drop-list flag); other owner-drawn list boxes are refused.
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    bool IsDropList() const { return m_bDropList; }

private:
    void RedrawNow();

    HBRUSH m_hBackground;
    bool m_bDropList;
};
