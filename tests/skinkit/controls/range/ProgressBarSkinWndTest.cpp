// The progress bar handler on a real progress control: the state taken over after attach, the
// message table answered by the handler, the bar drawn in the skin's colours, and the state
// handed back at detach.
#include "controls/range/ProgressBarSkinWnd.h"

#include "controls/SkinCtrlMessages.h"
#include "core/SkinManager.h"
#include "data/types/RangeSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

using skintest::HostWindow;
using skintest::PumpFor;
using skintest::WindowPixel;
using skintest::SkinControl;

namespace {

// m_color1 shows up where the bar is empty and m_color2 where it is filled, as the pixel checks
// below confirm.
const COLORREF kBack = RGB(0x20, 0x30, 0x40);
const COLORREF kFill = RGB(0xE0, 0x80, 0x10);

TEST(ProgressBarSkinWnd, MessagesAnsweredByTheHandlerAndTheBarInTheSkinsColours)
{
    InitCommonControls();
    HostWindow host(40, 40, 260, 100);
    HWND hBar = host.AddControl(PROGRESS_CLASSA, "", 0, 10, 10, 10, 200, 20);
    // Range, position and step are set on the control before skinning, so the handler must read
    // them from it when it takes over.
    SendMessageA(hBar, PBM_SETRANGE32, 0, 100);
    SendMessageA(hBar, PBM_SETPOS, 20, 0);
    SendMessageA(hBar, PBM_SETSTEP, 25, 0);
    ProgressBarSkinObject object;
    object.m_color1 = kBack;
    object.m_color2 = kFill;
    ProgressBarSkinWnd* handler = SkinControl<ProgressBarSkinWnd>(hBar, &object);
    ASSERT_NE(nullptr, handler);
    // The handler does not hold the state when SkinControl returns; it takes it over only when the
    // posted message is pumped.
    EXPECT_FALSE(handler->State().IsInitialised()) << "taken over once the posted message arrives";
    PumpFor(20);
    ASSERT_TRUE(handler->State().IsInitialised());
    EXPECT_EQ(25, handler->State().Step());

    struct Step
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
    };
    // Traced: STEPIT answers the old 20 and moves to 45. SETPOS 500 answers 45 and clamps to 100.
    // DELTAPOS -50 answers 100 and lands on 50. SETRANGE32 answers the old range packed as
    // MAKELONG(0, 100) and keeps 50 inside 10..90. SETSTEP answers the old step 25. The colour
    // messages answer a fixed value and leave the skin's colours in use. The last SETPOS 50
    // answers the unchanged 50.
    const Step steps[] = {
        {PBM_GETPOS, 0, 0, 20},
        {PBM_STEPIT, 0, 0, 20},
        {PBM_SETPOS, 500, 0, 45},
        {PBM_DELTAPOS, static_cast<WPARAM>(-50), 0, 100},
        {PBM_SETRANGE32, 10, 90, MAKELONG(0, 100)},
        {PBM_GETRANGE, TRUE, 0, 10},
        {PBM_SETSTEP, 7, 0, 25},
        {PBM_SETBARCOLOR, 0, RGB(1, 2, 3), static_cast<LRESULT>(0xFF000000)},
        {PBM_SETBKCOLOR, 0, RGB(1, 2, 3), static_cast<LRESULT>(0xFF000000)},
        {PBM_SETPOS, 50, 0, 50},
        {WM_SKIN_RECORDFONT, 0, 0, 0},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i)
    {
        EXPECT_EQ(steps[i].result, SendMessageA(hBar, steps[i].message, steps[i].wParam, steps[i].lParam))
            << "step " << i << " message 0x" << std::hex << steps[i].message;
    }
    // Position 50 of 10 .. 90: half the bar filled.
    RedrawWindow(hBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(hBar, &client);
    // The fill grows from the left, so the quarter point lies in the filled part and the
    // three-quarter point in the background.
    EXPECT_EQ(kFill, WindowPixel(hBar, client.right / 4, client.bottom / 2));
    EXPECT_EQ(kBack, WindowPixel(hBar, client.right * 3 / 4, client.bottom / 2));

    // After Detach the control answers from the state the handler held: range 10..90, position 50,
    // and a previous step of 7 as returned by PBM_SETSTEP.
    handler->Detach();
    EXPECT_EQ(10, SendMessageA(hBar, PBM_GETRANGE, TRUE, 0)) << "the control has the handler's state back";
    EXPECT_EQ(90, SendMessageA(hBar, PBM_GETRANGE, FALSE, 0));
    EXPECT_EQ(50, SendMessageA(hBar, PBM_GETPOS, 0, 0));
    EXPECT_EQ(7, SendMessageA(hBar, PBM_SETSTEP, 1, 0));
}

// When low equals high, the filled part is empty rather than the result of dividing by a zero
// range.
TEST(ProgressBarSkinWnd, ALowEqualToHighDrawsNoFilledPart)
{
    InitCommonControls();
    HostWindow host(40, 40, 260, 100);
    HWND hBar = host.AddControl(PROGRESS_CLASSA, "", 0, 10, 10, 10, 200, 20);
    ProgressBarSkinObject object;
    object.m_color1 = kBack;
    object.m_color2 = kFill;
    ASSERT_NE(nullptr, SkinControl<ProgressBarSkinWnd>(hBar, &object));
    PumpFor(20);
    // The range and position are sent after takeover, so the handler's copy receives them.
    SendMessageA(hBar, PBM_SETRANGE32, 30, 30);
    SendMessageA(hBar, PBM_SETPOS, 30, 0);
    RedrawWindow(hBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kBack, WindowPixel(hBar, 5, 10));
}

// The bar is drawn over the whole window and its client part shown: the background image's edge
// lies in the border (drawn there by the non-client painting), not inside the client.
TEST(ProgressBarSkinWnd, TheBackgroundsEdgeLiesInTheBorderNotInTheClient)
{
    InitCommonControls();
    const COLORREF kEdge = RGB(0xF0, 0xF0, 0x10);
    skintest::LoadedSkin skin;
    // A 6 x 6 image with a one-pixel frame of kEdge around a 4 x 4 centre of kBack, stored row by
    // row, so a pixel sits at y * 6 + x. The 1-pixel margins match that frame.
    std::vector<COLORREF> framed(36, kEdge);
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x)
            framed[y * 6 + x] = kBack;
    skin.AddImage("FRAMED", 6, 6, framed);
    ProgressBarSkinObject object;
    skintest::NameImage(object.m_controlImage, "FRAMED", 6, 6);
    object.m_controlImage.margins = {1, 1, 1, 1};
    object.m_controlImage.frameMode = 1;
    HostWindow host(40, 40, 260, 260);
    // The same image is checked on a horizontal and a vertical bar, each shaped to match its
    // direction.
    for (DWORD style : {0ul, static_cast<unsigned long>(PBS_VERTICAL)})
    {
        const bool vertical = style != 0;
        HWND hBar = host.AddControl(PROGRESS_CLASSA, "", WS_BORDER | style, 10, 10, 10, vertical ? 20 : 200,
                                    vertical ? 200 : 20);
        ASSERT_NE(nullptr, SkinControl<ProgressBarSkinWnd>(hBar, &object));
        PumpFor(20);
        RedrawWindow(hBar, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        RECT client;
        GetClientRect(hBar, &client);
        const char* what = vertical ? "vertical" : "horizontal";
        // WindowPixel reads window coordinates, so column 0 is the border. Client points are
        // offset by the one-pixel border for the same reason.
        EXPECT_EQ(kEdge, WindowPixel(hBar, 0, 5)) << what << ": the border";
        for (const POINT& p : {POINT{0, 0}, POINT{client.right - 1, client.bottom - 1}, POINT{0, client.bottom / 2}})
            EXPECT_EQ(kBack, WindowPixel(hBar, 1 + p.x, 1 + p.y)) << what << ": client (" << p.x << ", " << p.y << ")";
        // Each direction gets its own control, so the first one is destroyed before the next is
        // added.
        DestroyWindow(hBar);
    }
}

} // namespace
