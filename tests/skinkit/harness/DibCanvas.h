// A memory device context over a 32-bit top-down DIB section, for drawing tests that read the
// pixels back exactly.
#pragma once

#include <windows.h>

#include <cstdint>

namespace skintest {

class DibCanvas
{
public:
    DibCanvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~DibCanvas();
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC dc() const { return m_hDC; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Fill(COLORREF colour);
    // The colour at (x, y) as a COLORREF; CLR_INVALID outside.
    COLORREF At(int x, int y) const;
    // The raw 32-bit value at (x, y) (low byte blue).
    uint32_t Raw(int x, int y) const;
    // Whether any pixel of the rectangle differs from `colour`.
    bool AnyOtherThan(const RECT& rect, COLORREF colour) const;

private:
    int m_width;
    int m_height;
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
    uint32_t* m_bits;
};

} // namespace skintest
