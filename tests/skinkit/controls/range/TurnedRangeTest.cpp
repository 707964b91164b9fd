// Vertical progress bars and sliders are the horizontal ones turned: an image whose left half
// and right half differ shows its left half at the bottom and its right half at the top.
#include "controls/range/ProgressBarSkinWnd.h"
#include "controls/range/SliderSkinWnd.h"

#include "data/types/RangeSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::PumpFor;
using skintest::SkinControl;
using skintest::WindowPixel;

namespace {

// Five distinct colours, so each sampled pixel tells which half of which image, or the fill, was
// drawn there.
const COLORREF kLeft = RGB(200, 40, 40);
const COLORREF kRight = RGB(40, 40, 200);
const COLORREF kThumbLeft = RGB(250, 220, 0);
const COLORREF kThumbRight = RGB(0, 220, 250);
const COLORREF kFill = RGB(20, 180, 20);

// A 4 x 2 image: the left two columns one colour, the right two the other.
void AddHalves(skintest::LoadedSkin& skin, const char* name, COLORREF left, COLORREF right)
{
    // The pixels run row by row: each row of four reads left, left, right, right, and both rows
    // are alike, so the image differs only from left to right.
    skin.AddImage(name, 4, 2, {left, left, right, right, left, left, right, right});
}

// The range is 0 to 100 and the position 25, so the bottom quarter is filled with m_color2 and the
// rest shows the image turned; for a client 200 high the samples at y 175, 125 and 25 fall in the
// fill, the lower half and the upper half.
TEST(TurnedRange, AVerticalProgressBarIsTheHorizontalOneTurned)
{
    InitCommonControls();
    skintest::LoadedSkin skin;
    AddHalves(skin, "HALVES", kLeft, kRight);
    HostWindow host(40, 40, 200, 260);
    HWND hBar = host.AddControl(PROGRESS_CLASSA, "", PBS_VERTICAL, 10, 10, 10, 30, 200);
    SendMessageA(hBar, PBM_SETRANGE32, 0, 100);
    ProgressBarSkinObject object;
    skintest::NameImage(object.m_controlImage, "HALVES", 4, 2);
    object.m_controlImage.frameMode = 1;
    object.m_color2 = kFill;
    ASSERT_NE(nullptr, SkinControl<ProgressBarSkinWnd>(hBar, &object));
    // Pending messages get 20 ms to run after skinning, before the position is set.
    PumpFor(20);
    // PBM_SETPOS takes the new position in wParam, so 25 goes there and lParam stays 0.
    SendMessageA(hBar, PBM_SETPOS, 25, 0);
    RedrawWindow(hBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(hBar, &client);
    const int x = client.right / 4;
    EXPECT_EQ(kFill, WindowPixel(hBar, x, client.bottom - client.bottom / 8)) << "a quarter filled from the bottom";
    EXPECT_EQ(kLeft, WindowPixel(hBar, x, client.bottom / 2 + client.bottom / 8)) << "the image's left half below";
    EXPECT_EQ(kRight, WindowPixel(hBar, x, client.bottom / 8)) << "the image's right half on top";
}

// The vertical slider turns both its background and a thumb that the object names only as
// horizontal; position 5 of 0 to 10 places the thumb midway, away from both sampled ends of the
// background.
TEST(TurnedRange, AVerticalSliderTurnsItsBackgroundAndAHorizontalThumb)
{
    InitCommonControls();
    skintest::LoadedSkin skin;
    AddHalves(skin, "HALVES", kLeft, kRight);
    AddHalves(skin, "THUMB", kThumbLeft, kThumbRight);
    HostWindow host(30, 30, 200, 300);
    HWND hSlider = host.AddControl(TRACKBAR_CLASSA, "", TBS_VERT, 13, 10, 10, 40, 220);
    SendMessageA(hSlider, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessageA(hSlider, TBM_SETPOS, TRUE, 5);
    SliderSkinObject object;
    skintest::NameImage(object.m_controlImage, "HALVES", 4, 2);
    skintest::NameImage(object.m_thumbHorizontal, "THUMB", 4, 2);
    object.m_controlImage.frameMode = object.m_thumbHorizontal.frameMode = 1;
    ASSERT_NE(nullptr, SkinControl<SliderSkinWnd>(hSlider, &object));
    RedrawWindow(hSlider, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(hSlider, &client);
    // Column 1 keeps the samples at the control's edge, where the background shows; 3 pixels up
    // from the bottom and 2 down from the top fall in the turned image's two ends.
    EXPECT_EQ(kLeft, WindowPixel(hSlider, 1, client.bottom - 3)) << "the background's left half at the bottom";
    EXPECT_EQ(kRight, WindowPixel(hSlider, 1, 2)) << "the background's right half on top";
    RECT thumb = {};
    SendMessageA(hSlider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // The thumb must be taller than 4 pixels so that its top+1 and bottom-2 rows are distinct rows
    // inside it.
    ASSERT_GT(thumb.bottom - thumb.top, 4);
    const int x = thumb.left + (thumb.right - thumb.left) / 4;
    EXPECT_EQ(kThumbRight, WindowPixel(hSlider, x, thumb.top + 1)) << "the thumb's right half on top";
    EXPECT_EQ(kThumbLeft, WindowPixel(hSlider, x, thumb.bottom - 2)) << "the thumb's left half below";
}

} // namespace
