// The base of the edit, list box, list view, tree view and plain scroll-control handlers: the
// control paints its own contents, the handler adds the skinned border and custom scroll bars.
#pragma once

#include "controls/SkinCtrlWnd.h"

class ScrollControlSkinWnd : public SkinCtrlWnd
{
public:
    ScrollControlSkinWnd(SkinWnd* pParent, int nType);

    // The base's, then the bars sized again for the new skin.
    SkinObject* ApplySkin(SkinObject* pObject) override;
    // The bars go first.
    void Detach() override;
    // The bars are installed once the control has settled (a posted message).
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void InstallScrollBars();
    void SyncScrollBars();
    // One bar (SB_HORZ or SB_VERT) only.
    void SyncScrollBar(int bar);
    bool HasScrollBars() const { return m_bScrollBars; }

    // Hooks for the handlers built on this one: 1 here.
    virtual LRESULT OnScrollHook() { return 1; }
    // Hand a message, rebuilt from its parts, straight to the control's own procedure (past the
    // handler's painting and hover tracking).
    virtual LRESULT ForwardMouseWheel(UINT keys, short delta, POINT point);
    virtual LRESULT ForwardMouseMove(UINT keys, POINT point);
    virtual LRESULT ForwardLButtonUp(UINT keys, POINT point);
    virtual LRESULT ForwardLButtonDown(UINT keys, POINT point);
    virtual LRESULT ForwardLButtonDblClk(UINT keys, POINT point);
    virtual LRESULT ForwardHScroll(UINT code, UINT position, HWND hBar);
    virtual LRESULT ForwardVScroll(UINT code, UINT position, HWND hBar);

protected:
    // The skinned border over the control's own non-client painting.
    virtual LRESULT OnNcPaint(HRGN hRegion);
    LRESULT CallOwnProc(UINT message, WPARAM wParam, LPARAM lParam);

    bool m_bScrollBars;
};
