// The skinned progress bar's state on a real progress control: taken over without moving the
// control (also when its step is larger than its range), the message table, the filled length,
// and the state handed back.
#include "controls/range/ProgressState.h"

#include "harness/HostWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;

namespace {

// Each test gets a fresh host holding one progress control, plus an uninitialised state.
class ProgressStateTest : public ::testing::Test
{
protected:
    ProgressStateTest() : host(30, 30, 260, 100)
    {
        InitCommonControls();
        hBar = host.AddControl(PROGRESS_CLASSA, "", 0, 6, 10, 10, 200, 20);
    }

    HostWindow host;
    HWND hBar;
    ProgressState state;
};

TEST_F(ProgressStateTest, TakesTheStepWithoutMovingTheControl)
{
    struct Case
    {
        int low, high, position, step, recovered;
    };
    // The recovered step is what Initialise reports. A step larger than the whole range (10 over
    // 0..5, 7 over 20..22) is kept as it is. A negative step, -4, comes back as 1.
    const Case cases[] = {{0, 100, 30, 10, 10}, {0, 5, 3, 10, 10}, {20, 22, 21, 7, 7}, {0, 100, 50, -4, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "range " << c.low << ".." << c.high << " step " << c.step);
        SendMessageA(hBar, PBM_SETRANGE32, c.low, c.high);
        SendMessageA(hBar, PBM_SETPOS, c.position, 0);
        SendMessageA(hBar, PBM_SETSTEP, static_cast<WPARAM>(c.step), 0);
        ProgressState fresh;
        fresh.Initialise(hBar);
        EXPECT_TRUE(fresh.IsInitialised());
        EXPECT_EQ(c.low, fresh.Low());
        EXPECT_EQ(c.high, fresh.High());
        EXPECT_EQ(c.position, fresh.Position());
        EXPECT_EQ(c.recovered, fresh.Step());
        EXPECT_EQ(c.position, SendMessageA(hBar, PBM_GETPOS, 0, 0)) << "the control's position";
        // PBM_SETSTEP answers the previous step. Sending the same step back therefore reads the
        // step Initialise left on the control without changing it.
        EXPECT_EQ(c.step, SendMessageA(hBar, PBM_SETSTEP, static_cast<WPARAM>(c.step), 0)) << "the control's step";
    }
}

TEST_F(ProgressStateTest, MessageTable)
{
    // Both flags start true, so the call can be seen to clear handled.
    bool handled = true;
    bool redraw = true;
    // Before Initialise, Handle answers 0 and leaves every message to the control.
    EXPECT_EQ(0, state.Handle(PBM_SETPOS, 5, 0, handled, redraw));
    EXPECT_FALSE(handled) << "not initialised: the control answers";

    SendMessageA(hBar, PBM_SETRANGE32, 0, 100);
    SendMessageA(hBar, PBM_SETPOS, 40, 0);
    SendMessageA(hBar, PBM_SETSTEP, 10, 0);
    state.Initialise(hBar);

    struct Step
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
        bool redraw;
        int low, high, position, step;
    };
    // Traced: STEPIT answers the old position, adds the step and asks for a redraw. SETSTEP
    // answers the old step without a redraw. 80 + 30 clamps to high 100. SETPOS 250 also clamps to
    // 100. DELTAPOS -130 reaches -30, so DELTAPOS is not held at low. Both SETRANGE forms answer
    // the old range packed with MAKELONG and pull the position up to the new low (-30 to 10, then
    // 35 to 40). DELTAPOS 70 from 40 clamps at 90. Reads and colour messages never redraw.
    const Step steps[] = {
        {PBM_GETPOS, 0, 0, 40, false, 0, 100, 40, 10},
        {PBM_STEPIT, 0, 0, 40, true, 0, 100, 50, 10},
        {PBM_SETSTEP, 30, 0, 10, false, 0, 100, 50, 30},
        {PBM_STEPIT, 0, 0, 50, true, 0, 100, 80, 30},
        {PBM_STEPIT, 0, 0, 80, true, 0, 100, 100, 30},  // at most high, no wrap
        {PBM_SETPOS, 250, 0, 100, true, 0, 100, 100, 30},
        {PBM_DELTAPOS, static_cast<WPARAM>(-130), 0, 100, true, 0, 100, -30, 30},  // below low
        {PBM_SETRANGE, 0, MAKELPARAM(10, 60), MAKELONG(0, 100), true, 10, 60, 10, 30},
        {PBM_SETPOS, 35, 0, 10, true, 10, 60, 35, 30},
        {PBM_SETRANGE32, 40, 90, MAKELONG(10, 60), true, 40, 90, 40, 30},
        {PBM_DELTAPOS, 70, 0, 40, true, 40, 90, 90, 30},
        {PBM_GETRANGE, TRUE, 0, 40, false, 40, 90, 90, 30},
        {PBM_GETRANGE, FALSE, 0, 90, false, 40, 90, 90, 30},
        {PBM_SETBARCOLOR, 0, RGB(1, 2, 3), static_cast<LRESULT>(0xFF000000), false, 40, 90, 90, 30},
        {PBM_SETBKCOLOR, 0, RGB(1, 2, 3), static_cast<LRESULT>(0xFF000000), false, 40, 90, 90, 30},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i)
    {
        const Step& step = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i << " message 0x" << std::hex << step.message);
        EXPECT_EQ(step.result, state.Handle(step.message, step.wParam, step.lParam, handled, redraw));
        EXPECT_TRUE(handled);
        EXPECT_EQ(step.redraw, redraw);
        EXPECT_EQ(step.low, state.Low());
        EXPECT_EQ(step.high, state.High());
        EXPECT_EQ(step.position, state.Position());
        EXPECT_EQ(step.step, state.Step());
    }
    // With a PBRANGE pointer in lParam, PBM_GETRANGE also fills in both ends, besides answering
    // the end that wParam picks.
    PBRANGE range = {-1, -1};
    EXPECT_EQ(90, state.Handle(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range), handled, redraw));
    EXPECT_EQ(40, range.iLow);
    EXPECT_EQ(90, range.iHigh);
    // Messages outside the progress table come back unhandled, leaving them to the handler.
    state.Handle(WM_PAINT, 0, 0, handled, redraw);
    EXPECT_FALSE(handled) << "other messages are the handler's";

    // RestoreTo writes the state back to the control. The step is read through PBM_SETSTEP's
    // answer of the previous step.
    state.RestoreTo(hBar);
    EXPECT_EQ(40, SendMessageA(hBar, PBM_GETRANGE, TRUE, 0));
    EXPECT_EQ(90, SendMessageA(hBar, PBM_GETRANGE, FALSE, 0));
    EXPECT_EQ(90, SendMessageA(hBar, PBM_GETPOS, 0, 0));
    EXPECT_EQ(30, SendMessageA(hBar, PBM_SETSTEP, 1, 0));
}

TEST_F(ProgressStateTest, FilledLength)
{
    struct Case
    {
        int low, high, position, length, filled;
    };
    // The filled length is (position - low) x length / (high - low), truncated. For example, 1 of
    // 0..3 over 200 gives 66. An empty range and a position below low both give 0, and a full
    // position gives the whole 200.
    const Case cases[] = {{0, 100, 50, 200, 100}, {0, 3, 1, 200, 66}, {10, 10, 10, 200, 0},
                          {0, 100, 100, 200, 200}, {0, 100, -20, 200, 0}};
    for (const Case& c : cases)
    {
        SendMessageA(hBar, PBM_SETRANGE32, c.low, c.high);
        SendMessageA(hBar, PBM_SETPOS, 0, 0);
        ProgressState fresh;
        fresh.Initialise(hBar);
        bool handled = false;
        bool redraw = false;
        fresh.Handle(PBM_SETPOS, static_cast<WPARAM>(c.position), 0, handled, redraw);
        // PBM_SETPOS does not leave the position under low, so the rest of the way down goes
        // through PBM_DELTAPOS, which the message table shows can pass low.
        if (c.position < c.low)
            fresh.Handle(PBM_DELTAPOS, static_cast<WPARAM>(c.position - fresh.Position()), 0, handled, redraw);
        EXPECT_EQ(c.filled, fresh.FilledLength(c.length)) << "range " << c.low << ".." << c.high << " at " << c.position;
    }
}

} // namespace
