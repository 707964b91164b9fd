// Faces of real buttons drawn into a DIB: the record's image by its colour with magenta corners
// left out, the text in the record's effect colour, icons, and check-box marks placed by style over
// an image or the owner's background.
#include "controls/ButtonFace.h"

#include "harness/DibCanvas.h"
#include "harness/HostWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>

using skintest::CountColour;
using skintest::DibCanvas;
using skintest::HostWindow;
using skintest::LoadedSkin;
using skintest::NameImage;
using skintest::SetEffectColour;

namespace {

// kPaper is an unlikely colour, so a pixel still equal to it was never drawn on.
const COLORREF kMagenta = RGB(255, 0, 255), kPaper = RGB(1, 2, 3);
const COLORREF kFace = RGB(40, 90, 160), kText = RGB(250, 240, 10);

class ButtonFaces : public ::testing::Test
{
protected:
    ButtonFaces() : host(150, 150, 400, 200) {}
    void SetUp() override
    {
        // 6 x 6, 2-pixel margins, magenta corner pixels.
        std::vector<COLORREF> pixels(36, kFace);
        // In a 6 by 6 image, indices 0, 5, 30 and 35 are the four corner pixels.
        pixels[0] = pixels[5] = pixels[30] = pixels[35] = kMagenta;
        skin.AddImage("FACE", 6, 6, pixels);
    }

    LoadedSkin skin;
    HostWindow host;
};

} // namespace

TEST_F(ButtonFaces, APushButtonShowsItsRecordsImageAndTextInTheEffectColour)
{
    const HWND h = host.AddControl("Button", "Go", BS_PUSHBUTTON, 7, 10, 10, 120, 30);
    ButtonSkinObject object;
    // Only the PRESSED record gets an image. The NORMAL record stays empty for the second half of
    // the test.
    NameImage(object.m_states[ButtonPressed].image, "FACE", 6, 6);
    // The 2-pixel margins keep the corners at their own size, so the magenta pixels land exactly
    // on (0, 0) and (119, 29) of the 120 by 30 face.
    object.m_states[ButtonPressed].image.margins = {2, 2, 2, 2};
    SetEffectColour(object.m_states[ButtonPressed].effect, kText);

    DibCanvas canvas(120, 30, kPaper);
    DrawPushButtonFace(h, canvas.Dc(), {0, 0, 120, 30}, object, ButtonPressed, kMagenta);
    EXPECT_EQ(kPaper, canvas.At(0, 0)) << "magenta corner left out";
    EXPECT_EQ(kPaper, canvas.At(119, 29));
    // (1, 0) is the corner piece's pixel next to the magenta one, so only the single magenta pixel
    // is left out.
    EXPECT_EQ(kFace, canvas.At(1, 0));
    EXPECT_EQ(kFace, canvas.At(3, 15));
    const int left = CountColour(canvas, kText, {0, 0, 50, 30}), middle = CountColour(canvas, kText, {40, 0, 80, 30});
    EXPECT_GT(middle, 0) << "the text is centred";
    // Taking the 40 to 50 strip away from the 0 to 50 count leaves the 0 to 40 count, which must
    // be zero.
    EXPECT_EQ(0, left - CountColour(canvas, kText, {40, 0, 50, 30})) << "nothing left of the centre";

    DibCanvas empty(120, 30, kPaper);
    DrawPushButtonFace(h, empty.Dc(), {0, 0, 120, 30}, object, ButtonNormal, kMagenta);
    EXPECT_EQ(kPaper, empty.At(3, 15)) << "the NORMAL record has no image";
}

TEST_F(ButtonFaces, AnIconButtonShowsItsIconCentredAtItsOwnSize)
{
    const HWND h = host.AddControl("Button", "", BS_PUSHBUTTON | BS_ICON, 8, 10, 50, 64, 40);
    const COLORREF red = RGB(220, 30, 30);
    HICON icon = skintest::MakeSolidIcon(16, red);
    ASSERT_NE(nullptr, icon);
    SendMessageA(h, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));

    ButtonSkinObject object;
    DibCanvas canvas(64, 40, kPaper);
    DrawPushButtonFace(h, canvas.Dc(), {0, 0, 64, 40}, object, ButtonNormal, kMagenta);
    // The 16-pixel icon in a 64 by 40 face starts at ((64 - 16) / 2, (40 - 16) / 2) = (24, 12) and
    // ends at (39, 27). The paper pixels beside it show it is drawn at its own size, not
    // stretched.
    EXPECT_EQ(red, canvas.At(24, 12)) << "the icon's top-left at (24, 12)";
    EXPECT_EQ(red, canvas.At(39, 27));
    EXPECT_EQ(kPaper, canvas.At(23, 12));
    EXPECT_EQ(kPaper, canvas.At(40, 27));
    DestroyIcon(icon);
}

TEST_F(ButtonFaces, ABitmapButtonShowsItsBitmapCentred)
{
    const HWND h = host.AddControl("Button", "", BS_PUSHBUTTON | BS_BITMAP, 9, 10, 50, 64, 40);
    const COLORREF green = RGB(30, 200, 40);
    const std::vector<COLORREF> pixels(20 * 10, green);
    HBITMAP bitmap = skintest::MakeBitmap32(20, 10, pixels.data());
    ASSERT_NE(nullptr, bitmap);
    SendMessageA(h, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));

    ButtonSkinObject object;
    DibCanvas canvas(64, 40, kPaper);
    DrawPushButtonFace(h, canvas.Dc(), {0, 0, 64, 40}, object, ButtonNormal, kMagenta);
    // The 20 by 10 bitmap starts at ((64 - 20) / 2, (40 - 10) / 2) = (22, 15) and ends at (41,
    // 24).
    EXPECT_EQ(green, canvas.At(22, 15)) << "the bitmap's top-left at (22, 15)";
    EXPECT_EQ(green, canvas.At(41, 24));
    EXPECT_EQ(kPaper, canvas.At(21, 15));
    EXPECT_EQ(kPaper, canvas.At(42, 24));
    // The window that displays the bitmap is destroyed before the bitmap is deleted.
    DestroyWindow(h);
    DeleteObject(bitmap);
}

TEST_F(ButtonFaces, ACheckBoxMarkGoesLeftOrRightOverItsBackground)
{
    const COLORREF back = RGB(200, 200, 180), box = RGB(20, 120, 20);
    skin.AddImage("BACK", 4, 4, std::vector<COLORREF>(16, back));
    std::vector<COLORREF> boxPixels(100, box);
    // The mark's top-left pixel is magenta, so the background must show through at that one point.
    boxPixels[0] = kMagenta;
    skin.AddImage("BOX", 10, 10, boxPixels);
    CheckBoxSkinObject object;
    NameImage(object.m_states[CheckNormal].background, "BACK", 4, 4);
    object.m_states[CheckNormal].background.drawMode = 2;
    NameImage(object.m_states[CheckNormal].box, "BOX", 10, 10);
    SetEffectColour(object.m_states[CheckNormal].effect, kText);
    const CheckFace face = GetCheckFace(object, CheckNormal, false);

    // With BS_LEFTTEXT the 10-pixel mark sits at the right, at 120 - 10 = 110.
    struct Case { DWORD style; int markLeft; const char* what; } cases[] = {
        {BS_AUTOCHECKBOX, 0, "mark on the left"},
        {BS_AUTOCHECKBOX | BS_LEFTTEXT, 110, "mark on the right"},
    };
    for (const Case& c : cases)
    {
        const HWND h = host.AddControl("Button", "Yes", c.style, 9, 10, 100, 120, 20);
        DibCanvas canvas(120, 20, kPaper);
        DrawMarkAndText(h, canvas.Dc(), face, {0, 0, 120, 20}, nullptr, kMagenta);
        // The mark is 10 high in a 20-high face, so its top is at (20 - 10) / 2 = 5. (markLeft, 5)
        // is therefore its magenta corner, and (markLeft + 9, 14) is its opposite corner.
        EXPECT_EQ(back, canvas.At(c.markLeft, 5)) << c.what << ": the mark's transparent pixel";
        EXPECT_EQ(box, canvas.At(c.markLeft + 1, 5)) << c.what;
        EXPECT_EQ(box, canvas.At(c.markLeft + 9, 14)) << c.what;
        EXPECT_EQ(back, canvas.At(c.markLeft + 5, 4)) << c.what << ": centred vertically";
        // The tiled 4 by 4 background covers the whole face, not only the area around the mark.
        EXPECT_EQ(back, canvas.At(60, 0)) << c.what;
        // The text is searched only on the side opposite the mark. That is x from 12 onward when
        // the mark is at the left, or before 110 when it is at the right.
        const RECT textSide = c.markLeft == 0 ? RECT{12, 0, 120, 20} : RECT{0, 0, 110, 20};
        EXPECT_GT(CountColour(canvas, kText, textSide), 0) << c.what << ": the text beside the mark";
        DestroyWindow(h);
    }
}

TEST_F(ButtonFaces, TheOwnerCanPaintTheBackground)
{
    CheckBoxSkinObject object;
    const CheckFace face = GetCheckFace(object, CheckNormal, false);
    const HWND h = host.AddControl("Button", "", BS_AUTORADIOBUTTON, 10, 10, 100, 120, 20);
    DibCanvas canvas(120, 20, kPaper);
    // With an owner window given, the background comes from the owner rather than from the skin.
    // The host counts each request.
    DrawMarkAndText(h, canvas.Dc(), face, {0, 0, 120, 20}, host.Handle(), kMagenta);
    EXPECT_EQ(1, host.BackgroundRequests());
    EXPECT_EQ(HostWindow::kBackground, canvas.At(60, 10));
    EXPECT_EQ(HostWindow::kBackground, canvas.At(0, 0));
}
