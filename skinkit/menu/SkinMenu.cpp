// The menu model and the menu-text helpers.
#include "menu/SkinMenu.h"

#include <cctype>
#include <cstring>

namespace {

// This is the size in chars of every text buffer here, terminator included.
const UINT kMenuTextSize = 400;

} // namespace

SkinMenuItem::SkinMenuItem() : m_hot(0), m_commandId(0), m_mnemonic(0), m_state(0), m_hSourceMenu(nullptr)
{
}

SkinMenuItem::~SkinMenuItem() = default;

SkinMenu::SkinMenu() = default;

SkinMenu::~SkinMenu() = default;

void SkinMenu::Build(HMENU hMenu)
{
    // GetMenuItemCount gives -1 for a handle that isn't a menu, which leaves the model empty.
    const int count = GetMenuItemCount(hMenu);
    for (int position = 0; position < count; ++position)
    {
        std::unique_ptr<SkinMenuItem> item(new SkinMenuItem);
        item->m_commandId = GetMenuItemID(hMenu, position);
        // The text is copied into the std::string at once, because the next GetMenuItemText call
        // overwrites the shared buffer.
        item->m_text = GetMenuItemText(hMenu, position, TRUE);
        item->m_state = GetMenuState(hMenu, position, MF_BYPOSITION);
        item->m_mnemonic = GetMenuMnemonic(item->m_text.c_str());
        item->m_hSourceMenu = hMenu;
        // Each submenu gets its own model, built recursively and owned by the item through
        // m_submenu.
        if (HMENU hSubmenu = GetSubMenu(hMenu, position))
        {
            item->m_submenu.reset(new SkinMenu);
            item->m_submenu->Build(hSubmenu);
        }
        m_items.push_back(std::move(item));
    }
}

SkinMenuItem* SkinMenu::GetItem(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_items[index].get();
}

int GetMenuMnemonic(const char* text)
{
    if (text == nullptr)
        return 0;
    // Example: "Save &&As &Copy" skips the "&&" pair and returns 'C'. A single '&' at the very end
    // returns 0.
    for (const char* p = std::strchr(text, '&'); p != nullptr; p = std::strchr(p, '&'))
    {
        if (p[1] == '&')
        {
            p += 2;  // a literal ampersand
            continue;
        }
        return std::toupper(static_cast<unsigned char>(p[1]));
    }
    return 0;
}

const char* GetMenuItemText(HMENU hMenu, UINT item, BOOL byPosition)
{
    static char s_text[kMenuTextSize];
    s_text[0] = '\0';
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_TYPE;
    info.dwTypeData = s_text;
    info.cch = kMenuTextSize;
    // A failed query, a separator or a bitmap item gives an empty string.
    if (!GetMenuItemInfoA(hMenu, item, byPosition, &info) || (info.fType & (MFT_SEPARATOR | MFT_BITMAP)) != 0)
        s_text[0] = '\0';
    // Forces a terminator even when the text filled the whole buffer.
    s_text[kMenuTextSize - 1] = '\0';
    return s_text;
}

void CopyMenuItems(HMENU hSource, HMENU hDest)
{
    const int count = GetMenuItemCount(hSource);
    for (int position = 0; position < count; ++position)
    {
        char text[kMenuTextSize] = "";
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_DATA | MIIM_TYPE;
        info.dwTypeData = text;
        info.cch = kMenuTextSize;
        if (!GetMenuItemInfoA(hSource, position, TRUE, &info))
            continue;
        text[kMenuTextSize - 1] = '\0';
        // Points dwTypeData at the local text again before the item is inserted.
        info.dwTypeData = text;
        if (info.hSubMenu != nullptr)
        {
            // The submenu handle is replaced by a fresh popup holding a recursive copy, so hDest
            // never shares hSource's submenus.
            HMENU hCopy = CreatePopupMenu();
            CopyMenuItems(info.hSubMenu, hCopy);
            info.hSubMenu = hCopy;
        }
        InsertMenuItemA(hDest, position, TRUE, &info);
    }
}
