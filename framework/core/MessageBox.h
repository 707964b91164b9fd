// The layer's plain message box: titled with the application's name, owned by the thread's
// active window (which takes no input while the box is up).
#pragma once

#include <windows.h>

#include <functional>

// Shows the text with the given buttons and icon (MB_OK and none by default) and returns the
// pressed button's id.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK);

// A box owned by the given window, with the caption (the application's name when null); shown
// through the same seam as AfxMessageBox.
int AfxShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);

// What shows the box: MessageBoxA unless replaced. Tests answer boxes through this seam.
using AfxMessageBoxShow = std::function<int(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)>;

// Replaces what shows the box (an empty function puts MessageBoxA back); returns the previous one.
AfxMessageBoxShow AfxSetMessageBoxShow(AfxMessageBoxShow show);
