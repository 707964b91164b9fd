// The model of a popup menu, copied from a real menu handle: one item per position, with its
// text, command, mnemonic, state and, for a submenu, a model of its own.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class SkinMenu;

class SkinMenuItem
{
public:
    SkinMenuItem();
    virtual ~SkinMenuItem();
    SkinMenuItem(const SkinMenuItem&) = delete;
    SkinMenuItem& operator=(const SkinMenuItem&) = delete;

    // Neither MF_GRAYED nor MF_DISABLED.
    bool IsEnabled() const { return (m_state & (MF_GRAYED | MF_DISABLED)) == 0; }
    bool IsSeparator() const { return (m_state & MF_SEPARATOR) != 0; }

    int m_hot;              // 1 while highlighted
    std::string m_text;     // a tab separates the shortcut text
    UINT m_commandId;       // GetMenuItemID
    int m_mnemonic;         // GetMenuMnemonic of the text, 0 when none
    UINT m_state;           // GetMenuState by position
    std::unique_ptr<SkinMenu> m_submenu;  // null for a plain item
    HMENU m_hSourceMenu;
};

class SkinMenu
{
public:
    SkinMenu();
    virtual ~SkinMenu();
    SkinMenu(const SkinMenu&) = delete;
    SkinMenu& operator=(const SkinMenu&) = delete;

    // Appends one item per position of the menu, building the submenus' models as well.
    void Build(HMENU hMenu);

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Null outside 0 .. count - 1.
    SkinMenuItem* GetItem(int index) const;

private:
    std::vector<std::unique_ptr<SkinMenuItem>> m_items;
};

// The upper-case character after the first single '&' ("&&" is a literal ampersand), 0 when none.
int GetMenuMnemonic(const char* text);
// The item's text (MIIM_TYPE). The buffer is shared: every call overwrites it.
const char* GetMenuItemText(HMENU hMenu, UINT item, BOOL byPosition);
// Inserts a copy of every item of `hSource` into `hDest` at the same position: state, command,
// check marks, item data, type and text; a submenu is copied into a new popup menu first.
void CopyMenuItems(HMENU hSource, HMENU hDest);
