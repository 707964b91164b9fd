#include "WindowCreation.h"

#include "Wnd.h"

namespace {

CWnd* s_pPending = nullptr;
HHOOK s_hHook = nullptr;
int s_nScopes = 0;

// The system may create an input-method window of its own while our window is being made.
bool IsImeWindow(HWND hWnd)
{
    char name[8] = "";
    GetClassNameA(hWnd, name, sizeof name);
    return lstrcmpiA(name, "IME") == 0;
}

} // namespace

WindowCreationScope::WindowCreationScope(CWnd* pWnd) : m_pPreviousPending(s_pPending)
{
    s_pPending = pWnd;
    if (s_nScopes++ == 0)
        s_hHook = SetWindowsHookExA(WH_CBT, &WindowCreationScope::CbtHook, nullptr, GetCurrentThreadId());
}

WindowCreationScope::~WindowCreationScope()
{
    s_pPending = m_pPreviousPending;
    if (--s_nScopes == 0 && s_hHook) {
        UnhookWindowsHookEx(s_hHook);
        s_hHook = nullptr;
    }
}

LRESULT CALLBACK WindowCreationScope::CbtHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND && s_pPending) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        if (!IsImeWindow(hWnd)) {
            CWnd* pWnd = s_pPending;
            s_pPending = nullptr;  // windows created while this one is made are not ours
            pWnd->HookWindow(hWnd);
        }
    }
    return CallNextHookEx(s_hHook, nCode, wParam, lParam);
}
