// Attaching and detaching a skinned window, and its window procedure.
#include "window/SkinWnd.h"

#include "core/SkinManager.h"
#include "data/SkinDataStore.h"
#include "data/types/AppSkinObjects.h"
#include "data/types/FramedSkinObject.h"

namespace
{
const char kObjectProperty[] = "OBJECT";
} // namespace

SkinWnd::SkinWnd()
    : m_dwWord(0),
      m_frameRects{},
      m_hWnd(nullptr),
      m_pfnPrevious(nullptr),
      m_seenWindowRect{},
      m_bDestroying(FALSE),
      m_popupInfo(),
      m_bUseTransparentColour(FALSE),
      m_transparentColour(RGB(255, 0, 255)),
      m_hRgn(nullptr)
{
}

SkinWnd::~SkinWnd()
{
    DeleteCaptionParts();
}

void SkinWnd::DeleteCaptionParts()
{
    // Caption parts are owned by the window object and are deleted here, both on destruction and
    // before each skin change.
    for (SkinPart* part : m_captionParts)
        delete part;
    m_captionParts.clear();
}

void SkinWnd::Draw(HDC hdc)
{
    DrawFrame(hdc, FALSE);
    DrawBackground(hdc, FALSE);
}

SkinObject* SkinWnd::ApplySkin(SkinObject* pObject)
{
    SkinObject* previous = SetSkinObject(pObject);
    SkinDataStore* store = GetLoadedSkinStore();
    const auto* application = store ? dynamic_cast<ApplicationSkinObject*>(
                                          store->FindObjectByType(SkinTypeApplication))
                                    : nullptr;
    // Transparency comes from the loaded skin's Application object; without one, the colour resets
    // to magenta and transparency is turned off.
    if (application)
    {
        m_transparentColour = application->m_color3;
        m_bUseTransparentColour = application->m_useTransparentColor;
    }
    else
    {
        m_transparentColour = RGB(255, 0, 255);
        m_bUseTransparentColour = FALSE;
    }
    DeleteCaptionParts();
    if (pObject)
    {
        CreateCaptionParts(pObject);
        // Emptying the seen rectangle makes the next non-client paint treat the size as new and
        // build a fresh region.
        SetRectEmpty(&m_seenWindowRect);
        if (m_hWnd)
            SkinChildren(m_hWnd, pObject);
        // Only framed objects copy their nine part rectangles; for any other object the previous
        // rectangles stay.
        if (const auto* framed = dynamic_cast<const FramedSkinObject*>(pObject))
        {
            for (int i = 0; i < FramePartCount; ++i)
                m_frameRects[i] = framed->GetPartRect(i);
        }
    }
    return previous;
}

HMENU SkinWnd::GetMenu()
{
    return ::GetMenu(m_hWnd);
}

BOOL SkinWnd::SetMenu(HMENU hMenu)
{
    return ::SetMenu(m_hWnd, hMenu);
}

LRESULT SkinWnd::OnPrivateMessage(WPARAM, LPARAM)
{
    return 0;
}

LRESULT SkinWnd::OnHook()
{
    return 0;
}

LRESULT SkinWnd::OnHookWord(DWORD)
{
    return 0;
}

void SkinWnd::GetWindowRect(RECT* pRect)
{
    ::GetWindowRect(m_hWnd, pRect);
}

void SkinWnd::OnShow(WPARAM, LPARAM)
{
}

void SkinWnd::GetCaptionRect(RECT* pRect)
{
    SetRectEmpty(pRect);
}

void SkinWnd::DrawExtra(HDC)
{
}

void SkinWnd::DrawCaption(HDC, BOOL)
{
}

HBRUSH SkinWnd::GetEditColour(HDC)
{
    return nullptr;
}

WNDPROC SkinWnd::Attach(HWND hWnd)
{
    m_hWnd = hWnd;
    SkinChildren(hWnd, m_pSkinObject);
    // The previous procedure and the "OBJECT" property are in place before the procedure is
    // swapped, so SkinWndProc can route the first message it sees.
    m_pfnPrevious = reinterpret_cast<WNDPROC>(GetWindowLongA(hWnd, GWL_WNDPROC));
    SetPropA(hWnd, kObjectProperty, this);
    UpdateCaptionButtons(static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE)));
    const WNDPROC replaced = reinterpret_cast<WNDPROC>(
        SetWindowLongA(hWnd, GWL_WNDPROC, reinterpret_cast<LONG>(&SkinWndProc)));
    // A failed swap returns 0 and skips the repaint; the WM_SYSCOLORCHANGE after it goes through
    // whichever procedure is then installed.
    if (replaced && m_pSkinObject)
        RedrawWindow(hWnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
    ::SendMessageA(hWnd, WM_SYSCOLORCHANGE, 0, 0);
    return replaced;
}

void SkinWnd::Unsubclass()
{
    if (!m_hWnd)
        return;
    if (m_pfnPrevious)
        SetWindowLongA(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG>(m_pfnPrevious));
    RemovePropA(m_hWnd, kObjectProperty);
}

void SkinWnd::Detach()
{
    DetachChildren(m_hWnd);
    if (!m_childMap.empty())
        GetSkinManager().DetachWindow(m_childMap.begin()->first, 0);
    m_childMap.clear();
    if (m_pfnPrevious)
    {
        // During destruction the region and the frame are left alone, since the window is going
        // away.
        if (!m_bDestroying && m_hRgn)
        {
            // The system deletes the region it owned.
            SetWindowRgn(m_hWnd, nullptr, FALSE);
            m_hRgn = nullptr;
        }
        SetWindowLongA(m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG>(m_pfnPrevious));
        // SWP_FRAMECHANGED makes the window recompute its non-client area under its own procedure.
        if (!m_bDestroying)
            SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                         SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE |
                             SWP_FRAMECHANGED);
        RemovePropA(m_hWnd, kObjectProperty);
        m_pfnPrevious = nullptr;
        m_hWnd = nullptr;
    }
}

void SkinWnd::OnNcDestroy()
{
    // The procedure and handle are copied first because the manager may delete this object inside
    // DetachWindow.
    const WNDPROC previous = m_pfnPrevious;
    const HWND hWnd = m_hWnd;
    m_bDestroying = TRUE;
    // The manager unsubclasses and deletes the object: nothing of it may be used after this.
    if (!GetSkinManager().DetachWindow(hWnd, 1))
    {
        // An object the manager does not own (the global tooltip) lets go of the window.
        Unsubclass();
        m_pfnPrevious = nullptr;
        m_hWnd = nullptr;
        m_bDestroying = FALSE;
    }
    // The window's own procedure still gets WM_NCDESTROY, called through the saved copy.
    if (previous)
        CallWindowProcA(previous, hWnd, WM_NCDESTROY, 0, 0);
}

LRESULT SkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows with no saved procedure, such as the toolkit's own tooltip class, fall through to
    // DefWindowProcA.
    if (!m_pfnPrevious)
        return DefWindowProcA(m_hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_SHOWWINDOW:
        OnShow(wParam, lParam);
        break;
    case WM_NCDESTROY:
        OnNcDestroy();
        return 0;
    case WM_CTLCOLOREDIT:
    {
        SkinWnd* handler = GetSkinManager().FindChildWnd(reinterpret_cast<HWND>(lParam));
        // Only an edit handler's non-null brush answers the message; otherwise the window's own
        // procedure colours the edit.
        if (handler && handler->GetType() == SkinTypeEdit)
        {
            if (HBRUSH brush = handler->GetEditColour(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    }
    case WM_CTLCOLORLISTBOX:
    {
        const HWND hList = reinterpret_cast<HWND>(lParam);
        SkinWnd* handler = GetSkinManager().FindChildWnd(hList);
        // The list box's own procedure answers only when its "OBJECT" property and the manager
        // agree on a handler of list-box type.
        if (handler && handler == GetPropA(hList, kObjectProperty) &&
            handler->GetType() == SkinTypeListBox)
            return ::SendMessageA(hList, message, wParam, lParam);
        break;
    }
    case WM_SKIN_REMOVECHILD:
        // A child handler's window that is going away is taken out of the map, and the message
        // stops here.
        RemoveChild(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_SKIN_PRIVATE:
        return OnPrivateMessage(wParam, lParam);
    }
    return CallWindowProcA(m_pfnPrevious, m_hWnd, message, wParam, lParam);
}

BOOL SkinWnd::IsActive() const
{
    WINDOWINFO info{};
    info.cbSize = sizeof(info);
    // Active here means the window's caption status equals WS_ACTIVECAPTION exactly.
    return GetWindowInfo(m_hWnd, &info) && info.dwWindowStatus == WS_ACTIVECAPTION;
}

BOOL SkinWnd::IsRtlReading() const
{
    return (GetWindowLongA(m_hWnd, GWL_EXSTYLE) & WS_EX_RTLREADING) != 0;
}

RECT SkinWnd::GetWindowSizeRect() const
{
    RECT rect{};
    ::GetWindowRect(m_hWnd, &rect);
    OffsetRect(&rect, -rect.left, -rect.top);
    return rect;
}

HWND SkinWnd::FindTabParent() const
{
    RECT own{};
    ::GetWindowRect(m_hWnd, &own);
    for (HWND sibling = GetWindow(m_hWnd, GW_HWNDFIRST); sibling;
         sibling = GetWindow(sibling, GW_HWNDNEXT))
    {
        char name[100] = "";
        GetClassNameA(sibling, name, sizeof(name));
        RECT rect{};
        ::GetWindowRect(sibling, &rect);
        RECT both{};
        // A sibling tab control counts only when its rectangle contains this window's whole
        // rectangle, which is when their intersection equals the window's own.
        if (lstrcmpiA(name, "SysTabControl32") == 0 && IntersectRect(&both, &rect, &own) &&
            EqualRect(&both, &own))
            return sibling;
    }
    return GetParent(m_hWnd);
}

LRESULT CALLBACK SkinWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The property alone is not trusted: anyone can set "OBJECT" on a window.
    auto* object = static_cast<SkinWnd*>(GetPropA(hWnd, kObjectProperty));
    // Both the property and the manager's map must name the same object; otherwise the message
    // goes to DefWindowProcA rather than to any saved procedure.
    if (object && GetSkinManager().FindChildWnd(hWnd) == object)
        return object->WindowProc(message, wParam, lParam);
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
