// Custom bars on a real scroll control sized from a ScrollBar object, kept in step with the
// control's own scroll state, and the inner rectangle of a skinned border.
#include "controls/ScrollControlBars.h"

#include "data/types/RangeSkinObjects.h"
#include "window/CustomSB.h"
#include "window/CustomSBRecord.h"

#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"

#include <gtest/gtest.h>

using skintest::SameRect;

namespace {

// The values a fake control's own bars report.
SCROLLINFO g_real[2];

// Tests the skinned scroll bars on real scroll windows: InstallSkinScrollBars puts custom bars on
// a control once and sizes them from a ScrollBarSkinObject, ApplySkinScrollBarSizes resizes them
// for a later skin, and SyncSkinScrollBars copies the control's own scroll state into the custom
// bars through a reader function. ReadFakeBars stands in for that reader, answering from g_real
// with index 0 for the horizontal bar and 1 for the vertical. Custom reads a custom bar back with
// SIF_ALL so every field can be compared. A last test checks the inner rectangle left inside each
// kind of window edge.
BOOL WINAPI ReadFakeBars(HWND, int bar, LPSCROLLINFO info)
{
    *info = g_real[bar == SB_VERT ? 1 : 0];
    return TRUE;
}

SCROLLINFO Custom(HWND h, int bar)
{
    // SIF_ALL asks for range, page, position and track position together.
    SCROLLINFO info = {sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    CustomSBGetScrollInfo(h, bar, &info);
    return info;
}

} // namespace

TEST(ScrollControlBars, InstalledOnceHotTrackedAndSizedFromTheObject)
{
    skintest::ScrollTestWindow window(120, 100, 220, 180, WS_HSCROLL | WS_VSCROLL);
    const HWND h = window.Handle();
    ScrollBarSkinObject object;
    // The test expects sizes from these areas: the arrow's height of 21 gives an arrow length and
    // thickness of 21, and the thumb's width of 12 - 3 = 9 gives the minimum thumb size.
    object.m_states[0].arrow1.source = {0, 0, 17, 21};
    object.m_states[0].thumb.source = {3, 0, 12, 40};

    ASSERT_TRUE(InstallSkinScrollBars(h, object));
    EXPECT_TRUE(CustomSBIsInstalled(h));
    CustomSBWindowRecord* record = CustomSBGetRecord(h);
    ASSERT_NE(nullptr, record);
    for (int bar : {SB_HORZ, SB_VERT})
    {
        const CustomSBBarRecord& b = *CustomSBGetBar(record, bar);
        EXPECT_EQ(2u, b.nStyle) << "bar " << bar;
        EXPECT_EQ(21, b.nArrowLength) << "bar " << bar;
        EXPECT_EQ(21, b.nThickness) << "bar " << bar;
        EXPECT_EQ(9, b.nMinThumbSize) << "bar " << bar;
    }
    // The bars are already on the window, so a second install returns false.
    EXPECT_FALSE(InstallSkinScrollBars(h, object)) << "a second install changes nothing";

    // A later skin gives new sizes; an empty area keeps the ones there are.
    object.m_states[0].arrow1.source = {0, 0, 17, 15};
    // An all-zero thumb area leaves the minimum thumb size at 9, while the arrow's new height of
    // 15 becomes the thickness.
    object.m_states[0].thumb.source = {0, 0, 0, 0};
    ApplySkinScrollBarSizes(h, object);
    EXPECT_EQ(15, CustomSBGetBar(record, SB_VERT)->nThickness);
    EXPECT_EQ(9, CustomSBGetBar(record, SB_VERT)->nMinThumbSize);
    // Uninstalling here keeps the custom bars from outliving the test window.
    EXPECT_EQ(S_OK, CustomSBUninstall(h));
}

TEST(ScrollControlBars, SyncCopiesThePositionOrEverythingAndShowsOnlyUsefulBars)
{
    skintest::ScrollTestWindow window(120, 100, 220, 180, WS_HSCROLL | WS_VSCROLL);
    const HWND h = window.Handle();
    ScrollBarSkinObject object;
    ASSERT_TRUE(InstallSkinScrollBars(h, object));
    // Both custom bars start at range 0 to 99, page 10, position 5.
    SCROLLINFO start = {sizeof(start), SIF_ALL, 0, 99, 10, 5, 0};
    CustomSBSetScrollInfo(h, SB_HORZ, &start, TRUE);
    CustomSBSetScrollInfo(h, SB_VERT, &start, TRUE);

    // Horizontal differs only in position (40), so only that is expected to be copied; the
    // vertical has a new range, page and position, all expected to be copied.
    g_real[0] = {sizeof(SCROLLINFO), SIF_ALL, 0, 99, 10, 40, 0};   // only the position moved
    g_real[1] = {sizeof(SCROLLINFO), SIF_ALL, 0, 49, 20, 7, 0};    // a new range and page
    SyncSkinScrollBars(h, &ReadFakeBars);
    EXPECT_EQ(40, Custom(h, SB_HORZ).nPos);
    EXPECT_EQ(10u, Custom(h, SB_HORZ).nPage);
    EXPECT_EQ(49, Custom(h, SB_VERT).nMax);
    EXPECT_EQ(20u, Custom(h, SB_VERT).nPage);
    EXPECT_EQ(7, Custom(h, SB_VERT).nPos);
    CustomSBWindowRecord* record = CustomSBGetRecord(h);
    // A range larger than the page leaves both bars shown.
    EXPECT_NE(0u, CustomSBGetBar(record, SB_HORZ)->fFlags & kCustomSBVisible);
    EXPECT_NE(0u, CustomSBGetBar(record, SB_VERT)->fFlags & kCustomSBVisible);

    // Range 0 to 49 holds 50 units and the page is 50, so the vertical bar has nothing to scroll
    // and is expected hidden; the horizontal bar's page of 0 hides it too.
    g_real[1] = {sizeof(SCROLLINFO), SIF_ALL, 0, 49, 50, 0, 0};    // the page holds everything
    g_real[0] = {sizeof(SCROLLINFO), SIF_ALL, 0, 99, 0, 40, 0};    // no page
    SyncSkinScrollBars(h, &ReadFakeBars);
    EXPECT_EQ(0u, CustomSBGetBar(record, SB_VERT)->fFlags & kCustomSBVisible);
    EXPECT_EQ(0u, CustomSBGetBar(record, SB_HORZ)->fFlags & kCustomSBVisible);
    CustomSBUninstall(h);
}

TEST(ScrollControlBars, TheInnerRectangleLeavesEachEdgeOut)
{
    skintest::HostWindow host(150, 150, 400, 300);
    // Edge metrics come from the system so the expected insets hold for any theme sizes.
    const int cx = GetSystemMetrics(SM_CXEDGE), cy = GetSystemMetrics(SM_CYEDGE);
    const int fx = GetSystemMetrics(SM_CXDLGFRAME), fy = GetSystemMetrics(SM_CYDLGFRAME);
    // A static edge takes 1 pixel per side, and with a client edge the two insets add up, e.g. cx
    // + 1 on the left.
    struct Case { DWORD exStyle; RECT inner; bool bordered; const char* what; } cases[] = {
        {0, {0, 0, 100, 60}, false, "no edge"},
        {WS_EX_CLIENTEDGE, {cx, cy, 100 - cx, 60 - cy}, true, "client edge"},
        {WS_EX_STATICEDGE, {1, 1, 99, 59}, true, "static edge"},
        {WS_EX_DLGMODALFRAME, {fx, fy, 100 - fx, 60 - fy}, true, "modal frame"},
        {WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, {cx + 1, cy + 1, 99 - cx, 59 - cy}, true, "client and static edge"},
    };
    for (const Case& c : cases)
    {
        HWND h = CreateWindowExA(c.exStyle, "Static", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 60, host.Handle(),
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        // Starts opposite to the expected value so the check proves GetScrollControlInnerRect
        // writes it.
        bool bordered = !c.bordered;
        EXPECT_TRUE(SameRect(c.inner, GetScrollControlInnerRect(h, bordered))) << c.what;
        EXPECT_EQ(c.bordered, bordered) << c.what;
        DestroyWindow(h);
    }
}
