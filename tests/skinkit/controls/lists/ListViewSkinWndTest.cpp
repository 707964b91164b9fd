// The list-view and tree-view handlers on real controls: the skin's colours taken at attach and
// with a new skin (the list view at once, the tree view on a posted message), painted by the
// controls themselves; owner-drawn list views refused; and under OS code 3 a message that moves
// the contents posts the bars' resynchronisation.
#include "controls/lists/ListViewSkinWnd.h"

#include "controls/SkinCtrlMessages.h"
#include "core/SkinManager.h"
#include "data/types/ListSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include "MessageRecorder.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using skintest::HostWindow;
using skintest::PumpFor;
using skintest::WindowPixel;
using skintest::SkinControl;

namespace {

TEST(ListViewSkinWnd, ColoursFromTheSkinPaintedByTheControls)
{
    InitCommonControls();
    HostWindow host(30, 30, 320, 200);
    HWND hList = host.AddControl(WC_LISTVIEWA, "", LVS_REPORT, 28, 5, 5, 140, 100);
    HWND hTree = host.AddControl(WC_TREEVIEWA, "", TVS_HASLINES, 29, 150, 5, 140, 100);
    ScrollControlSkinObject listObject(SkinTypeListView);
    listObject.m_color1 = RGB(220, 20, 20);
    listObject.m_color2 = RGB(1, 2, 3);
    TreeViewSkinObject treeObject;
    treeObject.m_color1 = RGB(20, 220, 20);
    treeObject.m_color2 = RGB(4, 5, 6);
    treeObject.m_line = RGB(7, 8, 9);
    ListViewSkinWnd* list = SkinControl<ListViewSkinWnd>(hList, &listObject);
    ASSERT_NE(nullptr, list);
    ASSERT_NE(nullptr, SkinControl<TreeViewSkinWnd>(hTree, &treeObject));
    EXPECT_EQ(RGB(220, 20, 20), static_cast<COLORREF>(SendMessageA(hList, LVM_GETBKCOLOR, 0, 0))) << "at once";
    PumpFor(20);
    EXPECT_EQ(RGB(20, 220, 20), static_cast<COLORREF>(SendMessageA(hTree, TVM_GETBKCOLOR, 0, 0)));
    EXPECT_EQ(RGB(4, 5, 6), static_cast<COLORREF>(SendMessageA(hTree, TVM_GETTEXTCOLOR, 0, 0)));
    EXPECT_EQ(RGB(7, 8, 9), static_cast<COLORREF>(SendMessageA(hTree, TVM_GETLINECOLOR, 0, 0)));
    UpdateWindow(hList);
    UpdateWindow(hTree);
    EXPECT_EQ(RGB(220, 20, 20), WindowPixel(hList, 70, 70));
    EXPECT_EQ(RGB(20, 220, 20), WindowPixel(hTree, 70, 70));

    ScrollControlSkinObject other(SkinTypeListView);
    other.m_color1 = RGB(10, 10, 240);
    list->ApplySkin(&other);
    EXPECT_EQ(RGB(10, 10, 240), static_cast<COLORREF>(SendMessageA(hList, LVM_GETBKCOLOR, 0, 0)));
}

TEST(ListViewSkinWnd, OwnerDrawnListViewsAreRefused)
{
    InitCommonControls();
    HostWindow host(30, 30, 320, 200);
    HWND hList = host.AddControl(WC_LISTVIEWA, "", LVS_REPORT | LVS_OWNERDRAWFIXED, 28, 5, 5, 140, 100);
    ScrollControlSkinObject object(SkinTypeListView);
    EXPECT_EQ(nullptr, SkinControl<ListViewSkinWnd>(hList, &object));
}

TEST(ListViewSkinWnd, MovingTheContentsPostsAResyncOnlyUnderTheOldSystems)
{
    InitCommonControls();
    HostWindow host(30, 30, 320, 200);
    HWND hTree = host.AddControl(WC_TREEVIEWA, "", TVS_HASLINES, 29, 150, 5, 140, 100);
    TreeViewSkinObject object;
    ASSERT_NE(nullptr, SkinControl<TreeViewSkinWnd>(hTree, &object));
    PumpFor(20);
    const int savedCode = g_nSkinOsCode;
    for (int os : {6, 3})
    {
        g_nSkinOsCode = os;
        testsupport::MessageRecorder resyncs(hTree, {WM_SKIN_SYNCSCROLLBARS});
        TVINSERTSTRUCTA insert = {};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<char*>("item");
        SendMessageA(hTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
        PumpFor(20);
        EXPECT_EQ(os == 3 ? 1u : 0u, resyncs.Messages().size()) << "os code " << os;
    }
    g_nSkinOsCode = savedCode;
}

// Under OS codes 3 and 4 a thumb dragged on a custom bar scrolls the list view there itself: by
// the distance from the control's position, 16 pixels a unit vertically in report view.
TEST(ListViewSkinWnd, ThumbTrackingScrollsTheListViewUnderTheOldSystems)
{
    InitCommonControls();
    HostWindow host(30, 30, 320, 200);
    HWND hList = host.AddControl(WC_LISTVIEWA, "", LVS_REPORT, 28, 5, 5, 140, 100);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = 400;
    SendMessageA(hList, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    for (int i = 0; i < 60; ++i)
    {
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = const_cast<char*>("item");
        SendMessageA(hList, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    ScrollControlSkinObject object(SkinTypeListView);
    ASSERT_NE(nullptr, SkinControl<ListViewSkinWnd>(hList, &object));
    PumpFor(20);
    const int savedCode = g_nSkinOsCode;
    struct Case
    {
        int os;
        UINT message;
        int track;
        std::vector<std::pair<WPARAM, LPARAM>> scrolls;
    };
    const Case cases[] = {
        {3, WM_VSCROLL, 5, {{0, 80}}},
        {4, WM_HSCROLL, 30, {{30, 0}}},
        {6, WM_VSCROLL, 7, {}},
    };
    for (const Case& c : cases)
    {
        g_nSkinOsCode = c.os;
        SendMessageA(hList, c.message, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
        SendMessageA(hList, c.message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
        testsupport::MessageRecorder scrolls(hList, {LVM_SCROLL});
        SendMessageA(hList, c.message, MAKEWPARAM(SB_THUMBTRACK, c.track), 0);
        std::vector<std::pair<WPARAM, LPARAM>> seen;
        for (const auto& m : scrolls.Messages())
            seen.emplace_back(m.wParam, m.lParam);
        EXPECT_EQ(c.scrolls, seen) << "os code " << c.os << ", message 0x" << std::hex << c.message;
    }
    g_nSkinOsCode = savedCode;
}

// The tree view's mouse handling goes past the handler to the control: a move with the left
// button and a release are followed by a repaint; a press is hit-tested first; a double click off
// every item reaches the control as a press.
TEST(TreeViewSkinWnd, MouseMessagesReachTheControlAsItsHandlerForwardsThem)
{
    InitCommonControls();
    HostWindow host(30, 30, 320, 200);
    HWND hTree = host.AddControl(WC_TREEVIEWA, "", TVS_HASLINES | TVS_DISABLEDRAGDROP, 29, 10, 10, 200, 150);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>("Parent");
    const auto parent = reinterpret_cast<HTREEITEM>(SendMessageA(hTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    insert.hParent = parent;
    insert.item.pszText = const_cast<char*>("Child");
    SendMessageA(hTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
    // The control's own procedure, as the handler sees it, records what reaches it.
    testsupport::MessageRecorder own(hTree, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                             TVM_HITTEST, WM_PAINT});
    TreeViewSkinObject object;
    ASSERT_NE(nullptr, SkinControl<TreeViewSkinWnd>(hTree, &object));
    PumpFor(20);
    RECT label = {};
    std::memcpy(&label, &parent, sizeof(parent));  // TVM_GETITEMRECT takes the item in the rectangle
    ASSERT_TRUE(SendMessageA(hTree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label)));
    const LPARAM onLabel = MAKELPARAM((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    const LPARAM nowhere = MAKELPARAM(100, 140);
    POINT cursor = {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    ClientToScreen(hTree, &cursor);
    SetCursorPos(cursor.x, cursor.y);  // hover stays armed while the pointer is over the tree
    SendMessageA(hTree, WM_MOUSEMOVE, 0, onLabel);

    struct Case
    {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"move", WM_MOUSEMOVE, 0, onLabel, {"WM_MOUSEMOVE"}},
        {"move with the button", WM_MOUSEMOVE, MK_LBUTTON, onLabel, {"WM_MOUSEMOVE", "WM_PAINT"}},
        {"release", WM_LBUTTONUP, 0, onLabel, {"WM_LBUTTONUP", "WM_PAINT"}},
        {"press", WM_LBUTTONDOWN, MK_LBUTTON, onLabel, {"0x1111", "WM_LBUTTONDOWN"}},
        {"double click on an item", WM_LBUTTONDBLCLK, MK_LBUTTON, onLabel, {"0x1111", "0x0203"}},
        {"double click off every item", WM_LBUTTONDBLCLK, MK_LBUTTON, nowhere, {"0x1111", "WM_LBUTTONDOWN"}},
    };
    for (const Case& c : cases)
    {
        UpdateWindow(hTree);
        own.Clear();
        SendMessageA(hTree, c.message, c.wParam, c.lParam);
        EXPECT_EQ(c.expected, own.Names()) << c.what;
    }
    ReleaseCapture();
    DestroyWindow(hTree);
}

} // namespace
