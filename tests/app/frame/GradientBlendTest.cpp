// GradientBlend: white blended over black, so each row's grey level is the alpha it used.
#include "GradientBlend.h"

#include "FrameFixture.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

struct BlendRun
{
    Pixels pixels;
    int result;
};

// Blends a white source over a black target of 40 x 120 in the rectangle.
BlendRun RunBlend(const RECT& rect, int a, int b)
{
    BlendRun run = {Pixels(), -1};
    run.pixels = PaintWith(40, 120, [&](HDC hdc) {
        const RECT all = {0, 0, 40, 120};
        FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        CDC target, source;
        target.Attach(hdc);
        source.CreateCompatibleDC(&target);
        CBitmap white;
        white.CreateCompatibleBitmap(&target, 40, 120);
        HGDIOBJ hOld = source.SelectObject(&white);
        source.FillSolidRect(&all, RGB(255, 255, 255));
        run.result = GradientBlend(&target, &source, rect, a, b);
        source.SelectObject(hOld);
        target.Detach();
    });
    return run;
}

} // namespace

TEST(GradientBlend, EachRowTakesItsAlphaFromTheTwoTransparencies)
{
    const RECT rect = {5, 10, 35, 110};  // 100 rows
    const struct {
        int a, b;
        int top, bottom;  // the alpha of the first and the last row
    } cases[] = {
        {30, 30, 178, 178},  // one constant alpha
        {85, 15, 38, 214},   // the top the more transparent: 38 towards 216
        {15, 85, 216, 39},   // the other way: 216 down towards 38
        {0, 0, 255, 255},
        {100, 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b);
        const BlendRun run = RunBlend(rect, c.a, c.b);
        EXPECT_EQ(c.bottom, run.result);
        EXPECT_TRUE(PixelNear(run.pixels, 20, 10, RGB(c.top, c.top, c.top)));
        EXPECT_TRUE(PixelNear(run.pixels, 20, 109, RGB(c.bottom, c.bottom, c.bottom)));
        // Rows run monotonically between the two ends, and nothing outside the rectangle moves.
        for (int y = 11; y < 110; ++y) {
            const int previous = GetRValue(run.pixels.At(20, y - 1));
            const int level = GetRValue(run.pixels.At(20, y));
            if (c.top <= c.bottom)
                EXPECT_GE(level + 1, previous) << "row " << y;
            else
                EXPECT_LE(level - 1, previous) << "row " << y;
        }
        EXPECT_EQ(RGB(0, 0, 0), run.pixels.At(20, 9));
        EXPECT_EQ(RGB(0, 0, 0), run.pixels.At(20, 110));
        EXPECT_EQ(RGB(0, 0, 0), run.pixels.At(4, 50));
        EXPECT_EQ(RGB(0, 0, 0), run.pixels.At(35, 50));
    }
}

TEST(GradientBlend, ThirtyPerCentIsAlpha178OnEveryRow)
{
    const BlendRun run = RunBlend({0, 0, 40, 120}, 30, 30);
    EXPECT_EQ(178, run.result);
    for (int y = 0; y < 120; ++y)
        ASSERT_TRUE(PixelNear(run.pixels, 7, y, RGB(178, 178, 178))) << "row " << y;
}

TEST(GradientBlend, HeightZeroLeavesTheTargetAndAnswers255)
{
    for (const RECT& rect : {RECT{0, 50, 40, 50}, RECT{0, 60, 40, 50}}) {
        const BlendRun run = RunBlend(rect, 30, 30);
        EXPECT_EQ(255, run.result);
        for (int y = 0; y < 120; ++y)
            ASSERT_FALSE(run.pixels.RowHasOtherThan(y, RGB(0, 0, 0))) << "row " << y;
    }
}
