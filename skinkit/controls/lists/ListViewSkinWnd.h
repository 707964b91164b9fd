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
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
