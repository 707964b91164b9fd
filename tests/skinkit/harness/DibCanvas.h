// A 32-bit top-down DIB section in a memory DC: tests draw into it and read its pixels back.
#pragma once

#include <windows.h>

#include <cstdint>

namespace skintest {

class DibCanvas
{
public:
    DibCanvas(int width, int height, COLORREF background = RGB(255, 255, 255));
    ~DibCanvas();
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    HDC Dc() const { return m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Fill(COLORREF colour);
    // The pixel as a COLORREF (red in the low byte); CLR_INVALID outside.
    COLORREF At(int x, int y) const;
    void Set(int x, int y, COLORREF colour);
    // Whether any pixel of the rectangle differs from `colour`.
    bool AnyOtherThan(const RECT& rect, COLORREF colour) const;

private:
    int m_width;
    int m_height;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
    uint32_t* m_bits;
};

// A 24-bit SkinImage-free helper: a 32-bit DIB section bitmap whose pixel (x, y) (top-down) is
// colours[y * width + x]. The caller deletes it.
HBITMAP MakeBitmap32(int width, int height, const COLORREF* colours);

} // namespace skintest
