// A skinned window: the object subclasses the window (and is found again through the window
// property "OBJECT"), skins the window's child windows with one control handler each, draws the
// nine-part frame and client background of its framed skin object and builds the window region.
#pragma once

#include "window/SkinPart.h"
#include "window/SkinPopupInfo.h"

#include <list>
#include <map>

class FramedSkinObject;
struct SkinImageProperty;

// Private messages of the base.
const UINT WM_SKIN_REMOVECHILD = 0x1793;  // wParam: a child handler's window going away
const UINT WM_SKIN_PRIVATE = 0x1794;

class SkinWnd : public SkinPart
{
public:
    enum { FramePartCount = 9 };

    SkinWnd();
    ~SkinWnd() override;

    // The frame, then the background, both inactive.
    void Draw(HDC hdc) override;
    SkinObject* ApplySkin(SkinObject* pObject) override;

    virtual HMENU GetMenu();
    virtual BOOL SetMenu(HMENU hMenu);
    virtual LRESULT OnPrivateMessage(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnHook();
    virtual void OnNcDestroy();
    virtual LRESULT OnHookWord(DWORD dwWord);
    // The window's screen rectangle.
    virtual void GetWindowRect(RECT* pRect);
    virtual void DrawBackground(HDC hdc, BOOL bActive);
    virtual void DrawFrame(HDC hdc, BOOL bActive);
    // Undoes everything Attach and the skinning of children did.
    virtual void Detach();
    // Subclasses the window; returns the procedure it replaced, 0 when subclassing failed.
    virtual WNDPROC Attach(HWND hWnd);
    virtual void OnShow(WPARAM wParam, LPARAM lParam);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The empty rectangle here.
    virtual void GetCaptionRect(RECT* pRect);
    virtual void DrawExtra(HDC hdc);
    // A new region for the window (the caller owns it), or none.
    virtual HRGN UpdateRegion();
    virtual void DrawCaption(HDC hdc, BOOL bActive);
    // A control handler's brush for WM_CTLCOLOREDIT; none leaves the message to the window.
    virtual HBRUSH GetEditColour(HDC hdc);

    // Puts the window's own procedure back and removes "OBJECT" (the window is going away).
    void Unsubclass();

    // Skins every child window of `hWnd` (and theirs) from the parent skin object.
    void SkinChildren(HWND hWnd, SkinObject* pParentObject);
    // 1 when the child was considered, 0 when its class has no skin type.
    int SkinChild(HWND hChild, SkinObject* pParentObject);
    void DetachChildren(HWND hWnd);
    // 1 when the handle was in the child map.
    int RemoveChild(HWND hChild);

    // Anchors the skin object's nine part rectangles to a window of this size.
    void LayoutFrame(int width, int height);
    void DrawFramePart(HDC hdc, int part, BOOL bActive);
    // A new region for one frame part.
    HRGN GetFramePartRegion(int part);
    void DrawCaptionParts(HDC hdc);
    // Makes the caption parts of the object's children (buttons, areas, statics), in order.
    void CreateCaptionParts(SkinObject* pObject);
    // Enables the close, system-menu, maximise and minimise buttons by the window's style.
    void UpdateCaptionButtons(DWORD dwStyle);
    // Adds every caption static's shape to the window's region.
    void AddCaptionRegions(HRGN hRegion);

    // The non-client area of the toolkit's own framed windows. The client rectangle inside a
    // proposed window rectangle: less the frame's side parts, its top part (and the caption
    // rectangle) and its bottom part.
    void FrameNcCalcSize(const FramedSkinObject& object, RECT* pRect);
    // When the window's size is not the one last seen, remembers the rectangle and gives the
    // window a new region; true when it did.
    bool RenewRegionOnResize(const RECT& window);
    // The frame (and the caption parts) composed off screen at the window's size; only the strips
    // around the client are copied to the window.
    void PaintFrameStrips(const RECT& window, bool withCaptionParts);
    const std::list<SkinPart*>& GetCaptionParts() const { return m_captionParts; }

    HWND GetSafeHwnd() const { return m_hWnd; }
    WNDPROC GetPreviousProc() const { return m_pfnPrevious; }
    const RECT& GetFramePartRect(int part) const { return m_frameRects[part]; }
    const std::map<HWND, SkinWnd*>& GetChildMap() const { return m_childMap; }
    BOOL IsDestroying() const { return m_bDestroying; }
    COLORREF GetTransparentColour() const { return m_transparentColour; }
    BOOL UsesTransparentColour() const { return m_bUseTransparentColour; }
    // The popup menu's command images.
    void SetPopupInfo(const SkinPopupInfo& info) { m_popupInfo = info; }
    const SkinPopupInfo& GetPopupInfo() const { return m_popupInfo; }
    // The window rectangle the non-client paint last saw; empty after every skin change.
    const RECT& GetSeenWindowRect() const { return m_seenWindowRect; }

    // Thin wrappers on the window handle.
    HDC GetWindowDC() const { return ::GetWindowDC(m_hWnd); }
    int ReleaseDC(HDC hdc) const { return ::ReleaseDC(m_hWnd, hdc); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL ShowWindow(int nCmdShow) const { return ::ShowWindow(m_hWnd, nCmdShow); }
    BOOL MoveWindow(const RECT& rect, BOOL bRepaint = TRUE) const
    {
        return ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, bRepaint);
    }
    BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    // The caption is drawn active.
    BOOL IsActive() const;
    BOOL IsRtlReading() const;
    // The window rectangle moved to the origin.
    RECT GetWindowSizeRect() const;
    // The tab control among the siblings that holds the window, else the parent.
    HWND FindTabParent() const;

protected:
    DWORD m_dwWord;                  // read by nothing here
    RECT m_frameRects[FramePartCount];
    HWND m_hWnd;
    WNDPROC m_pfnPrevious;
    std::list<SkinPart*> m_captionParts;   // owned
    std::map<HWND, SkinWnd*> m_childMap;   // handlers owned by the manager
    RECT m_seenWindowRect;                 // for the tooltip and the popup menu
    BOOL m_bDestroying;
    SkinPopupInfo m_popupInfo;
    BOOL m_bUseTransparentColour;
    COLORREF m_transparentColour;
    // The region last given to the window: the system owns it from then on, so it is never
    // deleted here.
    HRGN m_hRgn;

private:
    void DeleteCaptionParts();
};

// The procedure installed on every attached window.
LRESULT CALLBACK SkinWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The skin type of a real window by its class (and a button's style), or 0.
int GetControlKind(HWND hWnd);
// The child of the parent object with this type and control id, or none.
SkinObject* FindControlObjectById(SkinObject* pParentObject, int nControlId, int nType);
// The first of the three records that has an image; the second when none has.
const SkinImageProperty& ChooseImage(const SkinImageProperty& first, const SkinImageProperty& second,
                                     const SkinImageProperty& third);

// Makes the control handler of a skin type for the skinned window `pParent` that owns the control.
using SkinHandlerMaker = SkinWnd* (*)(int nType, SkinWnd* pParent);
// Replaces the maker (the control handler factory until then); returns the previous one.
SkinHandlerMaker SetSkinHandlerMaker(SkinHandlerMaker maker);
