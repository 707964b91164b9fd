// The spin handler on a real up-down control: each half drawn from the skin's images, the pressed
// half's image on a press, the normal one back on release, and the normal images where a look
// has none.
#include "controls/range/SpinSkinWnd.h"

#include "controls/range/SpinState.h"
#include "core/SkinManager.h"
#include "data/SkinMemoryStream.h"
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

namespace {

// Three distinct colours let each sampled pixel tell which of the skin's images was drawn there.
const COLORREF kUp = RGB(200, 30, 30);
const COLORREF kDown = RGB(30, 30, 200);
const COLORREF kUpPressed = RGB(30, 200, 30);

// Only the normal up and down images and the pressed up image are named; the pressed down and both
// hover images are left empty to check the fallback to the normal look.
TEST(SpinSkinWnd, HalvesFollowThePress)
{
    InitCommonControls();
    skintest::LoadedSkin skin;
    skin.AddImage("UPN", 4, 4, std::vector<COLORREF>(16, kUp));
    skin.AddImage("DNN", 4, 4, std::vector<COLORREF>(16, kDown));
    skin.AddImage("UPP", 4, 4, std::vector<COLORREF>(16, kUpPressed));
    SpinSkinObject object;
    skintest::NameImage(object.m_pairs[SPINLOOK_NORMAL].up, "UPN", 4, 4);
    skintest::NameImage(object.m_pairs[SPINLOOK_NORMAL].down, "DNN", 4, 4);
    skintest::NameImage(object.m_pairs[SPINLOOK_PRESSED].up, "UPP", 4, 4);

    HostWindow host(40, 40, 200, 120);
    HWND hSpin = host.AddControl(UPDOWN_CLASSA, "", 0, 27, 10, 10, 20, 40);
    // The handler is wired by hand: registered with the skin manager, given the object, then
    // attached to the window; a null from Attach stops the test.
    auto* handler = new SpinSkinWnd(nullptr);
    ASSERT_TRUE(GetSkinManager().AddSkinWnd(handler, hSpin));
    handler->ApplySkin(&object);
    ASSERT_NE(nullptr, handler->Attach(hSpin));
    RECT client;
    GetClientRect(hSpin, &client);
    // x is the horizontal centre, upY a quarter of the way down lies in the upper half and downY
    // three quarters down in the lower half; for a client 40 high these are 10 and 30.
    const int x = client.right / 2;
    const int upY = client.bottom / 4;
    const int downY = client.bottom * 3 / 4;
    RedrawWindow(hSpin, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kUp, WindowPixel(hSpin, x, upY));
    EXPECT_EQ(kDown, WindowPixel(hSpin, x, downY));

    // The press is sent straight to the control, so the handler's state is already updated when
    // GetState is read on the next line.
    SendMessageA(hSpin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, upY));
    EXPECT_EQ(SPIN_UPPRESSED, handler->GetState());
    EXPECT_EQ(kUpPressed, WindowPixel(hSpin, x, upY));
    EXPECT_EQ(kDown, WindowPixel(hSpin, x, downY)) << "the other half stays normal";

    // Releasing over the same half turns pressed into hovered, as in NextSpinState's table; with
    // no hover image named, the normal up colour is expected.
    SendMessageA(hSpin, WM_LBUTTONUP, 0, MAKELPARAM(x, upY));
    EXPECT_EQ(SPIN_UPHOVERED, handler->GetState());
    EXPECT_EQ(kUp, WindowPixel(hSpin, x, upY)) << "no hover image: the normal one";

    // Pressing the lower half gives SPIN_DOWNPRESSED, but the pressed pair's down image was never
    // named, so the normal down colour stays.
    SendMessageA(hSpin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, downY));
    EXPECT_EQ(SPIN_DOWNPRESSED, handler->GetState());
    EXPECT_EQ(kDown, WindowPixel(hSpin, x, downY)) << "no pressed image for the lower half";
    // The release ends the press before the window is destroyed.
    SendMessageA(hSpin, WM_LBUTTONUP, 0, MAKELPARAM(x, downY));
    DestroyWindow(hSpin);
}

// A horizontal spin takes the HORIZONTAL images only from a skin of format 13 or later; an older
// skin's spin shows its vertical arrows.
TEST(SpinSkinWnd, HorizontalImagesOnlyFromFormatThirteen)
{
    InitCommonControls();
    const COLORREF kLeft = RGB(220, 180, 20);
    const COLORREF kRight = RGB(20, 180, 220);
    skintest::LoadedSkin skin;
    skin.AddImage("UPN", 4, 4, std::vector<COLORREF>(16, kUp));
    skin.AddImage("DNN", 4, 4, std::vector<COLORREF>(16, kDown));
    skin.AddImage("LEFT", 4, 4, std::vector<COLORREF>(16, kLeft));
    skin.AddImage("RIGHT", 4, 4, std::vector<COLORREF>(16, kRight));
    SpinSkinObject object;
    skintest::NameImage(object.m_pairs[SPINLOOK_NORMAL].up, "UPN", 4, 4);
    skintest::NameImage(object.m_pairs[SPINLOOK_NORMAL].down, "DNN", 4, 4);
    // The horizontal pairs follow the VerticalPairs vertical ones in m_pairs, so this index
    // selects the horizontal normal pair; its up image is the left arrow and its down image the
    // right.
    skintest::NameImage(object.m_pairs[SpinSkinObject::VerticalPairs + SPINLOOK_NORMAL].up, "LEFT", 4, 4);
    skintest::NameImage(object.m_pairs[SpinSkinObject::VerticalPairs + SPINLOOK_NORMAL].down, "RIGHT", 4, 4);

    HostWindow host(40, 40, 200, 120);
    HWND hSpin = host.AddControl(UPDOWN_CLASSA, "", UDS_HORZ, 27, 10, 10, 40, 20);
    ASSERT_NE(nullptr, skintest::SkinControl<SpinSkinWnd>(hSpin, &object));
    RECT client;
    GetClientRect(hSpin, &client);
    const int y = client.bottom / 2;
    // The loop overwrites the global format flag and version, so both are saved here and put back
    // after the loop for the tests that follow.
    const BYTE savedFlag = g_skinVersionFlag;
    const BYTE savedVersion = g_skinVersion;
    struct Case
    {
        BYTE flag;
        BYTE version;
        bool horizontalImages;
    };
    // The cases fix the boundary: with the flag set, versions 16 and 13 take the horizontal images
    // and 12 does not; with the flag clear, not even 16 does.
    for (const Case& c : {Case{1, 16, true}, Case{1, 13, true}, Case{1, 12, false}, Case{0, 16, false}})
    {
        g_skinVersionFlag = c.flag;
        g_skinVersion = c.version;
        // A repaint after each change of the globals shows whether the drawing reads them at paint
        // time.
        RedrawWindow(hSpin, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // A quarter and three quarters of the way across fall in the left and right halves of the
        // horizontal spin.
        const COLORREF left = WindowPixel(hSpin, client.right / 4, y);
        const COLORREF right = WindowPixel(hSpin, client.right * 3 / 4, y);
        if (c.horizontalImages)
        {
            EXPECT_EQ(kLeft, left) << "flag " << int(c.flag) << ", version " << int(c.version);
            EXPECT_EQ(kRight, right) << "flag " << int(c.flag) << ", version " << int(c.version);
        }
        else
        {
            // Only the image set is checked here: either vertical colour is accepted in each half.
            EXPECT_TRUE(left == kUp || left == kDown) << "flag " << int(c.flag) << ", version " << int(c.version)
                                                      << ": a vertical arrow expected, came 0x" << std::hex << left;
            EXPECT_TRUE(right == kUp || right == kDown) << "flag " << int(c.flag) << ", version " << int(c.version)
                                                        << ": a vertical arrow expected, came 0x" << std::hex << right;
        }
    }
    g_skinVersionFlag = savedFlag;
    g_skinVersion = savedVersion;
    DestroyWindow(hSpin);
}

// AddTopAndBottom gives the up image upper rows of one colour and lower rows of kUp, so after
// turning, the two colours should sit side by side in the left half.
TEST(SpinSkinWnd, AHorizontalSpinWithoutItsOwnImagesShowsTheVerticalOnesTurned)
{
    InitCommonControls();
    const COLORREF kUpperRows = RGB(220, 180, 20);
    skintest::LoadedSkin skin;
    skin.AddTopAndBottom("UPN", kUpperRows, kUp);
    skin.AddImage("DNN", 4, 4, std::vector<COLORREF>(16, kDown));
    SpinSkinObject object;
    skintest::NameImage(object.m_pairs[SPINLOOK_NORMAL].up, "UPN", 4, 4);
    skintest::NameImage(object.m_pairs[SPINLOOK_NORMAL].down, "DNN", 4, 4);

    HostWindow host(40, 40, 200, 120);
    HWND hSpin = host.AddControl(UPDOWN_CLASSA, "", UDS_HORZ, 28, 10, 10, 40, 20);
    ASSERT_NE(nullptr, skintest::SkinControl<SpinSkinWnd>(hSpin, &object));
    RECT client;
    GetClientRect(hSpin, &client);
    RedrawWindow(hSpin, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // At a quarter of the height, an eighth and three eighths of the width fall in the left half's
    // outer and inner parts, x 5 and 15 for a client 40 wide, and three quarters falls in the
    // right half at 30.
    const int y = client.bottom / 4;
    EXPECT_EQ(kUpperRows, WindowPixel(hSpin, client.right / 8, y)) << "the up image's top turned to the left";
    EXPECT_EQ(kUp, WindowPixel(hSpin, client.right * 3 / 8, y)) << "and its bottom towards the middle";
    EXPECT_EQ(kDown, WindowPixel(hSpin, client.right * 3 / 4, y)) << "the down image on the right";
    DestroyWindow(hSpin);
}

} // namespace
