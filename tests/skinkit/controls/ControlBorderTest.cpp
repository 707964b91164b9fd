// The skinned non-client borders of the animation, progress bar and date picker handlers on real
// controls with an edge: the skin's border image where the system drew its edge.
#include "controls/date/DateTimeSkinWnd.h"
#include "controls/range/ProgressBarSkinWnd.h"
#include "core/SkinManager.h"
#include "data/types/DateSkinObjects.h"
#include "data/types/RangeSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"
#include "media/AnimateSkinWnd.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using skintest::HostWindow;
using skintest::SkinControl;

namespace {

// The whole 6 x 6 BORDER image is this one colour, so any pixel drawn from it reads back as
// kBorder.
const COLORREF kBorder = RGB(240, 100, 10);

// GetWindowDC covers the non-client area, so (0, 0) is the window's outer corner, where the border
// is drawn.
COLORREF WindowDcPixel(HWND hWnd, int x, int y)
{
    HDC dc = GetWindowDC(hWnd);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(hWnd, dc);
    return pixel;
}

template <class Property> void NameBorder(Property& image)
{
    // The border image is 6 x 6 with 2-pixel margins on every side.
    skintest::NameImage(image, "BORDER", 6, 6);
    image.margins = {2, 2, 2, 2};
}

TEST(ControlBorder, AnimationProgressAndDatePickerDrawTheSkinsBorder)
{
    InitCommonControls();
    skintest::LoadedSkin skin;
    skin.AddImage("BORDER", 6, 6, std::vector<COLORREF>(36, kBorder));
    HostWindow host(40, 40, 300, 200);
    AnimateSkinObject animateObject;
    ProgressBarSkinObject progressObject;
    DateTimeSkinObject dateObject;
    NameBorder(animateObject.m_controlImage);
    NameBorder(progressObject.m_controlImage);
    NameBorder(dateObject.m_controlImage);
    struct Case
    {
        const char* kind;
        const char* className;
        std::function<bool(HWND)> skin;
    };
    const Case cases[] = {
        {"animation", ANIMATE_CLASSA,
         [&](HWND h) { return SkinControl<AnimateSkinWnd>(h, &animateObject) != nullptr; }},
        {"progress bar", PROGRESS_CLASSA,
         [&](HWND h) { return SkinControl<ProgressBarSkinWnd>(h, &progressObject) != nullptr; }},
        {"date picker", DATETIMEPICK_CLASSA,
         [&](HWND h) { return SkinControl<DateTimeSkinWnd>(h, &dateObject) != nullptr; }},
    };
    // Controls are 30 high and placed 50 apart, so they never overlap.
    int y = 10;
    for (const Case& c : cases)
    {
        // The control is created with no edge; WS_EX_CLIENTEDGE is added afterwards.
        HWND hControl = host.AddControl(c.className, "", 0, 50, 10, y, 120, 30);
        y += 50;
        ASSERT_NE(nullptr, hControl) << c.kind;
        SetWindowLongA(hControl, GWL_EXSTYLE, GetWindowLongA(hControl, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
        // SWP_FRAMECHANGED makes the window recalculate its non-client area for the new extended
        // style. Without it, the edge would not exist when skinning starts.
        SetWindowPos(hControl, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        // The handler is attached only after the edge is in place, so it skins a frame that
        // already has one.
        ASSERT_TRUE(c.skin(hControl)) << c.kind;
        // RDW_FRAME with RDW_UPDATENOW repaints the non-client area at once, before the pixels are
        // sampled.
        RedrawWindow(hControl, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        RECT window;
        GetWindowRect(hControl, &window);
        const int height = window.bottom - window.top;
        const int width = window.right - window.left;
        // The midpoints of the left, top and right edges are sampled; the bottom edge is not
        // checked.
        EXPECT_EQ(kBorder, WindowDcPixel(hControl, 0, height / 2)) << "the " << c.kind << "'s left edge";
        EXPECT_EQ(kBorder, WindowDcPixel(hControl, width / 2, 0)) << "the " << c.kind << "'s top edge";
        EXPECT_EQ(kBorder, WindowDcPixel(hControl, width - 1, height / 2)) << "the " << c.kind << "'s right edge";
    }
}

} // namespace
