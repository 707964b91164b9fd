// While a skinned popup menu is shown, its owner's top-level window keeps an active caption: its
// window procedure is replaced by PopupOwnerProc, the previous one kept in the window property
// "SKIN_WNDPROC".
#pragma once

#include <windows.h>

// The owner, or its first ancestor without WS_CHILD.
HWND GetPopupOwnerTopWindow(HWND hOwner);

// Answers WM_NCACTIVATE(FALSE) with 1 (the caption stays active while the popup has the focus);
// every other message goes to the saved procedure, or to DefWindowProcA without one.
LRESULT CALLBACK PopupOwnerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Puts PopupOwnerProc in front of the window's procedure. A window that has it already is left
// as it is, so that the saved procedure is never PopupOwnerProc itself.
void SubclassPopupOwner(HWND hTop);
// Puts the saved procedure back and removes the property.
void RestorePopupOwner(HWND hTop);
