// The list-box handler on real list boxes: a press selects the item under it and tells the owner
// (LBN_SELCHANGE), the colour message answered with the skin's colours and brush, and owner-drawn
// list boxes refused.
#include "controls/lists/ListBoxSkinWnd.h"

#include "core/SkinManager.h"
#include "data/types/ListSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"

#include <gtest/gtest.h>

#include <string>

using skintest::HostWindow;
using skintest::SkinControl;

namespace {

TEST(ListBoxSkinWnd, APressSelectsAndTellsTheOwner)
{
    HostWindow host(30, 30, 260, 160);
    // LBS_NOTIFY makes the list box send LBN_SELCHANGE; id 9 is matched below.
    HWND hList = host.AddControl("ListBox", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 9, 10, 10, 150, 100);
    for (int i = 0; i < 5; ++i)
        SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("row " + std::to_string(i)).c_str()));
    ScrollControlSkinObject object(SkinTypeListBox);
    // m_color1 is the background colour and the brush colour; m_color2 is the text colour.
    object.m_color1 = RGB(30, 40, 50);
    object.m_color2 = RGB(250, 250, 200);
    ASSERT_NE(nullptr, SkinControl<ListBoxSkinWnd>(hList, &object));

    RECT item;
    SendMessageA(hList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item));
    // Drops the messages recorded while the list was created and filled, so only those caused by
    // the press are counted.
    host.Clear();
    // Presses 5 pixels in from the left at the vertical centre of item 2, through the skinned
    // window.
    SendMessageA(hList, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.left + 5, (item.top + item.bottom) / 2));
    SendMessageA(hList, WM_LBUTTONUP, 0, MAKELPARAM(item.left + 5, (item.top + item.bottom) / 2));
    EXPECT_EQ(2, SendMessageA(hList, LB_GETCURSEL, 0, 0));
    int changes = 0;
    for (const auto& message : host.Of(WM_COMMAND))
        changes += LOWORD(message.wParam) == 9 && HIWORD(message.wParam) == LBN_SELCHANGE;
    EXPECT_EQ(1, changes);

    HDC dc = GetDC(hList);
    // The colour message is sent to the list box itself, with its own handle, and its handler
    // answers it.
    const LRESULT brush = SendMessageA(hList, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc),
                                       reinterpret_cast<LPARAM>(hList));
    EXPECT_NE(0, brush);
    EXPECT_EQ(RGB(30, 40, 50), GetBkColor(dc));
    EXPECT_EQ(RGB(250, 250, 200), GetTextColor(dc));
    LOGBRUSH logBrush = {};
    GetObjectA(reinterpret_cast<HBRUSH>(brush), sizeof(logBrush), &logBrush);
    EXPECT_EQ(RGB(30, 40, 50), logBrush.lbColor);
    ReleaseDC(hList, dc);
}

TEST(ListBoxSkinWnd, OwnerDrawnListBoxesAreRefused)
{
    HostWindow host(30, 30, 260, 160);
    ScrollControlSkinObject object(SkinTypeListBox);
    for (DWORD style : {static_cast<DWORD>(LBS_OWNERDRAWFIXED), static_cast<DWORD>(LBS_OWNERDRAWVARIABLE)})
    {
        // LBS_HASSTRINGS keeps the owner-drawn list boxes storing strings; each one is destroyed
        // before the next one reuses id 9.
        HWND hList = host.AddControl("ListBox", "", style | LBS_HASSTRINGS, 9, 10, 10, 150, 100);
        EXPECT_EQ(nullptr, SkinControl<ListBoxSkinWnd>(hList, &object)) << "style 0x" << std::hex << style;
        DestroyWindow(hList);
    }
}

} // namespace
