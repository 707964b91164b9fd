// The link handler on a "Link Window" (a class the test registers, as Wine has none): the
// control's own painting laid over the owner's background, its window colour left out.
#include "controls/LinkSkinWnd.h"

#include "core/SkinManager.h"
#include "data/types/ButtonSkinObjects.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::WindowPixel;

namespace {

const COLORREF kLinkColour = RGB(20, 40, 230);

// Paints a window-coloured client with a blue bar in its left half, as a link window paints its
// text.
void PaintLink(HWND hWnd, HDC hdc)
{
    RECT client;
    GetClientRect(hWnd, &client);
    FillRect(hdc, &client, GetSysColorBrush(COLOR_WINDOW));
    RECT bar = {2, 4, client.right / 2, client.bottom - 4};
    HBRUSH brush = CreateSolidBrush(kLinkColour);
    FillRect(hdc, &bar, brush);
    DeleteObject(brush);
}

LRESULT CALLBACK LinkProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
    {
        PAINTSTRUCT paint;
        HDC hdc = BeginPaint(hWnd, &paint);
        PaintLink(hWnd, hdc);
        EndPaint(hWnd, &paint);
        return 0;
    }
    if (message == WM_PRINTCLIENT)
    {
        PaintLink(hWnd, reinterpret_cast<HDC>(wParam));
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

TEST(LinkSkinWnd, TheLinksPaintingOverTheOwnersBackground)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &LinkProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "Link Window";
    RegisterClassA(&windowClass);
    HostWindow host(30, 30, 260, 100);
    HWND hLink = host.AddControl("Link Window", "", 0, 41, 10, 10, 120, 24);
    ASSERT_NE(nullptr, hLink);
    StaticSkinObject object;
    object.m_transparent = 1;
    auto* handler = new LinkSkinWnd(nullptr);
    ASSERT_TRUE(GetSkinManager().AddSkinWnd(handler, hLink));
    handler->ApplySkin(&object);
    ASSERT_NE(nullptr, handler->Attach(hLink));
    RedrawWindow(hLink, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const COLORREF background = HostWindow::kBackground;
    EXPECT_EQ(kLinkColour, WindowPixel(hLink, 20, 12)) << "the link's own painting";
    EXPECT_EQ(background, WindowPixel(hLink, 100, 12)) << "its window colour shows the owner's background";
}

} // namespace
