// The skinned list box.
#include "controls/lists/ListBoxSkinWnd.h"

#include "controls/HiddenDefault.h"
#include "controls/SkinCtrlMessages.h"
#include "controls/lists/ListBoxClick.h"
#include "controls/lists/ScrollResync.h"
#include "data/SkinObject.h"

// Handles a list box or a combo box's drop list. The handler owns a solid m_color1 brush, rebuilt
// on each ApplySkin and deleted by the destructor, and returns it for the list's own
// WM_CTLCOLORLISTBOX. A left press never reaches the base: ListBoxClickSelect picks the item and
// the list is repainted at once, as it also is after drags and releases. The remaining messages go
// to the scroll-control base, with ListBoxResync deciding whether the custom bars are synchronised
// now or through a posted message.
ListBoxSkinWnd::ListBoxSkinWnd(SkinWnd* pParent)
    : ScrollControlSkinWnd(pParent, SkinTypeListBox), m_hBackground(nullptr), m_bDropList(false)
{
}

ListBoxSkinWnd::~ListBoxSkinWnd()
{
    if (m_hBackground != nullptr)
        DeleteObject(m_hBackground);
}

SkinObject* ListBoxSkinWnd::ApplySkin(SkinObject* pObject)
{
    if (m_hBackground != nullptr)
        DeleteObject(m_hBackground);
    m_hBackground = pObject != nullptr ? CreateSolidBrush(pObject->m_color1) : nullptr;
    return ScrollControlSkinWnd::ApplySkin(pObject);
}

WNDPROC ListBoxSkinWnd::Attach(HWND hWnd)
{
    char className[16] = "";
    GetClassNameA(hWnd, className, sizeof(className));
    // The class is read first, so a drop list is taken even when owner-drawn.
    m_bDropList = lstrcmpiA(className, "ComboLBox") == 0;
    if (!m_bDropList && (GetWindowLongA(hWnd, GWL_STYLE) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0)
        return nullptr;
    return ScrollControlSkinWnd::Attach(hWnd);
}

void ListBoxSkinWnd::RedrawNow()
{
    InvalidateRect(m_hWnd, nullptr, TRUE);
    UpdateWindow(m_hWnd);
}

LRESULT ListBoxSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto base = [&] { return ScrollControlSkinWnd::WindowProc(message, wParam, lParam); };
    switch (message)
    {
    case WM_CTLCOLORLISTBOX:
    {
        const SkinObject* object = GetSkinObject();
        // Colour messages for other windows, or with no skin or brush, go to the base.
        if (reinterpret_cast<HWND>(lParam) != m_hWnd || object == nullptr || m_hBackground == nullptr)
            break;
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, object->m_color1);
        SetTextColor(dc, object->m_color2);
        return reinterpret_cast<LRESULT>(m_hBackground);
    }
    case WM_SETFONT:
    {
        const LRESULT result = base();
        // The list box may have changed its height: the area around it is painted again.
        HWND hGrandparent = GetParent(GetParent(m_hWnd));
        if (hGrandparent != nullptr)
        {
            RECT rect;
            ::GetWindowRect(m_hWnd, &rect);
            // The window rectangle is mapped from screen to the grandparent's client coordinates
            // and then repainted there at once.
            MapWindowPoints(nullptr, hGrandparent, reinterpret_cast<POINT*>(&rect), 2);
            InvalidateRect(hGrandparent, &rect, TRUE);
            UpdateWindow(hGrandparent);
        }
        return result;
    }
    case WM_LBUTTONDOWN:
    {
        const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const HWND hList = m_hWnd;
        ListBoxClickSelect(hList, point, [hList](int old) {
            RECT item;
            if (::SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(old), reinterpret_cast<LPARAM>(&item)) !=
                LB_ERR)
                InvalidateRect(hList, &item, TRUE);
        });
        RedrawNow();
        // Returning without calling the base keeps the list box's own press handling from running.
        return 0;
    }
    case WM_MOUSEMOVE:
        // Moves without the left button reach the resync path below.
        if ((wParam & MK_LBUTTON) == 0)
            break;
        {
            const LRESULT result = CallWhileHidden(m_hWnd, base);
            RedrawNow();
            return result;
        }
    case WM_LBUTTONUP:
    {
        const LRESULT result = base();
        RedrawNow();
        return result;
    }
    default:
        break;
    }
    // Only messages that left the switch get here; the press, drag, release and font cases return
    // before any resync.
    const ScrollResync resync = ListBoxResync(g_nSkinOsCode, message, wParam);
    const LRESULT result = base();
    if (resync == RESYNC_LATER)
        PostMessage(WM_SKIN_SYNCSCROLLBARS);
    else if (resync != RESYNC_NONE)
        SyncScrollBars();
    return result;
}
