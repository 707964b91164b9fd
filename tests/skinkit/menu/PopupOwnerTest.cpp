// The owner of a shown popup keeps its caption active: its top-level window is subclassed and
// restored, also when asked twice.
#include "menu/PopupOwner.h"

#include "harness/HostWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records each WM_NCACTIVATE and WM_USER + 1 that reaches SeeingProc, in order of arrival.
std::vector<UINT> g_seen;
// The host's own procedure, which SeeingProc passes messages on to and which is put back at the
// end.
WNDPROC g_hostProc = nullptr;

// Installed before the subclassing, so it is the procedure SubclassPopupOwner saves; its answer 42
// to WM_USER + 1 shows that a message got through.
LRESULT CALLBACK SeeingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCACTIVATE || message == WM_USER + 1)
        g_seen.push_back(message);
    if (message == WM_USER + 1)
        return 42;
    return CallWindowProcA(g_hostProc, hWnd, message, wParam, lParam);
}

} // namespace

TEST(PopupOwner, TheTopWindowOfAChildOwnerIsItsFirstAncestorWithoutWsChild)
{
    skintest::HostWindow host(100, 100, 300, 200);
    const HWND panel = host.AddControl("Static", "", WS_CLIPCHILDREN, 1, 0, 0, 200, 100);
    // inner is a grandchild of the host, so the walk up has to pass the panel to reach the host.
    const HWND inner = CreateWindowExA(0, "Button", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, panel, nullptr,
                                       GetModuleHandleA(nullptr), nullptr);
    EXPECT_EQ(host.Handle(), GetPopupOwnerTopWindow(inner));
    EXPECT_EQ(host.Handle(), GetPopupOwnerTopWindow(host.Handle()));
}

TEST(PopupOwner, TheCaptionStaysActiveUntilTheProcedureIsRestored)
{
    skintest::HostWindow host(100, 100, 300, 200, WS_CAPTION);
    const HWND h = host.Handle();
    // SetWindowLongPtrA returns the procedure it replaces.
    g_hostProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SeeingProc)));
    g_seen.clear();

    SubclassPopupOwner(h);
    SubclassPopupOwner(h);  // a second time changes nothing
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&PopupOwnerProc), GetWindowLongPtrA(h, GWLP_WNDPROC));
    // The saved procedure, SeeingProc, is kept in the SKIN_WNDPROC property; after the second call
    // it is still SeeingProc and not PopupOwnerProc.
    EXPECT_EQ(reinterpret_cast<HANDLE>(&SeeingProc), GetPropA(h, "SKIN_WNDPROC"));

    // The request to draw the caption inactive is answered with 1 and not passed on.
    EXPECT_EQ(1, SendMessageA(h, WM_NCACTIVATE, FALSE, 0));
    EXPECT_TRUE(g_seen.empty()) << "the deactivation does not reach the window";
    EXPECT_EQ(42, SendMessageA(h, WM_USER + 1, 0, 0)) << "other messages reach the saved procedure";
    SendMessageA(h, WM_NCACTIVATE, TRUE, 0);
    // Only the user message and the activation got through; the earlier deactivation did not.
    EXPECT_EQ(std::vector<UINT>({WM_USER + 1, WM_NCACTIVATE}), g_seen);

    RestorePopupOwner(h);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&SeeingProc), GetWindowLongPtrA(h, GWLP_WNDPROC));
    EXPECT_EQ(nullptr, GetPropA(h, "SKIN_WNDPROC"));
    g_seen.clear();
    SendMessageA(h, WM_NCACTIVATE, FALSE, 0);
    EXPECT_EQ(std::vector<UINT>({WM_NCACTIVATE}), g_seen) << "restored: the window sees its deactivation";
    RestorePopupOwner(h);  // nothing saved: nothing happens
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&SeeingProc), GetWindowLongPtrA(h, GWLP_WNDPROC));
    // Puts the host's procedure back before the host window is destroyed.
    SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_hostProc));
}
