// Caption parts: windowless pieces of a skinned frame's non-client area made from the frame
// object's children: areas (CaptionPartWnd), caption statics (CaptionStaticWnd) and caption
// buttons (CaptionButtonWnd). Each is laid out against the frame's size, drawn when its show
// condition holds and hit-tested by a point in the frame's window coordinates.
#pragma once

#include "window/CaptionButtonState.h"
#include "window/SkinPart.h"

class SkinWnd;

class CaptionPartWnd : public SkinPart
{
public:
    CaptionPartWnd(const RECT& rect, SkinWnd* pOwner, SkinObject* pObject);

    // Drawn in its last layout when its show condition holds.
    void Draw(HDC hdc) override;
    SkinObject* GetTooltipObject() override;

    virtual void SetEnabled(BOOL bEnabled);
    virtual void OnRightButtonDown(int, int) {}
    virtual void OnSystemMenuDown(int, int) {}
    virtual void OnMouseMove(int, int) {}
    virtual void OnLButtonUp(int, int) {}
    virtual void OnLButtonDown(int, int) {}
    virtual void OnLButtonDblClk(int, int) {}
    virtual BOOL HitTest(int x, int y);
    // The part's rectangle for a frame window of (left, top, right, bottom).
    virtual void Layout(int left, int top, int right, int bottom);

    bool IsShown() const;
    BOOL IsEnabled() const { return m_bEnabled; }
    const RECT& GetRect() const { return m_rect; }
    SkinWnd* GetOwner() const { return m_pOwner; }

protected:
    // The area's own drawing, after the layout and the show condition.
    virtual void DrawPart(HDC hdc);
    // The reference size of the owner's frame object, or false when the owner is no frame.
    bool FrameReference(RECT& reference, bool popupMenuToo) const;
    void RedrawThroughOwner();

    BOOL m_bEnabled;
    RECT m_rect;
    SkinWnd* m_pOwner;
};

class CaptionStaticWnd : public CaptionPartWnd
{
public:
    CaptionStaticWnd(const RECT& rect, SkinWnd* pOwner, SkinObject* pObject);

    BOOL HitTest(int x, int y) override;
    void Layout(int left, int top, int right, int bottom) override;
    // A new region of the part's shape, placed over its rectangle.
    HRGN GetShapeRegion() const;
    // Combines the part's shape into the frame's region by the object's combine mode.
    void AddToRegion(HRGN frame) const;

protected:
    void DrawPart(HDC hdc) override;
};

class CaptionButtonWnd : public CaptionPartWnd
{
public:
    CaptionButtonWnd(const RECT& rect, SkinWnd* pOwner, SkinObject* pObject);
    ~CaptionButtonWnd() override;

    // Also takes the object's text as the tooltip's.
    SkinObject* ApplySkin(SkinObject* pObject) override;
    void OnSystemMenuDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLButtonUp(int x, int y) override;
    void OnLButtonDown(int x, int y) override;
    void OnLButtonDblClk(int x, int y) override;
    BOOL HitTest(int x, int y) override;
    virtual void OnMouseLeave();

    int GetKind() const;
    const CaptionButtonState& GetState() const { return m_state; }
    bool HasHitRegion() const { return m_hHitRegion != nullptr; }
    // The hover timer's tick: off the part, the timer stops and the mouse has left.
    void OnHoverTick();

protected:
    // Drawn by the button's state.
    void DrawPart(HDC hdc) override;

private:
    void DrawInLook(HDC hdc, int look);
    // Shows a look at once through the owner's window DC; the state keeps what a repaint shows.
    void DrawLook(int look);
    void Apply(const CaptionButtonActions& actions);
    void RunCommand();
    void StopTimer();

    HRGN m_hHitRegion;
    COLORREF m_transparentColour;
    BOOL m_bUseTransparentColour;
    UINT_PTR m_timer;
    HWND m_timerWindow;  // the window the hover timer runs on
    CaptionButtonState m_state;
};
