// The GDI effects helper: pixel arithmetic, gradients, frames, tiles, masks and shadows, read
// back from 32-bit DIB sections.
#include "draw/GdiHelper.h"
#include "harness/DibCanvas.h"
#include "harness/TestIcons.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using skintest::DibCanvas;

namespace
{
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 255, 0);

// A band colour of the 64-band gradient as the helper computes it.
COLORREF Band(COLORREF c1, COLORREF c2, int i)
{
    return RGB((GetRValue(c1) * (64 - i) + GetRValue(c2) * i) >> 6,
               (GetGValue(c1) * (64 - i) + GetGValue(c2) * i) >> 6,
               (GetBValue(c1) * (64 - i) + GetBValue(c2) * i) >> 6);
}

// A 32-bit bitmap of w x h whose pixel (x, y) is colourAt(x, y).
template <typename F> HBITMAP MakeBitmap(int w, int h, F colourAt)
{
    std::vector<COLORREF> colours(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            colours[size_t(y) * size_t(w) + size_t(x)] = colourAt(x, y);
    return skintest::MakeBitmap32(w, h, colours.data());
}

// The 32-bit values of a DIB section made by the helper, bottom row first.
std::vector<uint32_t> DibValues(HBITMAP hDib)
{
    DIBSECTION section = {};
    if (!hDib || GetObjectA(hDib, sizeof(section), &section) != sizeof(section))
        return {};
    GdiFlush();
    const uint32_t* bits = static_cast<const uint32_t*>(section.dsBm.bmBits);
    return std::vector<uint32_t>(bits, bits + section.dsBm.bmWidth * section.dsBm.bmHeight);
}

// The blur factor of a 7 x 7 box at column i of a shadow DIB whose middle rows are grey (128)
// from column 3 to width - 4 (exclusive) and white (255) elsewhere, 255 outside: the window's
// sum divided by 7 x 7 x 255.
double BlurFactorInRow(int i, int width)
{
    double sum = 0;
    for (int k = i - 3; k <= i + 3; ++k)
        sum += 7 * ((k >= 3 && k < width - 4) ? 128.0 : 255.0);
    return sum / (7.0 * 7.0 * 255.0);
}
} // namespace

TEST(GdiHelper, PixelArithmetic)
{
    struct Case { const char* what; uint32_t got; uint32_t expected; };
    const Case cases[] = {
        {"Lighten 220 by 0.25 saturates", GdiHelper::Lighten(0xDCDCDC, 0.25), 0xFFFFFF},
        {"Lighten 100 by 0.25", GdiHelper::Lighten(0x646464, 0.25), 0x7D7D7D},
        {"Lighten by 0 is no change", GdiHelper::Lighten(0x646464, 0.0), 0x646464},
        {"Lighten above 1 is no change", GdiHelper::Lighten(0x646464, 1.5), 0x646464},
        {"Scale by 1.0 is no change", GdiHelper::Scale(0x123456, 1.0), 0x123456},
        {"Scale by 0.75 truncates", GdiHelper::Scale(0x0A6480, 0.75), 0x074B60},
        {"Scale below 0 is no change", GdiHelper::Scale(0x0A6480, -0.5), 0x0A6480},
        {"Invert clears the high byte", GdiHelper::Invert(0xFF102030), 0x00EFDFCF},
        {"ToGray weights the low byte by 0.299", GdiHelper::ToGray(0x0000FF), 0x4C4C4C},
        {"ToGray of white", GdiHelper::ToGray(0xFFFFFF), 0xFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.got) << c.what << ": expected 0x" << std::hex << c.expected
                                     << ", got 0x" << c.got;
}

TEST(GdiHelper, HorizontalGradientOf32PixelsFillsEveryOtherBand)
{
    DibCanvas canvas(40, 4);
    GdiHelper::FillGradient64(canvas.Dc(), 0, 0, 32, 4, kRed, kBlue, true);
    // Band i spans [i / 2, (i + 1) / 2): only the odd bands have width, column j shows band 2j+1.
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(Band(kRed, kBlue, 2 * x + 1), canvas.At(x, 2)) << "column " << x;
    EXPECT_EQ(kWhite, canvas.At(32, 2)) << "nothing right of the rectangle";
}

TEST(GdiHelper, VerticalGradientBandsAndLastBandNotQuiteTheEndColour)
{
    DibCanvas canvas(4, 128);
    GdiHelper::FillGradient64(canvas.Dc(), 0, 0, 4, 128, kGreen, kBlue, false);
    for (int y = 0; y < 128; ++y)
        ASSERT_EQ(Band(kGreen, kBlue, y / 2), canvas.At(1, y)) << "row " << y;
    EXPECT_EQ(RGB(0, 3, 251), canvas.At(1, 127));
}

TEST(GdiHelper, BackgroundEffects)
{
    DibCanvas canvas(128, 64);
    const RECT rc = {0, 0, 128, 64};
    // Effect 3: red at the left edge, blue in the middle, nearly red again at the right edge.
    GdiHelper::FillBackground(canvas.Dc(), 3, rc, kRed, kGreen, kBlue);
    EXPECT_EQ(kRed, canvas.At(0, 10));
    EXPECT_EQ(Band(kRed, kBlue, 63), canvas.At(63, 10));
    EXPECT_EQ(kBlue, canvas.At(64, 10));
    EXPECT_EQ(Band(kBlue, kRed, 63), canvas.At(127, 10));
    EXPECT_EQ(RGB(251, 0, 3), canvas.At(127, 10));
    // Effect 6: start to middle in the top half, middle to end in the bottom half; 32 rows
    // each, so row j shows band 2j + 1.
    GdiHelper::FillBackground(canvas.Dc(), 6, rc, kRed, kGreen, kBlue);
    EXPECT_EQ(Band(kRed, kGreen, 1), canvas.At(5, 0));
    EXPECT_EQ(Band(kRed, kGreen, 63), canvas.At(5, 31));
    EXPECT_EQ(Band(kGreen, kBlue, 1), canvas.At(5, 32));
    EXPECT_EQ(Band(kGreen, kBlue, 63), canvas.At(5, 63));
    // Effect 0 and an unknown one: solid start colour.
    for (int effect : {0, 42, -1}) {
        canvas.Fill(kWhite);
        GdiHelper::FillBackground(canvas.Dc(), effect, rc, kBlue, kGreen, kRed);
        EXPECT_FALSE(canvas.AnyOtherThan(rc, kBlue)) << "effect " << effect;
    }
}

TEST(GdiHelper, TileBitmapRepeatsAndCutsTheEdgeTiles)
{
    const COLORREF tile[2][3] = {{kRed, kGreen, kBlue}, {RGB(1, 2, 3), RGB(9, 9, 9), RGB(200, 100, 50)}};
    HBITMAP hTile = MakeBitmap(3, 2, [&](int x, int y) { return tile[y][x]; });
    HDC hSrc = CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = SelectObject(hSrc, hTile);
    DibCanvas canvas(20, 12);
    GdiHelper::TileBitmap(canvas.Dc(), 2, 3, 8, 5, hSrc, 3, 2, 0, 0);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 2 && x < 10 && y >= 3 && y < 8;
            const COLORREF expected = inside ? tile[(y - 3) % 2][(x - 2) % 3] : kWhite;
            ASSERT_EQ(expected, canvas.At(x, y)) << "at (" << x << ", " << y << ")";
        }

    // A tile without extent draws nothing and returns at once.
    canvas.Fill(kWhite);
    const auto start = std::chrono::steady_clock::now();
    GdiHelper::TileBitmap(canvas.Dc(), 0, 0, 20, 12, hSrc, 0, 2, 0, 0);
    GdiHelper::TileBitmap(canvas.Dc(), 0, 0, 20, 12, hSrc, 3, 0, 0, 0);
    GdiHelper::TileBitmap(canvas.Dc(), 0, 0, 0, 12, hSrc, 3, 2, 0, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    const RECT all = {0, 0, 20, 12};
    EXPECT_FALSE(canvas.AnyOtherThan(all, kWhite));

    // A huge area costs only its visible tiles.
    const auto hugeStart = std::chrono::steady_clock::now();
    GdiHelper::TileBitmap(canvas.Dc(), -1000000, -1000000, 2000000000, 2000000000, hSrc, 1, 1, 0, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - hugeStart, std::chrono::seconds(5));
    EXPECT_EQ(kRed, canvas.At(7, 7));
    SelectObject(hSrc, hOld);
    DeleteDC(hSrc);
    DeleteObject(hTile);
}

TEST(GdiHelper, FramesAndLines)
{
    DibCanvas canvas(40, 40);
    // Light top and left, dark bottom and right, on the rectangle's own coordinates.
    GdiHelper::DrawFrame(canvas.Dc(), 10, 10, 30, 30, kRed, kBlue, 1, 1);
    EXPECT_EQ(kRed, canvas.At(10, 20));
    EXPECT_EQ(kRed, canvas.At(20, 10));
    EXPECT_EQ(kBlue, canvas.At(30, 20));
    EXPECT_EQ(kBlue, canvas.At(20, 30));
    EXPECT_EQ(kWhite, canvas.At(11, 20));

    // Style 6 (double), width 1: a second frame 2 pixels inside.
    canvas.Fill(kWhite);
    GdiHelper::DrawFrame(canvas.Dc(), 10, 10, 30, 30, kRed, kBlue, 6, 1);
    EXPECT_EQ(kRed, canvas.At(10, 20));
    EXPECT_EQ(kWhite, canvas.At(11, 20));
    EXPECT_EQ(kRed, canvas.At(12, 20));
    EXPECT_EQ(kRed, canvas.At(20, 12));
    EXPECT_EQ(kBlue, canvas.At(28, 20));
    EXPECT_EQ(kBlue, canvas.At(20, 28));
    EXPECT_EQ(kWhite, canvas.At(29, 20));

    // Style 0 or a width below 1 draws nothing.
    canvas.Fill(kWhite);
    GdiHelper::DrawFrame(canvas.Dc(), 10, 10, 30, 30, kRed, kBlue, 0, 3);
    GdiHelper::DrawFrame(canvas.Dc(), 10, 10, 30, 30, kRed, kBlue, 1, 0);
    GdiHelper::DrawLine(canvas.Dc(), 0, 5, 30, 5, kRed, 0, 1);
    const RECT all = {0, 0, 40, 40};
    EXPECT_FALSE(canvas.AnyOtherThan(all, kWhite));

    // A double horizontal line: the second one 2 x width below.
    GdiHelper::DrawLine(canvas.Dc(), 0, 5, 30, 5, kGreen, 6, 1);
    EXPECT_EQ(kGreen, canvas.At(10, 5));
    EXPECT_EQ(kWhite, canvas.At(10, 6));
    EXPECT_EQ(kGreen, canvas.At(10, 7));
}

TEST(GdiHelper, HugePenWidthIsDrawnAtTheWidestPen)
{
    DibCanvas canvas(40, 40);
    const auto start = std::chrono::steady_clock::now();
    GdiHelper::DrawLine(canvas.Dc(), 0, 20, 40, 20, kRed, 1, 10000000);
    GdiHelper::DrawFrame(canvas.Dc(), 0, 0, 40, 40, kRed, kRed, 1, 10000000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(kRed, canvas.At(20, 20));
    EXPECT_EQ(kRed, canvas.At(0, 0));
}

TEST(GdiHelper, ColourEffectsPerPixel)
{
    const COLORREF magenta = RGB(255, 0, 255);
    HBITMAP hBitmap = MakeBitmap(2, 1, [&](int x, int) { return x == 0 ? magenta : RGB(200, 100, 40); });
    struct Case { int flags; uint32_t transparent; uint32_t other; };
    // Pixel values: low byte blue. RGB(200, 100, 40) is 0xC86428.
    const Case cases[] = {
        {0, 0x000000, 0xC86428},
        {GdiHelper::FlagDarker, 0x000000, 0x964B1E},
        {GdiHelper::FlagLighter, 0x000000, 0xFA7D32},
        {GdiHelper::FlagFill | GdiHelper::FlagInvert, 0xFFFFFF, 0x000000},  // the AND mask
        {GdiHelper::FlagGray, 0x000000, GdiHelper::ToGray(0xC86428)},
    };
    for (const Case& c : cases) {
        HBITMAP hDib = GdiHelper::ApplyColorEffects(hBitmap, 2, 1, c.flags, true, 0xFF00FF, 0xFFFFFF);
        const std::vector<uint32_t> values = DibValues(hDib);
        ASSERT_EQ(2u, values.size()) << "flags " << c.flags;
        EXPECT_EQ(c.transparent, values[0] & 0xFFFFFF) << "flags " << c.flags;
        EXPECT_EQ(c.other, values[1] & 0xFFFFFF) << "flags " << c.flags;
        DeleteObject(hDib);
    }
    // Without the mask test the mask colour is an ordinary pixel.
    HBITMAP hDib = GdiHelper::ApplyColorEffects(hBitmap, 2, 1, 0, false, 0xFF00FF, 0xFFFFFF);
    EXPECT_EQ(0xFF00FFu, DibValues(hDib).at(0) & 0xFFFFFF);
    DeleteObject(hDib);
    DeleteObject(hBitmap);

    // The mask colour is a COLORREF (red in the low byte), pixels have blue there: a red mask
    // makes the red pixel transparent, not the blue one. The fill colour is stored as it is.
    HBITMAP hRedBlue = MakeBitmap(2, 1, [&](int x, int) { return x == 0 ? kRed : kBlue; });
    hDib = GdiHelper::ApplyColorEffects(hRedBlue, 2, 1, GdiHelper::FlagFill, true, kRed, kGreen);
    const std::vector<uint32_t> masked = DibValues(hDib);
    ASSERT_EQ(2u, masked.size());
    EXPECT_EQ(0u, masked[0] & 0xFFFFFF) << "the red pixel is the mask colour";
    EXPECT_EQ(0x00FF00u, masked[1] & 0xFFFFFF) << "the blue pixel is filled green";
    DeleteObject(hDib);
    hDib = GdiHelper::ApplyColorEffects(hRedBlue, 2, 1, GdiHelper::FlagFill, false, 0, kRed);
    EXPECT_EQ(0x0000FFu, DibValues(hDib).at(1) & 0xFFFFFF) << "the fill value 0x0000FF is stored as it is";
    DeleteObject(hDib);
    DeleteObject(hRedBlue);
}

TEST(GdiHelper, BoxSumsAndBlurMask)
{
    // A 4 x 3 grid, 2 x 2 windows.
    const std::vector<double> grid = {1, 2, 3, 4,
                                      5, 6, 7, 8,
                                      9, 10, 11, 12};
    const std::vector<double> expected = {14, 18, 22, 30, 34, 38};
    EXPECT_EQ(expected, GdiHelper::BoxSums(grid, 4, 3, 2, 2));

    // One black pixel in a 3 x 3 white picture, 3 x 3 box: every window holds it once.
    std::vector<uint32_t> pixels(9, 0xFFFFFF);
    pixels[4] = 0;
    const std::vector<double> factors = GdiHelper::BlurMask(3, 3, pixels.data(), 3, 3);
    ASSERT_EQ(9u, factors.size());
    for (double f : factors)
        EXPECT_DOUBLE_EQ(8.0 / 9.0, f);
}

TEST(GdiHelper, HardShadowScalesByTheShadowGrey)
{
    DibCanvas canvas(30, 30);
    HBITMAP hShadow = MakeBitmap(10, 10, [](int x, int) { return x < 5 ? RGB(128, 128, 128) : RGB(255, 255, 255); });
    GdiHelper::DrawShadow(canvas.Dc(), 5, 5, 10, 10, hShadow, false, 0, 0);
    const int scaled = int(255 * (128 * 0.00392156862745098));
    EXPECT_EQ(RGB(scaled, scaled, scaled), canvas.At(7, 7));
    EXPECT_EQ(kWhite, canvas.At(12, 7)) << "white in the shadow leaves the destination";
    EXPECT_EQ(kWhite, canvas.At(3, 7));
    DeleteObject(hShadow);
}

TEST(GdiHelper, BlurredShadowCoreAndFade)
{
    // The shadow bitmap is stretched to (width - 7) x (height - 7) at (3, 3): same size here.
    const int size = 40;
    DibCanvas canvas(60, 60);
    HBITMAP hShadow = MakeBitmap(size - 7, size - 7, [](int, int) { return RGB(128, 128, 128); });
    GdiHelper::DrawShadow(canvas.Dc(), 10, 10, size, size, hShadow, true, 7, 7);
    // Along the middle row the vertical window lies wholly in grey rows.
    const int y = 10 + size / 2;
    for (int i = 0; i < size; ++i) {
        const int v = int(255 * BlurFactorInRow(i, size));
        ASSERT_EQ(RGB(v, v, v), canvas.At(10 + i, y)) << "column " << i;
    }
    // The core is 128 / 255 of white; the fade runs over the pixels around the grey's edge.
    const int core = int(255 * (49 * 128 / (49 * 255.0)));
    EXPECT_EQ(RGB(core, core, core), canvas.At(10 + size / 2, y));
    EXPECT_EQ(kWhite, canvas.At(9, y));
    EXPECT_NE(kWhite, canvas.At(10, y));
    DeleteObject(hShadow);
}

TEST(GdiHelper, BitmapWithMaskAndShadow)
{
    const COLORREF magenta = RGB(255, 0, 255);
    // Left half red, right half the mask colour.
    HBITMAP hBitmap = MakeBitmap(20, 20, [&](int x, int) { return x < 10 ? kRed : magenta; });
    DibCanvas canvas(50, 50, kBlue);
    GdiHelper::DrawBitmapEx(canvas.Dc(), 5, 5, 20, 20, hBitmap, true, magenta, GdiHelper::HardShadow,
                            true, 4, 4, 7, 7, RGB(128, 128, 128));
    EXPECT_EQ(kRed, canvas.At(7, 10));
    // The transparent half shows the destination, except where the red half's shadow falls.
    EXPECT_EQ(kBlue, canvas.At(22, 10));
    const int shaded = int(255 * (128 * 0.00392156862745098));
    EXPECT_EQ(RGB(0, 0, shaded), canvas.At(17, 12)) << "shadow of the red half, right of it";
    EXPECT_EQ(kBlue, canvas.At(22, 26)) << "no shadow under the transparent half";

    // Without a shadow bit in the style the image itself moves onto the shadow's place.
    canvas.Fill(kWhite);
    GdiHelper::DrawBitmapEx(canvas.Dc(), 5, 5, 20, 20, hBitmap, true, magenta, 0, true, 4, 4, 7, 7,
                            RGB(128, 128, 128));
    EXPECT_EQ(kWhite, canvas.At(6, 6));
    EXPECT_EQ(kRed, canvas.At(10, 10));
    DeleteObject(hBitmap);

    // An image that is all mask colour draws nothing and casts no shadow.
    HBITMAP hClear = MakeBitmap(20, 20, [&](int, int) { return magenta; });
    canvas.Fill(kWhite);
    GdiHelper::DrawBitmapEx(canvas.Dc(), 5, 5, 20, 20, hClear, true, magenta, GdiHelper::BlurredShadow,
                            true, 4, 4, 7, 7, RGB(128, 128, 128));
    const RECT all = {0, 0, 50, 50};
    EXPECT_FALSE(canvas.AnyOtherThan(all, kWhite));
    DeleteObject(hClear);
}

// A shadow darkens by the low byte of its colour value (the red one of a COLORREF), scaled by
// 1/255: a non-grey shadow colour shows which byte it is.
TEST(GdiHelper, ShadowColourDarkensByItsLowByte)
{
    const COLORREF shadow = RGB(200, 100, 50);
    HBITMAP hBitmap = MakeBitmap(10, 10, [](int, int) { return kRed; });
    for (int style : {int(GdiHelper::HardShadow), int(GdiHelper::BlurredShadow)}) {
        DibCanvas canvas(40, 40);
        GdiHelper::DrawBitmapEx(canvas.Dc(), 5, 5, 10, 10, hBitmap, true, RGB(255, 0, 255), style, true, 10,
                                10, 1, 1, shadow);
        const int v = int(255 * (200 * 0.00392156862745098));
        EXPECT_EQ(RGB(v, v, v), canvas.At(20, 20)) << "style " << style << ": darkened to 200 / 255, not 50 / 255";
        EXPECT_EQ(kRed, canvas.At(7, 7)) << "style " << style;
    }
    DeleteObject(hBitmap);
}

TEST(GdiHelper, IconMaskIsBlackAndWhiteWhateverTheDestinationColours)
{
    HICON hIcon = skintest::MakeLeftHalfIcon(kGreen);
    ASSERT_NE(nullptr, hIcon);
    const SIZE size = GdiHelper::GetIconSize(hIcon);
    EXPECT_EQ(16, size.cx);
    EXPECT_EQ(16, size.cy);
    DibCanvas canvas(40, 40);
    SetTextColor(canvas.Dc(), kRed);
    SetBkColor(canvas.Dc(), kBlue);
    GdiHelper::DrawIconEx(canvas.Dc(), 10, 10, 16, 16, hIcon, 0, false, 4, 4, 7, 7, RGB(128, 128, 128));
    EXPECT_EQ(kGreen, canvas.At(12, 15));
    EXPECT_EQ(kWhite, canvas.At(22, 15)) << "the transparent half keeps the destination";
    EXPECT_EQ(kRed, GetTextColor(canvas.Dc())) << "text colour restored";
    EXPECT_EQ(kBlue, GetBkColor(canvas.Dc())) << "background colour restored";

    // Stretched to 32 x 32: the opaque half is 16 pixels wide.
    canvas.Fill(kWhite);
    GdiHelper::DrawIconEx(canvas.Dc(), 2, 2, 32, 32, hIcon, 0, false, 0, 0, 7, 7, RGB(128, 128, 128));
    EXPECT_EQ(kGreen, canvas.At(2 + 15, 20));
    EXPECT_EQ(kWhite, canvas.At(2 + 17, 20));
    DestroyIcon(hIcon);
}
