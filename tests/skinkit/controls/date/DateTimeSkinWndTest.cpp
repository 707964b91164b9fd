// The date-time handler on a real picker: DTS_APPCANPARSE taken away, a press on the drop button
// opening the handler's own calendar (answered by DTM_GETMONTHCAL while open, none after), a click
// elsewhere closing it with the date unchanged, and a press beside the button left to the picker.
#include "controls/date/DateTimeSkinWnd.h"

#include "core/SkinManager.h"
#include "data/types/DateSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

using skintest::HostWindow;

namespace {

struct Script
{
    HWND hPicker = nullptr;
    HWND hHost = nullptr;
    HWND seen = nullptr;
    int ticks = 0;
};
Script g_script;

void CALLBACK CloseFromInside(HWND, UINT, UINT_PTR, DWORD)
{
    ++g_script.ticks;
    if (g_script.ticks == 2)
    {
        g_script.seen = reinterpret_cast<HWND>(SendMessageA(g_script.hPicker, DTM_GETMONTHCAL, 0, 0));
        PostMessageA(g_script.hHost, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(250, 90));
    }
    if (g_script.ticks == 60)  // a loop that would not end by itself
        PostMessageA(g_script.hHost, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(250, 90));
}

TEST(DateTimeSkinWnd, TheDropButtonOpensTheHandlersCalendar)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_DATE_CLASSES};
    InitCommonControlsEx(&init);
    HostWindow host(60, 60, 300, 120);
    HWND hPicker = host.AddControl(DATETIMEPICK_CLASSA, "", DTS_APPCANPARSE, 31, 10, 10, 160, 24);
    SYSTEMTIME start = {};
    start.wYear = 2022;
    start.wMonth = 7;
    start.wDay = 4;
    SendMessageA(hPicker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&start));
    DateTimeSkinObject object;
    auto* handler = new DateTimeSkinWnd(nullptr);
    ASSERT_TRUE(GetSkinManager().AddSkinWnd(handler, hPicker));
    handler->ApplySkin(&object);
    ASSERT_NE(nullptr, handler->Attach(hPicker));
    EXPECT_EQ(0, GetWindowLongA(hPicker, GWL_STYLE) & DTS_APPCANPARSE);
    EXPECT_EQ(0, SendMessageA(hPicker, DTM_GETMONTHCAL, 0, 0)) << "closed";

    g_script = Script();
    g_script.hPicker = hPicker;
    g_script.hHost = host.Handle();
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &CloseFromInside);
    RECT client;
    GetClientRect(hPicker, &client);
    EXPECT_EQ(1, SendMessageA(hPicker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 5, 10)));
    KillTimer(nullptr, timer);
    EXPECT_LT(g_script.ticks, 60) << "the loop did not end with the click elsewhere";
    EXPECT_NE(nullptr, g_script.seen) << "DTM_GETMONTHCAL answers the open calendar";
    EXPECT_FALSE(IsWindow(g_script.seen));
    EXPECT_EQ(0, SendMessageA(hPicker, DTM_GETMONTHCAL, 0, 0));
    SYSTEMTIME now = {};
    SendMessageA(hPicker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&now));
    EXPECT_EQ(2022, now.wYear);
    EXPECT_EQ(7, now.wMonth);
    EXPECT_EQ(4, now.wDay);
    DestroyWindow(hPicker);
}

// The non-client area: the picker paints its own part inside the skinned edges first (with
// WS_BORDER and a client edge, the non-client area is a pixel wider than the edges the skin
// covers), then the skin's border goes over the edges.
TEST(DateTimeSkinWnd, TheSkinnedBorderOverThePickersOwnNonClientPainting)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_DATE_CLASSES};
    InitCommonControlsEx(&init);
    const COLORREF kEdge = RGB(30, 200, 90);
    const COLORREF kMarker = RGB(250, 0, 250);
    skintest::LoadedSkin skin;
    skin.AddImage("EDGE", 6, 6, std::vector<COLORREF>(36, kEdge));
    HostWindow host(60, 60, 300, 120);
    HWND hPicker = CreateWindowExA(WS_EX_CLIENTEDGE, DATETIMEPICK_CLASSA, "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10,
                                   10, 160, 30, host.Handle(), reinterpret_cast<HMENU>(31), GetModuleHandleA(nullptr),
                                   nullptr);
    ASSERT_NE(nullptr, hPicker);
    RECT window;
    GetWindowRect(hPicker, &window);
    const RECT whole = {0, 0, window.right - window.left, window.bottom - window.top};
    const int edge = GetSystemMetrics(SM_CXEDGE);
    // The whole non-client area painted over with a marker, then painted again as asked.
    auto paintNonClient = [&] {
        HDC dc = GetWindowDC(hPicker);
        HBRUSH marker = CreateSolidBrush(kMarker);
        FillRect(dc, &whole, marker);
        DeleteObject(marker);
        ReleaseDC(hPicker, dc);
        SendMessageA(hPicker, WM_NCPAINT, 1, 0);
    };
    paintNonClient();
    const COLORREF ownLine = skintest::WindowPixel(hPicker, edge, whole.bottom / 2);
    ASSERT_NE(kMarker, ownLine) << "the picker paints there itself";

    DateTimeSkinObject object;
    skintest::NameImage(object.m_controlImage, "EDGE", 6, 6);
    object.m_controlImage.margins = {2, 2, 2, 2};
    ASSERT_NE(nullptr, skintest::SkinControl<DateTimeSkinWnd>(hPicker, &object));
    paintNonClient();
    EXPECT_EQ(kEdge, skintest::WindowPixel(hPicker, 0, whole.bottom / 2)) << "the skin's border over the edge";
    EXPECT_EQ(ownLine, skintest::WindowPixel(hPicker, edge, whole.bottom / 2)) << "the picker's own painting inside";
    DestroyWindow(hPicker);
}

} // namespace
