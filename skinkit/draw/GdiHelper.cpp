/*
 * Colour arithmetic on 32-bit DIB pixels (blue in the low byte) and GDI drawing: gradient and
 * solid fills, clip-aware tiling, styled frames and lines, and composited drawing of bitmaps and
 * icons. DrawBitmapEx and DrawIconEx first bring the source to the target size. They then use
 * ApplyColorEffects to build an AND mask and an effected image, and may draw a shadow through
 * DrawShadow, which blurs with BlurMask and BoxSums. Finally they combine the result into the
 * destination with SRCAND and then SRCPAINT. Each function deletes the GDI objects it creates
 * before returning, except ApplyColorEffects and ResizeIcon, whose results belong to the caller.
 */
#include "draw/GdiHelper.h"

#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"

#include <algorithm>

namespace
{
// A bottom-up 32-bit DIB section can be made for width x height.
bool FitsDib32(int width, int height)
{
    // The product is formed in 64 bits, so 50000 × 50000 is compared correctly instead of wrapping
    // around int.
    return width > 0 && height > 0 && int64_t(width) * height <= GdiHelper::kMaxImagePixels;
}

uint32_t* Pixels(const SkinMemDC& dib)
{
    return static_cast<uint32_t*>(dib.Bits());
}

// A COLORREF (red in the low byte) as a DIB pixel value (blue in the low byte).
uint32_t PixelOf(COLORREF colour)
{
    // Swaps the outer channel bytes: RGB(0x12,0x34,0x56), stored as 0x00563412, becomes the pixel
    // 0x00123456.
    return (uint32_t(GetRValue(colour)) << 16) | (uint32_t(GetGValue(colour)) << 8) | GetBValue(colour);
}

uint32_t ComposeBytes(uint32_t high, int b0, int b1, int b2)
{
    // Keeps only the top byte of high and packs b0, b1 and b2 into bits 0–7, 8–15 and 16–23;
    // callers pass values of 0..255, so the bytes never overlap.
    return (high & 0xFF000000u) | uint32_t(b0) | (uint32_t(b1) << 8) | (uint32_t(b2) << 16);
}

int PenStyleOf(int borderStyle)
{
    // Codes 2–5 choose dashed patterns; 1, 6 and any other value draw solid. Style 0 is rejected
    // by the callers before any pen is made.
    switch (borderStyle) {
    case 2: return PS_DASH;
    case 3: return PS_DOT;
    case 4: return PS_DASHDOT;
    case 5: return PS_DASHDOTDOT;
    default: return PS_SOLID;
    }
}

HPEN CreateStylePen(int borderStyle, int width, COLORREF colour)
{
    // The width is capped at kMaxPenWidth before the pen is created.
    return CreatePen(PenStyleOf(borderStyle), std::min(width, GdiHelper::kMaxPenWidth), colour);
}

} // namespace

// The size is taken as twice the hotspot, so an icon whose hotspot is (16,16) reports 32 × 32.
// GetIconInfo creates copies of the icon's bitmaps that the caller must delete, which is why both
// are deleted here.
SIZE GdiHelper::GetIconSize(HICON hIcon)
{
    SIZE size = {0, 0};
    ICONINFO info = {};
    if (!hIcon || !GetIconInfo(hIcon, &info))
        return size;
    size.cx = LONG(info.xHotspot) * 2;
    size.cy = LONG(info.yHotspot) * 2;
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    return size;
}

// Returns 0 × 0 for a null handle or when GetObjectA fails.
SIZE GdiHelper::GetBitmapSize(HBITMAP hBitmap)
{
    SIZE size = {0, 0};
    BITMAP bm = {};
    if (hBitmap && GetObjectA(hBitmap, sizeof(bm), &bm)) {
        size.cx = bm.bmWidth;
        size.cy = bm.bmHeight;
    }
    return size;
}

uint32_t GdiHelper::ToGray(uint32_t value)
{
    // Weights the low, middle and high bytes by 0.299, 0.587 and 0.114, truncates, and repeats the
    // result in all three bytes with the top byte cleared. For example, 0x000000FF gives 76, which
    // is 0x004C4C4C.
    const uint32_t g = uint32_t(0.299 * (value & 0xFF) + 0.587 * ((value >> 8) & 0xFF) +
                                0.114 * ((value >> 16) & 0xFF));
    return g | (g << 8) | (g << 16);
}

uint32_t GdiHelper::Invert(uint32_t value)
{
    // Clears the top byte as well as flipping the colour bits: 0x00FF0000 becomes 0x0000FFFF.
    return ~value & 0x00FFFFFFu;
}

uint32_t GdiHelper::Scale(uint32_t value, double factor)
{
    // A factor outside [0, 1), or NaN, returns the value unchanged, so factor 1.0 leaves a pixel
    // untouched. Scale(0x00804020, 0.75) gives 0x00603018.
    if (!(factor >= 0.0 && factor < 1.0))
        return value;
    return ComposeBytes(value, int((value & 0xFF) * factor), int(((value >> 8) & 0xFF) * factor),
                        int(((value >> 16) & 0xFF) * factor));
}

uint32_t GdiHelper::Lighten(uint32_t value, double factor)
{
    // Each byte is multiplied by 1 + factor and capped at 255: with 0.25, 200 becomes 250 and 220
    // becomes 255.
    if (!(factor > 0.0 && factor <= 1.0))
        return value;
    auto lift = [factor](uint32_t byte) { return int(std::min(byte * (1.0 + factor), 255.0)); };
    return ComposeBytes(value, lift(value & 0xFF), lift((value >> 8) & 0xFF),
                        lift((value >> 16) & 0xFF));
}

// New colour and mask bitmaps are made with the planes and bit depth of the originals, and each is
// stretched from the hotspot-derived size. Icons without a colour bitmap give null. The caller
// owns the returned icon, and the temporary bitmaps are deleted after CreateIconIndirect.
HICON GdiHelper::ResizeIcon(HICON hIcon, int width, int height)
{
    ICONINFO info = {};
    if (!hIcon || width <= 0 || height <= 0 || !GetIconInfo(hIcon, &info))
        return nullptr;
    const SIZE source = GetIconSize(hIcon);
    HICON hResult = nullptr;
    BITMAP colourBm = {}, maskBm = {};
    if (info.hbmColor && info.hbmMask && GetObjectA(info.hbmColor, sizeof(colourBm), &colourBm) &&
        GetObjectA(info.hbmMask, sizeof(maskBm), &maskBm)) {
        HBITMAP hColour = CreateBitmap(width, height, colourBm.bmPlanes, colourBm.bmBitsPixel, nullptr);
        HBITMAP hMask = CreateBitmap(width, height, maskBm.bmPlanes, maskBm.bmBitsPixel, nullptr);
        if (hColour && hMask) {
            {
                SkinMemDC src(info.hbmColor), dst(hColour);
                StretchBlt(dst.GetDC(), 0, 0, width, height, src.GetDC(), 0, 0, source.cx, source.cy, SRCCOPY);
            }
            {
                SkinMemDC src(info.hbmMask), dst(hMask);
                StretchBlt(dst.GetDC(), 0, 0, width, height, src.GetDC(), 0, 0, source.cx, source.cy, SRCCOPY);
            }
            ICONINFO made = {};
            made.fIcon = TRUE;
            made.hbmColor = hColour;
            made.hbmMask = hMask;
            hResult = CreateIconIndirect(&made);
        }
        if (hColour)
            DeleteObject(hColour);
        if (hMask)
            DeleteObject(hMask);
    }
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    return hResult;
}

void GdiHelper::FillGradient64(HDC hDC, int left, int top, int right, int bottom, COLORREF c1,
                               COLORREF c2, bool horizontal)
{
    // The extent is computed in 64 bits so that right − left cannot overflow.
    const int64_t extent = horizontal ? int64_t(right) - left : int64_t(bottom) - top;
    const int origin = horizontal ? left : top;
    // The rectangle is split into 64 bands, each with linearly mixed colour; at i = 32, red
    // channels of 0 and 255 give (0·32 + 255·32) >> 6 = 127. For an extent of 100, band 0 covers
    // 0..1 and band 1 covers 1..3. Band 63 ends exactly at origin + extent.
    for (int i = 0; i < 64; ++i) {
        const int r = (GetRValue(c1) * (64 - i) + GetRValue(c2) * i) >> 6;
        const int g = (GetGValue(c1) * (64 - i) + GetGValue(c2) * i) >> 6;
        const int b = (GetBValue(c1) * (64 - i) + GetBValue(c2) * i) >> 6;
        const int from = int(origin + ((extent * i) >> 6));
        const int to = int(origin + ((extent * (i + 1)) >> 6));
        // Skips empty bands, which occur when the extent is under 64 pixels; a reversed rectangle
        // draws nothing.
        if (to <= from)
            continue;
        if (horizontal)
            FillSolidRect(hDC, RECT{from, top, to, bottom}, RGB(r, g, b));
        else
            FillSolidRect(hDC, RECT{left, from, right, to}, RGB(r, g, b));
    }
}

void GdiHelper::FillBackground(HDC hDC, int effect, const RECT& rc, COLORREF start,
                               COLORREF middle, COLORREF end)
{
    // The sum is formed in 64 bits so that left + right cannot overflow.
    const int midX = int((int64_t(rc.left) + rc.right) / 2);
    const int midY = int((int64_t(rc.top) + rc.bottom) / 2);
    // Effects 1 and 2 run start→end horizontally or vertically. Effects 3 and 4 run start→end and
    // then back to start about the midpoint. Effects 5 and 6 run start→middle→end. Any other value
    // fills solid with start.
    switch (effect) {
    case 1:
        FillGradient64(hDC, rc.left, rc.top, rc.right, rc.bottom, start, end, true);
        break;
    case 2:
        FillGradient64(hDC, rc.left, rc.top, rc.right, rc.bottom, start, end, false);
        break;
    case 3:
        FillGradient64(hDC, rc.left, rc.top, midX, rc.bottom, start, end, true);
        FillGradient64(hDC, midX, rc.top, rc.right, rc.bottom, end, start, true);
        break;
    case 4:
        FillGradient64(hDC, rc.left, rc.top, rc.right, midY, start, end, false);
        FillGradient64(hDC, rc.left, midY, rc.right, rc.bottom, end, start, false);
        break;
    case 5:
        FillGradient64(hDC, rc.left, rc.top, midX, rc.bottom, start, middle, true);
        FillGradient64(hDC, midX, rc.top, rc.right, rc.bottom, middle, end, true);
        break;
    case 6:
        FillGradient64(hDC, rc.left, rc.top, rc.right, midY, start, middle, false);
        FillGradient64(hDC, rc.left, midY, rc.right, rc.bottom, middle, end, false);
        break;
    default:
        FillSolidRect(hDC, rc, start);
        break;
    }
}

void GdiHelper::TileBitmap(HDC hDC, int x, int y, int width, int height, HDC hSrcDC,
                           int tileWidth, int tileHeight, int srcX, int srcY)
{
    // A tile without extent would never advance.
    if (width <= 0 || height <= 0 || tileWidth <= 0 || tileHeight <= 0)
        return;
    // Only the tiles that meet the clip box are blitted, so a huge area costs no more than
    // the visible part.
    int64_t firstCol = 0, firstRow = 0;
    int64_t lastX = int64_t(x) + width, lastY = int64_t(y) + height;
    RECT clip;
    // Example: x = 0, tile width 32 and clip.left = 100 give firstCol = 3, so the first tile
    // starts at 96 and covers 100. If GetClipBox fails, every tile of the area is drawn.
    if (GetClipBox(hDC, &clip) != ERROR) {
        if (clip.left > x)
            firstCol = (int64_t(clip.left) - x) / tileWidth;
        if (clip.top > y)
            firstRow = (int64_t(clip.top) - y) / tileHeight;
        lastX = std::min<int64_t>(lastX, clip.right);
        lastY = std::min<int64_t>(lastY, clip.bottom);
    }
    for (int64_t ty = int64_t(y) + firstRow * tileHeight; ty < lastY; ty += tileHeight) {
        // The partial last tile is cut at the edge of the area, not the clip; the clip itself
        // discards anything drawn beyond it. Every tile copies from the same srcX and srcY.
        const int h = int(std::min<int64_t>(tileHeight, int64_t(y) + height - ty));
        for (int64_t tx = int64_t(x) + firstCol * tileWidth; tx < lastX; tx += tileWidth) {
            const int w = int(std::min<int64_t>(tileWidth, int64_t(x) + width - tx));
            BitBlt(hDC, int(tx), int(ty), w, h, hSrcDC, srcX, srcY, SRCCOPY);
        }
    }
}

// Left and top edges are drawn in light and right and bottom edges in dark. Coordinates are inset
// by half the pen width so that the stroke stays inside the rectangle. Style 6 adds an inner frame
// 2 × width further in; with width 3 that is 6 pixels.
void GdiHelper::DrawFrame(HDC hDC, int left, int top, int right, int bottom, COLORREF light,
                          COLORREF dark, int style, int width)
{
    if (style == 0 || width < 1)
        return;
    const int half = width / 2, w2 = 2 * width;
    const int l = left + half, t = top + half, r = right - half, b = bottom - half;
    HPEN hPen = CreateStylePen(style, width, light);
    HGDIOBJ hOldPen = SelectObject(hDC, hPen);
    MoveToEx(hDC, l, b, nullptr);
    LineTo(hDC, l, t);
    LineTo(hDC, r, t);
    if (style == 6) {
        MoveToEx(hDC, l + w2, b - w2, nullptr);
        LineTo(hDC, l + w2, t + w2);
        LineTo(hDC, r - w2, t + w2);
    }
    // A second pen is made only when the colours differ. The dark pen is selected before the light
    // one is deleted, because a pen still selected into a DC must not be deleted.
    if (dark != light) {
        HPEN hDark = CreateStylePen(style, width, dark);
        SelectObject(hDC, hDark);
        DeleteObject(hPen);
        hPen = hDark;
    }
    MoveToEx(hDC, r, t, nullptr);
    LineTo(hDC, r, b);
    LineTo(hDC, l, b);
    if (style == 6) {
        MoveToEx(hDC, r - w2, t + w2, nullptr);
        LineTo(hDC, r - w2, b - w2);
        LineTo(hDC, l + w2, b - w2);
    }
    // The original pen is restored first so that the last created pen is no longer selected when
    // it is deleted.
    SelectObject(hDC, hOldPen);
    DeleteObject(hPen);
}

void GdiHelper::DrawFrameRect(HDC hDC, const RECT& rc, COLORREF light, COLORREF dark, int style,
                              int width)
{
    DrawFrame(hDC, rc.left, rc.top, rc.right, rc.bottom, light, dark, style, width);
}

void GdiHelper::DrawLine(HDC hDC, int x1, int y1, int x2, int y2, COLORREF colour, int style,
                         int width)
{
    if (style == 0 || width < 1)
        return;
    HPEN hPen = CreateStylePen(style, width, colour);
    HGDIOBJ hOldPen = SelectObject(hDC, hPen);
    MoveToEx(hDC, x1, y1, nullptr);
    LineTo(hDC, x2, y2);
    if (style == 6) {
        if (x1 != x2) {
            y1 += 2 * width;
            y2 += 2 * width;
        }
        if (y1 != y2) {
            x1 += 2 * width;
            x2 += 2 * width;
        }
        MoveToEx(hDC, x1, y1, nullptr);
        LineTo(hDC, x2, y2);
    }
    SelectObject(hDC, hOldPen);
    DeleteObject(hPen);
}

// Copies hBitmap into a 32-bit DIB of exactly width × height without stretching, so the source
// must already be that size. Non-mask pixels pass through gray, darker (×0.75), lighter (+25%) and
// fill in that order. Invert is applied to every pixel. The caller owns the returned bitmap, and
// null means the DIB could not be made.
HBITMAP GdiHelper::ApplyColorEffects(HBITMAP hBitmap, int width, int height, int flags,
                                     bool useMask, COLORREF maskColour, COLORREF fillColour)
{
    if (!FitsDib32(width, height))
        return nullptr;
    SkinMemDC dib(nullptr, width, height, 32);
    uint32_t* bits = Pixels(dib);
    if (!bits)
        return nullptr;
    {
        SkinMemDC src(hBitmap);
        BitBlt(dib.GetDC(), 0, 0, width, height, src.GetDC(), 0, 0, SRCCOPY);
    }
    // Flushes the queued BitBlt so that the pixel memory holds the copied image before it is read.
    GdiFlush();
    // The mask colour is compared in the pixel's own channel order; the fill colour is stored as
    // the number it is, so a shadow's darkness is the low byte of its colour value.
    const uint32_t maskPixel = PixelOf(maskColour), fillPixel = fillColour;
    const size_t count = size_t(width) * size_t(height);
    for (size_t i = 0; i < count; ++i) {
        uint32_t p = bits[i];
        // The top byte is ignored when matching, so only the three colour bytes must equal the
        // mask colour.
        if (useMask && (p & 0x00FFFFFFu) == maskPixel) {
            p = 0;
        } else {
            if (flags & FlagGray)
                p = ToGray(p);
            if (flags & FlagDarker)
                p = Scale(p, 0.75);
            if (flags & FlagLighter)
                p = Lighten(p, 0.25);
            if (flags & FlagFill)
                p = fillPixel;
        }
        // With FlagFill | FlagInvert and a white fill, masked pixels go from 0 to white and all
        // other pixels go from white to black. This is the AND mask that keeps the destination
        // where the image is transparent.
        if (flags & FlagInvert)
            p = Invert(p);
        bits[i] = p;
    }
    return dib.Detach();
}

// Each output cell is the sum of the bx × by box whose top-left is at that cell, so the output is
// (gridWidth − bx + 1) × (gridHeight − by + 1). For example, the row [1,2,3,4] with bx = 2 gives
// [3,5,7]. An oversized box or an undersized grid returns an empty vector.
std::vector<double> GdiHelper::BoxSums(const std::vector<double>& grid, int gridWidth,
                                       int gridHeight, int bx, int by)
{
    const int w = gridWidth - bx + 1, h = gridHeight - by + 1;
    if (w <= 0 || h <= 0 || grid.size() < size_t(gridWidth) * size_t(gridHeight))
        return std::vector<double>();
    // Running sums along each row, then down each column of the row sums.
    std::vector<double> rows(size_t(gridHeight) * w);
    for (int r = 0; r < gridHeight; ++r) {
        const double* in = &grid[size_t(r) * gridWidth];
        double* out = &rows[size_t(r) * w];
        double sum = 0;
        for (int c = 0; c < bx; ++c)
            sum += in[c];
        out[0] = sum;
        for (int c = 1; c < w; ++c) {
            sum += in[c + bx - 1] - in[c - 1];
            out[c] = sum;
        }
    }
    std::vector<double> sums(size_t(h) * w);
    for (int c = 0; c < w; ++c) {
        double sum = 0;
        for (int r = 0; r < by; ++r)
            sum += rows[size_t(r) * w + c];
        sums[c] = sum;
        for (int r = 1; r < h; ++r) {
            sum += rows[size_t(r + by - 1) * w + c] - rows[size_t(r - 1) * w + c];
            sums[size_t(r) * w + c] = sum;
        }
    }
    return sums;
}

// The low byte of each pixel is placed into a grid padded by bx − 1 and by − 1 and filled with
// 255, offset by bx/2 and by/2 so that each box is centred on its pixel. The output is therefore
// exactly width × height. For example, a 3 × 3 box on a 10-pixel-wide mask gives a 12-wide grid,
// with pixel (0,0) at (1,1).
std::vector<double> GdiHelper::BlurMask(int width, int height, const uint32_t* pixels, int bx,
                                        int by)
{
    if (width <= 0 || height <= 0 || bx < 1 || by < 1)
        return std::vector<double>();
    const int gridWidth = width + bx - 1, gridHeight = height + by - 1;
    std::vector<double> grid(size_t(gridWidth) * gridHeight, 255.0);
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            grid[size_t(r + by / 2) * gridWidth + c + bx / 2] = pixels[size_t(r) * width + c] & 0xFF;
    std::vector<double> factors = BoxSums(grid, gridWidth, gridHeight, bx, by);
    // Divided, not multiplied by a rounded reciprocal: an all-white box must give exactly 1,
    // or a shadow with nothing to cast would still darken the destination by one level.
    const double full = double(bx) * by * 255.0;
    for (double& f : factors)
        f /= full;
    return factors;
}

void GdiHelper::DrawShadow(HDC hDC, int x, int y, int width, int height, HBITMAP hShadow,
                           bool blurred, int bx, int by)
{
    if (!FitsDib32(width, height))
        return;
    SkinMemDC a(nullptr, width, height, 32), b(nullptr, width, height, 32);
    const uint32_t* shadowBits = Pixels(a);
    uint32_t* destBits = Pixels(b);
    if (shadowBits && destBits) {
        {
            SkinMemDC src(hShadow);
            if (blurred) {
                // Box sizes are forced odd so that a box centres on one pixel: 4 becomes 5, and 0
                // or any negative size becomes 1.
                bx = std::max(1, bx + (bx % 2 == 0 ? 1 : 0));
                by = std::max(1, by + (by % 2 == 0 ? 1 : 0));
                // A white background adds no darkening. The shadow is shrunk by the box size and
                // centred, so the blur spreads into a margin that stays inside width × height.
                PatBlt(a.GetDC(), 0, 0, width, height, WHITENESS);
                const SIZE source = GetBitmapSize(hShadow);
                if (width - bx > 0 && height - by > 0)
                    StretchBlt(a.GetDC(), bx / 2, by / 2, width - bx, height - by, src.GetDC(), 0, 0,
                               source.cx, source.cy, SRCCOPY);
            } else {
                BitBlt(a.GetDC(), 0, 0, width, height, src.GetDC(), 0, 0, SRCCOPY);
            }
        }
        // The destination area is read back, darkened pixel by pixel, and written to the same
        // place.
        BitBlt(b.GetDC(), 0, 0, width, height, hDC, x, y, SRCCOPY);
        GdiFlush();
        const size_t count = size_t(width) * size_t(height);
        if (blurred) {
            const std::vector<double> factors = BlurMask(width, height, shadowBits, bx, by);
            for (size_t i = 0; i < count && i < factors.size(); ++i)
                destBits[i] = Scale(destBits[i], factors[i]);
        } else {
            for (size_t i = 0; i < count; ++i)
                destBits[i] = Scale(destBits[i], (shadowBits[i] & 0xFF) * 0.00392156862745098);
        }
        BitBlt(hDC, x, y, width, height, b.GetDC(), 0, 0, SRCCOPY);
    }
}

void GdiHelper::DrawBitmapEx(HDC hDC, int x, int y, int width, int height, HBITMAP hBitmap,
                             bool useMask, COLORREF maskColour, int style, bool shadowOn,
                             int shadowX, int shadowY, int blurX, int blurY,
                             COLORREF shadowColour)
{
    if (!hBitmap || width <= 0 || height <= 0 || int64_t(width) * height > kMaxImagePixels)
        return;
    // Compatible with the screen: a memory DC given here may hold a monochrome bitmap.
    HDC hScreen = GetDC(nullptr);
    // The bitmap is made compatible with the screen so that it has the screen's colour depth
    // rather than that of hDC.
    HBITMAP hSized = CreateCompatibleBitmap(hScreen, width, height);
    ReleaseDC(nullptr, hScreen);
    if (!hSized)
        return;
    {
        const SIZE source = GetBitmapSize(hBitmap);
        SkinMemDC src(hBitmap), dst(hSized);
        // BitBlt is used when the sizes already match; otherwise the whole source is stretched to
        // width × height.
        if (source.cx == width && source.cy == height)
            BitBlt(dst.GetDC(), 0, 0, width, height, src.GetDC(), 0, 0, SRCCOPY);
        else
            StretchBlt(dst.GetDC(), 0, 0, width, height, src.GetDC(), 0, 0, source.cx, source.cy, SRCCOPY);
    }
    HBITMAP hAndMask = ApplyColorEffects(hSized, width, height, FlagFill | FlagInvert, useMask,
                                         maskColour, RGB(255, 255, 255));
    // The style bits are passed as effect flags. Mask-coloured pixels become black, so the later
    // SRCPAINT leaves the destination unchanged there.
    HBITMAP hImage = ApplyColorEffects(hSized, width, height, style, useMask, maskColour,
                                       RGB(255, 255, 255));
    int imageX = x, imageY = y;
    if (shadowOn) {
        if (style & (HardShadow | BlurredShadow)) {
            // A fill of Invert(shadowColour) that is then inverted leaves shadowColour's numeric
            // value where the image is, and white elsewhere. With RGB(64,64,64), the low byte 64
            // makes the hard shadow scale pixels by 64/255, about 0.25.
            HBITMAP hShadow = ApplyColorEffects(hSized, width, height, FlagFill | FlagInvert,
                                                useMask, maskColour, Invert(shadowColour));
            if (hShadow) {
                DrawShadow(hDC, x + shadowX, y + shadowY, width, height, hShadow,
                           (style & BlurredShadow) != 0, blurX, blurY);
                DeleteObject(hShadow);
            }
        } else {
            // Without a shadow style bit, the image itself is drawn at the shadow offset.
            imageX += shadowX;
            imageY += shadowY;
        }
    }
    if (hAndMask && hImage) {
        SkinMemDC mask(hAndMask), image(hImage);
        // SRCAND blackens the image's opaque area and keeps the rest; SRCPAINT then ORs the image
        // into that black area.
        BitBlt(hDC, imageX, imageY, width, height, mask.GetDC(), 0, 0, SRCAND);
        BitBlt(hDC, imageX, imageY, width, height, image.GetDC(), 0, 0, SRCPAINT);
    }
    if (hAndMask)
        DeleteObject(hAndMask);
    if (hImage)
        DeleteObject(hImage);
    DeleteObject(hSized);
}

void GdiHelper::DrawIconEx(HDC hDC, int x, int y, int width, int height, HICON hIcon, int style,
                           bool shadowOn, int shadowX, int shadowY, int blurX, int blurY,
                           COLORREF shadowColour)
{
    if (!hIcon || width <= 0 || height <= 0 || int64_t(width) * height > kMaxImagePixels)
        return;
    const SIZE size = GetIconSize(hIcon);
    // The icon is resized when its size differs and copied otherwise, so hCopy is always this
    // function's own icon and is destroyed at the end. An icon without a colour bitmap fails
    // ResizeIcon and returns here.
    HICON hCopy = (size.cx != width || size.cy != height) ? ResizeIcon(hIcon, width, height)
                                                          : CopyIcon(hIcon);
    ICONINFO info = {};
    if (!hCopy || !GetIconInfo(hCopy, &info)) {
        if (hCopy)
            DestroyIcon(hCopy);
        return;
    }
    // Black colour pixels are treated as mask colour and skip the effects; the icon's own mask
    // supplies transparency.
    HBITMAP hImage = info.hbmColor ? ApplyColorEffects(info.hbmColor, width, height, style, true,
                                                       RGB(0, 0, 0), RGB(255, 255, 255))
                                   : nullptr;
    int imageX = x, imageY = y;
    if (shadowOn) {
        if (style & (HardShadow | BlurredShadow)) {
            // In the icon mask, white (transparent) pixels go through the masked branch and become
            // white, while black pixels get the shadow fill and end up as shadowColour's value.
            HBITMAP hShadow = ApplyColorEffects(info.hbmMask, width, height, FlagFill | FlagInvert,
                                                true, RGB(255, 255, 255), Invert(shadowColour));
            if (hShadow) {
                DrawShadow(hDC, x + shadowX, y + shadowY, width, height, hShadow,
                           (style & BlurredShadow) != 0, blurX, blurY);
                DeleteObject(hShadow);
            }
        } else {
            imageX += shadowX;
            imageY += shadowY;
        }
    }
    if (hImage && info.hbmMask) {
        // A monochrome source is coloured by the destination's text (0 bits) and background
        // (1 bits) colours: the mask must arrive as black and white, whatever the caller set.
        const COLORREF oldText = SetTextColor(hDC, RGB(0, 0, 0));
        const COLORREF oldBack = SetBkColor(hDC, RGB(255, 255, 255));
        SkinMemDC mask(info.hbmMask), image(hImage);
        BitBlt(hDC, imageX, imageY, width, height, mask.GetDC(), 0, 0, SRCAND);
        BitBlt(hDC, imageX, imageY, width, height, image.GetDC(), 0, 0, SRCPAINT);
        SetTextColor(hDC, oldText);
        SetBkColor(hDC, oldBack);
    }
    if (hImage)
        DeleteObject(hImage);
    // Both bitmaps returned by GetIconInfo for the copy are deleted here, along with the copy
    // itself below.
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    DestroyIcon(hCopy);
}
