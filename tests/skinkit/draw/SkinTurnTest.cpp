// Turning a lying drawing into place: every pixel of the target comes from the right pixel of
// the lying drawing, with no margin row or column left over from the rotation.
#include "draw/SkinTurn.h"

#include "harness/DibCanvas.h"

#include <gtest/gtest.h>

using skintest::DibCanvas;

namespace {

// Each lying pixel gets a distinct red-green pair, from 10 up to 130 for x = 6 and 70 for y = 3.
// Any misplaced pixel therefore shows a different colour.
COLORREF LyingColour(int x, int y) { return RGB(10 + x * 20, 10 + y * 20, 0x80); }

TEST(SkinTurn, EveryPixelLandsWhereTheTurnPutsIt)
{
    const int lyingWidth = 7;
    const int lyingHeight = 4;
    struct Case
    {
        int angle;
        int targetWidth;
        int targetHeight;
    };
    // 90 and 270 swap the 7 × 4 lying size into a 4 × 7 target, while 180 keeps it.
    const Case cases[] = {{90, lyingHeight, lyingWidth}, {180, lyingWidth, lyingHeight}, {270, lyingHeight, lyingWidth}};
    for (const Case& c : cases)
    {
        DibCanvas canvas(20, 20, RGB(255, 255, 255));
        const RECT target = {3, 5, 3 + c.targetWidth, 5 + c.targetHeight};
        DrawTurned(canvas.Dc(), target, c.angle, [&](HDC dc, const RECT& lying) {
            // The lying rectangle's right edge is its width. That is the target width at 180 and
            // the target height otherwise.
            EXPECT_EQ(c.angle == 180 ? c.targetWidth : c.targetHeight, lying.right) << "angle " << c.angle;
            for (int y = 0; y < lying.bottom; ++y)
                for (int x = 0; x < lying.right; ++x)
                    SetPixel(dc, x, y, LyingColour(x, y));
        });
        for (int y = 0; y < c.targetHeight; ++y)
            for (int x = 0; x < c.targetWidth; ++x)
            {
                // Clockwise: 90 puts the lying left edge on top, 270 puts it at the bottom.
                COLORREF expected = 0;
                // For example, at 90 the target pixel (0, 0) expects LyingColour(0, 3), the bottom
                // of the lying left column.
                if (c.angle == 90)
                    expected = LyingColour(y, lyingHeight - 1 - x);
                else if (c.angle == 180)
                    expected = LyingColour(lyingWidth - 1 - x, lyingHeight - 1 - y);
                else
                    expected = LyingColour(c.targetHeight - 1 - y, x);
                EXPECT_EQ(expected, canvas.At(target.left + x, target.top + y))
                    << "angle " << c.angle << " at " << x << "," << y;
            }
        // (right, bottom) is the first pixel diagonally outside the target.
        EXPECT_EQ(RGB(255, 255, 255), canvas.At(target.right, target.bottom)) << "nothing drawn past the target";
        EXPECT_EQ(RGB(255, 255, 255), canvas.At(target.left - 1, target.top - 1));
    }
}

TEST(SkinTurn, TheTransparentColourIsLeftOut)
{
    DibCanvas canvas(20, 20, RGB(0, 0, 255));
    const COLORREF key = RGB(255, 0, 255);
    const RECT target = {2, 2, 8, 12};
    // The 6 × 10 target turned by 270 gives a 10 × 6 lying drawing. Its left five columns are
    // filled with the key colour.
    DrawTurned(canvas.Dc(), target, 270, [&](HDC dc, const RECT& lying) {
        RECT half = lying;
        half.right = lying.right / 2;
        HBRUSH keyBrush = CreateSolidBrush(key);
        HBRUSH redBrush = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &lying, redBrush);
        FillRect(dc, &half, keyBrush);
        DeleteObject(keyBrush);
        DeleteObject(redBrush);
    }, &key);
    EXPECT_EQ(RGB(0, 0, 255), canvas.At(4, 10)) << "the lying left half, now the bottom, is left out";
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(4, 3)) << "the lying right half is now on top";
}

} // namespace
