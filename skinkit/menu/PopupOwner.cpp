/*
 * Keeps a skinned popup's owner looking active by subclassing its top-level window.
 * SubclassPopupOwner stores the old procedure in a window property and installs PopupOwnerProc,
 * which forwards every message through that property. RestorePopupOwner puts the old procedure
 * back. A second subclass call is ignored while the property exists, so a single restore is
 * enough.
 */
#include "menu/PopupOwner.h"

namespace {

const char kSavedProc[] = "SKIN_WNDPROC";

} // namespace

HWND GetPopupOwnerTopWindow(HWND hOwner)
{
    HWND hWnd = hOwner;
    while (hWnd != nullptr && (GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = GetParent(hWnd);
    // A null owner, or a parent chain that ends in null, gives back the owner itself.
    return hWnd != nullptr ? hWnd : hOwner;
}

LRESULT CALLBACK PopupOwnerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCACTIVATE && wParam == 0)
        return 1;
    WNDPROC saved = reinterpret_cast<WNDPROC>(GetPropA(hWnd, kSavedProc));
    if (saved == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    return CallWindowProcA(saved, hWnd, message, wParam, lParam);
}

void SubclassPopupOwner(HWND hTop)
{
    if (hTop == nullptr || GetPropA(hTop, kSavedProc) != nullptr)
        return;
    const LONG_PTR previous = GetWindowLongPtrA(hTop, GWLP_WNDPROC);
    SetPropA(hTop, kSavedProc, reinterpret_cast<HANDLE>(previous));
    SetWindowLongPtrA(hTop, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PopupOwnerProc));
}

void RestorePopupOwner(HWND hTop)
{
    if (hTop == nullptr)
        return;
    HANDLE saved = GetPropA(hTop, kSavedProc);
    if (saved == nullptr)
        return;
    SetWindowLongPtrA(hTop, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
    RemovePropA(hTop, kSavedProc);
}
