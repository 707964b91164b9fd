// The skinned scroll bar's own state on a real scroll-bar control: thumb geometry, hit parts and
// dragged positions from tables, and scroll-info sequences (range before position, disabling
// only a bar with nothing to scroll, records of the wrong size).
#include "controls/range/ScrollBarState.h"

#include "harness/HostWindow.h"

#include <gtest/gtest.h>

using skintest::HostWindow;

namespace {

SCROLLINFO Record(UINT mask, int nMin, int nMax, UINT page, int pos, int track = 0)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = mask;
    info.nMin = nMin;
    info.nMax = nMax;
    info.nPage = page;
    info.nPos = pos;
    info.nTrackPos = track;
    return info;
}

class ScrollBarStateTest : public ::testing::Test
{
protected:
    ScrollBarStateTest() : host(30, 30, 260, 100)
    {
        hBar = host.AddControl("ScrollBar", "", SBS_HORZ, 5, 10, 10, 200, 16);
        previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hBar, GWLP_WNDPROC));
        SCROLLINFO start = Record(SIF_ALL, 0, 99, 10, 40);
        ::SetScrollInfo(hBar, SB_CTL, &start, FALSE);
        state.ReadFrom(hBar);
    }

    LRESULT Set(const SCROLLINFO& record, WPARAM redraw = 0) { return state.SetScrollInfo(hBar, previous, redraw, &record); }

    HostWindow host;
    HWND hBar;
    WNDPROC previous;
    ScrollBarState state;
};

TEST_F(ScrollBarStateTest, ReadsTheControlsState)
{
    const SCROLLINFO& info = state.Info();
    EXPECT_EQ(sizeof(SCROLLINFO), info.cbSize);
    EXPECT_EQ(0, info.nMin);
    EXPECT_EQ(99, info.nMax);
    EXPECT_EQ(10u, info.nPage);
    EXPECT_EQ(40, info.nPos);
}

TEST_F(ScrollBarStateTest, ThumbGeometryHitsAndDraggedPositions)
{
    const ScrollBarAxis axis = {200, 16, 8};
    struct Case
    {
        int nMin, nMax;
        UINT page;
        int pos;
        int length, start;
    };
    const Case cases[] = {
        {0, 99, 10, 0, 17, 16},    // MulDiv(10, 168, 100)
        {0, 99, 10, 90, 17, 167},  // the last position ends at the second arrow
        {0, 99, 10, 45, 17, 92},   // MulDiv(45, 151, 90) rounds up
        {0, 99, 0, 99, 8, 176},    // no page: the smallest thumb, steps of span - 1
        {0, 99, 1, 0, 8, 16},      // a thumb never below its smallest length
        {5, 4, 10, 5, 0, 16},      // an empty range: no thumb, right after the first arrow
        {0, 99, 10, 500, 17, 167}, // a position past the end (kept as 99) stays on the track
    };
    for (const Case& c : cases)
    {
        Set(Record(SIF_ALL, c.nMin, c.nMax, c.page, c.pos));
        SCOPED_TRACE(testing::Message() << "range " << c.nMin << ".." << c.nMax << " page " << c.page << " pos " << c.pos);
        EXPECT_EQ(c.length, state.ThumbLength(axis));
        EXPECT_EQ(c.start, state.ThumbStart(axis));
    }

    Set(Record(SIF_ALL, 0, 99, 10, 45));
    struct Hit
    {
        int along, across;
        ScrollBarPart part;
    };
    const Hit hits[] = {{0, 8, SBP_FIRSTARROW},  {15, 0, SBP_FIRSTARROW}, {16, 8, SBP_PAGEBEFORE},
                        {91, 8, SBP_PAGEBEFORE}, {92, 8, SBP_THUMB},      {108, 15, SBP_THUMB},
                        {109, 8, SBP_PAGEAFTER}, {183, 8, SBP_PAGEAFTER}, {184, 8, SBP_SECONDARROW},
                        {199, 15, SBP_SECONDARROW}, {50, 0, SBP_NONE},   {50, 15, SBP_NONE},
                        {200, 8, SBP_NONE},      {-1, 8, SBP_NONE},       {50, 16, SBP_NONE}};
    for (const Hit& hit : hits)
        EXPECT_EQ(hit.part, state.HitTest(axis, hit.along, hit.across, 16)) << "at " << hit.along << ", " << hit.across;

    // Range 90 over a track of 151 pixels, grabbed 5 pixels into the thumb.
    struct Drag
    {
        int along, pos;
    };
    const Drag drags[] = {{21, 0}, {0, 0}, {96, 44}, {172, 90}, {400, 90}, {-300, 0}};
    for (const Drag& drag : drags)
        EXPECT_EQ(drag.pos, state.PositionFromPoint(axis, drag.along, 5)) << "dragged to " << drag.along;
}

TEST_F(ScrollBarStateTest, ScrollInfoSequence)
{
    struct Step
    {
        SCROLLINFO record;
        LRESULT result;
        int nMin, nMax;
        UINT page;
        int pos, track;
        BOOL enabled;
    };
    SCROLLINFO wrongSize = Record(SIF_ALL, 7, 8, 1, 7);
    wrongSize.cbSize = sizeof(SCROLLINFO) - 4;
    const Step steps[] = {
        // A new range and a position inside it arrive together: the position is kept.
        {Record(SIF_RANGE | SIF_POS, 200, 300, 0, 250), 250, 200, 300, 10, 250, 250, TRUE},
        // A range alone pulls the position into it.
        {Record(SIF_RANGE, 0, 20, 0, 0), 20, 0, 20, 10, 20, 250, TRUE},
        {Record(SIF_POS, 0, 0, 0, -5), 0, 0, 20, 10, 0, 0, TRUE},
        {Record(SIF_TRACKPOS, 0, 0, 0, 0, 12), 0, 0, 20, 10, 0, 12, TRUE},
        {wrongSize, 0, 0, 20, 10, 0, 12, TRUE},
        // Disable-no-scroll with something left to scroll keeps the bar enabled and answers the
        // position held before.
        {Record(SIF_POS | SIF_DISABLENOSCROLL, 0, 0, 0, 6), 0, 0, 20, 10, 6, 6, TRUE},
        {Record(SIF_PAGE | SIF_DISABLENOSCROLL, 0, 0, 30, 0), 6, 0, 20, 30, 6, 6, FALSE},
        {Record(SIF_RANGE | SIF_DISABLENOSCROLL, 0, 100, 0, 0), 6, 0, 100, 30, 6, 6, TRUE},
        {Record(SIF_RANGE | SIF_DISABLENOSCROLL, 4, 4, 0, 0), 6, 4, 4, 30, 4, 6, FALSE},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i)
    {
        const Step& step = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i);
        EXPECT_EQ(step.result, Set(step.record));
        const SCROLLINFO& info = state.Info();
        EXPECT_EQ(step.nMin, info.nMin);
        EXPECT_EQ(step.nMax, info.nMax);
        EXPECT_EQ(step.page, info.nPage);
        EXPECT_EQ(step.pos, info.nPos);
        EXPECT_EQ(step.track, info.nTrackPos);
        EXPECT_EQ(step.enabled, IsWindowEnabled(hBar));
    }
}

TEST_F(ScrollBarStateTest, TheControlHearsWhatTheCopyTakesAndTheCopyAnswersReads)
{
    EXPECT_EQ(250, Set(Record(SIF_RANGE | SIF_POS | SIF_PAGE, 200, 300, 20, 250), 1));
    SCROLLINFO control = Record(SIF_ALL, 0, 0, 0, 0);
    ASSERT_TRUE(::GetScrollInfo(hBar, SB_CTL, &control));
    EXPECT_EQ(200, control.nMin);
    EXPECT_EQ(300, control.nMax);
    EXPECT_EQ(20u, control.nPage);
    EXPECT_EQ(250, control.nPos);

    SCROLLINFO read = Record(SIF_POS | SIF_PAGE, -1, -1, 99, -1);
    EXPECT_EQ(1, state.GetScrollInfo(&read));
    EXPECT_EQ(250, read.nPos);
    EXPECT_EQ(20u, read.nPage);
    EXPECT_EQ(-1, read.nMin) << "fields not asked for stay";
    SCROLLINFO none = Record(0, 0, 0, 0, 0);
    EXPECT_EQ(0, state.GetScrollInfo(&none));
}

} // namespace
