// The combo box's handler: it paints the whole closed combo box (frame, text area, the selected
// item's text and the thumb) from the skin and follows the mouse over the thumb.
#pragma once

#include "controls/SkinCtrlWnd.h"

class ComboBoxSkinWnd : public SkinCtrlWnd
{
public:
    explicit ComboBoxSkinWnd(SkinWnd* pParent);
    ~ComboBoxSkinWnd() override;

    // The normal and disabled brushes made again, then the base's.
    SkinObject* ApplySkin(SkinObject* pObject) override;
    // Refused for CBS_OWNERDRAWVARIABLE and CBS_SIMPLE.
    WNDPROC Attach(HWND hWnd) override;
    void Draw(HDC hdc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseLeave() override;

    int GetThumbState() const { return m_thumbState; }

private:
    RECT ThumbRect() const;
    void RedrawNow();

    bool m_bOwnerDrawFixed;
    HBRUSH m_hNormal;
    HBRUSH m_hDisabled;
    int m_thumbState;
};
