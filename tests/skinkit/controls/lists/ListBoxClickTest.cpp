// The skinned list box's click selection on real list boxes of a host: the item under the point
// among those wholly shown, a selection only for another item, the old item's text repainted, and
// LBN_SELCHANGE for a list box with LBS_NOTIFY.
#include "controls/lists/ListBoxClick.h"

#include "harness/HostWindow.h"

#include <gtest/gtest.h>

#include <vector>

using skintest::HostWindow;

namespace {

// The control id that SelChanges matches in the low word of WM_COMMAND.
const int kListId = 9;

// Adds ten items 16 pixels high to a box 70 high. LBS_NOINTEGRALHEIGHT keeps that height, so item
// 4 (64 to 80) is cut off.
HWND AddList(HostWindow& host, DWORD style)
{
    HWND hList = host.AddControl("ListBox", "", style | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, kListId, 10, 10, 150, 70);
    SendMessageA(hList, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SendMessageA(hList, LB_SETITEMHEIGHT, 0, 16);
    for (int i = 0; i < 10; ++i)
        SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(("item " + std::to_string(i)).c_str()));
    return hList;
}

// Midpoint of the item's rectangle as the list box reports it.
POINT CentreOf(HWND hList, int index)
{
    RECT item;
    SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
}

// Counts the WM_COMMAND messages recorded by the host that carry kListId and LBN_SELCHANGE.
int SelChanges(const HostWindow& host)
{
    int count = 0;
    for (const auto& message : host.Of(WM_COMMAND))
    {
        if (LOWORD(message.wParam) == kListId && HIWORD(message.wParam) == LBN_SELCHANGE)
            ++count;
    }
    return count;
}

TEST(ListBoxClick, ItemsUnderThePointAmongThoseWhollyShown)
{
    HostWindow host(30, 30, 260, 160);
    HWND hList = AddList(host, 0);
    RECT client;
    GetClientRect(hList, &client);
    // The cases below depend on this height of exactly 70.
    ASSERT_EQ(70, client.bottom);
    // Items are 16 high: 0 to 3 are wholly shown, 4 only partly.
    struct Case
    {
        POINT point;
        int index;
    };
    // y 2 gives 2/16=0, y 17 gives 1, y 63 gives 3. y 65 falls in item 4, which is not wholly
    // shown, so -1; x -1 and x 500 lie outside the width.
    const Case cases[] = {{{5, 2}, 0}, {{5, 17}, 1}, {{5, 63}, 3}, {{5, 65}, -1}, {{-1, 5}, -1}, {{500, 5}, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.index, ListBoxItemAt(hList, c.point)) << "at " << c.point.x << ", " << c.point.y;
    SendMessageA(hList, LB_SETTOPINDEX, 3, 0);
    EXPECT_EQ(3, ListBoxItemAt(hList, {5, 2})) << "counted from the top index";
    // 3 + 50/16 = 3 + 3 = 6.
    EXPECT_EQ(6, ListBoxItemAt(hList, {5, 50}));
}

TEST(ListBoxClick, ASelectionOfAnotherItemTellsTheOwner)
{
    HostWindow host(30, 30, 260, 160);
    HWND hList = AddList(host, LBS_NOTIFY);
    std::vector<int> redrawn;
    // Collects the indices passed for repainting, each one the item that was selected before.
    const auto redraw = [&](int index) { redrawn.push_back(index); };

    EXPECT_EQ(2, ListBoxClickSelect(hList, CentreOf(hList, 2), redraw));
    EXPECT_EQ(hList, GetFocus());
    EXPECT_EQ(2, SendMessageA(hList, LB_GETCURSEL, 0, 0));
    EXPECT_TRUE(redrawn.empty()) << "nothing was selected before";
    EXPECT_EQ(1, SelChanges(host));
    EXPECT_NE(0, GetWindowLongA(hList, GWL_STYLE) & WS_VISIBLE) << "shown again after selecting";

    // Clicking the selected item again returns -1 and sends no notification.
    EXPECT_EQ(-1, ListBoxClickSelect(hList, CentreOf(hList, 2), redraw)) << "the same item again";
    EXPECT_EQ(1, SelChanges(host));

    EXPECT_EQ(0, ListBoxClickSelect(hList, CentreOf(hList, 0), redraw));
    // Moving the selection from item 2 to item 0 repaints item 2 exactly once.
    EXPECT_EQ(std::vector<int>{2}, redrawn);
    EXPECT_EQ(2, SelChanges(host));

    EXPECT_EQ(-1, ListBoxClickSelect(hList, {5, 65}, redraw)) << "a partly shown item";
    EXPECT_EQ(0, SendMessageA(hList, LB_GETCURSEL, 0, 0));
    EXPECT_EQ(2, SelChanges(host));
}

TEST(ListBoxClick, NoNotificationWithoutNotifyAndNoSelectionInColumns)
{
    HostWindow host(30, 30, 260, 160);
    HWND quiet = AddList(host, 0);
    // Without LBS_NOTIFY the selection still moves, but the owner hears nothing.
    EXPECT_EQ(1, ListBoxClickSelect(quiet, CentreOf(quiet, 1), nullptr));
    EXPECT_EQ(1, SendMessageA(quiet, LB_GETCURSEL, 0, 0));
    EXPECT_EQ(0, SelChanges(host));

    // A second host keeps this list's messages apart from the first one's, since both use the same
    // id.
    HostWindow other(30, 30, 260, 160);
    HWND columns = AddList(other, LBS_NOTIFY | LBS_MULTICOLUMN);
    // A multi-column list box is left unselected and sends no notification.
    EXPECT_EQ(-1, ListBoxClickSelect(columns, CentreOf(columns, 1), nullptr));
    EXPECT_EQ(LB_ERR, SendMessageA(columns, LB_GETCURSEL, 0, 0));
    EXPECT_EQ(0, SelChanges(other));
}

} // namespace
