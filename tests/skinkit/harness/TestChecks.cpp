/*
 * Implements the pixel-counting, text-effect colour and solid-icon helpers that TestChecks.h
 * declares.
 */
#include "harness/TestChecks.h"

#include <vector>

namespace skintest {

int CountColour(const DibCanvas& canvas, COLORREF colour, const RECT& area)
{
    int n = 0;
    // Right and bottom edges are excluded: an area of {0, 0, 2, 2} counts four pixels.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += canvas.At(x, y) == colour;
    return n;
}

void SetEffectColour(SkinTextEffect& effect, COLORREF colour)
{
    effect.textRed = GetRValue(colour);
    effect.textGreen = GetGValue(colour);
    effect.textBlue = GetBValue(colour);
}

HICON MakeSolidIcon(int size, COLORREF colour)
{
    std::vector<COLORREF> pixels(size * size, colour);
    HBITMAP colourBitmap = MakeBitmap32(size, size, pixels.data());
    // Mask rows are padded to 16-bit words, so size 10 gives 2 bytes a row and 20 in all; all
    // zeros make every pixel opaque.
    std::vector<BYTE> maskBits(((size + 15) / 16) * 2 * size, 0);
    HBITMAP mask = CreateBitmap(size, size, 1, 1, maskBits.data());
    ICONINFO info = {TRUE, 0, 0, mask, colourBitmap};
    HICON icon = CreateIconIndirect(&info);
    // The icon keeps its own copies of the bitmaps, so both are freed here.
    DeleteObject(colourBitmap);
    DeleteObject(mask);
    return icon;
}

} // namespace skintest
