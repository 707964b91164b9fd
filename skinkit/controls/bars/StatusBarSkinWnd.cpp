// The skinned status bar.
#include "controls/bars/StatusBarSkinWnd.h"

#include "controls/ControlFont.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"

#include <commctrl.h>

#include <vector>

StatusBarSkinWnd::StatusBarSkinWnd(SkinWnd* pParent) : SkinCtrlWnd(pParent, SkinTypeStatusBar)
{
    // m_pSkinObject starts at the handler's own default object, and ApplySkin never sets it to
    // null.
    m_pSkinObject = &m_defaultObject;
}

SkinObject* StatusBarSkinWnd::ApplySkin(SkinObject* pObject)
{
    SkinObject* previous = m_pSkinObject;
    m_pSkinObject = pObject != nullptr ? pObject : &m_defaultObject;
    const auto* control = dynamic_cast<const ControlSkinObject*>(m_pSkinObject);
    // The skin font is pushed only once a window is attached; applying a skin before Attach
    // changes the object alone.
    if (m_hWnd != nullptr && control != nullptr && control->m_autoSkinFont)
        SetSkinFont(control->GetFont(), FALSE);
    return previous;
}

WNDPROC StatusBarSkinWnd::Attach(HWND hWnd)
{
    const WNDPROC previous = SkinCtrlWnd::Attach(hWnd);
    // WS_CLIPCHILDREN is added only when the base Attach returned a previous procedure.
    if (previous != nullptr)
        SetWindowLongA(hWnd, GWL_STYLE, GetWindowLongA(hWnd, GWL_STYLE) | WS_CLIPCHILDREN);
    return previous;
}

LRESULT StatusBarSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return SkinCtrlWnd::WindowProc(message, wParam, lParam);
    // The paint uses GetDC rather than BeginPaint, so ValidateRect is what clears the update
    // region; without it WM_PAINT would keep arriving. The previous procedure then gets WM_PAINT
    // with the region already empty, and the skin drawing goes into the memory image before one
    // BitBlt to the screen.
    HDC hdc = ::GetDC(m_hWnd);
    RECT client;
    GetClientRect(m_hWnd, &client);
    {
        SkinMemDC memory(hdc, client.right, client.bottom);
        ValidateRect(m_hWnd, &client);
        CallWindowProcA(m_pfnPrevious, m_hWnd, WM_PAINT, 0, 0);
        Draw(memory.GetDC());
        BitBlt(hdc, 0, 0, client.right, client.bottom, memory.GetDC(), 0, 0, SRCCOPY);
    }
    ::ReleaseDC(m_hWnd, hdc);
    return 0;
}

void StatusBarSkinWnd::Draw(HDC hdc)
{
    const auto* object = dynamic_cast<const StatusBarSkinObject*>(GetSkinObject());
    // An object that is not a status-bar object falls back to the default, so the skinned look is
    // always drawn.
    if (object == nullptr)
        object = &m_defaultObject;
    RECT client;
    GetClientRect(m_hWnd, &client);
    DrawSkinFrame(hdc, client, object->m_controlImage, GetSysColor(COLOR_BTNFACE), 1);
    ControlFont font(m_hWnd, hdc);
    SetTextColor(hdc, object->m_font.textColor);
    SetBkMode(hdc, TRANSPARENT);
    const int parts = static_cast<int>(::SendMessageA(m_hWnd, SB_GETPARTS, 0, 0));
    const RECT& margins = object->m_itemImage.margins;
    for (int part = 0; part < parts; ++part)
    {
        RECT rect;
        if (!::SendMessageA(m_hWnd, SB_GETRECT, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(&rect)))
            continue;
        DrawSkinFrame(hdc, rect, object->m_itemImage, 0, 0);
        // The low word of SB_GETTEXTLENGTHA is the length; the zero-filled buffer of length+1
        // keeps the text terminated for DrawTextA's -1 length.
        const int length = LOWORD(::SendMessageA(m_hWnd, SB_GETTEXTLENGTHA, static_cast<WPARAM>(part), 0));
        std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
        ::SendMessageA(m_hWnd, SB_GETTEXTA, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.data()));
        RECT textRect = {rect.left + margins.left, rect.top, rect.right - margins.right, rect.bottom};
        DrawTextA(hdc, text.data(), -1, &textRect, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
    }
}
