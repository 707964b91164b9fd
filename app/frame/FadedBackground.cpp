#include "FadedBackground.h"

#include "KeptDrawings.h"
#include "Module.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

BITMAPINFO TopDown32(int nWidth, int nHeight)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// One pixel of a 32-bit picture, 0x00RRGGBB.
uint32_t BlendPixel(uint32_t src, uint32_t dst, int alpha)
{
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int s = static_cast<int>((src >> shift) & 0xFF);
        const int d = static_cast<int>((dst >> shift) & 0xFF);
        result |= static_cast<uint32_t>((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
    }
    return result;
}

// The picture as it is up to (W - n, H - n); right of it each column fades into the average
// colour, below it the average colour alone, and in the corner square each pixel fades by its
// distance from the square's top-left corner, all with the arithmetic of a constant-alpha blend.
std::vector<uint32_t> Fade(const std::vector<uint32_t>& picture, int W, int H, int n,
                           uint32_t average)
{
    std::vector<uint32_t> faded(picture.size(), average);
    auto at = [W](int x, int y) {
        return static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x);
    };
    for (int y = 0; y < H - n; ++y) {
        for (int x = 0; x < W - n; ++x)
            faded[at(x, y)] = picture[at(x, y)];
        for (int i = 0; i < n; ++i) {  // the right strip
            const int alpha = static_cast<int>(255 - i * 2.55);
            if (W - n + i >= 0)
                faded[at(W - n + i, y)] = BlendPixel(picture[at(W - n + i, y)], average, alpha);
        }
    }
    for (int j = 0; j < n; ++j) {  // the corner square
        for (int i = 0; i < n; ++i) {
            const int x = W - n + i;
            const int y = H - n + j;
            if (x < 0 || y < 0)
                continue;
            const double d = std::min(std::sqrt(static_cast<double>(i * i + j * j)), 99.0);
            const int alpha = static_cast<int>(255 - d / n * 100 * 2.55);
            faded[at(x, y)] = BlendPixel(picture[at(x, y)], average, alpha);
        }
    }
    return faded;
}

// The faded pixels in a bitmap of the display's format, selected into a memory DC; null when
// either can't be made.
HDC MakeFadedDC(HDC hDC, const std::vector<uint32_t>& faded, int W, int H)
{
    HDC hMemory = MakeMemoryDC(W, H);
    if (!hMemory)
        return nullptr;
    const BITMAPINFO format = TopDown32(W, H);
    HBITMAP hFaded = static_cast<HBITMAP>(GetCurrentObject(hMemory, OBJ_BITMAP));
    if (SetDIBits(hDC, hFaded, 0, static_cast<UINT>(H), faded.data(), &format, DIB_RGB_COLORS) == H)
        return hMemory;
    FreeMemoryDC(hMemory);
    return nullptr;
}

std::unique_ptr<FadedBackground> Make(HDC hDC, HINSTANCE hInstance, UINT nID, int n)
{
    HBITMAP hPicture = LoadBitmapA(hInstance, MAKEINTRESOURCEA(nID));
    if (!hPicture)
        return nullptr;
    BITMAP info = {};
    GetObjectA(hPicture, sizeof info, &info);
    const int W = info.bmWidth;
    const int H = info.bmHeight;
    std::unique_ptr<FadedBackground> background(new FadedBackground{W, H, nullptr, 0});
    BITMAPINFO format = TopDown32(W, H);
    std::vector<uint32_t> picture(static_cast<size_t>(W) * static_cast<size_t>(H), 0);
    const bool bRead = W > 0 && H > 0 &&
        GetDIBits(hDC, hPicture, 0, static_cast<UINT>(H), picture.data(), &format,
                  DIB_RGB_COLORS) == H;
    DeleteObject(hPicture);
    if (!bRead)
        return background;

    uint64_t red = 0, green = 0, blue = 0;
    for (uint32_t pixel : picture) {
        red += (pixel >> 16) & 0xFF;
        green += (pixel >> 8) & 0xFF;
        blue += pixel & 0xFF;
    }
    const uint64_t count = picture.size();
    red /= count;
    green /= count;
    blue /= count;
    const uint32_t average = static_cast<uint32_t>(red << 16 | green << 8 | blue);
    background->hDC = MakeFadedDC(hDC, Fade(picture, W, H, n, average), W, H);
    background->crAverage = RGB(red, green, blue);
    return background;
}

} // namespace

const FadedBackground* GetFadedBackground(HDC hDC, UINT nID, int nFadeWidth)
{
    HINSTANCE hInstance = AfxGetResourceHandle();
    return KeptDrawings::Get()
        .fadedBackgrounds.Find({hInstance, nID, nFadeWidth}, [&] { return Make(hDC, hInstance, nID, nFadeWidth); })
        .get();
}
