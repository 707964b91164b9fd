// A scroll control's handler on a real list box: custom bars installed after attaching when the
// skin has a ScrollBar object (and removed at detach), its skinned border drawn in the window DC.
#include "controls/ScrollControlSkinWnd.h"

#include "core/SkinManager.h"
#include "data/SkinDataStore.h"
#include "data/types/ListSkinObjects.h"
#include "data/types/RangeSkinObjects.h"
#include "window/CustomSB.h"

#include "MessageRecorder.h"
#include "harness/AttachHandler.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <vector>

using skintest::PumpFor;

namespace {

// Tests ScrollControlSkinWnd on real windows. Skin attaches a list-box-typed handler through
// AttachHandler and returns it, or null when attaching fails. The first test shows the custom
// scroll bars come only when the loaded skin holds a ScrollBar object, arrive through a posted
// message so the queue must be pumped, sit beside the skinned border in the window DC and go at
// detach. The second registers a class whose procedure records messages in g_ownProcSaw, to show
// that the handler's Forward methods rebuild each message for the control's own procedure.
ScrollControlSkinWnd* Skin(HWND hControl, SkinObject* object)
{
    return skintest::AttachHandler(new ScrollControlSkinWnd(nullptr, SkinTypeListBox), hControl, object);
}

} // namespace

TEST(ScrollControlHandler, BarsComeWithTheSkinsScrollBarObjectAndGoAtDetach)
{
    skintest::LoadedSkin skin;
    const COLORREF border = RGB(150, 40, 220);
    // 36 pixels fill the 6 by 6 image in one colour, so any border pixel can be checked against
    // it.
    skin.AddImage("BORDER", 6, 6, std::vector<COLORREF>(36, border));
    skintest::HostWindow host(150, 150, 300, 200);
    ScrollControlSkinObject object(SkinTypeListBox);
    skintest::NameImage(object.m_controlImage, "BORDER", 6, 6);
    object.m_controlImage.margins = {2, 2, 2, 2};

    const HWND plain = CreateWindowExA(WS_EX_CLIENTEDGE, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                                       10, 10, 120, 100, host.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ScrollControlSkinWnd* handler = Skin(plain, &object);
    ASSERT_NE(nullptr, handler);
    // Pumping lets any posted install run, so the false results below are not a message still
    // waiting.
    PumpFor(20);
    EXPECT_FALSE(handler->HasScrollBars()) << "no ScrollBar object: the system's bars stay";
    EXPECT_FALSE(CustomSBIsInstalled(plain));
    // Detaching the first list box keeps its handler out of the second case.
    GetSkinManager().DetachWindow(plain, 0);

    // The loaded skin's, which is not the manager's store here: the handler must ask for the
    // loaded one.
    ASSERT_NE(nullptr, skin.AddObject<ScrollBarSkinObject>("bars"));
    // The two stores must differ, or a handler asking the manager's store would pass too.
    ASSERT_NE(GetLoadedSkinStore(), GetSkinManager().GetDataStore());
    const HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, "ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                                      140, 10, 120, 100, host.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    handler = Skin(list, &object);
    ASSERT_NE(nullptr, handler);
    // Before pumping the install is still queued, so the bars are not there yet.
    EXPECT_FALSE(CustomSBIsInstalled(list)) << "installed by a posted message";
    PumpFor(20);
    EXPECT_TRUE(handler->HasScrollBars());
    EXPECT_TRUE(CustomSBIsInstalled(list));

    // RDW_FRAME repaints the non-client area, where the skinned border is drawn.
    RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetWindowDC(list);
    // GetWindowDC covers the whole window, so x 0 is the left edge and y 0 the top edge of the
    // border.
    EXPECT_EQ(border, GetPixel(dc, 0, 50)) << "the skinned border";
    EXPECT_EQ(border, GetPixel(dc, 60, 0));
    ReleaseDC(list, dc);

    GetSkinManager().DetachWindow(list, 0);
    // Detaching takes the custom bars off again.
    EXPECT_FALSE(CustomSBIsInstalled(list));
}

namespace {

// Filled in call order, so the forwarded messages can be compared one by one.
std::vector<testsupport::RecordedMessage> g_ownProcSaw;

LRESULT CALLBACK RecordingControlProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the kinds the handler forwards are kept, leaving out creation, paint and other traffic.
    if (message == WM_MOUSEWHEEL || message == WM_MOUSEMOVE || message == WM_LBUTTONUP ||
        message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_HSCROLL || message == WM_VSCROLL)
        g_ownProcSaw.push_back({message, wParam, lParam});
    return DefWindowProcA(h, message, wParam, lParam);
}

} // namespace

TEST(ScrollControlHandler, ForwardedMessagesReachTheControlsOwnProcedureRebuilt)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RecordingControlProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SkinkitRecordingControl";
    RegisterClassA(&wc);
    skintest::HostWindow host(150, 150, 300, 200);
    const HWND h = host.AddControl("SkinkitRecordingControl", "", 0, 5, 10, 10, 100, 80);
    ScrollControlSkinObject object(SkinTypeScrollControl);
    ScrollControlSkinWnd* handler = skintest::AttachHandler(new ScrollControlSkinWnd(nullptr, SkinTypeScrollControl), h, &object);
    ASSERT_NE(nullptr, handler);
    g_ownProcSaw.clear();
    // The test expects 1 from OnScrollHook before any forwarding.
    EXPECT_EQ(1, handler->OnScrollHook());
    handler->ForwardMouseWheel(MK_SHIFT, -120, {30, 40});
    handler->ForwardMouseMove(MK_LBUTTON, {1, 2});
    handler->ForwardLButtonUp(0, {3, 4});
    handler->ForwardLButtonDown(MK_LBUTTON, {5, 6});
    handler->ForwardLButtonDblClk(MK_LBUTTON, {7, 8});
    handler->ForwardHScroll(SB_THUMBTRACK, 77, nullptr);
    handler->ForwardVScroll(SB_LINEDOWN, 0, h);
    // The wheel delta -120 goes in the high word of wParam as a WORD, the thumb position 77 in the
    // high word of WM_HSCROLL's wParam, and a null bar handle gives an lParam of 0.
    const std::vector<testsupport::RecordedMessage> expected = {
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-120)), MAKELPARAM(30, 40)},
        {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(1, 2)},
        {WM_LBUTTONUP, 0, MAKELPARAM(3, 4)},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6)},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(7, 8)},
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 77), 0},
        {WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(h)},
    };
    ASSERT_EQ(expected.size(), g_ownProcSaw.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(expected[i].message, g_ownProcSaw[i].message) << "message " << i;
        EXPECT_EQ(expected[i].wParam, g_ownProcSaw[i].wParam) << "message " << i;
        EXPECT_EQ(expected[i].lParam, g_ownProcSaw[i].lParam) << "message " << i;
    }
    // The mouse move went straight to the control's procedure, so the handler did not start
    // hovering.
    EXPECT_FALSE(handler->IsHovering()) << "the handler's own tracking was passed by";
}
