// A control's own handling run while hidden leaves nothing to repaint and the control visible.
#include "controls/HiddenDefault.h"

#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include <gtest/gtest.h>

namespace {

const COLORREF kMarker = RGB(7, 201, 99);

// Paints the marker over the control on the screen; the control painting itself removes it.
void Mark(HWND h)
{
    HDC dc = GetDC(h);
    RECT client{};
    GetClientRect(h, &client);
    HBRUSH brush = CreateSolidBrush(kMarker);
    FillRect(dc, &client, brush);
    DeleteObject(brush);
    ReleaseDC(h, dc);
}

COLORREF ScreenPixel(HWND h, int x, int y)
{
    HDC dc = GetDC(h);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return colour;
}

} // namespace

TEST(HiddenDefault, TheControlsOwnSetTextPaintsNothingAndItStaysVisible)
{
    skintest::HostWindow host(150, 150, 300, 100);
    const HWND h = host.AddControl("Static", "before", SS_LEFT, 1, 10, 10, 100, 20);
    skintest::PumpFor(10);

    Mark(h);
    const LRESULT result = CallWhileHidden(h, [&] { return SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("after")); });
    skintest::PumpFor(10);
    EXPECT_TRUE(result);
    EXPECT_EQ(kMarker, ScreenPixel(h, 95, 10)) << "the control painted its own look";
    EXPECT_NE(0, GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE);
    char text[16] = "";
    GetWindowTextA(h, text, sizeof(text));
    EXPECT_STREQ("after", text);

    // Without the helper the same message paints the control.
    SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("again"));
    skintest::PumpFor(10);
    EXPECT_NE(kMarker, ScreenPixel(h, 95, 10));

    // A hidden control stays hidden; a control destroyed by its handling is not touched.
    ShowWindow(h, SW_HIDE);
    CallWhileHidden(h, [] { return LRESULT(0); });
    EXPECT_EQ(0, GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE);
    const HWND doomed = host.AddControl("Static", "x", SS_LEFT, 2, 10, 40, 100, 20);
    EXPECT_EQ(5, CallWhileHidden(doomed, [&] { DestroyWindow(doomed); return LRESULT(5); }));
}
