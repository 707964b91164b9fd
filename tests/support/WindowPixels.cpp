#include "WindowPixels.h"

#include <cstdio>
#include <utility>

namespace testsupport {

namespace {

// Runs `draw` into a fresh 32-bit top-down DIB section of the size and returns its bits.
template <typename Draw>
Pixels PaintInto(int width, int height, Draw draw)
{
    if (width <= 0 || height <= 0)
        return Pixels();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    HDC hScreen = GetDC(nullptr);
    HDC hMemory = CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = CreateDIBSection(hScreen, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    ReleaseDC(nullptr, hScreen);
    if (!hBitmap || !hMemory) {
        if (hBitmap)
            DeleteObject(hBitmap);
        if (hMemory)
            DeleteDC(hMemory);
        return Pixels();
    }
    HGDIOBJ hOld = SelectObject(hMemory, hBitmap);
    draw(hMemory);
    GdiFlush();
    const uint32_t* pFirst = static_cast<const uint32_t*>(pBits);
    std::vector<uint32_t> bits(pFirst, pFirst + static_cast<size_t>(width) * static_cast<size_t>(height));
    SelectObject(hMemory, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hMemory);
    for (uint32_t& pixel : bits)
        pixel &= 0x00FFFFFFu;
    return Pixels(width, height, std::move(bits));
}

} // namespace

COLORREF Pixels::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    const uint32_t pixel = m_bits[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

int Pixels::CountInRow(int y, COLORREF colour) const
{
    int count = 0;
    for (int x = 0; x < m_width; ++x)
        count += At(x, y) == colour;
    return count;
}

int Pixels::CountIn(const RECT& rect, COLORREF colour) const
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            count += At(x, y) == colour;
    }
    return count;
}

bool Pixels::RowHasOtherThan(int y, COLORREF background) const
{
    for (int x = 0; x < m_width; ++x) {
        if (At(x, y) != background)
            return true;
    }
    return false;
}

Pixels PaintWith(int width, int height, const std::function<void(HDC)>& draw)
{
    return PaintInto(width, height, [&draw, width, height](HDC hdc) {
        const RECT rc = {0, 0, width, height};
        FillRect(hdc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        draw(hdc);
    });
}

bool WriteBmp(const Pixels& pixels, const std::string& path)
{
    if (pixels.Empty())
        return false;
    const int width = pixels.Width();
    const int height = pixels.Height();
    const int stride = (width * 3 + 3) & ~3;
    std::vector<unsigned char> data(static_cast<size_t>(stride) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = &data[static_cast<size_t>(height - 1 - y) * static_cast<size_t>(stride)];
        for (int x = 0; x < width; ++x) {
            const COLORREF c = pixels.At(x, y);
            row[x * 3] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(data.size());
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(&file, sizeof file, 1, f) == 1 && std::fwrite(&info, sizeof info, 1, f) == 1 &&
              std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fflush(f) == 0 && ok;
    return std::fclose(f) == 0 && ok;
}

Pixels CapturePrinted(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    return PaintInto(rc.right, rc.bottom, [hWnd](HDC hdc) { PrintWindow(hWnd, hdc, PW_CLIENTONLY); });
}

Pixels CaptureClient(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);  // children too
    return PaintInto(rc.right, rc.bottom, [hWnd, rc](HDC hdc) {
        HDC hWindow = GetDC(hWnd);
        BitBlt(hdc, 0, 0, rc.right, rc.bottom, hWindow, 0, 0, SRCCOPY);
        ReleaseDC(hWnd, hWindow);
    });
}

Pixels CaptureScreen(const RECT& rect)
{
    return PaintInto(rect.right - rect.left, rect.bottom - rect.top, [rect](HDC hdc) {
        HDC hScreen = GetDC(nullptr);
        BitBlt(hdc, 0, 0, rect.right - rect.left, rect.bottom - rect.top, hScreen, rect.left, rect.top, SRCCOPY);
        ReleaseDC(nullptr, hScreen);
    });
}

} // namespace testsupport
