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
    bool HasScrollBars() const { return m_bScrollBars; }

protected:
    // The skinned border over the control's own non-client painting.
    virtual LRESULT OnNcPaint(HRGN hRegion);

    bool m_bScrollBars;
};
