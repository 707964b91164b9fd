/*
 * Builds a 16 × 16 icon from a one-bit mask and a 32-bit colour bitmap, so tests know exactly
 * which pixels drawing the icon may change.
 */
#include "harness/TestIcons.h"
#include "harness/DibCanvas.h"

#include <vector>

namespace skintest {

HICON MakeLeftHalfIcon(COLORREF colour)
{
    BYTE maskBits[16 * 2];  // 1 bits are transparent
    for (int row = 0; row < 16; ++row) {
        // In each row, the first mask byte clears columns 0 to 7 (opaque) and the second sets
        // columns 8 to 15 (transparent).
        maskBits[row * 2] = 0x00;
        maskBits[row * 2 + 1] = 0xFF;
    }
    // Black colour under the set mask bits leaves the destination unchanged there.
    std::vector<COLORREF> colours(16 * 16, RGB(0, 0, 0));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            colours[size_t(y * 16 + x)] = colour;
    ICONINFO info = {};
    info.fIcon = TRUE;
    info.hbmMask = CreateBitmap(16, 16, 1, 1, maskBits);
    info.hbmColor = MakeBitmap32(16, 16, colours.data());
    HICON hIcon = CreateIconIndirect(&info);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return hIcon;
}

} // namespace skintest
