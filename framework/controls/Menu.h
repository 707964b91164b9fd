// CMenu: a menu by its handle, with the calls the program makes. It never destroys the menu:
// the menus it wraps (a window's system menu) belong to their window.
#pragma once

#include <windows.h>

class CMenu
{
public:
    explicit CMenu(HMENU hMenu = nullptr) : m_hMenu(hMenu) {}

    HMENU m_hMenu;

    // Appends an item (MF_STRING with its command and text) or a separator (MF_SEPARATOR).
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr)
    {
        return m_hMenu ? ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem) : FALSE;
    }
};
