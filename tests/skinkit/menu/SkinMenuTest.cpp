// The menu model built from real menus, mnemonics, the shared item-text buffer and menu copies.
#include "menu/SkinMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Owns a popup menu for one test; DestroyMenu also destroys any submenu attached to it, so an
// appended hSub needs no cleanup of its own.
struct MenuHandle
{
    HMENU h;
    MenuHandle() : h(CreatePopupMenu()) {}
    ~MenuHandle() { DestroyMenu(h); }
};

} // namespace

TEST(SkinMenuMnemonic, FirstSingleAmpersandGivesTheUpperCaseCharacter)
{
    // The character after the first single ampersand, upper-cased: "S&ave\tCtrl+S" gives 'a' and
    // so 'A', and in "&&&x" the first two ampersands form a pair, so the third one marks 'x' and
    // gives 'X'.
    struct Case { const char* text; int expected; } cases[] = {
        {"&about", 'A'},
        {"S&ave\tCtrl+S", 'A'},
        {"Save && quit", 0},        // one doubled pair only
        {"A&&B &yes", 'Y'},          // a doubled pair, then a single ampersand
        {"&&&x", 'X'},               // the pair, then the single one
        {"trailing &", 0},           // nothing after the ampersand
        {"", 0},
        {"plain", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, GetMenuMnemonic(c.text)) << "text \"" << c.text << "\"";
    // A null text gives 0, as an empty one does.
    EXPECT_EQ(0, GetMenuMnemonic(nullptr));
}

TEST(SkinMenuModel, BuildsOneItemPerPositionWithSubmenusStatesAndMnemonics)
{
    MenuHandle menu;
    HMENU hSub = CreatePopupMenu();
    AppendMenuA(hSub, MF_STRING, 201, "&Inner");
    AppendMenuA(menu.h, MF_STRING, 101, "&Open\tCtrl+O");
    AppendMenuA(menu.h, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu.h, MF_STRING | MF_GRAYED, 102, "&Gray");
    AppendMenuA(menu.h, MF_STRING | MF_CHECKED, 103, "Chec&ked");
    // MF_POPUP takes the submenu handle in place of a command id, and the outer menu now owns
    // hSub.
    AppendMenuA(menu.h, MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), "&More");

    SkinMenu model;
    model.Build(menu.h);
    // One item for each position, the separator included, so there are five.
    ASSERT_EQ(5, model.GetItemCount());
    // Indices past either end give null rather than an item.
    EXPECT_EQ(nullptr, model.GetItem(5));
    EXPECT_EQ(nullptr, model.GetItem(-1));

    const SkinMenuItem* open = model.GetItem(0);
    EXPECT_EQ("&Open\tCtrl+O", open->m_text);
    EXPECT_EQ(101u, open->m_commandId);
    // Only the ampersand counts; the tab and the accelerator text after it do not change the
    // mnemonic.
    EXPECT_EQ('O', open->m_mnemonic);
    EXPECT_TRUE(open->IsEnabled());
    // Each item records the menu it was read from, so the inner item below gives hSub, not the
    // outer menu.
    EXPECT_EQ(menu.h, open->m_hSourceMenu);
    EXPECT_EQ(nullptr, open->m_submenu);
    EXPECT_EQ(0, open->m_hot);

    EXPECT_TRUE(model.GetItem(1)->IsSeparator());
    EXPECT_EQ("", model.GetItem(1)->m_text);
    EXPECT_FALSE(model.GetItem(2)->IsEnabled());
    EXPECT_NE(0u, model.GetItem(3)->m_state & MF_CHECKED);
    // "Chec&ked" marks 'k', which is upper-cased to 'K'.
    EXPECT_EQ('K', model.GetItem(3)->m_mnemonic);

    const SkinMenuItem* more = model.GetItem(4);
    EXPECT_NE(0u, more->m_state & MF_POPUP);
    ASSERT_NE(nullptr, more->m_submenu);
    ASSERT_EQ(1, more->m_submenu->GetItemCount());
    EXPECT_EQ("&Inner", more->m_submenu->GetItem(0)->m_text);
    EXPECT_EQ(201u, more->m_submenu->GetItem(0)->m_commandId);
    EXPECT_EQ(hSub, more->m_submenu->GetItem(0)->m_hSourceMenu);
}

TEST(SkinMenuModel, ItemTextSharesOneBufferOverwrittenByEveryCall)
{
    MenuHandle menu;
    AppendMenuA(menu.h, MF_STRING, 1, "first");
    AppendMenuA(menu.h, MF_STRING, 2, "second");
    // The result points into a single shared buffer, so a is read again below after the second
    // call.
    const char* a = GetMenuItemText(menu.h, 0, TRUE);
    EXPECT_STREQ("first", a);
    // FALSE takes 2 as a command id, the id of "second", rather than position 2, where no item
    // exists.
    const char* b = GetMenuItemText(menu.h, 2, FALSE);  // by command id
    // Both calls return the same pointer, and the first text has been overwritten through it.
    EXPECT_EQ(a, b);
    EXPECT_STREQ("second", a);
    // A position with no item gives an empty string, not null.
    EXPECT_STREQ("", GetMenuItemText(menu.h, 9, TRUE));
}

TEST(SkinMenuModel, CopyKeepsPositionsStatesCommandsAndSubmenus)
{
    MenuHandle source, copy;
    HMENU hSub = CreatePopupMenu();
    AppendMenuA(hSub, MF_STRING | MF_CHECKED, 31, "deep");
    AppendMenuA(source.h, MF_STRING | MF_DISABLED, 10, "&Restore");
    AppendMenuA(source.h, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(source.h, MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), "Sub");
    // Application data on the first item shows that the copy carries item data as well as text and
    // state.
    MENUITEMINFOA data = {};
    data.cbSize = sizeof(data);
    data.fMask = MIIM_DATA;
    data.dwItemData = 0x1234;
    SetMenuItemInfoA(source.h, 0, TRUE, &data);

    // The items are copied into a menu that already exists and is still empty.
    CopyMenuItems(source.h, copy.h);

    ASSERT_EQ(3, GetMenuItemCount(copy.h));
    EXPECT_EQ(10u, GetMenuItemID(copy.h, 0));
    EXPECT_STREQ("&Restore", GetMenuItemText(copy.h, 0, TRUE));
    EXPECT_NE(0u, GetMenuState(copy.h, 0, MF_BYPOSITION) & MF_DISABLED);
    MENUITEMINFOA read = {};
    read.cbSize = sizeof(read);
    read.fMask = MIIM_DATA;
    GetMenuItemInfoA(copy.h, 0, TRUE, &read);
    EXPECT_EQ(0x1234u, read.dwItemData);
    EXPECT_NE(0u, GetMenuState(copy.h, 1, MF_BYPOSITION) & MF_SEPARATOR);

    HMENU hCopiedSub = GetSubMenu(copy.h, 2);
    ASSERT_NE(nullptr, hCopiedSub);
    // A submenu handle of its own means destroying source and copy frees each submenu once.
    EXPECT_NE(hSub, hCopiedSub) << "a submenu is copied into a menu of its own";
    EXPECT_EQ(31u, GetMenuItemID(hCopiedSub, 0));
    EXPECT_NE(0u, GetMenuState(hCopiedSub, 0, MF_BYPOSITION) & MF_CHECKED);
}
