/*
 * Binds window handles to CWnd objects and routes their messages. A permanent map holds objects
 * that attached or subclassed a window, and FromHandle wraps any other handle in a temporary
 * object owned by a second map. Subclassing puts RouterProc in the window's chain: it finds the
 * object by handle, records the message for Default and calls WindowProc. OnWndMsg reflects
 * control messages to the control's own object, then searches the message maps from the class up
 * through its bases. On WM_NCDESTROY the object unsubclasses and gets PostNcDestroy.
 */
#include "Wnd.h"

#include "CString.h"
#include "ThreadState.h"
#include "WindowCreation.h"

#include <map>
#include <memory>

namespace thread_state {
// While this holds a window, commands and notifications that come from its controls are swallowed:
// OnCommand and OnNotify answer TRUE without dispatching them.
HWND hLockoutNotifyWindow = nullptr;
int nModalDepth = 0;
} // namespace thread_state

namespace {

// Never freed: windows held by static objects may outlive any static map.
std::map<HWND, CWnd*>& PermanentMap()
{
    static auto* map = new std::map<HWND, CWnd*>;
    return *map;
}

// DeleteTempMap destroys every wrapper here, so a pointer FromHandle answered for an unattached
// handle must not be kept past it.
std::map<HWND, std::unique_ptr<CWnd>>& TemporaryMap()
{
    static auto* map = new std::map<HWND, std::unique_ptr<CWnd>>;
    return *map;
}

// The previous procedure of a subclassed window, kept on the window so that RouterProc can
// still pass messages on once no object holds the window.
const char kSuperProcProperty[] = "Framework.SuperProc";

// The message being handled now, for CWnd::Default; nested messages save and restore it.
struct CurrentMessage
{
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
CurrentMessage s_current = {};

// The ID range is inclusive, so an entry for 100..105 matches 103. Ordinary messages are looked up
// with code 0 and ID 0, so their entries need code 0 and a range that holds 0.
bool EntryMatches(const MessageMapEntry& e, UINT message, UINT nCode, UINT nID)
{
    return e.nMessage == message && e.nCode == nCode && e.nFirstID <= nID && nID <= e.nLastID;
}

} // namespace

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr), m_bTemporary(false)
{
}

CWnd::~CWnd()
{
    // A temporary wrapper never owns its window: it only forgets the handle.
    if (m_bTemporary) {
        m_hWnd = nullptr;
        return;
    }
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this && IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);  // a subclassed window lets go of us on its last message
    // A window held by Attach alone still has its handle here after being destroyed, since its
    // last message did not come through RouterProc; Detach drops the map entry.
    if (m_hWnd)
        Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    auto it = PermanentMap().find(hWnd);
    return it == PermanentMap().end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    // operator[] makes an empty slot on first use, so later calls for the same handle answer the
    // same wrapper until DeleteTempMap.
    std::unique_ptr<CWnd>& wrapper = TemporaryMap()[hWnd];
    if (!wrapper) {
        wrapper.reset(new CWnd);
        wrapper->m_bTemporary = true;
        wrapper->m_hWnd = hWnd;
    }
    return wrapper.get();
}

void CWnd::DeleteTempMap()
{
    TemporaryMap().clear();
}

BOOL CWnd::Attach(HWND hWnd)
{
    // Refused for a null handle, an object already holding a window, a temporary wrapper, or a
    // handle another object holds, so each handle has at most one permanent object.
    if (!hWnd || m_hWnd || m_bTemporary || FromHandlePermanent(hWnd))
        return FALSE;
    PermanentMap()[hWnd] = this;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    // A subclassed window must get its previous procedure back, so Detach hands over to
    // UnsubclassWindow.
    if (m_pfnSuper)
        return UnsubclassWindow();
    HWND hWnd = m_hWnd;
    if (hWnd && FromHandlePermanent(hWnd) == this)
        PermanentMap().erase(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::HookWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    // SetWindowLongPtrA answers the procedure it replaced; Attach has already entered the object
    // in the map, so RouterProc finds it from the first routed message.
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::RouterProc)));
    SetPropA(hWnd, kSuperProcProperty, reinterpret_cast<HANDLE>(m_pfnSuper));
    return TRUE;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    return IsWindow(hWnd) && HookWindow(hWnd);
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hChild = pParent ? ::GetDlgItem(pParent->m_hWnd, nID) : nullptr;
    return hChild && SubclassWindow(hChild);
}

HWND CWnd::UnsubclassWindow()
{
    HWND hWnd = m_hWnd;
    if (!hWnd || !m_pfnSuper)
        return nullptr;
    // Someone may have subclassed the window after us: then RouterProc stays in the chain and
    // passes messages on through the kept property.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) == &CWnd::RouterProc) {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        RemovePropA(hWnd, kSuperProcProperty);
    }
    m_pfnSuper = nullptr;
    // The map entry goes even when RouterProc stays in the chain, so later messages take
    // RouterProc's path through the property.
    PermanentMap().erase(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

void CWnd::AfterLastMessage()
{
    // Unsubclassing first clears the handle and the map entry, so PostNcDestroy finds the object
    // already free of its window.
    UnsubclassWindow();
    PostNcDestroy();
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID)
{
    if (m_hWnd || m_bTemporary)
        return FALSE;
    HWND hParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    // A child window takes its control ID in the menu parameter; a top-level window gets no menu.
    HMENU hMenuOrId = (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr;
    HWND hWnd;
    {
        WindowCreationScope scope(this);
        hWnd = CreateWindowExA(0, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, hParent, hMenuOrId,
                               GetModuleHandleA(nullptr), nullptr);
    }
    // When the object already holds the new window it is left as it is; otherwise it is subclassed
    // now, and the answer is TRUE whenever the window exists.
    if (hWnd && m_hWnd != hWnd)
        SubclassWindow(hWnd);
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    HWND hWnd = m_hWnd;
    if (!hWnd)
        return FALSE;
    BOOL ok = ::DestroyWindow(hWnd);
    if (m_hWnd == hWnd)
        Detach();  // held without subclassing: its last message did not come through us
    return ok;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // Offers the message to each attached window from its target up through its parents, stopping
    // after hWndStop or after the first window without WS_CHILD.
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = GetAncestor(hWnd, GA_PARENT)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop || !(GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
            break;
    }
    return FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return m_hWnd ? FromHandle(::GetDlgItem(m_hWnd, nID)) : nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return m_hWnd ? ::GetDlgCtrlID(m_hWnd) : 0;
}

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString)
{
    if (m_hWnd)
        ::SetDlgItemTextA(m_hWnd, nID, lpszString);
}

void CWnd::SetWindowText(LPCSTR lpszString)
{
    if (m_hWnd)
        ::SetWindowTextA(m_hWnd, lpszString);
}

int CWnd::GetWindowText(CString& rString) const
{
    rString.Empty();
    if (!m_hWnd)
        return 0;
    // The text may be shorter than GetWindowTextLengthA reported, so the length is read back after
    // ReleaseBuffer.
    int nLength = GetWindowTextLengthA(m_hWnd);
    ::GetWindowTextA(m_hWnd, rString.GetBuffer(nLength), nLength + 1);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return m_hWnd ? ::ShowWindow(m_hWnd, nCmdShow) : FALSE;
}

CWnd* CWnd::SetFocus()
{
    return m_hWnd ? FromHandle(::SetFocus(m_hWnd)) : nullptr;
}

void CWnd::UpdateWindow()
{
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(const RECT* lpRectUpdate, HRGN hrgnUpdate, UINT flags)
{
    return m_hWnd ? ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags) : FALSE;
}

LRESULT CALLBACK CWnd::RouterProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (!pWnd || !pWnd->m_pfnSuper) {
        // No object holds the window any more, but RouterProc is still in its chain.
        WNDPROC pfnSuper = reinterpret_cast<WNDPROC>(GetPropA(hWnd, kSuperProcProperty));
        // WM_NCDESTROY is the window's last message, so the property is removed there; it was read
        // just before, so this last call still reaches the previous procedure.
        if (message == WM_NCDESTROY)
            RemovePropA(hWnd, kSuperProcProperty);
        return pfnSuper ? CallWindowProcA(pfnSuper, hWnd, message, wParam, lParam)
                        : ::DefWindowProcA(hWnd, message, wParam, lParam);
    }
    // Example: a handler of WM_SIZE sends WM_SETTEXT to the same window; the inner call sets
    // s_current, puts it back, and Default in the WM_SIZE handler still passes on WM_SIZE.
    const CurrentMessage saved = s_current;
    s_current = {hWnd, message, wParam, lParam};
    LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    s_current = saved;
    // Skipped when a handler has already detached the object or the handle now belongs to another
    // object.
    if (message == WM_NCDESTROY && FromHandlePermanent(hWnd) == pWnd)
        pWnd->AfterLastMessage();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_COMMAND:
        // A command no handler took is left to DefWindowProc through WindowProc.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    case WM_NOTIFY:
        return OnNotify(wParam, lParam, pResult);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // An owner-drawn control is offered its own WM_DRAWITEM first; menu items have no control
        // window to reflect to.
        if (pItem && pItem->CtlType != ODT_MENU &&
            ReflectToChild(pItem->hwndItem, message, wParam, lParam, pResult))
            return TRUE;
        break;
    }
    default:
        break;
    }
    return DispatchToMap(message, 0, 0, wParam, lParam, pResult);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HWND hControl = reinterpret_cast<HWND>(lParam);
    UINT nID = LOWORD(wParam);
    UINT nCode = HIWORD(wParam);
    LRESULT result = 0;
    // Only control messages carry a window in lParam and can be reflected; menus and accelerators
    // dispatch by ID alone.
    if (hControl) {
        if (thread_state::hLockoutNotifyWindow == m_hWnd)
            return TRUE;  // the dialog's data exchange is running: not handled
        if (ReflectToChild(hControl, WM_COMMAND, wParam, lParam, &result))
            return TRUE;
    } else {
        nCode = 0;  // menus send 0, accelerators 1: both are commands
    }
    return DispatchToMap(WM_COMMAND, nCode, nID, wParam, lParam, &result);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (!pHeader)
        return FALSE;
    if (pHeader->hwndFrom) {
        if (thread_state::hLockoutNotifyWindow == m_hWnd)
            return TRUE;
        if (ReflectToChild(pHeader->hwndFrom, WM_NOTIFY, wParam, lParam, pResult))
            return TRUE;
    }
    return DispatchToMap(WM_NOTIFY, pHeader->code, static_cast<UINT>(pHeader->idFrom), wParam,
                         lParam, pResult);
}

BOOL CWnd::ReflectToChild(HWND hChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    CWnd* pChild = FromHandlePermanent(hChild);
    return pChild && pChild->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Reflected messages are looked up as message + WM_REFLECT_BASE with ID 0, so a control
    // handles its own notifications in its own map whatever its ID.
    UINT nCode = 0;
    if (message == WM_COMMAND)
        nCode = HIWORD(wParam);
    else if (message == WM_NOTIFY)
        nCode = reinterpret_cast<const NMHDR*>(lParam)->code;
    return DispatchToMap(message + WM_REFLECT_BASE, nCode, 0, wParam, lParam, pResult);
}

BOOL CWnd::DispatchToMap(UINT message, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam,
                         LRESULT* pResult)
{
    // Each class's entries are searched before its base's; the first match wins, and the walk ends
    // at a map with no base.
    for (const MessageMap* pMap = GetMessageMap(); pMap;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        for (const MessageMapEntry* pEntry = pMap->pEntries; pEntry->pfnThunk; ++pEntry) {
            if (EntryMatches(*pEntry, message, nCode, nID)) {
                pEntry->pfnThunk(this, wParam, lParam, pResult);
                return TRUE;
            }
        }
    }
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Passes on only the message now being handled for this very window; called at any other time
    // it answers 0 and does nothing.
    if (!m_hWnd || s_current.hWnd != m_hWnd)
        return 0;
    return DefWindowProc(s_current.message, s_current.wParam, s_current.lParam);
}

void CWnd::PostNcDestroy()
{
}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return static_cast<int>(Default());
}

const MessageMap* CWnd::GetThisMessageMap()
{
    // Holds only the terminating entry, so CWnd handles nothing through its map and its null base
    // ends the walk.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap messageMap = {nullptr, entries};
    return &messageMap;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}
