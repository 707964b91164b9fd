// The popup menu window: model, tracking, mouse, keyboard and commands.
#include "menu/SkinPopupMenuWnd.h"

#include "core/SkinLibraryState.h"
#include "data/SkinDataStore.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"
#include "draw/SkinSystem.h"
#include "menu/PopupOwner.h"
#include "menu/SkinMenu.h"
#include "menu/SkinMenuLoop.h"
#include "menu/SkinSystemMenu.h"

const char kSkinPopupMenuClassName[] = "VeneerkitPopupMenuWnd";

namespace {

// This window property lets ClassProc find the SkinPopupMenuWnd behind a handle.
const char kThisProperty[] = "this";
// The timer opens the hot item's submenu once the mouse has rested on it for kSubmenuDelay
// milliseconds. OnMouseMove restarts it for each new hot item.
const UINT_PTR kSubmenuTimer = 1001;
const UINT kSubmenuDelay = 500;
// While one popup paints its frame, a WM_NCPAINT to any popup is ignored.
bool g_bInNcPaint = false;  // one flag for every popup

LONG Width(const RECT& r) { return r.right - r.left; }
LONG Height(const RECT& r) { return r.bottom - r.top; }

// Uses the library's module if it has one, otherwise the program's.
HINSTANCE ToolkitInstance()
{
    const HINSTANCE module = GetSkinLibraryState().hModule;
    return module ? module : GetModuleHandleA(nullptr);
}

} // namespace

// A popup starts with no window, no model and nothing hot (m_hot -1). The default object is
// applied so that MenuObject works before any skin is set.
SkinPopupMenuWnd::SkinPopupMenuWnd(HWND hOwner, SkinPopupMenuWnd* pParent, int mode)
    : m_hOwner(hOwner), m_pParent(pParent), m_pChild(nullptr), m_mode(mode), m_done(0), m_chosen(0),
      m_notifyAtEnd(1), m_hMenu(nullptr), m_pMenu(nullptr), m_ownsMenu(false), m_itemHeight(0),
      m_scroll{false, 0, {0, 0, 0, 0}, {0, 0, 0, 0}}, m_firstVisible(0), m_hot(-1)
{
    ApplySkin(&m_defaultObject);
}

SkinPopupMenuWnd::~SkinPopupMenuWnd()
{
    Close();
}

// Returns the applied object when it is a PopupMenuSkinObject, otherwise the built-in default.
const PopupMenuSkinObject& SkinPopupMenuWnd::MenuObject() const
{
    const auto* object = dynamic_cast<const PopupMenuSkinObject*>(m_pSkinObject);
    return object ? *object : m_defaultObject;
}

bool SkinPopupMenuWnd::Create()
{
    // A submenu's window is owned by its parent popup, and the top-level popup's window by the
    // menu's owner. The real position and size come later from MoveWindow.
    const HWND hParent = m_pParent ? m_pParent->GetSafeHwnd() : m_hOwner;
    const HWND hWnd = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kSkinPopupMenuClassName, "",
                                      WS_POPUP | WS_BORDER | WS_SYSMENU, 0, 0, 100, 100, hParent, nullptr,
                                      ToolkitInstance(), this);
    // m_hWnd is only set by ClassProc at WM_NCCREATE, so success also means this object was bound
    // to the new window.
    return hWnd != nullptr && m_hWnd == hWnd;
}

LRESULT CALLBACK SkinPopupMenuWnd::ClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The object arrives in lpCreateParams and is bound to the handle at WM_NCCREATE. Every later
    // message reaches WindowProc through the property. Messages before that, or after OnNcDestroy
    // removes the property, go to DefWindowProcA.
    if (message == WM_NCCREATE)
    {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        if (auto* popup = static_cast<SkinPopupMenuWnd*>(create->lpCreateParams))
        {
            popup->m_hWnd = hWnd;
            SetPropA(hWnd, kThisProperty, popup);
        }
    }
    if (auto* popup = static_cast<SkinPopupMenuWnd*>(GetPropA(hWnd, kThisProperty)))
        return popup->WindowProc(message, wParam, lParam);
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

// Builds an owned model of the whole menu tree. The handle is kept for WM_MENUSELECT.
BOOL SkinPopupMenuWnd::SetMenu(HMENU hMenu)
{
    m_hMenu = hMenu;
    SkinMenu* model = new SkinMenu;
    model->Build(hMenu);
    SetModel(model, true);
    return TRUE;
}

void SkinPopupMenuWnd::SetModel(SkinMenu* pMenu, bool owned)
{
    // The old model is deleted only if this popup owned it, because submenu popups borrow the
    // model held by their parent's item. Scrolling is reset to show every item until SetTracking
    // lays the window out.
    if (m_ownsMenu)
        delete m_pMenu;
    m_pMenu = pMenu;
    m_ownsMenu = owned;
    m_firstVisible = 0;
    m_scroll = PopupMenuScroll{false, pMenu ? pMenu->GetItemCount() : 0, {0, 0, 0, 0}, {0, 0, 0, 0}};
    Measure();
}

int SkinPopupMenuWnd::GetItemHeight()
{
    // The height is measured with the window's DC, and m_itemHeight is cached for layout,
    // hit-testing and drawing.
    HDC hdc = ::GetDC(m_hWnd);
    m_itemHeight = GetPopupItemHeight(hdc, MenuObject(), m_popupInfo.normal);
    ::ReleaseDC(m_hWnd, hdc);
    return m_itemHeight;
}

SIZE SkinPopupMenuWnd::Measure()
{
    const int itemHeight = GetItemHeight();
    // m_itemHeight is updated even without a model; the size is then 0 by 0.
    if (!m_pMenu)
        return SIZE{0, 0};
    HDC hdc = ::GetDC(m_hWnd);
    const SIZE size = MeasurePopupMenu(hdc, *m_pMenu, MenuObject(), itemHeight);
    ::ReleaseDC(m_hWnd, hdc);
    return size;
}

void SkinPopupMenuWnd::Close()
{
    // Open submenus are closed first, deepest first, because each Close starts with CloseChild.
    CloseChild();
    if (m_hWnd)
    {
        // The menu has ended already: losing the activation as the window goes must not tell the
        // owner so once more, or the next menu's loop would take that for its own end.
        m_notifyAtEnd = 0;
        KillTimer(m_hWnd, kSubmenuTimer);
        if (!m_pParent)
            ShowWindow(SW_HIDE);
        DestroyWindow(m_hWnd);
    }
    if (m_ownsMenu)
        delete m_pMenu;
    m_pMenu = nullptr;
    m_ownsMenu = false;
}

void SkinPopupMenuWnd::CloseChild()
{
    if (!m_pChild)
        return;
    SkinPopupMenuWnd* child = m_pChild;
    // m_pChild is cleared before the child is torn down, and the child's m_notifyAtEnd is cleared
    // so its loss of activation won't post WM_SKINMENU_ENDED.
    m_pChild = nullptr;
    child->m_notifyAtEnd = 0;
    child->Close();
    delete child;
}

void SkinPopupMenuWnd::OnShow(WPARAM wParam, LPARAM)
{
    SetTracking(wParam != 0);
}

// Runs on both show and hide. Only the top-level popup subclasses the owner and holds the mouse
// capture, so it sees every click. Submenus get mouse input forwarded by OnMouseMove and
// OnButtonDown.
void SkinPopupMenuWnd::SetTracking(bool shown)
{
    if (!m_pParent)
    {
        const HWND hTop = GetPopupOwnerTopWindow(m_hOwner);
        if (shown)
            SubclassPopupOwner(hTop);
        else
            RestorePopupOwner(hTop);
    }
    GetItemHeight();
    RECT client;
    GetClientRect(m_hWnd, &client);
    // The scroll layout is redone from the current client area, which MoveWindow has already sized
    // before ShowWindow.
    m_scroll = LayoutPopupMenuScroll(client, m_itemHeight, m_pMenu ? m_pMenu->GetItemCount() : 0);
    for (int i = 0; m_pMenu && i < m_pMenu->GetItemCount(); ++i)
        m_pMenu->GetItem(i)->m_hot = 0;
    if (!m_pParent)
    {
        if (shown)
            SetCapture(m_hWnd);
        else if (GetCapture() == m_hWnd)
            ReleaseCapture();
    }
}

void SkinPopupMenuWnd::OnNcDestroy()
{
    // The owner's procedure is also restored here, so a popup destroyed while shown doesn't leave
    // the owner subclassed.
    if (!m_pParent)
        RestorePopupOwner(GetPopupOwnerTopWindow(m_hOwner));
    RemovePropA(m_hWnd, kThisProperty);
    SkinWnd::OnNcDestroy();
}

RECT SkinPopupMenuWnd::GetItemRect(int index) const
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    return GetPopupItemRect(client, m_scroll, m_itemHeight, m_firstVisible, index);
}

int SkinPopupMenuWnd::HitTest(POINT point) const
{
    RECT client;
    GetClientRect(m_hWnd, &client);
    return HitTestPopupItem(client, m_scroll, m_itemHeight, m_firstVisible, m_pMenu ? m_pMenu->GetItemCount() : 0,
                            point);
}

// Tests against the whole window rectangle, frame included, unlike HitTest, which covers only the
// items between the arrows.
bool SkinPopupMenuWnd::PointInWindow(POINT client) const
{
    POINT screen = client;
    ClientToScreen(m_hWnd, &screen);
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    return PtInRect(&window, screen) != FALSE;
}

void SkinPopupMenuWnd::RepaintItem(int index)
{
    const RECT rect = GetItemRect(index);
    InvalidateRect(m_hWnd, &rect, FALSE);
}

void SkinPopupMenuWnd::SendCloseMenuSelect()
{
    ::SendMessageA(m_hOwner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
}

void SkinPopupMenuWnd::EndTopLevel()
{
    ::PostMessageA(m_hOwner, WM_SKINMENU_ENDED, 0, 0);
    m_done = 1;
}

void SkinPopupMenuWnd::SendCommand(UINT command)
{
    // A ReturnCommandMenu keeps the command for TrackSkinPopupMenu to return. The other modes post
    // it to the owner.
    if (m_mode == ReturnCommandMenu)
        m_chosen = command;
    else if (m_mode == SystemMenu)
        ::PostMessageA(m_hOwner, WM_SYSCOMMAND, command, 0);
    else
        ::PostMessageA(m_hOwner, WM_COMMAND, command, 0);
}

void SkinPopupMenuWnd::DeliverCommand(UINT command)
{
    // A submenu passes the command up one level. The top-level popup hides, ends the loop, and
    // only then sends the command.
    if (m_pParent)
    {
        m_pParent->PostMessage(WM_SKINMENU_COMMAND, command, 0);
        return;
    }
    ShowWindow(SW_HIDE);
    EndTopLevel();
    SendCommand(command);
}

SkinPopupMenuWnd* SkinPopupMenuWnd::OpenChild(int index, bool fitWorkArea)
{
    SkinMenuItem* item = m_pMenu ? m_pMenu->GetItem(index) : nullptr;
    if (!item || !item->m_submenu)
        return nullptr;
    // The child borrows the item's submenu model and takes the parent's skin and images. Its menu
    // handle, looked up by the same position, is used for WM_MENUSELECT. Without fitWorkArea it
    // opens at the item's top-right corner wherever that is.
    auto* child = new SkinPopupMenuWnd(m_hOwner, this, m_mode);
    if (!child->Create())
    {
        delete child;
        return nullptr;
    }
    child->SetModel(item->m_submenu.get(), false);
    child->m_hMenu = GetSubMenu(item->m_hSourceMenu, index);
    child->ApplySkin(m_pSkinObject);
    child->SetPopupInfo(m_popupInfo);
    const SIZE size = child->Measure();
    RECT itemRect = GetItemRect(index);
    ClientRectToScreen(m_hWnd, itemRect);
    RECT place = {itemRect.right, itemRect.top, itemRect.right + size.cx, itemRect.top + size.cy};
    if (fitWorkArea)
    {
        RECT workArea;
        GetMonitorRect(m_hWnd, workArea, 1);
        place = PlaceSubmenu(itemRect, size, workArea);
    }
    // m_pChild is set before the child is shown. Showing the child can take the activation from
    // this popup, and WM_NCACTIVATE ends the menu only for a popup without a child.
    m_pChild = child;
    child->MoveWindow(place, TRUE);
    child->ShowWindow(SW_SHOW);
    return child;
}

void SkinPopupMenuWnd::ClearHot()
{
    // Clears the highlight down the whole chain of open submenus.
    if (m_pChild)
        m_pChild->ClearHot();
    if (m_hot >= 0 && m_pMenu && m_pMenu->GetItem(m_hot))
    {
        m_pMenu->GetItem(m_hot)->m_hot = 0;
        RepaintItem(m_hot);
    }
    m_hot = -1;
}

BOOL SkinPopupMenuWnd::OnMouseMove(POINT client)
{
    // Returns TRUE when this popup or a submenu used the point. A point over the open submenu goes
    // to it first, in the submenu's own client coordinates.
    if (m_pChild)
    {
        POINT screen = client;
        ClientToScreen(m_hWnd, &screen);
        RECT childRect;
        ::GetWindowRect(m_pChild->GetSafeHwnd(), &childRect);
        if (PtInRect(&childRect, screen))
        {
            POINT childPoint = screen;
            ScreenToClient(m_pChild->GetSafeHwnd(), &childPoint);
            if (m_pChild->OnMouseMove(childPoint))
                return TRUE;
        }
    }

    const int hit = HitTest(client);
    // The point is over no item here (frame, arrows or outside). The submenu still gets the move.
    // Without a submenu, the highlight is cleared only once the point has left the window. An
    // owner-driven menu also reports the point in screen coordinates.
    if (hit < 0)
    {
        if (m_pChild)
        {
            POINT childPoint = client;
            MapWindowPoints(m_hWnd, m_pChild->GetSafeHwnd(), &childPoint, 1);
            if (m_pChild->OnMouseMove(childPoint))
                return TRUE;
        }
        else if (!PointInWindow(client))
            ClearHot();
        if (m_mode == OwnerDriven)
        {
            POINT screen = client;
            ClientToScreen(m_hWnd, &screen);
            ::PostMessageA(m_hOwner, WM_SKINMENU_MOUSEOUTSIDE, 0, MAKELPARAM(screen.x, screen.y));
        }
        return PointInWindow(client) ? TRUE : FALSE;
    }
    // Moving within the hot item changes nothing and keeps the submenu timer running.
    if (hit == m_hot)
        return TRUE;

    // For a new hot item, the old one loses its highlight and any open submenu is closed, and the
    // owner gets WM_MENUSELECT. The timer restarts, so the new item's submenu opens only after the
    // delay.
    KillTimer(m_hWnd, kSubmenuTimer);
    if (SkinMenuItem* old = m_pMenu->GetItem(m_hot))
    {
        RepaintItem(m_hot);
        old->m_hot = 0;
        if (old->m_submenu && m_pChild)
        {
            CloseChild();
            SetForegroundWindow(m_hWnd);
        }
    }
    m_hot = hit;
    SkinMenuItem* item = m_pMenu->GetItem(hit);
    item->m_hot = 1;
    ::SendMessageA(m_hOwner, WM_MENUSELECT, MAKEWPARAM(item->m_commandId, MF_HILITE | MF_MOUSESELECT),
                   reinterpret_cast<LPARAM>(m_hMenu));
    SetTimer(m_hWnd, kSubmenuTimer, kSubmenuDelay, nullptr);
    RepaintItem(hit);
    UpdateWindow(m_hWnd);
    return TRUE;
}

void SkinPopupMenuWnd::OpenSubmenu()
{
    KillTimer(m_hWnd, kSubmenuTimer);
    SkinMenuItem* item = m_pMenu ? m_pMenu->GetItem(m_hot) : nullptr;
    // A submenu opens only for an enabled item that has one, and only while no submenu is open.
    if (item && item->m_submenu && item->IsEnabled() && !m_pChild)
        OpenChild(m_hot, true);
}

int SkinPopupMenuWnd::OnButtonDown(bool right, POINT client, UINT& command)
{
    // Returns 1 when a command was chosen (stored in `command` for a submenu's caller), 2 when the
    // click was used inside the menu, and 0 when it landed outside. An open submenu is asked
    // first. Only the top-level popup sends the command, after closing the submenus and ending the
    // loop.
    if (m_pChild)
    {
        POINT childPoint = client;
        MapWindowPoints(m_hWnd, m_pChild->GetSafeHwnd(), &childPoint, 1);
        UINT childCommand = 0;
        const int childResult = m_pChild->OnButtonDown(right, childPoint, childCommand);
        if (childResult == 1)
        {
            if (m_pParent)
            {
                command = childCommand;
                return 1;
            }
            SendCloseMenuSelect();
            CloseChild();
            EndTopLevel();
            SendCommand(childCommand);
            return 1;
        }
        if (childResult == 2)
            return 2;
    }
    else if (m_scroll.scrolling)
    {
        const int count = m_pMenu ? m_pMenu->GetItemCount() : 0;
        // Scroll arrows count only when no submenu is open. With a submenu open, an arrow click
        // falls through to the tests below and is swallowed as a click in the window.
        if (PtInRect(&m_scroll.downArrow, client) || PtInRect(&m_scroll.upArrow, client))
        {
            const bool down = PtInRect(&m_scroll.downArrow, client) != FALSE;
            m_firstVisible = ScrollPopupMenu(m_firstVisible, m_scroll.visibleCount, count, down);
            InvalidateRect(m_hWnd, nullptr, FALSE);
            UpdateWindow(m_hWnd);
            return 2;
        }
    }

    const int hit = HitTest(client);
    if (SkinMenuItem* item = m_pMenu ? m_pMenu->GetItem(hit) : nullptr)
    {
        // Clicks on submenu items, separators and disabled items are swallowed without closing
        // anything.
        if (item->m_submenu || item->IsSeparator() || !item->IsEnabled())
            return 2;
        ShowWindow(SW_HIDE);
        if (m_pParent)
        {
            command = item->m_commandId;
            return 1;
        }
        SendCloseMenuSelect();
        EndTopLevel();
        SendCommand(item->m_commandId);
        return 1;
    }
    if (PointInWindow(client))
        return 2;
    // A submenu reports a click outside itself with 0 so its parent can test the point. The
    // top-level popup ends the menu.
    if (m_pParent)
        return 0;
    SendCloseMenuSelect();
    EndTopLevel();
    if (m_mode == OwnerDriven)
    {
        POINT screen = client;
        ClientToScreen(m_hWnd, &screen);
        ::PostMessageA(m_hOwner, right ? WM_SKINMENU_RCLICKOUTSIDE : WM_SKINMENU_LCLICKOUTSIDE, 0,
                       MAKELPARAM(screen.x, screen.y));
    }
    return 0;
}

void SkinPopupMenuWnd::OnKeyDown(UINT key)
{
    if (!m_pMenu)
        return;
    // GetItem(-1) is null, so with nothing hot, Return does nothing and Right goes to the owner.
    SkinMenuItem* hot = m_pMenu->GetItem(m_hot);
    switch (key)
    {
    case VK_RETURN:
        if (hot && hot->IsEnabled())
        {
            SendCloseMenuSelect();
            (m_pParent ? m_pParent : this)->PostMessage(WM_SKINMENU_COMMAND, hot->m_commandId, 0);
        }
        return;
    case VK_ESCAPE:
    case VK_LEFT:
        SendCloseMenuSelect();
        // In a submenu, Escape or Left asks the parent to close it. At the top, Escape ends the
        // menu and Left is passed to the owner.
        if (m_pParent)
            m_pParent->PostMessage(WM_SKINMENU_CLOSESUBMENU, 0, 0);
        else if (key == VK_ESCAPE)
        {
            ShowWindow(SW_HIDE);
            ::PostMessageA(m_hOwner, WM_SKINMENU_ENDED, 0, 0);
        }
        else
            ::PostMessageA(m_hOwner, WM_SKINMENU_KEY, VK_LEFT, 0);
        return;
    case VK_UP:
    case VK_DOWN:
    {
        if (hot)
            hot->m_hot = 0;
        // The highlight moves with wrap-around, skipping separators. The whole window is repainted
        // below because two items change.
        m_hot = StepPopupItem(*m_pMenu, m_hot, key == VK_UP);
        if (SkinMenuItem* item = m_pMenu->GetItem(m_hot))
        {
            item->m_hot = 1;
            ::SendMessageA(m_hOwner, WM_MENUSELECT, MAKEWPARAM(item->m_commandId, MF_HILITE),
                           reinterpret_cast<LPARAM>(m_hMenu));
        }
        break;
    }
    case VK_RIGHT:
        // Right opens the hot item's submenu beside the item, without fitting it to the work area.
        // On a plain item, Right goes to the owner.
        if (hot && hot->m_submenu)
        {
            if (!m_pChild)
                OpenChild(m_hot, false);
        }
        else
            ::PostMessageA(m_hOwner, WM_SKINMENU_KEY, VK_RIGHT, 0);
        break;
    default:
    {
        // The virtual-key code is compared with the upper-case mnemonic, so letter and digit keys
        // match their characters.
        const int index = FindMnemonicItem(*m_pMenu, static_cast<int>(key));
        SkinMenuItem* item = m_pMenu->GetItem(index);
        if (item && item->IsEnabled())
        {
            SendCloseMenuSelect();
            (m_pParent ? m_pParent : this)->PostMessage(WM_SKINMENU_COMMAND, item->m_commandId, 0);
        }
        return;
    }
    }
    InvalidateRect(m_hWnd, nullptr, FALSE);
    UpdateWindow(m_hWnd);
}

LRESULT SkinPopupMenuWnd::OnPrivateMessage(WPARAM wParam, LPARAM lParam)
{
    return OnMenuChar(wParam, lParam);
}

LRESULT SkinPopupMenuWnd::OnMenuChar(WPARAM character, LPARAM flags)
{
    // Acts only when bit 29 of flags is set, which in a key message's lParam means Alt was held.
    if (!(flags & (1 << 29)) || !m_pMenu)
        return 0;
    const int index = FindMnemonicItem(*m_pMenu, static_cast<int>(character));
    if (SkinMenuItem* item = m_pMenu->GetItem(index))
    {
        if (!item->IsEnabled())
            return 0;
        SendCloseMenuSelect();
        (m_pParent ? m_pParent : this)->PostMessage(WM_SKINMENU_COMMAND, item->m_commandId, 0);
        return 1;
    }
    // A character that matches no item is passed to the owner. In a CommandMenu it ends the whole
    // menu by setting the top-level popup's done flag instead.
    if (m_mode != CommandMenu)
        ::PostMessageA(m_hOwner, WM_SKINMENU_KEY, character, flags);
    else
    {
        SkinPopupMenuWnd* top = this;
        while (top->m_pParent)
            top = top->m_pParent;
        top->m_done = 1;
    }
    return 0;
}

void SkinPopupMenuWnd::OnNcCalcSize(RECT* pRect)
{
    FrameNcCalcSize(MenuObject(), pRect);
}

void SkinPopupMenuWnd::OnNcPaint()
{
    if (g_bInNcPaint)
        return;
    g_bInNcPaint = true;
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    // The frame is laid out for the current window size, and the region is renewed before the
    // strips are painted.
    LayoutFrame(Width(window), Height(window));
    RenewRegionOnResize(window);
    PaintFrameStrips(window, false);
    g_bInNcPaint = false;
}

void SkinPopupMenuWnd::DrawItems(HDC hdc)
{
    if (m_pMenu)
    {
        // Only items firstVisible to firstVisible + visibleCount - 1 are drawn. When the menu
        // isn't scrolling, visibleCount is the item count.
        const int last = m_firstVisible + m_scroll.visibleCount;
        for (int i = m_firstVisible; i < last && i < m_pMenu->GetItemCount(); ++i)
            DrawPopupMenuItem(hdc, *m_pMenu->GetItem(i), GetItemRect(i), MenuObject(), m_popupInfo,
                              GetTransparentColour());
    }
    if (m_scroll.scrolling)
        DrawPopupScrollArrows(hdc, m_scroll.upArrow, m_scroll.downArrow);
}

void SkinPopupMenuWnd::Draw(HDC hdc)
{
    SkinWnd::Draw(hdc);
    DrawItems(hdc);
}

void SkinPopupMenuWnd::OnPaint()
{
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(m_hWnd, &paint);
    RECT client;
    GetClientRect(m_hWnd, &client);
    {
        // Everything is drawn into SkinMemDC's DC and copied to the window with one BitBlt.
        SkinMemDC memory(hdc, client.right, client.bottom);
        HDC dc = memory.GetDC();
        // The background is laid out in window coordinates: move it onto the client.
        const RECT& clientPart = m_frameRects[4];
        POINT old;
        SetViewportOrgEx(dc, -clientPart.left, -clientPart.top, &old);
        DrawBackground(dc, TRUE);
        SetViewportOrgEx(dc, old.x, old.y, nullptr);
        // With an empty client part in the frame, the object's background colour fills the client.
        if (IsRectEmpty(&clientPart))
            FillSolidRect(dc, client, MenuObject().m_background);
        DrawItems(dc);
        BitBlt(hdc, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    }
    EndPaint(m_hWnd, &paint);
}

LRESULT SkinPopupMenuWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the mouse messages use this. Going through short keeps positions left of or above the
    // client negative.
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message)
    {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_SHOWWINDOW:
        OnShow(wParam, lParam);
        return DefWindowProcA(m_hWnd, message, wParam, lParam);
    case WM_DRAWITEM:
        return ::SendMessageA(m_hOwner, message, wParam, lParam);
    case WM_NCDESTROY:
        OnNcDestroy();
        return 0;
    case WM_NCCALCSIZE:
        OnNcCalcSize(reinterpret_cast<RECT*>(lParam));
        return 0;
    case WM_NCPAINT:
        OnNcPaint();
        return 0;
    case WM_NCACTIVATE:
        // Losing the activation ends the menu unless a submenu is open. When Close has cleared
        // m_notifyAtEnd, the owner isn't told again. Returning 1 lets the deactivation proceed.
        if (!wParam && !m_pChild)
        {
            if (m_notifyAtEnd)
                ::PostMessageA(m_hOwner, WM_SKINMENU_ENDED, 0, 0);
            m_done = 1;
        }
        return 1;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case WM_CHAR:
        // WM_CHAR is swallowed, because characters act through the mnemonic lookup in OnKeyDown.
        return 0;
    case WM_TIMER:
        if (wParam == kSubmenuTimer)
            OpenSubmenu();
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(point);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    {
        UINT command = 0;
        OnButtonDown(message == WM_RBUTTONDOWN, point, command);
        return 0;
    }
    case WM_SKINMENU_CLOSESUBMENU:
    {
        SkinMenuItem* hot = m_pMenu ? m_pMenu->GetItem(m_hot) : nullptr;
        // The submenu is closed only when the hot item has one, and this popup then takes the
        // foreground back.
        if (hot && hot->m_submenu && m_pChild)
        {
            CloseChild();
            SetForegroundWindow(m_hWnd);
        }
        return 0;
    }
    case WM_SKINMENU_COMMAND:
        DeliverCommand(static_cast<UINT>(wParam));
        return 0;
    case WM_SKINMENU_KEY:
        return OnPrivateMessage(wParam, lParam);
    }
    return SkinWnd::WindowProc(message, wParam, lParam);
}

void PlacePopupMenu(RECT& out, int x, int y, SkinPopupMenuWnd& popup, UINT flags)
{
    // Measuring also refreshes the popup's item height before placement.
    PlacePopupMenu(out, x, y, popup.Measure(), flags);
}

int TrackSkinPopupMenu(HMENU hMenu, UINT flags, int x, int y, HWND hOwner, BOOL systemMenu)
{
    // The mode is a system menu, a TPM_RETURNCMD menu that returns its command, or a command menu
    // that posts WM_COMMAND. The owner gets WM_INITMENUPOPUP before the model is built, so its
    // changes to hMenu appear in the popup.
    const int mode = systemMenu ? SkinPopupMenuWnd::SystemMenu
                                : (flags & TPM_RETURNCMD) ? SkinPopupMenuWnd::ReturnCommandMenu
                                                          : SkinPopupMenuWnd::CommandMenu;
    SkinPopupMenuWnd* popup = new SkinPopupMenuWnd(hOwner, nullptr, mode);
    ::SendMessageA(hOwner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), systemMenu ? 0x10000 : 0);
    if (!popup->Create())
    {
        // Without a window nothing could ever end the loop: the menu ends at once.
        delete popup;
        return 0;
    }
    popup->SetMenu(hMenu);
    // The loaded skin's PopupMenu object replaces the default. It is applied before placement, so
    // the Measure inside PlacePopupMenu uses it.
    if (SkinDataStore* store = GetLoadedSkinStore())
        if (SkinObject* object = store->FindObjectByType(SkinTypePopupMenu))
            popup->ApplySkin(object);

    RECT place;
    PlacePopupMenu(place, x, y, *popup, flags);
    popup->MoveWindow(place, TRUE);
    popup->ShowWindow(SW_SHOW);

    // The lambda lets a frame click on the system menu close the popup before the click is
    // dispatched.
    int result = RunSkinMenuLoop(popup->DoneFlag(), systemMenu != FALSE, [popup] { popup->Close(); });
    // A ReturnCommandMenu returns the chosen command, 0 when none was chosen, instead of the
    // loop's result.
    if (mode == SkinPopupMenuWnd::ReturnCommandMenu)
        result = static_cast<int>(popup->GetChosenCommand());
    popup->Close();
    delete popup;
    return result;
}

int TrackSkinSystemMenu(HWND hWnd)
{
    HMENU hMenu = CreateSkinSystemMenu(hWnd);
    POINT cursor = {0, 0};
    GetCursorPos(&cursor);
    // The system menu opens two pixels right of the cursor. The menu built for it is destroyed
    // once tracking returns.
    const int result = TrackSkinPopupMenu(hMenu, 0, cursor.x + 2, cursor.y, hWnd, TRUE);
    DestroyMenu(hMenu);
    return result;
}
