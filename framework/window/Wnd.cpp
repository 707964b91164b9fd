// Holding windows: the handle maps, attaching, subclassing, creating and letting go.
#include "Wnd.h"

#include "WindowCreation.h"

#include <map>
#include <memory>

namespace {

// Never freed: windows held by static objects may outlive any static map.
std::map<HWND, CWnd*>& PermanentMap()
{
    static auto* map = new std::map<HWND, CWnd*>;
    return *map;
}

std::map<HWND, std::unique_ptr<CWnd>>& TemporaryMap()
{
    static auto* map = new std::map<HWND, std::unique_ptr<CWnd>>;
    return *map;
}

} // namespace

// The previous procedure of a subclassed window, kept on the window so that RouterProc can
// still pass messages on once no object holds the window.
const char CWnd::s_szSuperProcProperty[] = "Framework.SuperProc";

const CRuntimeClass CWnd::classInfo = {"CWnd", nullptr};

const CRuntimeClass* CWnd::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CWnd);
}

BOOL CWnd::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr), m_bTemporary(false)
{
}

CWnd::~CWnd()
{
    if (m_bTemporary) {
        m_hWnd = nullptr;
        return;
    }
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this && IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);  // a subclassed window lets go of us on its last message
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
    if (!hWnd || m_hWnd || m_bTemporary || FromHandlePermanent(hWnd))
        return FALSE;
    PermanentMap()[hWnd] = this;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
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
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::RouterProc)));
    SetPropA(hWnd, s_szSuperProcProperty, reinterpret_cast<HANDLE>(m_pfnSuper));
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
        RemovePropA(hWnd, s_szSuperProcProperty);
    }
    m_pfnSuper = nullptr;
    PermanentMap().erase(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

void CWnd::AfterLastMessage()
{
    UnsubclassWindow();
    PostNcDestroy();
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID)
{
    if (m_hWnd || m_bTemporary)
        return FALSE;
    HWND hParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    HMENU hMenuOrId = (dwStyle & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)) : nullptr;
    HWND hWnd;
    {
        WindowCreationScope scope(this);
        hWnd = CreateWindowExA(0, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, hParent, hMenuOrId,
                               GetModuleHandleA(nullptr), nullptr);
    }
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

