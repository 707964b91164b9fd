// SkinImage drawn into a 32-bit DIB: own size, stretched, clipped, blended, keyed and tiled;
// conversions from and to GDI bitmaps.
#include "draw/SkinImage.h"
#include "GdiObjects.h"
#include "harness/DibCanvas.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

using skintest::DibCanvas;
using skintest::MakeImage24;
using skintest::PictureAt;
using skintest::Quad;

namespace
{
// BG differs from every picture colour, so an untouched canvas pixel can be told apart from a
// drawn one.
const COLORREF R = RGB(255, 0, 0), G = RGB(0, 255, 0), B = RGB(0, 0, 255), Y = RGB(255, 255, 0),
               M = RGB(255, 0, 255), BG = RGB(10, 20, 30);

// The 2 x 2 picture R G / B Y.
void MakeQuad(SkinImage& image)
{
    // Colours are listed top row first. R is the picture's top-left pixel and Y its bottom-right,
    // as the draws below show.
    MakeImage24(image, 2, 2, {R, G, B, Y});
}
}

TEST(SkinImageDraw, OwnSizeStretchedAndClipped)
{
    SkinImage image;
    MakeQuad(image);
    DibCanvas canvas(8, 8, BG);
    // A successful draw returns 1. At its own size the 2 x 2 picture covers (1..2, 1..2) and
    // nothing beyond.
    ASSERT_EQ(1, image.Draw(canvas.Dc(), 1, 1));
    EXPECT_EQ(R, canvas.At(1, 1));
    EXPECT_EQ(G, canvas.At(2, 1));
    EXPECT_EQ(B, canvas.At(1, 2));
    EXPECT_EQ(Y, canvas.At(2, 2));
    EXPECT_EQ(BG, canvas.At(3, 3));

    canvas.Fill(BG);
    // Each source pixel becomes a 2 x 2 block in the 4 x 4 destination.
    ASSERT_EQ(1, image.Draw(canvas.Dc(), 0, 0, 4, 4));
    const COLORREF stretched[4][4] = {{R, R, G, G}, {R, R, G, G}, {B, B, Y, Y}, {B, B, Y, Y}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(stretched[y][x], canvas.At(x, y)) << "(" << x << ", " << y << ")";

    canvas.Fill(BG);
    const RECT clip = {1, 1, 3, 3};
    // The clip keeps only the middle 2 x 2 of the stretched picture. That is one pixel from each
    // source pixel's block: R at (1, 1) and Y at (2, 2).
    ASSERT_EQ(1, image.Draw(canvas.Dc(), 0, 0, 4, 4, &clip));
    EXPECT_EQ(BG, canvas.At(0, 0));
    EXPECT_EQ(R, canvas.At(1, 1));
    EXPECT_EQ(Y, canvas.At(2, 2));
    EXPECT_EQ(BG, canvas.At(3, 3));
    // The clip is taken back afterwards.
    canvas.Fill(BG);
    // Y at (5, 5) lies outside the earlier clip rectangle, so the clip no longer applies.
    image.Draw(canvas.Dc(), 4, 4);
    EXPECT_EQ(Y, canvas.At(5, 5));
}

TEST(SkinImageDraw, RefusedCalls)
{
    SkinImage image;
    MakeQuad(image);
    DibCanvas canvas(4, 4, BG);
    // Each refused call returns 0: a null DC, a zero width, a zero height, or an image with no
    // pixels. None of them touch the canvas.
    EXPECT_EQ(0, image.Draw(nullptr, 0, 0));
    EXPECT_EQ(0, image.Draw(canvas.Dc(), 0, 0, 0, 2));
    EXPECT_EQ(0, image.Stretch(canvas.Dc(), 0, 0, 2, 0));
    SkinImage empty;
    EXPECT_EQ(0, empty.Draw(canvas.Dc(), 0, 0));
    EXPECT_EQ(BG, canvas.At(0, 0));
}

// A disabled image draws nothing, whichever way it is drawn.
TEST(SkinImageDraw, DisabledImageDrawsNothing)
{
    SkinImage image;
    MakeQuad(image);
    // Info() gives a writable reference, so clearing enabled takes effect on the next draw.
    image.Info().enabled = 0;
    DibCanvas canvas(4, 4, BG);
    const RECT all = {0, 0, 4, 4};
    EXPECT_EQ(0, image.Draw(canvas.Dc(), 0, 0));
    EXPECT_EQ(0, image.DrawTransparent(canvas.Dc(), all));
    EXPECT_EQ(0, image.Stretch(canvas.Dc(), 0, 0, 4, 4));
    // Tile's result is not checked here. The canvas shows that no pixel changed.
    image.Tile(canvas.Dc(), &all);
    EXPECT_FALSE(canvas.AnyOtherThan(all, BG));
}

TEST(SkinImageDraw, AlphaPlaneBlendsWithTheDestination)
{
    SkinImage image;
    MakeQuad(image);
    // The new alpha plane starts at 0 everywhere, so the first draw leaves the whole canvas
    // unchanged.
    image.AlphaCreate();
    DibCanvas canvas(2, 2, BG);
    ASSERT_EQ(1, image.Draw(canvas.Dc(), 0, 0));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(BG, canvas.At(x, y)) << "alpha 0 leaves (" << x << ", " << y << ")";

    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            image.AlphaSet(x, y, 255);
    image.Draw(canvas.Dc(), 0, 0);
    EXPECT_EQ(R, canvas.At(0, 0));
    EXPECT_EQ(Y, canvas.At(1, 1));

    // a = 128: each channel (destination * 127 + source * 128) / 256.
    canvas.Fill(RGB(0, 0, 0));
    // Alpha row 1 is the picture's top row, so this sets the alpha of R at canvas (0, 0). Red
    // becomes (0 * 127 + 255 * 128) / 256 = 127, truncated.
    image.AlphaSet(0, 1, 128);
    image.Draw(canvas.Dc(), 0, 0);
    EXPECT_EQ(RGB(127, 0, 0), canvas.At(0, 0));
    // alphaMax scales every value: (128 + 1) * 255 / 256 = 128.
    canvas.Fill(RGB(0, 0, 0));
    image.Info().alphaMax = 128;
    image.Draw(canvas.Dc(), 0, 0);
    // Canvas (0, 1) is B, which still has alpha 255 in alpha row 0. Scaled to 128, it gives blue
    // 255 * 128 / 256 = 127.
    EXPECT_EQ(RGB(0, 0, 127), canvas.At(0, 1));
}

TEST(SkinImageDraw, TransparentColourIsLeftOut)
{
    SkinImage image;
    MakeImage24(image, 2, 2, {M, G, B, M});
    // With an index of 0 or more, pixels equal to the transparent colour M are skipped. Both M
    // pixels become 2 x 2 gaps in the stretched draw.
    image.SetTransparentIndex(0);
    image.SetTransparentColor(Quad(M));
    DibCanvas canvas(4, 4, BG);
    ASSERT_EQ(1, image.Draw(canvas.Dc(), 0, 0, 4, 4));
    EXPECT_EQ(BG, canvas.At(0, 0));
    EXPECT_EQ(G, canvas.At(2, 1));
    EXPECT_EQ(B, canvas.At(1, 3));
    EXPECT_EQ(BG, canvas.At(3, 3));

    canvas.Fill(BG);
    SetBkColor(canvas.Dc(), RGB(1, 2, 3));
    // The key is left out here too. The destination's background colour, set just before, is left
    // as it was.
    ASSERT_EQ(1, image.DrawTransparent(canvas.Dc(), 0, 0, 4, 4));
    EXPECT_EQ(BG, canvas.At(1, 1));
    EXPECT_EQ(G, canvas.At(3, 0));
    EXPECT_EQ(B, canvas.At(0, 2));
    EXPECT_EQ(BG, canvas.At(2, 3));
    EXPECT_EQ(RGB(1, 2, 3), GetBkColor(canvas.Dc())) << "the destination keeps its colours";

    // An index of -1 turns the key off, so M is drawn like any other colour.
    image.SetTransparentIndex(-1);
    canvas.Fill(BG);
    ASSERT_EQ(1, image.DrawTransparent(canvas.Dc(), 0, 0, -1, -1));
    EXPECT_EQ(M, canvas.At(0, 0)) << "without a transparent index everything is drawn";
}

TEST(SkinImageDraw, TileRepeatsAndCutsAtTheEdge)
{
    SkinImage image;
    MakeQuad(image);
    DibCanvas canvas(6, 6, BG);
    // The 5 x 3 area starts at (1, 1), and copies repeat every 2 pixels. At x = 6 the third copy
    // is cut to its left column. At y = 4 the second row of copies is cut to its top row, R G.
    const RECT area = {1, 1, 6, 4};
    ASSERT_EQ(1, image.Tile(canvas.Dc(), &area));
    const COLORREF expected[5][6] = {
        {BG, BG, BG, BG, BG, BG},
        {BG, R, G, R, G, R},
        {BG, B, Y, B, Y, B},
        {BG, R, G, R, G, R},
        {BG, BG, BG, BG, BG, BG}};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(expected[y][x], canvas.At(x, y)) << "(" << x << ", " << y << ")";

    const RECT empty = {3, 3, 3, 3};
    // An empty area draws nothing but still counts as success. A null area is refused with 0.
    EXPECT_EQ(1, image.Tile(canvas.Dc(), &empty));
    EXPECT_EQ(0, image.Tile(canvas.Dc(), nullptr));
    // An empty image has no step: nothing is drawn and the call ends.
    SkinImage none;
    EXPECT_EQ(0, none.Tile(canvas.Dc(), &area));
}

TEST(SkinImageBitmaps, FromAndToGdiBitmaps)
{
    // The first conversions in a process make GDI's own lasting objects: counted after them, so
    // that the count shows only what the conversions leave.
    {
        const COLORREF colour = R;
        HBITMAP bitmap = skintest::MakeBitmap32(1, 1, &colour);
        SkinImage image;
        image.CreateFromBitmap(bitmap);
        DeleteObject(bitmap);
        // MakeBitmap returns a new bitmap owned by the caller, hence the delete.
        DeleteObject(image.MakeBitmap(nullptr));
    }
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    {
        const COLORREF colours[6] = {R, G, B, Y, M, RGB(1, 2, 3)};
        // A 3 x 2 bitmap, top row first: R G B, then Y M and RGB(1, 2, 3).
        HBITMAP bitmap = skintest::MakeBitmap32(3, 2, colours);
        SkinImage image;
        ASSERT_TRUE(image.CreateFromBitmap(bitmap));
        DeleteObject(bitmap);
        EXPECT_EQ(24, image.GetBpp()) << "32-bit bitmaps become 24-bit images";
        EXPECT_EQ(R, PictureAt(image, 0, 0));
        EXPECT_EQ(RGB(1, 2, 3), PictureAt(image, 2, 1));

        DibCanvas canvas(3, 2, BG);
        // A null DC gives a DIB section, and a real DC gives a device bitmap. Both must convert
        // back to the same pixels.
        for (HDC dc : {static_cast<HDC>(nullptr), canvas.Dc()})
        {
            HBITMAP made = image.MakeBitmap(dc);
            ASSERT_NE(nullptr, made);
            SkinImage back;
            ASSERT_TRUE(back.CreateFromBitmap(made));
            DeleteObject(made);
            EXPECT_EQ(Y, PictureAt(back, 0, 1)) << (dc ? "device bitmap" : "DIB section");
            EXPECT_EQ(B, PictureAt(back, 2, 0));
        }
        SkinImage empty;
        // An image with no pixels makes no bitmap, and converting a null bitmap fails.
        EXPECT_EQ(nullptr, empty.MakeBitmap());
        EXPECT_FALSE(empty.CreateFromBitmap(nullptr));
    }
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount()) << "GDI objects leaked";
}
