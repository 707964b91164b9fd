/*
 * TestFrame makes CDlgBase observable. OnInitDialog moves the template's controls to the main
 * dialog's pixel positions before the base builds its skin. The skin handlers append their names
 * to calls, and Compose draws DrawFrame into a memory bitmap through PaintWith. BackgroundPicture
 * turns the background bitmap resource into Pixels, and Blend, Near, Hex and PixelNear let the
 * tests compare colours and report misses in hex.
 */
#include "FrameFixture.h"

#include "FrameTestResources.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace testsupport;

namespace {

// The main dialog's pixel positions of its visible controls (x, y, cx, cy; no size: moved only).
struct Placement
{
    // A cx of 0 marks an entry that is moved only: OnInitDialog adds SWP_NOSIZE for it, so the
    // template's size stays.
    int id, x, y, cx, cy;
};
const Placement kPlacements[] = {
    {1001, 130, 95, 260, 100}, {1002, 130, 125, 260, 100}, {1003, 130, 155, 240, 20},
    {1005, 130, 260, 130, 20}, {1006, 280, 260, 130, 20},  {1007, 130, 290, 290, 85},
    {1015, 130, 390, 200, 20}, {1017, 130, 434, 200, 20},  {1019, 130, 465, 200, 20},
    {1029, 355, 237, 30, 12},  {1032, 130, 237, 0, 0},     {1033, 200, 237, 0, 0},
    {1034, 153, 237, 0, 0},    {1035, 223, 237, 0, 0},
};

} // namespace

// The second CDlgBase argument is the frame itself when bOwnOwner is set, else null.
TestFrame::TestFrame(UINT nIDTemplate, bool bOwnOwner)
    : CDlgBase(nIDTemplate, bOwnOwner ? this : nullptr)
{
}

bool TestFrame::CreateShown(int x, int y)
{
    if (!Create(m_nIDTemplate, nullptr))
        return false;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // SW_SHOWNA shows the window without activating it, and UpdateWindow then paints it before the
    // caller reads any pixels.
    ShowWindow(SW_SHOWNA);
    UpdateWindow();
    return true;
}

BOOL TestFrame::OnInitDialog()
{
    for (const Placement& p : kPlacements) {
        // Ids the template lacks give no window and are skipped, so the empty template builds too.
        if (HWND hControl = ::GetDlgItem(m_hWnd, p.id))
            ::SetWindowPos(hControl, nullptr, p.x, p.y, p.cx, p.cy,
                           SWP_NOZORDER | SWP_NOACTIVATE | (p.cx ? 0 : SWP_NOSIZE));
    }
    // The moves come before the base call, so whatever the base builds from the owner's controls
    // sees the main dialog's positions.
    return CDlgBase::OnInitDialog();
}

void TestFrame::OnSkinClose()
{
    calls.push_back("close");
    // Without bRealClose a close is only recorded and the dialog stays open.
    if (bRealClose)
        CDlgBase::OnSkinClose();
}

void TestFrame::OnSkinMinimize()
{
    calls.push_back("minimize");
}

bool TestFrame::OnSkinMaximize()
{
    calls.push_back("maximize");
    return CDlgBase::OnSkinMaximize();
}

Pixels TestFrame::Compose(int width, int height)
{
    // The DC belongs to PaintWith: detaching before the CDC goes out of scope keeps its destructor
    // from deleting it.
    return PaintWith(width, height, [this, width, height](HDC hdc) {
        CDC dc;
        dc.Attach(hdc);
        DrawFrame(&dc, CRect(0, 0, width, height));
        dc.Detach();
    });
}

Pixels BackgroundPicture()
{
    HBITMAP hBitmap = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_BACKGROUND));
    if (!hBitmap)
        return Pixels();
    BITMAP info = {};
    GetObjectA(hBitmap, sizeof info, &info);
    Pixels pixels = PaintWith(info.bmWidth, info.bmHeight, [hBitmap, &info](HDC hdc) {
        HDC hMemory = CreateCompatibleDC(hdc);
        HGDIOBJ hOld = SelectObject(hMemory, hBitmap);
        BitBlt(hdc, 0, 0, info.bmWidth, info.bmHeight, hMemory, 0, 0, SRCCOPY);
        // The old bitmap goes back in before DeleteDC, so hBitmap is no longer selected when it is
        // deleted.
        SelectObject(hMemory, hOld);
        DeleteDC(hMemory);
    });
    DeleteObject(hBitmap);
    return pixels;
}

COLORREF Blend(COLORREF src, COLORREF dst, int alpha)
{
    // Adding 127 rounds to the nearest value: src 0 over dst 200 at alpha 128 gives (25400 + 127)
    // / 255 = 100; alpha 255 gives src and 0 gives dst.
    auto channel = [alpha](int s, int d) { return (s * alpha + d * (255 - alpha) + 127) / 255; };
    return RGB(channel(GetRValue(src), GetRValue(dst)), channel(GetGValue(src), GetGValue(dst)),
               channel(GetBValue(src), GetBValue(dst)));
}

bool Near(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string Hex(COLORREF colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

::testing::AssertionResult PixelNear(const Pixels& pixels, int x, int y, COLORREF expected,
                                     int tolerance)
{
    const COLORREF got = pixels.At(x, y);
    // A pixel that At reports as CLR_INVALID fails whatever the tolerance.
    if (got != CLR_INVALID && Near(got, expected, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << Hex(expected) << " at (" << x << ", "
                                         << y << "), got " << Hex(got);
}
