// The base of every control handler: the object that skins one child control of a skinned
// window. It subclasses the control, takes the control's own skin object (by control id) or the
// skin's object of its type, gives the control the skin's font (and its own back when it goes),
// tracks hover for the tooltip and paints through a memory DC.
#pragma once

#include "controls/PreSkinFont.h"
#include "window/SkinWnd.h"

// The system's version code that steers version-dependent paths (GetOsVersionCode's values);
// 6 from the start, written by a host's initialisation only.
extern int g_nSkinOsCode;
// The window procedure that stands in for button-class controls' previous procedure under
// version code 7; set by a host's initialisation only.
extern WNDPROC g_pfnSkinButtonProc;

class SkinCtrlWnd : public SkinWnd
{
public:
    SkinCtrlWnd(SkinWnd* pParent, int nType);
    ~SkinCtrlWnd() override;

    SkinObject* ApplySkin(SkinObject* pObject) override;
    SkinObject* GetTooltipObject() override;
    void OnNcDestroy() override;
    void Detach() override;
    // Refused (0) when the parent asks to leave the control unskinned.
    WNDPROC Attach(HWND hWnd) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void OnMouseLeave();
    virtual void OnPaint();
    // Draws straight into the paint DC (controls that paint over their owner's background).
    void PaintStraight();

    // Gives the control the font (not range controls); the font it had is recorded first.
    void SetSkinFont(HFONT hFont, BOOL bRedraw);
    int GetControlType() const { return m_nType; }
    bool IsHovering() const { return m_nHover != 0; }
    const PreSkinFont& GetPreSkinFont() const { return m_preSkinFont; }

protected:
    // The control's own object under its skinned parent's object, else none.
    SkinObject* FindOwnObject();
    void OnMouseHover();
    // True unless version code 7 hands a button's default processing to the saved procedure.
    bool UsesOwnProc() const;
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

    PreSkinFont m_preSkinFont;
    int m_nHover;
    HWND m_hParentWnd;
    int m_nType;
};

// The child of the parent object with the type and control id; a RichEdit falls back to the
// Edit object of its id.
SkinObject* FindControlObject(SkinObject* pParentObject, int nControlId, int nType);

// Changes the window's style: (old & ~remove) | add. Nothing happens when the style stays the
// same; otherwise, with `flags`, the frame is told with SetWindowPos. Whether it changed.
BOOL ModifyStyle(HWND hWnd, DWORD remove, DWORD add, UINT flags);
