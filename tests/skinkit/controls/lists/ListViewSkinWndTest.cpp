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

} // namespace
