// Caption parts laid out against a growing frame by anchor code and anchor flags, their show
// conditions on a real window in each state, and the system command of each button kind.
#include "window/CaptionLayout.h"

#include "data/types/CaptionPartObject.h"
#include "data/types/FramedSkinObject.h"

#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"

#include <gtest/gtest.h>

#include <cstring>

using skintest::SameRect;

namespace {

// A frame object's reference size: that of a frame with the default layout.
RECT DefaultFrameSize()
{
    // Builds a frame object of the frame-window type with nothing changed and reads its frame
    // size, which the next test pins at 276 x 160.
    const FramedSkinObject frame(SkinTypeFrameWnd);
    return frame.GetFrameSize();
}

} // namespace

TEST(CaptionLayout, AnchorCodesKeepTheDistanceToTheRightOrBottomEdge)
{
    // The reference is 276 x 160 and the frame is laid out at 400 x 300, so a moving edge shifts
    // by 124 across and 140 down.
    const RECT reference = DefaultFrameSize();
    ASSERT_TRUE(SameRect({0, 0, 276, 160}, reference));
    const RECT object = {250, 5, 270, 25};
    // Per the table, codes 4 and 6 move the part right by 124 (250 + 124 = 374), code 2 and code 8
    // move it down by 140 (5 + 140 = 145), code 5 does both, and codes 0, 1, 3, 7 and 9 leave it
    // where it was.
    struct Case { int code; RECT expected; } cases[] = {
        {0, {250, 5, 270, 25}},
        {1, {250, 5, 270, 25}},
        {2, {250, 145, 270, 165}},
        {3, {250, 5, 270, 25}},
        {4, {374, 5, 394, 25}},
        {5, {374, 145, 394, 165}},
        {6, {374, 5, 394, 25}},
        {7, {250, 5, 270, 25}},
        {8, {250, 145, 270, 165}},
        {9, {250, 5, 270, 25}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameRect(c.expected, LayoutCaptionByCode(object, c.code, reference, 400, 300)))
            << "anchor code " << c.code;
}

TEST(CaptionLayout, ARightAnchoredPartKeepsItsDistanceAsTheFrameGrows)
{
    const RECT reference = {0, 0, 276, 160};
    const RECT object = {250, 5, 270, 25};
    // Widths 200, 360, 520, 680, 840 and 1000, some narrower than the 276 reference, so the shift
    // is negative as well as positive.
    for (int width = 200; width <= 1000; width += 160)
    {
        // The reference leaves 276 - 270 = 6 pixels right of the part; code 4 keeps that gap and
        // the 20-pixel width at every width, with the height held at the reference's 160.
        const RECT rect = LayoutCaptionByCode(object, 4, reference, width, 160);
        EXPECT_EQ(6, width - rect.right) << "frame width " << width;
        EXPECT_EQ(20, rect.right - rect.left) << "frame width " << width;
    }
}

TEST(CaptionLayout, AnchorFlagsMoveOrStretchAStatic)
{
    const RECT reference = {0, 0, 276, 160};
    const RECT object = {10, 5, 100, 25};
    // Anchors are left, top, right, bottom. A right or bottom anchor alone moves the part by 124
    // or 140. Paired with the opposite side, it moves only the far edge, so the part stretches,
    // e.g. 100 + 124 = 224.
    struct Case { CaptionAnchors anchors; RECT expected; const char* what; } cases[] = {
        {{0, 0, 0, 0}, {10, 5, 100, 25}, "none"},
        {{1, 1, 0, 0}, {10, 5, 100, 25}, "left and top"},
        {{0, 0, 1, 0}, {134, 5, 224, 25}, "right: moves"},
        {{1, 0, 1, 0}, {10, 5, 224, 25}, "left and right: stretches"},
        {{0, 0, 0, 1}, {10, 145, 100, 165}, "bottom: moves"},
        {{0, 1, 0, 1}, {10, 5, 100, 165}, "top and bottom: stretches"},
        {{0, 0, 1, 1}, {134, 145, 224, 165}, "right and bottom"},
        {{1, 1, 1, 1}, {10, 5, 224, 165}, "all four"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameRect(c.expected, LayoutCaptionByAnchors(object, c.anchors, reference, 400, 300))) << c.what;
}

TEST(CaptionLayout, TheAnchorFlagsLeadTheStaticsAnchorBlock)
{
    CaptionStaticSkinObject object;
    const CaptionAnchors none = GetCaptionAnchors(object);
    // A newly made static reads as no anchors at all.
    EXPECT_EQ(0, none.left | none.top | none.right | none.bottom);
    // The block's first four ints are read as left, top, right and bottom; the fifth, 99, must not
    // show up in any flag.
    const int flags[5] = {0, 1, 1, 0, 99};
    std::memcpy(object.m_anchorBlock, flags, sizeof(flags));
    const CaptionAnchors read = GetCaptionAnchors(object);
    EXPECT_EQ(0, read.left);
    EXPECT_EQ(1, read.top);
    EXPECT_EQ(1, read.right);
    EXPECT_EQ(0, read.bottom);
}

TEST(CaptionLayout, ShowConditionsFollowTheOwnersState)
{
    skintest::HostWindow host(100, 100, 300, 200, WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
    const HWND h = host.Handle();
    ASSERT_NE(nullptr, h);

    // Conditions 5 and 6 depend on which window is active rather than on the owner's show state,
    // so this table leaves them unchecked; the next test covers them.
    struct State { const char* name; int show; bool enabled; bool holds[10]; } states[] = {
        //                               0     1      2      3      4      5 (active: unchecked) 6 7     8      9
        {"normal", SW_SHOWNORMAL, true, {true, false, true, false, true, false, false, true, false, true}},
        {"disabled", SW_SHOWNORMAL, false, {true, false, true, false, true, false, false, false, true, true}},
        {"zoomed", SW_MAXIMIZE, true, {true, false, true, true, false, false, false, true, false, false}},
        {"iconic", SW_MINIMIZE, true, {true, true, false, false, true, false, false, true, false, false}},
    };
    for (const State& s : states)
    {
        ShowWindow(h, s.show);
        EnableWindow(h, s.enabled);
        // Pumps messages so the show and enable changes have settled before any condition is read.
        skintest::PumpFor(20);
        for (int condition = 0; condition <= 9; ++condition)
        {
            if (condition == 5 || condition == 6)
                continue;
            EXPECT_EQ(s.holds[condition], CaptionShowConditionHolds(condition, h))
                << "condition " << condition << " on a " << s.name << " owner";
        }
        // Whatever the activation, exactly one of conditions 5 and 6 holds.
        EXPECT_NE(CaptionShowConditionHolds(5, h), CaptionShowConditionHolds(6, h)) << s.name;
        // Numbers outside 0..9 on either side are false for every owner state.
        EXPECT_FALSE(CaptionShowConditionHolds(10, h)) << "an unknown condition never holds";
        EXPECT_FALSE(CaptionShowConditionHolds(-1, h));
    }
    // Leaves the host enabled whatever the last row of the table set.
    EnableWindow(h, TRUE);
}

TEST(CaptionLayout, ActiveConditionFollowsTheActiveWindow)
{
    skintest::HostWindow first(100, 100, 300, 200, WS_CAPTION | WS_SYSMENU);
    skintest::HostWindow second(450, 100, 300, 200, WS_CAPTION | WS_SYSMENU);
    for (HWND active : {first.Handle(), second.Handle()})
    {
        SetForegroundWindow(active);
        SetActiveWindow(active);
        skintest::PumpFor(20);
        // Activation between top-level windows can be refused, so the check stops here if the
        // requested window did not become active.
        ASSERT_EQ(active, GetActiveWindow());
        const HWND other = active == first.Handle() ? second.Handle() : first.Handle();
        EXPECT_TRUE(CaptionShowConditionHolds(5, active));
        EXPECT_FALSE(CaptionShowConditionHolds(6, active));
        EXPECT_FALSE(CaptionShowConditionHolds(5, other));
        EXPECT_TRUE(CaptionShowConditionHolds(6, other));
    }
}

TEST(CaptionLayout, MaximiseRestoresAZoomedOwnerAndMinimiseAnIconicOne)
{
    skintest::HostWindow host(100, 100, 300, 200, WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX);
    const HWND h = host.Handle();
    // Kind 1 is close, kind 3 maximises or restores a zoomed owner, and kind 4 minimises or
    // restores an iconic one. Kinds 0, 2 and 5 give no command (0).
    struct Case { int show; int kind; UINT expected; } cases[] = {
        {SW_SHOWNORMAL, 1, SC_CLOSE}, {SW_SHOWNORMAL, 3, SC_MAXIMIZE}, {SW_SHOWNORMAL, 4, SC_MINIMIZE},
        {SW_MAXIMIZE, 1, SC_CLOSE}, {SW_MAXIMIZE, 3, SC_RESTORE}, {SW_MAXIMIZE, 4, SC_MINIMIZE},
        {SW_MINIMIZE, 3, SC_MAXIMIZE}, {SW_MINIMIZE, 4, SC_RESTORE},
        {SW_SHOWNORMAL, 0, 0u}, {SW_SHOWNORMAL, 2, 0u}, {SW_SHOWNORMAL, 5, 0u},
    };
    for (const Case& c : cases)
    {
        ShowWindow(h, c.show);
        EXPECT_EQ(c.expected, GetCaptionButtonSysCommand(c.kind, h))
            << "kind " << c.kind << " zoomed " << IsZoomed(h) << " iconic " << IsIconic(h);
    }
}
