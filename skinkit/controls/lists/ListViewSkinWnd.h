// The list-view and tree-view handlers: the controls paint their own contents in the skin's
// colours (handed over on a private message), under the scroll-control base's border and bars.
#pragma once

#include "controls/ScrollControlSkinWnd.h"

class ListViewSkinWnd : public ScrollControlSkinWnd
{
public:
    explicit ListViewSkinWnd(SkinWnd* pParent);

    SkinObject* ApplySkin(SkinObject* pObject) override;
    // Refused for LVS_OWNERDRAWFIXED.
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class TreeViewSkinWnd : public ScrollControlSkinWnd
{
public:
    explicit TreeViewSkinWnd(SkinWnd* pParent);

    SkinObject* ApplySkin(SkinObject* pObject) override;
    WNDPROC Attach(HWND hWnd) override;
    // The left button's messages and mouse moves go to the forwarders below.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Forwarded; with the left button down the tree is repainted at once.
    LRESULT ForwardMouseMove(UINT keys, POINT point) override;
    // Forwarded, then the tree is repainted at once.
    LRESULT ForwardLButtonUp(UINT keys, POINT point) override;
    // Hit-tested (TVM_HITTEST), then forwarded.
    LRESULT ForwardLButtonDown(UINT keys, POINT point) override;
    // Hit-tested: on an item forwarded as it is, elsewhere as a press.
    LRESULT ForwardLButtonDblClk(UINT keys, POINT point) override;

private:
    // TVM_HITTEST's flags for the point.
    UINT HitTest(POINT point);
    void RepaintNow();
};
