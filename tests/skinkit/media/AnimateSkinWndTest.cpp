// The animation handler on real animation controls of a host window: frame 0 of a resource in
// the middle of the control over the skin's background colour, the start notification, the
// control destroyed while playing, and no temporary copy left afterwards.
#include "media/AnimateSkinWnd.h"

#include "AnimateTestIds.h"
#include "core/SkinManager.h"
#include "data/types/DateSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

using skintest::HostWindow;
using skintest::PumpFor;
using skintest::WindowPixel;
using skintest::SkinControl;
using skintest::TempVkFiles;

namespace {

// The colour the test expects at the centre of frame 0 of the clip resource.
const COLORREF kRed = RGB(0xC0, 0x20, 0x10);
// Given to the skin object as m_color1 and expected wherever the control shows no frame.
const COLORREF kSkinBack = RGB(0x30, 0x50, 0x70);
const int kId = 40;

// Counts the WM_COMMAND notifications the host recorded from control kId with the given code; each
// matching message adds its comparison result, 1, to the count.
int Count(const HostWindow& host, WORD code)
{
    int count = 0;
    for (const auto& message : host.Of(WM_COMMAND))
        count += LOWORD(message.wParam) == kId && HIWORD(message.wParam) == code;
    return count;
}

TEST(AnimateSkinWnd, FrameZeroInTheMiddleOverTheSkinsBackground)
{
    // The animation window class has to be registered before AddControl can create the control.
    InitCommonControls();
    HostWindow host(40, 40, 240, 160);
    HWND hAnimate = host.AddControl(ANIMATE_CLASSA, "", ACS_CENTER, kId, 10, 10, 40, 30);
    AnimateSkinObject object;
    object.m_color1 = kSkinBack;
    AnimateSkinWnd* handler = SkinControl<AnimateSkinWnd>(hAnimate, &object);
    ASSERT_NE(nullptr, handler);
    // ACM_OPENA with a MAKEINTRESOURCEA id opens the clip from the test program's own resources; 1
    // means it opened.
    ASSERT_EQ(1, SendMessageA(hAnimate, ACM_OPENA, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(ANIMATE_TEST_CLIP))));
    // Paints now rather than at the next pump, so the pixels read below come from the handler's
    // paint.
    RedrawWindow(hAnimate, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kRed, WindowPixel(hAnimate, 20, 15)) << "the centre pixel is frame 0";
    // (2, 2) lies outside the centred frame, where the skin's background shows.
    EXPECT_EQ(kSkinBack, WindowPixel(hAnimate, 2, 2));
    EXPECT_EQ(1, SendMessageA(hAnimate, ACM_STOP, 0, 0));
    EXPECT_EQ(0, Count(host, ACN_STOP)) << "nothing was playing";
}

TEST(AnimateSkinWnd, PlayingStartsAndDestroyingWhilePlayingLeavesNothing)
{
    InitCommonControls();
    const std::set<std::string> before = TempVkFiles();
    HostWindow host(40, 40, 240, 160);
    HWND hAnimate = host.AddControl(ANIMATE_CLASSA, "", ACS_TRANSPARENT, kId, 10, 10, 40, 30);
    AnimateSkinObject object;
    ASSERT_NE(nullptr, SkinControl<AnimateSkinWnd>(hAnimate, &object));
    ASSERT_EQ(1, SendMessageA(hAnimate, ACM_OPENA, 0, reinterpret_cast<LPARAM>(MAKEINTRESOURCEA(ANIMATE_TEST_CLIP))));
    // Plays from frame 0 (low word) to the last frame (-1) and repeats without end (wParam -1), so
    // the clip is still playing when the control is destroyed.
    ASSERT_EQ(1, SendMessageA(hAnimate, ACM_PLAY, static_cast<WPARAM>(-1), MAKELONG(0, -1)));
    EXPECT_EQ(1, Count(host, ACN_START));
    // Lets the control's timer draw frames, which asks the host for its background.
    PumpFor(300);
    EXPECT_GT(host.BackgroundRequests(), 0) << "a transparent control paints over its owner's background";
    EXPECT_TRUE(DestroyWindow(hAnimate));
    PumpFor(100);
    EXPECT_EQ(1, Count(host, ACN_STOP));
    // The same set of temporary copies as before, so the copy made for the resource was removed.
    EXPECT_EQ(before, TempVkFiles());
}

} // namespace
