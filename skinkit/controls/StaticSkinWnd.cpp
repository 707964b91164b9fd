// Group-box and static handlers.
#include "controls/StaticSkinWnd.h"

#include "controls/HiddenDefault.h"
#include "controls/SkinCtrlMessages.h"
#include "controls/StaticFace.h"
#include "controls/StaticLayout.h"
#include "data/types/ButtonSkinObjects.h"
#include "draw/SkinMemDC.h"

#include <cstring>

// Converts the control's screen rectangle into the parent's client coordinates, then erases and
// repaints that area at once through UpdateWindow instead of waiting for the next WM_PAINT; a
// control without a parent does nothing.
void RepaintParentUnder(HWND hControl)
{
    const HWND hParent = GetParent(hControl);
    if (!hParent)
        return;
    RECT rect;
    GetWindowRect(hControl, &rect);
    MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rect), 2);
    InvalidateRect(hParent, &rect, TRUE);
    UpdateWindow(hParent);
}

GroupBoxSkinWnd::GroupBoxSkinWnd(SkinWnd* pParent)
    : SkinCtrlWnd(pParent, SkinTypeGroupBox), m_lastCaption{0, 0, 0, 0}, m_nFontChanged(0)
{
}

WNDPROC GroupBoxSkinWnd::Attach(HWND hWnd)
{
    // WS_EX_TRANSPARENT is added unconditionally and before the base Attach, then the parent under
    // the box is repainted so the box is drawn over fresh background.
    SetWindowLongA(hWnd, GWL_EXSTYLE, GetWindowLongA(hWnd, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
    const WNDPROC previous = SkinCtrlWnd::Attach(hWnd);
    RepaintParentUnder(hWnd);
    return previous;
}

void GroupBoxSkinWnd::Draw(HDC hdc)
{
    const auto* object = dynamic_cast<const GroupBoxSkinObject*>(m_pSkinObject);
    if (!object)
        return;
    // After WM_SETFONT the old caption may be larger than the new one; the tab parent paints the
    // background under it into a memory image of the client, and only the old caption rectangle is
    // copied back.
    if (m_nFontChanged)
    {
        // The caption drawn in the old font is covered with what lies under it.
        const int width = m_lastCaption.right - m_lastCaption.left;
        const int height = m_lastCaption.bottom - m_lastCaption.top;
        // m_lastCaption starts empty, so nothing is covered before the first drawing.
        if (width > 0 && height > 0)
        {
            RECT client;
            GetClientRect(m_hWnd, &client);
            SkinMemDC memory(hdc, client.right, client.bottom);
            ::SendMessageA(FindTabParent(), WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(memory.GetDC()),
                           reinterpret_cast<LPARAM>(m_hWnd));
            BitBlt(hdc, m_lastCaption.left, m_lastCaption.top, width, height, memory.GetDC(), m_lastCaption.left,
                   m_lastCaption.top, SRCCOPY);
        }
        m_nFontChanged = 0;
    }
    // The caption rectangle is kept for the next font change.
    m_lastCaption = DrawGroupBoxFace(m_hWnd, hdc, *object, FindTabParent());
}

LRESULT GroupBoxSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = m_hWnd;
    auto base = [&] { return SkinCtrlWnd::WindowProc(message, wParam, lParam); };
    switch (message)
    {
    case WM_ENABLE:
        return CallWhileHiddenThenRepaint(hWnd, base, TRUE);
    case WM_SETTEXT:
    {
        const auto* object = dynamic_cast<const GroupBoxSkinObject*>(m_pSkinObject);
        char old[201] = "";
        // The old text is read before the base call replaces it; a shorter new text needs the old,
        // wider caption measured now, because afterwards only the new text can be read.
        const int oldLength = static_cast<int>(::SendMessageA(hWnd, WM_GETTEXT, sizeof(old), reinterpret_cast<LPARAM>(old)));
        const char* text = reinterpret_cast<const char*>(lParam);
        const int newLength = text ? static_cast<int>(std::strlen(text)) : 0;
        RECT oldCaption = {0, 0, 0, 0};
        HDC hdc = ::GetDC(hWnd);
        if (object && newLength < oldLength)
            oldCaption = GetGroupBoxCaptionRect(hWnd, hdc, *object, old, oldLength);
        const LRESULT result = CallWhileHidden(hWnd, base);
        // The base call may destroy the window, so the DC is released and nothing is invalidated.
        if (!IsWindow(hWnd))
        {
            ::ReleaseDC(hWnd, hdc);
            return result;
        }
        // Only character counts are compared. For a text at least as long, the new caption is
        // invalidated; for a shorter one, the old caption area is repainted first in the parent,
        // then in the box, so no old glyphs remain.
        if (newLength >= oldLength)
        {
            RECT caption = object ? GetGroupBoxCaptionRect(hWnd, hdc, *object, text, newLength) : RECT{0, 0, 0, 0};
            InvalidateRect(hWnd, &caption, TRUE);
            UpdateWindow(hWnd);
        }
        else
        {
            RECT inParent = oldCaption;
            MapWindowPoints(hWnd, GetParent(hWnd), reinterpret_cast<POINT*>(&inParent), 2);
            InvalidateRect(GetParent(hWnd), &inParent, TRUE);
            UpdateWindow(GetParent(hWnd));
            InvalidateRect(hWnd, &oldCaption, TRUE);
            UpdateWindow(hWnd);
        }
        ::ReleaseDC(hWnd, hdc);
        return result;
    }
    case WM_SETFONT:
    {
        const LRESULT result = CallWhileHidden(hWnd, base);
        // The flag makes the next Draw cover the caption drawn in the previous font.
        m_nFontChanged = 1;
        InvalidateRect(hWnd, nullptr, TRUE);
        return result;
    }
    case WM_PAINT:
    {
        PaintStraight();
        RECT own;
        ::GetWindowRect(hWnd, &own);
        // GW_HWNDNEXT walks the siblings below the box in z-order; each overlapping one without
        // WS_GROUP is redrawn at once, so controls inside the box show over its face.
        for (HWND sibling = GetWindow(hWnd, GW_HWNDNEXT); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT))
        {
            RECT rect, overlap;
            if (GetWindowLongA(sibling, GWL_STYLE) & WS_GROUP)
                continue;
            ::GetWindowRect(sibling, &rect);
            if (IntersectRect(&overlap, &rect, &own))
                RedrawWindow(sibling, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        return 0;
    }
    }
    return base();
}

StaticSkinWnd::StaticSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeStatic)
{
}

WNDPROC StaticSkinWnd::Attach(HWND hWnd)
{
    // A refused style returns nullptr without attaching, leaving the control to its own painting.
    if (!IsStaticSkinnable(static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE))))
        return nullptr;
    const auto* object = dynamic_cast<const StaticSkinObject*>(m_pSkinObject);
    // The object's transparency is read once, at attach time.
    if (object && object->m_transparent)
        SetWindowLongA(hWnd, GWL_EXSTYLE, GetWindowLongA(hWnd, GWL_EXSTYLE) | WS_EX_TRANSPARENT);
    const WNDPROC previous = SkinCtrlWnd::Attach(hWnd);
    RepaintParentUnder(hWnd);
    return previous;
}

void StaticSkinWnd::Draw(HDC hdc)
{
    if (const auto* object = dynamic_cast<const StaticSkinObject*>(m_pSkinObject))
        DrawStaticFace(m_hWnd, hdc, *object, FindTabParent());
}

LRESULT StaticSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hWnd = m_hWnd;
    auto base = [&] { return SkinCtrlWnd::WindowProc(message, wParam, lParam); };
    switch (message)
    {
    case WM_ENABLE:
    case WM_SETTEXT:
        return CallWhileHiddenThenRepaint(hWnd, base, FALSE);
    case WM_PAINT:
        PaintStraight();
        return 0;
    case WM_ERASEBKGND:
    {
        const auto* object = dynamic_cast<const StaticSkinObject*>(m_pSkinObject);
        // Only text statics get a skinned erase, and returning 1 tells the system the background
        // is done. Icon and bitmap statics, and the case with no object, skip
        // SkinCtrlWnd::WindowProc and go straight to SkinWnd::WindowProc.
        if (object && GetStaticKind(static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE))) == StaticText)
        {
            DrawStaticBackground(hWnd, reinterpret_cast<HDC>(wParam), *object, FindTabParent());
            return 1;
        }
        return SkinWnd::WindowProc(message, wParam, lParam);
    }
    }
    return base();
}
