// The slider handler on a real trackbar: TBS_BOTH added while skinned and the style given back,
// the background from the skin (or the owner's for a transparent slider), and the control still
// moving with the keyboard.
#include "controls/range/SliderSkinWnd.h"

#include "core/SkinManager.h"
#include "data/types/RangeSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::WindowPixel;
using skintest::SkinControl;

namespace {

// The object asks for a transparent slider, so the sampled pixel must match the host's own
// background and not any skin image; the style, paint and keyboard checks all run on this one
// control before Detach.
TEST(SliderSkinWnd, StyleBackgroundAndBehaviour)
{
    InitCommonControls();
    HostWindow host(30, 30, 300, 120);
    // Only TBS_HORZ is given here, so TBS_BOTH is absent until the handler adds it, and the last
    // check can tell whether Detach took it away again.
    HWND hSlider = host.AddControl(TRACKBAR_CLASSA, "", TBS_HORZ, 13, 10, 10, 200, 30);
    SliderSkinObject object;
    object.m_transparent = 1;
    SliderSkinWnd* handler = SkinControl<SliderSkinWnd>(hSlider, &object);
    ASSERT_NE(nullptr, handler);
    EXPECT_EQ(static_cast<LONG>(TBS_BOTH), GetWindowLongA(hSlider, GWL_STYLE) & TBS_BOTH);
    RedrawWindow(hSlider, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const COLORREF background = HostWindow::kBackground;
    // The point lies near the top edge at the far right, clear of the thumb, which sits at the
    // left end while the position is still 0.
    EXPECT_EQ(background, WindowPixel(hSlider, 195, 2)) << "a transparent slider over its owner's background";

    SendMessageA(hSlider, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessageA(hSlider, TBM_SETPOS, TRUE, 3);
    // The trackbar's default line size is 1, so one right-arrow press moves the position from 3 to
    // 4 when the handler passes the key on.
    SendMessageA(hSlider, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(4, SendMessageA(hSlider, TBM_GETPOS, 0, 0)) << "the control keeps its behaviour";

    // Detach has to restore the style word the control had before skinning; a TBS_BOTH bit left
    // behind fails the next check.
    handler->Detach();
    EXPECT_EQ(0, GetWindowLongA(hSlider, GWL_STYLE) & TBS_BOTH) << "the style given back";
}

// The thumb leaves the skin's transparent colour out, upright and turned alike.
TEST(SliderSkinWnd, TheThumbLeavesTheTransparentColourOut)
{
    InitCommonControls();
    const COLORREF kKey = RGB(255, 0, 255);
    skintest::LoadedSkin skin;
    // All 16 pixels carry the key colour, so the whole thumb image is transparent and every pixel
    // inside the thumb rectangle should show what lies beneath it.
    skin.AddImage("KEYED", 4, 4, std::vector<COLORREF>(16, kKey));
    SliderSkinObject object;
    skintest::NameImage(object.m_thumbHorizontal, "KEYED", 4, 4);
    object.m_thumbHorizontal.frameMode = 0;
    HostWindow host(30, 30, 300, 300);
    for (DWORD style : {static_cast<DWORD>(TBS_HORZ), static_cast<DWORD>(TBS_VERT)})
    {
        // Width and height are swapped for the vertical pass, 40 by 200 against 200 by 40, so the
        // track always runs along the long side.
        HWND hSlider = host.AddControl(TRACKBAR_CLASSA, "", style, 13, 10, 10, style == TBS_VERT ? 40 : 200,
                                       style == TBS_VERT ? 200 : 40);
        // The object names only the horizontal thumb, so the vertical slider draws that same image
        // turned.
        ASSERT_NE(nullptr, SkinControl<SliderSkinWnd>(hSlider, &object));
        RedrawWindow(hSlider, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT thumb;
        SendMessageA(hSlider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
        // One pixel in from the thumb's top-left corner is inside the thumb in both orientations;
        // seeing the key colour there means the transparent colour was drawn.
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), WindowPixel(hSlider, thumb.left + 1, thumb.top + 1))
            << (style == TBS_VERT ? "vertical" : "horizontal") << ": the background under the thumb";
        // Each slider is destroyed so the second pass starts from a fresh control in the same
        // host.
        DestroyWindow(hSlider);
    }
}

} // namespace
