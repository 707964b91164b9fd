// How a held window's messages reach its object: the router procedure, WindowProc, the message
// map, reflection to controls, and the modal loop's PreTranslateMessage walk.
#include "Wnd.h"

namespace {

// The message being handled now, for CWnd::Default; nested messages save and restore it.
struct CurrentMessage
{
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// A single record for the whole program; RouterProc saves and restores it around each message.
CurrentMessage s_current = {};

bool EntryMatches(const MessageMapEntry& e, UINT message, UINT nCode, UINT nID)
{
    // The ID range is inclusive. Non-command messages are looked up with code and ID 0, so only
    // entries with code 0 and a range containing 0 match them.
    return e.nMessage == message && e.nCode == nCode && e.nFirstID <= nID && nID <= e.nLastID;
}

} // namespace

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // The walk starts at the window the message was sent to and climbs through its parents.
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = GetAncestor(hWnd, GA_PARENT)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // The walk stops after hWndStop or after the first window without WS_CHILD, so it never
        // climbs past a top-level window.
        if (hWnd == hWndStop || !(GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
            break;
    }
    return FALSE;
}

LRESULT CALLBACK CWnd::RouterProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (!pWnd || !pWnd->m_pfnSuper) {
        // No object holds the window any more, but RouterProc is still in its chain.
        WNDPROC pfnSuper = reinterpret_cast<WNDPROC>(GetPropA(hWnd, s_szSuperProcProperty));
        // The kept property is removed on the window's last message, so nothing is left on the
        // window once it is gone.
        if (message == WM_NCDESTROY)
            RemovePropA(hWnd, s_szSuperProcProperty);
        return pfnSuper ? CallWindowProcA(pfnSuper, hWnd, message, wParam, lParam)
                        : ::DefWindowProcA(hWnd, message, wParam, lParam);
    }
    // A handler that sends another message re-enters here; restoring the saved message afterwards
    // keeps Default correct for the outer one.
    const CurrentMessage saved = s_current;
    s_current = {hWnd, message, wParam, lParam};
    LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    s_current = saved;
    // A handler may have let go of the window meanwhile; AfterLastMessage then runs only while the
    // same object still holds it.
    if (message == WM_NCDESTROY && FromHandlePermanent(hWnd) == pWnd)
        pWnd->AfterLastMessage();
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // A message that no entry takes goes to the window's previous procedure.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_COMMAND:
        // A handled command always returns 0 to its sender.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 0;
        return TRUE;
    case WM_NOTIFY:
        return OnNotify(wParam, lParam, pResult);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Owner-drawn controls get their own WM_DRAWITEM first; menu items are left out because
        // their hwndItem is not a window.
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
    // Only control notifications carry a window in lParam to reflect to.
    if (hControl) {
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
        if (ReflectToChild(pHeader->hwndFrom, WM_NOTIFY, wParam, lParam, pResult))
            return TRUE;
    }
    // Notifications are looked up by their code and by the sender's idFrom.
    return DispatchToMap(WM_NOTIFY, pHeader->code, static_cast<UINT>(pHeader->idFrom), wParam,
                         lParam, pResult);
}

BOOL CWnd::ReflectToChild(HWND hChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only a child held by an object gets reflection; a temporary wrapper never does.
    CWnd* pChild = FromHandlePermanent(hChild);
    return pChild && pChild->OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    UINT nCode = 0;
    if (message == WM_COMMAND)
        nCode = HIWORD(wParam);
    else if (message == WM_NOTIFY)
        nCode = reinterpret_cast<const NMHDR*>(lParam)->code;
    // Reflected messages are looked up under message + WM_REFLECT_BASE with ID 0, so they never
    // match the parent's ordinary entries.
    return DispatchToMap(message + WM_REFLECT_BASE, nCode, 0, wParam, lParam, pResult);
}

BOOL CWnd::DispatchToMap(UINT message, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam,
                         LRESULT* pResult)
{
    // This class's map is searched first, then each base map; the first match wins, so a derived
    // entry shadows a base one. Each entry list ends at a null pfnThunk.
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
    // A window held without subclassing has no previous procedure and falls back to the system
    // default.
    if (m_pfnSuper)
        return CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Outside a routed message for this window there is nothing to pass on, so the result is 0.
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

void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnDestroy()
{
    Default();
}

HBRUSH CWnd::OnCtlColor(HDC, CWnd*, UINT)
{
    return reinterpret_cast<HBRUSH>(Default());
}

const MessageMap* CWnd::GetThisMessageMap()
{
    // Only the terminating entry, and no base map: this map ends every chain.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap messageMap = {nullptr, entries};
    return &messageMap;
}

const MessageMap* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}
