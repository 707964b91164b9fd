// SkinImage: creation limits, pixels and palettes, crop and rotation.
#include "draw/SkinImage.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>

using skintest::MakeImage24;
using skintest::PictureAt;
using skintest::Quad;

namespace
{
const COLORREF R = RGB(255, 0, 0), G = RGB(0, 255, 0), B = RGB(0, 0, 255), W = RGB(255, 255, 255),
               K = RGB(0, 0, 0), Y = RGB(255, 255, 0), C = RGB(0, 255, 255), M = RGB(255, 0, 255),
               S = RGB(128, 128, 128);
}

TEST(SkinImageCreate, RoundsBitsAndSizesRows)
{
    // Each case holds the asked width, height and bpp, then the expected rounded bpp, palette
    // entries and bytes per row.
    struct Case { long width, height, bpp; WORD bits; DWORD colours; DWORD effWidth; };
    // Asked bpp rounds up to 1, 4, 8 or 24, and anything above 8 becomes 24 with no palette. Rows
    // are padded to 4 bytes: 3 px at 1 bit is 1 byte, padded to 4. 9 px at 8 bits is 9, padded to
    // 12. 7 px at 24 bits is 21, padded to 24.
    const Case cases[] = {
        {3, 2, 0, 1, 2, 4},      {3, 2, 1, 1, 2, 4},     {5, 2, 2, 4, 16, 4},     {5, 2, 3, 4, 16, 4},
        {5, 2, 4, 4, 16, 4},     {9, 2, 5, 8, 256, 12},  {100, 100, 24, 24, 0, 300}, {7, 1, 9, 24, 0, 24},
        {7, 1, 16, 24, 0, 24},   {7, 1, 32, 24, 0, 24},
    };
    for (const Case& c : cases)
    {
        SkinImage image;
        ASSERT_NE(nullptr, image.Create(c.width, c.height, c.bpp, 0)) << "bpp " << c.bpp;
        EXPECT_EQ(c.bits, image.GetBpp()) << "bpp asked " << c.bpp;
        EXPECT_EQ(c.colours, image.GetNumColors()) << "bpp asked " << c.bpp;
        EXPECT_EQ(c.effWidth, image.GetEffWidth()) << "width " << c.width << " bpp " << c.bpp;
        // The size is the 40-byte header, plus 4 bytes per palette entry, plus the rows. For 9 x 2
        // at 8 bits that is 40 + 1024 + 24 = 1088.
        EXPECT_EQ(40 + 4 * c.colours + c.effWidth * c.height, image.GetSize());
        EXPECT_EQ(image.GetBits(0), image.Info().pixels);
        // Rows are numbered 0 to height - 1, so row height has no bits.
        EXPECT_EQ(nullptr, image.GetBits(c.height)) << "row past the end";
    }
}

TEST(SkinImageCreate, RefusesEmptyAndOversizedImages)
{
    // 65536 x 65537 x 24 wraps to 65536 pixels in 32 bits; 0 and negative sizes give rows of no
    // bytes. Each is refused and leaves the image empty.
    const long sizes[][2] = {{65536, 65537}, {0, 10}, {10, 0}, {-5, 10}, {10, -3}, {70000, 70000}};
    for (const auto& size : sizes)
    {
        // Starting from a valid 4 x 4 image shows that a refused Create also drops the pixels
        // already held.
        SkinImage image(4, 4, 24, 0);
        ASSERT_TRUE(image.IsValid());
        EXPECT_EQ(nullptr, image.Create(size[0], size[1], 24, 0)) << size[0] << " x " << size[1];
        EXPECT_FALSE(image.IsValid());
        // A refusal leaves a message in lastError.
        EXPECT_STRNE("", image.Info().lastError);
    }
}

TEST(SkinImageCreate, StartsUpWithTheDocumentedInformation)
{
    // Built with only a type: no pixels, and every setting at its starting value.
    SkinImage image(7);
    EXPECT_FALSE(image.IsValid());
    EXPECT_EQ(-1, image.Info().transparentIndex);
    EXPECT_EQ(7, image.Info().type);
    EXPECT_EQ(75, image.Info().quality);
    EXPECT_EQ(255, image.Info().alphaMax);
    EXPECT_EQ(1, image.Info().enabled);
    EXPECT_EQ(96, image.Info().xDpi);
    image.SetXDpi(300);
    // 300 dots per inch is 300 / 0.0254 = 11811.02 pixels per metre, stored as 11811.
    EXPECT_EQ(11811, image.GetHeader().biXPelsPerMeter);
}

TEST(SkinImagePixels, IndexedImagesStoreNibblesAndBits)
{
    // At 4 bits, 5 pixels take 3 bytes per row, padded to 4. The memset clears the padding nibble
    // checked below.
    SkinImage four(5, 2, 4, 0);
    std::memset(four.GetBits(0), 0, four.GetEffWidth() * 2);
    four.SetPixelIndex(0, 1, 0xA);
    four.SetPixelIndex(1, 1, 0x5);
    four.SetPixelIndex(4, 1, 0xF);
    // x = 0 and x = 1 share byte 0: A in the high half, 5 in the low half. x = 4 is the high half
    // of byte 2, so that byte reads 0xF0.
    EXPECT_EQ(0xA5, four.GetBits(1)[0]) << "even x is the high nibble";
    EXPECT_EQ(0xF0, four.GetBits(1)[2]);
    EXPECT_EQ(0x5, four.GetPixelIndex(1, 1));

    SkinImage one(10, 1, 1, 0);
    std::memset(one.GetBits(0), 0, one.GetEffWidth());  // rows start uninitialised
    one.SetPixelIndex(0, 0, 1);
    one.SetPixelIndex(9, 0, 1);
    // At 1 bit, x = 0 is the top bit of byte 0 (0x80). x = 9 is the second-highest bit of byte 1
    // (0x40).
    EXPECT_EQ(0x80, one.GetBits(0)[0]);
    EXPECT_EQ(0x40, one.GetBits(0)[1]);
    EXPECT_EQ(1, one.GetPixelIndex(9, 0));
    EXPECT_EQ(0, one.GetPixelIndex(8, 0));

    // Outside: the first byte of the rows, or the transparent index when there is one.
    EXPECT_EQ(0x80, one.GetPixelIndex(-1, 0));
    one.SetTransparentIndex(1);
    // With a transparent index set, any point outside answers that index instead of the first
    // byte.
    EXPECT_EQ(1, one.GetPixelIndex(50, 50));
    one.SetPixelIndex(50, 50, 0);  // ignored
}

TEST(SkinImagePixels, ColoursPalettesAndTheOutsideRules)
{
    SkinImage eight(3, 3, 8, 0);
    const RGBQUAD palette[4] = {Quad(K), Quad(R), Quad(G), Quad(R)};
    eight.SetPalette(palette, 4);
    // On an indexed image a colour is stored as its palette index. G matches entry 2.
    eight.SetPixelColor(1, 1, Quad(G));
    EXPECT_EQ(2, eight.GetPixelIndex(1, 1));
    // The palette is always sized for 256 entries, although only 4 were set.
    EXPECT_EQ(1024u, eight.GetPaletteSize()) << "256 entries of 4 bytes";
    EXPECT_EQ(eight.GetPalette() + 2, &eight.GetPalette()[2]);
    EXPECT_EQ(G, RGB(eight.GetPaletteColor(2).rgbRed, eight.GetPaletteColor(2).rgbGreen, eight.GetPaletteColor(2).rgbBlue));
    const RGBQUAD none = eight.GetPaletteColor(200);
    EXPECT_EQ(0u, none.rgbRed + none.rgbGreen + none.rgbBlue) << "entries past the palette are zero";

    SkinImage rgb(2, 2, 24, 0);
    rgb.SetPixelColor(0, 0, Quad(C));
    rgb.SetPixelColor(1, 1, Quad(Y));
    // Outside the image, a 24-bit read answers pixel (0, 0), which is C. Once a transparent index
    // is set, it answers the transparent colour instead.
    const RGBQUAD outside = rgb.GetPixelColor(5, 5);
    EXPECT_EQ(RGB(0, 255, 255), RGB(outside.rgbRed, outside.rgbGreen, outside.rgbBlue)) << "pixel (0, 0)";
    rgb.SetTransparentIndex(0);
    rgb.SetTransparentColor(Quad(M));
    const RGBQUAD keyed = rgb.GetPixelColor(-1, 0);
    EXPECT_EQ(M, RGB(keyed.rgbRed, keyed.rgbGreen, keyed.rgbBlue)) << "the transparent colour";

    rgb.AlphaCreate();
    // With true, rgbReserved goes into the alpha plane as well as the colour into the pixels.
    rgb.SetPixelColor(1, 1, Quad(Y, 99), true);
    EXPECT_EQ(99, rgb.GetPixelColor(1, 1).rgbReserved);
    // The alpha of a point outside the image reads 0.
    EXPECT_EQ(0, rgb.AlphaGet(7, 7));
}

TEST(SkinImagePixels, NearestIndexPrefersTheFirstExactEntryAndCaches)
{
    SkinImage image(1, 1, 8, 0);
    // Entries 2 and 3 are both pure red, and entry 1 is a darker red.
    const RGBQUAD palette[4] = {Quad(K), Quad(RGB(200, 0, 0)), Quad(R), Quad(R)};
    image.SetPalette(palette, 4);
    // Among equal exact matches the lower index, 2, wins over 3.
    EXPECT_EQ(2, image.GetNearestIndex(Quad(R)));
    // RGB(190, 0, 0) is 10 away from entry 1 but 65 from entries 2 and 3, so entry 1 is nearest.
    EXPECT_EQ(1, image.GetNearestIndex(Quad(RGB(190, 0, 0))));

    EXPECT_EQ(2, image.GetNearestIndex(Quad(R)));
    image.GetPalette()[0] = Quad(R);  // not through SetPalette: the cache still answers
    EXPECT_EQ(2, image.GetNearestIndex(Quad(R)));
    // Going through SetPalette drops the cached answers. The lookup now finds the new exact red at
    // index 0.
    image.SetPalette(image.GetPalette(), 4);
    EXPECT_EQ(0, image.GetNearestIndex(Quad(R)));
}

TEST(SkinImageCrop, CutsAreasInPictureCoordinates)
{
    SkinImage image;
    // Colours listed top row first: row 0 is R G B W, row 1 is K Y C M, row 2 is S R G B.
    MakeImage24(image, 4, 3, {R, G, B, W,
                              K, Y, C, M,
                              S, R, G, B});
    image.AlphaCreate();
    image.AlphaSet(2, 2, 123);  // stored row 2 = the picture's top row

    SkinImage part;
    // Corners are left, top, right, bottom, with right and bottom excluded. This takes columns
    // 1..2 of picture rows 0..1.
    ASSERT_TRUE(image.Crop(1, 0, 3, 2, &part));
    ASSERT_EQ(2, part.GetWidth());
    ASSERT_EQ(2, part.GetHeight());
    EXPECT_EQ(G, PictureAt(part, 0, 0));
    EXPECT_EQ(B, PictureAt(part, 1, 0));
    EXPECT_EQ(Y, PictureAt(part, 0, 1));
    EXPECT_EQ(C, PictureAt(part, 1, 1));
    // In the 2-row crop, alpha row 1 is the top row, and picture x = 2 becomes x = 1.
    EXPECT_EQ(123, part.AlphaGet(1, 1)) << "alpha rows follow the pixels";
    EXPECT_EQ(4, image.GetWidth()) << "the source stays when a destination is given";

    // Corners given in either order; clamped to the image.
    ASSERT_TRUE(image.Crop(9, 3, 2, 2, &part));
    EXPECT_EQ(2, part.GetWidth());
    EXPECT_EQ(1, part.GetHeight());
    EXPECT_EQ(G, PictureAt(part, 0, 0));
    EXPECT_EQ(B, PictureAt(part, 1, 0));
}

TEST(SkinImageCrop, OneRowAndIndexedCrops)
{
    // A one-row crop has no last row to divide the progress by.
    SkinImage image;
    MakeImage24(image, 4, 3, {R, G, B, W, K, Y, C, M, S, R, G, B});
    SkinImage row;
    ASSERT_TRUE(image.Crop(0, 1, 4, 2, &row));
    ASSERT_EQ(1, row.GetHeight());
    EXPECT_EQ(K, PictureAt(row, 0, 0));
    EXPECT_EQ(M, PictureAt(row, 3, 0));
    // The one-row crop still ends with progress at 100.
    EXPECT_EQ(100, image.Info().progress);
    // Without a destination, the cropped row K Y C M becomes the image itself.
    ASSERT_TRUE(image.Crop(0, 1, 4, 2));
    EXPECT_EQ(Y, PictureAt(image, 1, 0)) << "the result replaces the image";

    SkinImage four(5, 2, 4, 0);
    // In a 2-row image, stored row 1 is the picture's top row. So Crop's row 0 holds the 7 at x =
    // 3, which becomes x = 1 after cutting from column 2.
    four.SetPixelIndex(3, 1, 7);
    four.SetTransparentIndex(3);
    SkinImage cut;
    ASSERT_TRUE(four.Crop(2, 0, 5, 1, &cut));
    EXPECT_EQ(3, cut.GetWidth());
    EXPECT_EQ(7, cut.GetPixelIndex(1, 0));
    // The crop carries over the transparent index.
    EXPECT_EQ(3, cut.Info().transparentIndex);
}

TEST(SkinImageCrop, RefusesEmptyAreasAndLeavesTheImage)
{
    SkinImage image;
    MakeImage24(image, 4, 3, {R, G, B, W, K, Y, C, M, S, R, G, B});
    // Equal left and right give no width, so the call is refused.
    EXPECT_FALSE(image.Crop(2, 0, 2, 3));
    // Rows 5 and 3 both clamp to 3, which leaves no height.
    EXPECT_FALSE(image.Crop(0, 5, 4, 3)) << "both rows clamp to the same";
    EXPECT_EQ(4, image.GetWidth());
    EXPECT_EQ(G, PictureAt(image, 1, 0));
    // With no pixels there is nothing to cut.
    SkinImage empty;
    EXPECT_FALSE(empty.Crop(0, 0, 1, 1));
}

TEST(SkinImageRotate, Rotate180TurnsPixelsAndAlpha)
{
    SkinImage image;
    // 3 x 2, top row first: R G B over K Y C.
    MakeImage24(image, 3, 2, {R, G, B, K, Y, C});
    image.AlphaCreate();
    image.AlphaSet(0, 0, 50);
    SkinImage turned;
    ASSERT_TRUE(image.Rotate180(&turned));
    // The bottom-right C becomes the top-left. R moves from the top-left to the bottom-right.
    EXPECT_EQ(C, PictureAt(turned, 0, 0));
    EXPECT_EQ(Y, PictureAt(turned, 1, 0));
    EXPECT_EQ(R, PictureAt(turned, 2, 1));
    // Alpha (0, 0) sits under K, the picture's bottom-left pixel. After the turn K is top-right,
    // which is stored row 1, x = 2.
    EXPECT_EQ(50, turned.AlphaGet(2, 1));
}

TEST(SkinImageRotate, QuarterTurnFollowsTheSourceMapping)
{
    // A 3 x 2 picture turned by 90 degrees into a 5 x 5 box (the turned corners' bounding box
    // plus 2). Stored rows: row 1 = R G B (the top), row 0 = K Y C. The source pixel of new
    // pixel (c, r) is (x cos + y sin - 0.5, y cos - x sin - 0.5) truncated, x = c - 1, y = r - 3;
    // sources outside the picture answer pixel (0, 0), K.
    SkinImage image;
    MakeImage24(image, 3, 2, {R, G, B, K, Y, C});
    SkinImage turned;
    ASSERT_TRUE(image.Rotate(90.0f, &turned));
    ASSERT_EQ(5, turned.GetWidth());
    ASSERT_EQ(5, turned.GetHeight());
    const COLORREF expected[5][5] = {  // [stored row][column]
        {K, C, C, B, K},
        {K, Y, Y, G, K},
        {K, K, K, R, K},
        {K, K, K, R, K},
        {K, K, K, K, K}};
    for (long r = 0; r < 5; ++r)
        for (long c = 0; c < 5; ++c)
        {
            // GetPixelColor takes stored rows, so r = 0 is the picture's bottom row. This is
            // unlike PictureAt.
            const RGBQUAD q = turned.GetPixelColor(c, r);
            EXPECT_EQ(expected[r][c], RGB(q.rgbRed, q.rgbGreen, q.rgbBlue)) << "column " << c << ", stored row " << r;
        }
}

TEST(SkinImageTransfer, TakesTheDataAndEmptiesTheSource)
{
    SkinImage source(3, 3, 24, 0);
    source.AlphaCreate();
    SkinImage target;
    // Transfer moves the pixels and the alpha plane, leaving the source without either.
    target.Transfer(source);
    EXPECT_TRUE(target.IsValid());
    EXPECT_TRUE(target.HasAlpha());
    EXPECT_FALSE(source.IsValid());
    EXPECT_FALSE(source.HasAlpha());
    EXPECT_EQ(0, source.GetWidth());

    SkinImage info(5);
    // The target now holds pixels but info does not. So info takes target's type, 0, in place of
    // its own 7.
    info.CopyInfo(target);
    EXPECT_EQ(0, info.Info().type) << "an empty image copies the information";
    info.Info().type = 5;
    target.CopyInfo(info);
    EXPECT_EQ(0, target.Info().type) << "an image with pixels keeps its own";
}
