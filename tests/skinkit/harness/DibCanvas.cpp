#include "harness/DibCanvas.h"

namespace skintest {

DibCanvas::DibCanvas(int width, int height, COLORREF fill)
    : m_width(width), m_height(height), m_hDC(CreateCompatibleDC(nullptr)), m_hBitmap(nullptr),
      m_hOld(nullptr), m_bits(nullptr)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_hBitmap = CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_bits = static_cast<uint32_t*>(bits);
    m_hOld = SelectObject(m_hDC, m_hBitmap);
    Fill(fill);
}

DibCanvas::~DibCanvas()
{
    SelectObject(m_hDC, m_hOld);
    DeleteObject(m_hBitmap);
    DeleteDC(m_hDC);
}

void DibCanvas::Fill(COLORREF colour)
{
    RECT rc = {0, 0, m_width, m_height};
    HBRUSH hBrush = CreateSolidBrush(colour);
    FillRect(m_hDC, &rc, hBrush);
    DeleteObject(hBrush);
}

uint32_t DibCanvas::Raw(int x, int y) const
{
    GdiFlush();
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0xFFFFFFFFu;
    return m_bits[size_t(y) * size_t(m_width) + size_t(x)];
}

COLORREF DibCanvas::At(int x, int y) const
{
    const uint32_t raw = Raw(x, y);
    if (raw == 0xFFFFFFFFu)
        return CLR_INVALID;
    return RGB((raw >> 16) & 0xFF, (raw >> 8) & 0xFF, raw & 0xFF);
}

bool DibCanvas::AnyOtherThan(const RECT& rect, COLORREF colour) const
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (At(x, y) != colour)
                return true;
    return false;
}

} // namespace skintest
