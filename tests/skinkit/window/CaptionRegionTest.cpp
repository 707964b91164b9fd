// Caption statics' shapes placed over their parts and combined into a frame region by each mode,
// their text formats, and a caption button's hit region cut from its image.
#include "window/CaptionRegion.h"

#include "draw/SkinImage.h"

#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The points of a 0..width x 0..height grid inside the region, as a picture of '#' and '.'.
std::string Picture(HRGN region, int width, int height)
{
    std::string picture;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            picture += PtInRegion(region, x, y) ? '#' : '.';
        picture += '\n';
    }
    return picture;
}

} // namespace

TEST(CaptionShape, TheShapeIsMovedTiledOrScaledOverThePart)
{
    HRGN shape = CreateRectRgn(0, 0, 2, 1);  // a 2 x 1 bar in a 3 x 2 image area
    const RECT part = {1, 1, 7, 5};

    HRGN moved = PlaceCaptionShape(shape, 0, {3, 2}, part);
    EXPECT_EQ("........\n"
              ".##.....\n"
              "........\n"
              "........\n"
              "........\n"
              "........\n", Picture(moved, 8, 6));

    HRGN tiled = PlaceCaptionShape(shape, 1, {3, 2}, part);
    EXPECT_EQ("........\n"
              ".##.##..\n"
              "........\n"
              ".##.##..\n"
              "........\n"
              "........\n", Picture(tiled, 8, 6));

    HRGN scaled = PlaceCaptionShape(shape, 2, {3, 2}, part);  // x 2 and x 2
    EXPECT_EQ("........\n"
              ".####...\n"
              ".####...\n"
              "........\n"
              "........\n"
              "........\n", Picture(scaled, 8, 6));

    HRGN none = PlaceCaptionShape(nullptr, 0, {3, 2}, part);
    HRGN noArea = PlaceCaptionShape(shape, 2, {0, 0}, part);
    const std::string whole = "........\n"
                              ".######.\n"
                              ".######.\n"
                              ".######.\n"
                              ".######.\n"
                              "........\n";
    EXPECT_EQ(whole, Picture(none, 8, 6)) << "no shape: the part's rectangle";
    EXPECT_EQ(whole, Picture(noArea, 8, 6)) << "a shape that can't be scaled: the part's rectangle";
    for (HRGN r : {shape, moved, tiled, scaled, none, noArea})
        DeleteObject(r);
}

TEST(CaptionShape, EachCombineModeOfTheFrameRegion)
{
    const RECT part = {2, 0, 6, 2};
    struct Case { int mode; const char* expected; } cases[] = {
        {0, "..##....\n........\n"},   // AND
        {1, "##......\n######..\n"},   // DIFF
        {2, "######..\n######..\n"},   // OR
        {3, "##..##..\n######..\n"},   // XOR
        {4, "######..\n##......\n"},   // the part's rectangle removed, then the shape added
        {9, "####....\n######..\n"},   // unknown: unchanged
    };
    for (const Case& c : cases)
    {
        HRGN frame = CreateRectRgn(0, 0, 4, 1);
        HRGN lower = CreateRectRgn(0, 1, 6, 2);
        CombineRgn(frame, frame, lower, RGN_OR);       // an L-shaped frame
        HRGN shape = CreateRectRgn(2, 0, 6, 1);         // the part's shape: its top row
        CombineCaptionShape(frame, shape, part, c.mode);
        EXPECT_EQ(c.expected, Picture(frame, 8, 2)) << "mode " << c.mode;
        for (HRGN r : {frame, lower, shape})
            DeleteObject(r);
    }
}

TEST(CaptionShape, TextFormatByAlignment)
{
    struct Case { int h, v; bool rtl; UINT format; } cases[] = {
        {0, 0, false, DT_SINGLELINE | DT_TOP},
        {1, 1, false, DT_SINGLELINE | DT_CENTER | DT_VCENTER},
        {2, 2, false, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM},
        {0, 1, true, DT_SINGLELINE | DT_VCENTER | DT_RTLREADING},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format, GetCaptionTextFormat(c.h, c.v, c.rtl)) << c.h << ", " << c.v;
}

TEST(CaptionShape, AButtonsHitRegionLeavesTheTransparentColourOut)
{
    const COLORREF M = RGB(255, 0, 255), B = RGB(0, 0, 200);
    // 8 x 4: the button's area is the right half, a 4 x 4 disc-ish shape with magenta corners.
    std::vector<COLORREF> pixels = {
        B, B, B, B, M, B, B, M,
        B, B, B, B, B, B, B, B,
        B, B, B, B, B, B, B, B,
        B, B, B, B, M, B, B, M,
    };
    SkinImage image;
    skintest::MakeImage24(image, 8, 4, pixels);
    HDC screen = GetDC(nullptr);
    HRGN region = CreateCaptionHitRegion(&image, {4, 0, 8, 4}, screen, M);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(nullptr, region);
    EXPECT_EQ(".##.....\n"
              "####....\n"
              "####....\n"
              ".##.....\n", Picture(region, 8, 4));
    DeleteObject(region);
    EXPECT_EQ(nullptr, CreateCaptionHitRegion(nullptr, {4, 0, 8, 4}, nullptr, M));
}
