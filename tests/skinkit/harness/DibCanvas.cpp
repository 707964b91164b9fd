// The test canvas and bitmap helpers.
#include "harness/DibCanvas.h"

#include <cstring>

namespace skintest {

namespace
{
// This turns a COLORREF (red in the low byte) into the section's 0x00RRGGBB pixel.
uint32_t ToDib(COLORREF colour)
{
    return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

HBITMAP TopDownSection(HDC dc, int width, int height, uint32_t** bits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the section top-down, so pixel (x, y) is m_bits[y * width + x].
    // 32-bit rows need no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(bits), nullptr, 0);
}
}

DibCanvas::DibCanvas(int width, int height, COLORREF background)
    : m_width(width), m_height(height), m_dc(CreateCompatibleDC(nullptr)), m_bits(nullptr)
{
    m_bitmap = TopDownSection(m_dc, width, height, &m_bits);
    // The previous bitmap is kept so the destructor can select it back before deleting the
    // section.
    m_old = SelectObject(m_dc, m_bitmap);
    Fill(background);
}

DibCanvas::~DibCanvas()
{
    SelectObject(m_dc, m_old);
    DeleteObject(m_bitmap);
    DeleteDC(m_dc);
}

void DibCanvas::Fill(COLORREF colour)
{
    // GdiFlush makes pending GDI drawing land before the pixels are touched directly. Set and At
    // do the same.
    GdiFlush();
    for (int i = 0; i < m_width * m_height; ++i)
        m_bits[i] = ToDib(colour);
}

COLORREF DibCanvas::At(int x, int y) const
{
    // Points outside the canvas give CLR_INVALID without reading memory.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    GdiFlush();
    const uint32_t value = m_bits[y * m_width + x];
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

void DibCanvas::Set(int x, int y, COLORREF colour)
{
    GdiFlush();
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_bits[y * m_width + x] = ToDib(colour);
}

bool DibCanvas::AnyOtherThan(const RECT& rect, COLORREF colour) const
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (At(x, y) != colour)
                return true;
    return false;
}

HBITMAP MakeBitmap32(int width, int height, const COLORREF* colours)
{
    uint32_t* bits = nullptr;
    HBITMAP bitmap = TopDownSection(nullptr, width, height, &bits);
    // colours must hold width × height entries in top-down row order.
    if (bitmap != nullptr)
        for (int i = 0; i < width * height; ++i)
            bits[i] = ToDib(colours[i]);
    return bitmap;
}

} // namespace skintest
