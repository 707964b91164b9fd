// The common control handler base.
#include "controls/SkinCtrlWnd.h"

#include "controls/SkinCtrlMessages.h"
#include "core/SkinManager.h"
#include "data/types/ControlSkinObject.h"
#include "draw/SkinMemDC.h"
#include "window/SkinTooltipWnd.h"

#include <commctrl.h>

// Starts at 6. The paths in these files test for codes 3, 4 and 7.
int g_nSkinOsCode = 6;
WNDPROC g_pfnSkinButtonProc = nullptr;

namespace {

// Progress bars, scroll bars, sliders and spin controls never get the skin font. SetSkinFont and
// Detach both leave their font alone.
bool TakesNoSkinFont(int type)
{
    return type == SkinTypeProgressBar || type == SkinTypeScrollBar || type == SkinTypeSlider ||
           type == SkinTypeSpin;
}

bool IsButtonType(int type)
{
    return type == SkinTypeButton || type == SkinTypeCheckBox || type == SkinTypeRadio;
}

} // namespace

SkinObject* FindControlObject(SkinObject* pParentObject, int nControlId, int nType)
{
    SkinObject* found = FindControlObjectById(pParentObject, nControlId, nType);
    // A RichEdit with no object of its own falls back to the Edit object with the same id; other
    // types get no fallback.
    if (!found && nType == SkinTypeRichEdit)
        found = FindControlObjectById(pParentObject, nControlId, SkinTypeEdit);
    return found;
}

// The parent's window is kept from construction so OnNcDestroy can tell it the child is gone; a
// null parent leaves it null.
SkinCtrlWnd::SkinCtrlWnd(SkinWnd* pParent, int nType)
    : m_nHover(0), m_hParentWnd(pParent ? pParent->GetSafeHwnd() : nullptr), m_nType(nType)
{
}

SkinCtrlWnd::~SkinCtrlWnd() = default;

SkinObject* SkinCtrlWnd::FindOwnObject()
{
    const HWND hParent = GetParent(m_hWnd);
    SkinWnd* parent = hParent ? GetSkinManager().FindSkinWnd(hParent) : nullptr;
    if (!parent)
        return nullptr;
    return FindControlObject(parent->GetSkinObject(), GetDlgCtrlID(m_hWnd), m_nType);
}

WNDPROC SkinCtrlWnd::Attach(HWND hWnd)
{
    const int id = GetWindowLongA(hWnd, GWL_ID);
    const HWND hParent = GetParent(hWnd);
    // The parent can veto skinning: a nonzero answer returns null before any subclassing or skin
    // lookup.
    if (hParent && ::SendMessageA(hParent, WM_SKIN_LEAVEUNSKINNED, id, reinterpret_cast<LPARAM>(hWnd)))
        return nullptr;

    SkinWnd* parent = hParent ? GetSkinManager().FindSkinWnd(hParent) : nullptr;
    SkinObject* own = parent ? FindControlObject(parent->GetSkinObject(), id, m_nType) : nullptr;
    if (own)
    {
        // The own object is applied before subclassing. Font and placement follow only once
        // SkinWnd::Attach succeeds.
        ApplySkin(own);
        const WNDPROC previous = SkinWnd::Attach(hWnd);
        if (!previous)
            return nullptr;
        const auto* control = dynamic_cast<const ControlSkinObject*>(own);
        // The redraw is asked for only when the window will not be moved, since MoveWindow with
        // TRUE repaints it anyway.
        if (control && control->m_autoSkinFont)
            SetSkinFont(control->GetFont(), !own->m_autoPlace);
        if (own->m_autoPlace)
            MoveWindow(own->m_rect, TRUE);
        return previous;
    }
    // With no own object, the control attaches with whatever object is already set, and the font
    // change redraws.
    const WNDPROC previous = SkinWnd::Attach(hWnd);
    const auto* control = dynamic_cast<const ControlSkinObject*>(m_pSkinObject);
    if (previous && control && control->m_autoSkinFont)
        SetSkinFont(control->GetFont(), TRUE);
    return previous;
}

SkinObject* SkinCtrlWnd::ApplySkin(SkinObject* pObject)
{
    // The object is stored first. Without a window, nothing else is done and the previous object
    // is returned.
    SkinObject* previous = SetSkinObject(pObject);
    if (!m_hWnd)
        return previous;
    // The control's own object under its parent's object overrides `pObject` whenever one exists.
    if (SkinObject* own = FindOwnObject())
    {
        SetSkinObject(own);
        const auto* control = dynamic_cast<const ControlSkinObject*>(own);
        if (control && control->m_autoSkinFont)
            SetSkinFont(control->GetFont(), FALSE);
        // An auto-placed control is repainted by the move, so the font fallback and RedrawWindow
        // are skipped.
        if (own->m_autoPlace)
        {
            MoveWindow(own->m_rect, TRUE);
            return previous;
        }
    }
    const auto* control = dynamic_cast<const ControlSkinObject*>(m_pSkinObject);
    // The current object's skin font is applied; when it has none, the font recorded before
    // skinning is given back.
    if (control && control->m_autoSkinFont)
        SetSkinFont(control->GetFont(), FALSE);
    else
        m_preSkinFont.Restore(m_hWnd, FALSE);
    // RDW_FRAME repaints the non-client border too, and RDW_UPDATENOW paints before returning.
    RedrawWindow(m_hWnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_INTERNALPAINT | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    return previous;
}

void SkinCtrlWnd::SetSkinFont(HFONT hFont, BOOL bRedraw)
{
    if (TakesNoSkinFont(m_nType))
        return;
    // Posted in this order, the control's own font is read before the skin's arrives.
    if (!m_preSkinFont.IsRecorded())
        PostMessage(WM_SKIN_RECORDFONT);
    PostMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), bRedraw);
}

void SkinCtrlWnd::Detach()
{
    // Range controls never had their font replaced, so they get nothing back.
    if (!TakesNoSkinFont(m_nType))
        m_preSkinFont.Restore(m_hWnd, TRUE);
    SkinWnd::Detach();
}

bool SkinCtrlWnd::UsesOwnProc() const
{
    // False only under code 7 when the saved procedure's high word is 0xFFFF.
    return !(g_nSkinOsCode == 7 && HIWORD(reinterpret_cast<DWORD_PTR>(m_pfnPrevious)) == 0xFFFF);
}

LRESULT SkinCtrlWnd::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (UsesOwnProc() || !IsButtonType(m_nType) || !g_pfnSkinButtonProc)
        return SkinWnd::WindowProc(message, wParam, lParam);
    const WNDPROC own = m_pfnPrevious;
    m_pfnPrevious = g_pfnSkinButtonProc;
    const LRESULT result = SkinWnd::WindowProc(message, wParam, lParam);
    m_pfnPrevious = own;
    return result;
}

LRESULT SkinCtrlWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    // Hover tracking runs, then the move still reaches default processing.
    case WM_MOUSEMOVE:
        OnMouseHover();
        break;
    case WM_PAINT:
        OnPaint();
        return 0;
    // Erasing is suppressed because OnPaint covers the whole client area from its memory DC.
    case WM_ERASEBKGND:
        return 1;
    case WM_NCDESTROY:
        OnNcDestroy();
        return 0;
    // UI-state updates are swallowed and never reach the control.
    case WM_UPDATEUISTATE:
        return 0;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        break;
    // Arrives before the posted WM_SETFONT, so the control's own font is the one recorded.
    case WM_SKIN_RECORDFONT:
        m_preSkinFont.Record(m_hWnd);
        return 0;
    // Keys and clicks hide the tooltip and are still processed normally.
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        HideTooltip();
        break;
    }
    return DefaultProc(message, wParam, lParam);
}

void SkinCtrlWnd::OnMouseHover()
{
    // m_nHover keeps tracking to one request per entry. TME_LEAVE delivers a single WM_MOUSELEAVE,
    // which clears the flag so the next move tracks again.
    if (m_nHover)
        return;
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    _TrackMouseEvent(&track);
    m_nHover = 1;
    // Repainting at once shows the hover look before the tooltip appears.
    InvalidateRect(m_hWnd, nullptr, FALSE);
    UpdateWindow(m_hWnd);
    ShowTooltip();
}

void SkinCtrlWnd::OnMouseLeave()
{
    if (!m_nHover)
        return;
    m_nHover = 0;
    InvalidateRect(m_hWnd, nullptr, FALSE);
    UpdateWindow(m_hWnd);
    SkinTooltipWnd& tooltip = GetSkinTooltip();
    const HWND hTip = tooltip.GetSafeHwnd();
    POINT cursor;
    GetCursorPos(&cursor);
    RECT tipRect{};
    // A visible tooltip under the cursor stays, so the mouse can move into it.
    if (hTip && IsWindowVisible(hTip) && ::GetWindowRect(hTip, &tipRect) && PtInRect(&tipRect, cursor))
        return;  // the mouse went into the tooltip: it stays
    HideTooltip();
}

SkinObject* SkinCtrlWnd::GetTooltipObject()
{
    // The tooltip object comes from the skinned window of this control's own handle, not its
    // parent's.
    SkinWnd* owner = GetSkinManager().FindSkinWnd(m_hWnd);
    return FindTooltipObject(owner ? owner->GetSkinObject() : nullptr);
}

void SkinCtrlWnd::OnPaint()
{
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(m_hWnd, &paint);
    RECT client;
    GetClientRect(m_hWnd, &client);
    {
        // Draw renders into a client-sized buffer that is copied in one BitBlt. The buffer is
        // released before EndPaint.
        SkinMemDC memory(hdc, client.right, client.bottom);
        Draw(memory.GetDC());
        BitBlt(hdc, 0, 0, client.right, client.bottom, memory.GetDC(), 0, 0, SRCCOPY);
    }
    EndPaint(m_hWnd, &paint);
}

void SkinCtrlWnd::PaintStraight()
{
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(m_hWnd, &paint);
    // No buffer here: Draw sees what is already in the paint DC.
    Draw(hdc);
    EndPaint(m_hWnd, &paint);
}

void SkinCtrlWnd::OnNcDestroy()
{
    const HWND hWnd = m_hWnd;
    // The parent is told first, while the handle is still valid.
    if (m_hParentWnd && IsWindow(m_hParentWnd))
        ::SendMessageA(m_hParentWnd, WM_SKIN_REMOVECHILD, reinterpret_cast<WPARAM>(hWnd), 0);
    if (UsesOwnProc())
    {
        SkinWnd::OnNcDestroy();
        return;
    }
    const int type = m_nType;
    // After DetachWindow, `this` is gone, which is why the handle and type were copied to locals
    // beforehand.
    GetSkinManager().DetachWindow(hWnd, 1);  // deletes this object
    if (IsButtonType(type) && g_pfnSkinButtonProc)
        CallWindowProcA(g_pfnSkinButtonProc, hWnd, WM_NCDESTROY, 0, 0);
}

BOOL ModifyStyle(HWND hWnd, DWORD remove, DWORD add, UINT flags)
{
    const DWORD old = static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE));
    // For example, with an old style containing WS_BORDER, removing and then re-adding WS_BORDER
    // leaves it equal, so nothing is written and FALSE is returned.
    const DWORD style = (old & ~remove) | add;
    if (style == old)
        return FALSE;
    SetWindowLongA(hWnd, GWL_STYLE, static_cast<LONG>(style));
    // A zero `flags` skips SetWindowPos. Size, position, z-order and activation are always kept.
    if (flags != 0)
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}
