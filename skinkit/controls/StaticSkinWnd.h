// The group-box and static handlers: faces drawn straight into the paint DC over the owner's
// background, the system control kept from painting its own look.
#pragma once

#include "controls/SkinCtrlWnd.h"

class GroupBoxSkinWnd : public SkinCtrlWnd
{
public:
    explicit GroupBoxSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    const RECT& GetLastCaptionRect() const { return m_lastCaption; }

private:
    RECT m_lastCaption;
    int m_nFontChanged;
};

class StaticSkinWnd : public SkinCtrlWnd
{
public:
    explicit StaticSkinWnd(SkinWnd* pParent);

    void Draw(HDC hdc) override;
    // Owner-drawn and other refused styles stay unskinned.
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The parent's area under the control invalidated with erase and updated.
void RepaintParentUnder(HWND hControl);
