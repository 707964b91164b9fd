// Regions made from bitmaps of every depth, scaled and tiled; compared point by point with
// PtInRegion and through GetRegionData.
#include "draw/SkinRegion.h"
#include "GdiObjects.h"
#include "harness/DibCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const COLORREF KEY = RGB(255, 0, 255), A = RGB(10, 200, 30);

// The 5 x 3 mask: 'x' opaque, '.' the key colour.
const char* const kMask[3] = {"x..xx",
                              ".....",
                              "xxxx."};

std::vector<COLORREF> MaskColours(COLORREF key, COLORREF opaque)
{
    std::vector<COLORREF> colours;
    for (const char* row : kMask)
        for (int x = 0; x < 5; ++x)
            colours.push_back(row[x] == 'x' ? opaque : key);
    return colours;
}

// A device-dependent bitmap of `bits` per pixel holding the colours (through SetDIBits).
HBITMAP MakeBitmapOfDepth(int bits, const std::vector<COLORREF>& colours, int width, int height)
{
    HBITMAP bitmap = CreateBitmap(width, height, 1, bits, nullptr);
    struct { BITMAPINFOHEADER header; RGBQUAD palette[256]; } info = {};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = -height;
    info.header.biPlanes = 1;
    info.header.biBitCount = 32;
    info.header.biCompression = BI_RGB;
    std::vector<DWORD> pixels;
    for (COLORREF c : colours)
        pixels.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
    HDC screen = GetDC(nullptr);
    SetDIBits(screen, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

void ExpectMask(HRGN region, const char* what)
{
    ASSERT_NE(nullptr, region) << what;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(kMask[y][x] == 'x', PtInRegion(region, x, y) != FALSE)
                << what << ": point (" << x << ", " << y << ")";
}
}

TEST(CreateRegionFromBitmap, OneRectanglePerRunInEveryDepth)
{
    // The first conversion in a process makes GDI's own lasting objects: counted after it, so
    // that the count shows only what the conversions leave.
    {
        HBITMAP bitmap = MakeBitmapOfDepth(32, MaskColours(KEY, A), 5, 3);
        DeleteObject(CreateRegionFromBitmap(bitmap, KEY));
        DeleteObject(bitmap);
    }
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    for (int bits : {8, 16, 24, 32})
    {
        HBITMAP bitmap = MakeBitmapOfDepth(bits, MaskColours(KEY, A), 5, 3);
        ASSERT_NE(nullptr, bitmap);
        HRGN region = CreateRegionFromBitmap(bitmap, KEY);
        const std::string what = std::to_string(bits) + "-bit bitmap";
        ExpectMask(region, what.c_str());
        // Runs: (0,0)-(1,1), (3,0)-(5,1), (0,2)-(4,3).
        const DWORD size = GetRegionData(region, 0, nullptr);
        std::vector<BYTE> data(size);
        GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data()));
        EXPECT_EQ(3u, reinterpret_cast<RGNDATA*>(data.data())->rdh.nCount) << what;
        DeleteObject(region);
        DeleteObject(bitmap);
    }
    // A 32-bit DIB section as well.
    const std::vector<COLORREF> colours = MaskColours(KEY, A);
    HBITMAP section = skintest::MakeBitmap32(5, 3, colours.data());
    HRGN region = CreateRegionFromBitmap(section, KEY);
    ExpectMask(region, "32-bit DIB section");
    DeleteObject(region);
    DeleteObject(section);
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount()) << "GDI objects leaked";
}

TEST(CreateRegionFromBitmap, ComparesColoursChannelByChannel)
{
    // Key colours that are neither grey nor magenta: red-low and blue-low orders differ, and a
    // 5-6-5 pixel holds the top bits of each channel.
    for (COLORREF key : {RGB(255, 0, 0), RGB(0x40, 0x80, 0xC0)})
        for (int bits : {16, 24, 32})
        {
            HBITMAP bitmap = MakeBitmapOfDepth(bits, MaskColours(key, RGB(0, 0, 255)), 5, 3);
            HRGN region = CreateRegionFromBitmap(bitmap, key);
            const std::string what = std::to_string(bits) + "-bit bitmap, key " + std::to_string(key);
            ExpectMask(region, what.c_str());
            DeleteObject(region);
            DeleteObject(bitmap);
        }
    // A 32-bit DIB section reports no masks: its pixels are in the screen's blue-low order.
    for (COLORREF key : {RGB(255, 0, 0), RGB(0x40, 0x80, 0xC0)})
    {
        const std::vector<COLORREF> colours = MaskColours(key, RGB(0, 0, 255));
        HBITMAP section = skintest::MakeBitmap32(5, 3, colours.data());
        HRGN region = CreateRegionFromBitmap(section, key);
        const std::string what = "32-bit DIB section, key " + std::to_string(key);
        ExpectMask(region, what.c_str());
        DeleteObject(region);
        DeleteObject(section);
    }
}

TEST(CreateRegionFromBitmap, AllKeyColourGivesAnEmptyRegion)
{
    const std::vector<COLORREF> colours(15, KEY);
    HBITMAP bitmap = skintest::MakeBitmap32(5, 3, colours.data());
    HRGN region = CreateRegionFromBitmap(bitmap, KEY);
    ASSERT_NE(nullptr, region);
    RECT box;
    EXPECT_EQ(NULLREGION, GetRgnBox(region, &box));
    DeleteObject(region);
    DeleteObject(bitmap);
}

TEST(ScaleRegion, ScalesThenMoves)
{
    HRGN region = CreateRectRgn(1, 1, 3, 4);
    HRGN scaled = ScaleRegion(region, 2.0f, 3.0f, 5, 6);
    ASSERT_NE(nullptr, scaled);
    RECT box;
    EXPECT_EQ(SIMPLEREGION, GetRgnBox(scaled, &box));
    EXPECT_EQ(7, box.left);
    EXPECT_EQ(9, box.top);
    EXPECT_EQ(11, box.right);
    EXPECT_EQ(18, box.bottom);
    DeleteObject(scaled);
    DeleteObject(region);
}

TEST(TileRegion, CopiesAtEveryStepCutToTheRectangle)
{
    HRGN cell = CreateRectRgn(0, 0, 2, 2);
    const RECT area = {1, 1, 11, 8};
    HRGN tiled = TileRegion(cell, 4, 5, area);
    // Copies at x = 1, 5, 9 and y = 1, 6; the last row and column cut at the rectangle.
    const struct { int x, y; bool in; } points[] = {
        {1, 1, true}, {2, 2, true}, {3, 1, false}, {5, 1, true}, {9, 2, true}, {10, 2, true},
        {11, 2, false}, {1, 6, true}, {1, 7, true}, {1, 8, false}, {9, 7, true}, {4, 4, false}};
    for (const auto& p : points)
        EXPECT_EQ(p.in, PtInRegion(tiled, p.x, p.y) != FALSE) << "(" << p.x << ", " << p.y << ")";
    DeleteObject(tiled);

    // A step of 0 or less places one copy in that direction.
    for (int step : {0, -3})
    {
        HRGN once = TileRegion(cell, step, step, area);
        RECT box;
        GetRgnBox(once, &box);
        EXPECT_EQ(1, box.left) << "step " << step;
        EXPECT_EQ(3, box.right) << "step " << step;
        EXPECT_EQ(3, box.bottom) << "step " << step;
        DeleteObject(once);
    }
    DeleteObject(cell);
}
