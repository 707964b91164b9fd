// Transparent copies by the mask method, the memory DC and the small drawing helpers.
#include "draw/SkinDraw.h"
#include "draw/SkinImage.h"
#include "draw/SkinMemDC.h"
#include "GdiObjects.h"
#include "harness/DibCanvas.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

using skintest::DibCanvas;

namespace
{
const COLORREF KEY = RGB(255, 0, 255), R = RGB(255, 0, 0), G = RGB(0, 255, 0), BG = RGB(10, 20, 30);
}

TEST(TransparentBlit, BitmapAndDcCopiesLeaveTheKeyOut)
{
    // Taken before the block, so the bitmap and both canvases are made and destroyed between this
    // count and the check after the block.
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    {
        const COLORREF colours[4] = {R, KEY, G, KEY};
        // A 4 x 1 source whose pixels alternate a real colour with the key: R, KEY, G, KEY from
        // left to right.
        HBITMAP bitmap = skintest::MakeBitmap32(4, 1, colours);
        DibCanvas canvas(6, 3, BG);
        // Copies 3 source pixels from (0, 0) to (1, 1). The source R, KEY, G land at x = 1, 2, 3.
        // The key at x = 2 leaves BG showing. The source's fourth pixel is outside the width, so x
        // = 4 keeps BG.
        TransparentBitBlt(canvas.Dc(), 1, 1, 3, 1, bitmap, 0, 0, KEY);
        EXPECT_EQ(BG, canvas.At(0, 1));
        EXPECT_EQ(R, canvas.At(1, 1));
        EXPECT_EQ(BG, canvas.At(2, 1));
        EXPECT_EQ(G, canvas.At(3, 1));
        EXPECT_EQ(BG, canvas.At(4, 1)) << "only width pixels are copied";
        // The copy leaves the destination DC with a white background colour and a black text
        // colour. Code that draws into the same DC afterwards sees these colours, not the ones it
        // had before.
        EXPECT_EQ(RGB(255, 255, 255), GetBkColor(canvas.Dc()));
        EXPECT_EQ(RGB(0, 0, 0), GetTextColor(canvas.Dc()));

        // From a source offset.
        canvas.Fill(BG);
        // Starting at source x = 2 with width 2 takes G, KEY. G lands at (0, 0), and the key
        // leaves (1, 0) at BG.
        TransparentBitBlt(canvas.Dc(), 0, 0, 2, 1, bitmap, 2, 0, KEY);
        EXPECT_EQ(G, canvas.At(0, 0));
        EXPECT_EQ(BG, canvas.At(1, 0));

        // A DC-based source for the stretched form: KEY at x = 0, G at x = 1.
        DibCanvas source(2, 1);
        source.Set(0, 0, KEY);
        source.Set(1, 0, G);
        canvas.Fill(BG);
        // Stretching 2 source pixels over 4 makes each source pixel 2 destination pixels wide. KEY
        // covers x = 0..1 and leaves BG. G covers x = 2..3.
        TransparentStretchBlt(canvas.Dc(), 0, 0, 4, 1, source.Dc(), 0, 0, 2, 1, KEY);
        EXPECT_EQ(BG, canvas.At(1, 0));
        EXPECT_EQ(G, canvas.At(2, 0));
        EXPECT_EQ(G, canvas.At(3, 0));
        // Deleted inside the block so that it does not count against the check below.
        DeleteObject(bitmap);
    }
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount()) << "GDI objects leaked";
}

TEST(TransparentBlit, ImagesAndBitmapsDrawnWithoutTheKey)
{
    SkinImage image;
    skintest::MakeImage24(image, 3, 3, {R, KEY, G, KEY, R, G, G, G, G});
    DibCanvas canvas(5, 5, BG);
    const RECT rect = {1, 1, 3, 3};
    // The 3 x 3 picture is cut to the 2 x 2 rectangle rather than shrunk. Picture (1, 1), R, lands
    // at (2, 2), and picture (1, 0), KEY, leaves (2, 1) at BG.
    EXPECT_EQ(1, DrawImageTransparent(canvas.Dc(), image, rect, KEY));
    EXPECT_EQ(R, canvas.At(1, 1));
    EXPECT_EQ(BG, canvas.At(2, 1));
    EXPECT_EQ(R, canvas.At(2, 2));
    EXPECT_EQ(BG, canvas.At(3, 1)) << "cut to the rectangle";
    EXPECT_EQ(BG, canvas.At(1, 3));

    const COLORREF colours[4] = {KEY, R, G, KEY};
    HBITMAP bitmap = skintest::MakeBitmap32(2, 2, colours);
    canvas.Fill(BG);
    const RECT doubled = {0, 0, 4, 4};
    // The 2 x 2 bitmap is doubled into 4 x 4. Source (1, 0), R, covers x = 2..3 on rows 0..1, and
    // source (0, 1), G, covers x = 0..1 on rows 2..3.
    EXPECT_EQ(1, DrawBitmapTransparent(canvas.Dc(), bitmap, doubled, KEY));
    EXPECT_EQ(BG, canvas.At(0, 0));
    EXPECT_EQ(R, canvas.At(3, 1));
    EXPECT_EQ(G, canvas.At(0, 3));
    EXPECT_EQ(BG, canvas.At(3, 3));
    DeleteObject(bitmap);
}

TEST(SkinMemDC, DetachHandsOverTheBitmap)
{
    DibCanvas canvas(4, 4, BG);
    // The first conversion in a process makes GDI's own lasting objects: counted after it.
    {
        SkinImage warm;
        // Converting the canvas's own selected bitmap once makes GDI's lasting objects before the
        // count is taken.
        warm.CreateFromBitmap(static_cast<HBITMAP>(GetCurrentObject(canvas.Dc(), OBJ_BITMAP)));
    }
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    HBITMAP bitmap;
    {
        SkinMemDC memory(canvas.Dc(), 4, 4);
        const RECT all = {0, 0, 4, 4};
        FillSolidRect(memory.GetDC(), all, G);
        // Detach hands the memory bitmap to the caller, who must delete it. The conversion below
        // shows it still holds the green fill.
        bitmap = memory.Detach();
    }
    ASSERT_NE(nullptr, bitmap);
    SkinImage back;
    ASSERT_TRUE(back.CreateFromBitmap(bitmap));
    EXPECT_EQ(G, skintest::PictureAt(back, 3, 3));
    DeleteObject(bitmap);
    {
        // A memory DC that is not detached must free its own bitmap, as the count after the block
        // checks.
        SkinMemDC kept(canvas.Dc(), 2, 2);
    }
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount()) << "GDI objects leaked";
}

TEST(DrawHelpers, FillsRectanglesAndColours)
{
    DibCanvas canvas(8, 8, BG);
    RECT rect;
    // MakeRect fills the RECT it is given and returns that same RECT, so calls can be nested. Here
    // it is called with 1, 2, 3, 4.
    EXPECT_EQ(&rect, &MakeRect(rect, 1, 2, 3, 4));
    EXPECT_EQ(4, rect.bottom);
    FillSolidRect(canvas.Dc(), rect, R);
    EXPECT_EQ(R, canvas.At(1, 2));
    EXPECT_EQ(R, canvas.At(2, 3));
    // (3, 3) lies on the right edge of the filled rectangle, which is exclusive, so it keeps BG.
    EXPECT_EQ(BG, canvas.At(3, 3));

    canvas.Fill(BG);
    // A null pen means only the triangle's fill is drawn, with no outline.
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    FillTriangle(canvas.Dc(), 0, 0, 8, 0, 0, 8, G);
    EXPECT_EQ(G, canvas.At(1, 1));
    // (7, 7) lies beyond the diagonal from (8, 0) to (0, 8), so it is outside the triangle.
    EXPECT_EQ(BG, canvas.At(7, 7));

    BYTE red, green, blue;
    ColorToRgbBytes(RGB(1, 2, 3), red, green, blue);
    EXPECT_EQ(1, red);
    EXPECT_EQ(3, blue);
    EXPECT_EQ(RGB(4, 5, 6), RgbBytesToColor(4, 5, 6));
}

TEST(DrawHelpers, ShadowTextDrawsTheShadowOnlyWhenAsked)
{
    DibCanvas canvas(80, 30, RGB(255, 255, 255));
    const RECT rect = {2, 2, 78, 28};
    const COLORREF shadow = RGB(200, 0, 0), text = RGB(0, 0, 200);
    auto count = [&](COLORREF colour) {
        int n = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x)
                n += canvas.At(x, y) == colour;
        return n;
    };
    // The shadow colour is passed, but no shadow pixels appear afterwards. The background mode is
    // back to OPAQUE once the call returns.
    DrawShadowText(canvas.Dc(), rect, 0x0202, 0, shadow, text, "HHH", 3, DT_LEFT | DT_TOP);
    EXPECT_GT(count(text), 0);
    EXPECT_EQ(0, count(shadow));
    EXPECT_EQ(OPAQUE, GetBkMode(canvas.Dc())) << "the DC is restored";

    canvas.Fill(RGB(255, 255, 255));
    SkinTextEffect effect = DefaultTextEffect();
    effect.shadowX = 2;
    effect.shadowY = 2;
    // Setting bit 1 in flags, together with the 2-pixel offsets, is what makes DrawEffectText draw
    // the red shadow under the blue text.
    effect.flags |= 1;
    effect.shadowRed = 200;
    effect.shadowGreen = effect.shadowBlue = 0;
    effect.textRed = effect.textGreen = 0;
    effect.textBlue = 200;
    DrawEffectText(canvas.Dc(), effect, rect, "HHH", 3, DT_LEFT | DT_TOP);
    EXPECT_GT(count(text), 0);
    EXPECT_GT(count(shadow), 0) << "shadow drawn 2 pixels right and down";
}

TEST(DrawHelpers, RectanglesBetweenScreenAndClient)
{
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 100, 50, 40, 30, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, window);
    RECT rect = {110, 60, 120, 75};
    // The popup's client area starts at screen (100, 50), so each coordinate loses 100 across and
    // 50 down. For example, 110, 60, 120, 75 becomes 10, 10, 20, 25.
    ScreenRectToClient(window, rect);
    EXPECT_EQ(10, rect.left);
    EXPECT_EQ(10, rect.top);
    EXPECT_EQ(20, rect.right);
    EXPECT_EQ(25, rect.bottom);
    ClientRectToScreen(window, rect);
    EXPECT_EQ(110, rect.left);
    EXPECT_EQ(75, rect.bottom);
    DestroyWindow(window);
}
