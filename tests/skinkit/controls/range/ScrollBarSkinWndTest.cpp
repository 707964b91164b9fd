// The scroll-bar handler on a real scroll-bar control: the state taken after attach, the
// scroll-info messages answered from the handler's copy, clicks turned into the parent's scroll
// messages, and the bar painted from the skin.
#include "controls/range/ScrollBarSkinWnd.h"

#include "core/SkinManager.h"
#include "data/types/RangeSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/ScrollTestWindow.h"

#include <gtest/gtest.h>

using skintest::PumpFor;
using skintest::ScrollTestWindow;
using skintest::WindowPixel;
using skintest::SkinControl;

namespace {

const COLORREF kTrack = RGB(0x40, 0x60, 0x20);

TEST(ScrollBarSkinWnd, ScrollInfoFromTheCopyAndClicksToTheParent)
{
    ScrollTestWindow window(50, 50, 300, 120, 0);
    HWND hBar = CreateWindowExA(0, "ScrollBar", "", WS_CHILD | WS_VISIBLE | SBS_HORZ, 10, 10, 200, 16,
                                window.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    info.nMax = 99;
    info.nPage = 10;
    info.nPos = 30;
    SetScrollInfo(hBar, SB_CTL, &info, FALSE);

    ScrollBarSkinObject object;
    object.m_color1 = kTrack;
    object.m_states[0].arrow1.source = {0, 0, 16, 16};
    object.m_states[0].thumb.source = {0, 0, 8, 16};
    ScrollBarSkinWnd* handler = SkinControl<ScrollBarSkinWnd>(hBar, &object);
    ASSERT_NE(nullptr, handler);
    PumpFor(20);
    ASSERT_TRUE(handler->IsInitialised());
    EXPECT_EQ(30, handler->State().Info().nPos);

    // A new range with a position inside it, through the system call on the bar.
    SCROLLINFO update = {};
    update.cbSize = sizeof(update);
    update.fMask = SIF_RANGE | SIF_POS;
    update.nMin = 200;
    update.nMax = 300;
    update.nPos = 250;
    EXPECT_EQ(250, SetScrollInfo(hBar, SB_CTL, &update, TRUE));
    SCROLLINFO read = {};
    read.cbSize = sizeof(read);
    read.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(hBar, SB_CTL, &read));
    EXPECT_EQ(200, read.nMin);
    EXPECT_EQ(300, read.nMax);
    EXPECT_EQ(250, read.nPos);
    EXPECT_EQ(250, SendMessageA(hBar, SBM_GETPOS, 0, 0));

    SendMessageA(hBar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(195, 8));
    SendMessageA(hBar, WM_LBUTTONUP, 0, MAKELPARAM(195, 8));
    EXPECT_EQ((std::vector<int>{SB_LINEDOWN, SB_ENDSCROLL}), window.Codes());

    // The track between the arrows and away from the thumb shows the skin's colour.
    RedrawWindow(hBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kTrack, WindowPixel(hBar, 30, 8));
}

} // namespace
