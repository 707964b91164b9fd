// SkinImage: conversion from and to GDI bitmaps, and drawing into device contexts.
#include "draw/SkinImage.h"

#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"

#include <cmath>
#include <cstring>

namespace
{
// Compares only blue, green and red. The reserved byte is ignored, so a key colour still matches a
// palette entry whose reserved byte holds an alpha value.
bool SameColour(const RGBQUAD& a, const RGBQUAD& b)
{
    return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed;
}
}

bool SkinImage::CreateFromBitmap(HBITMAP hBitmap, HPALETTE hPalette)
{
    // Destroy runs before any check, so every failed call leaves the image empty.
    Destroy();
    if (hBitmap == nullptr)
        return false;
    BITMAP bitmap;
    if (GetObjectA(hBitmap, sizeof(bitmap), &bitmap) == 0)
        return false;
    // The depth is bits per pixel times planes. Create rounds it up, so a 16- or 32-bit bitmap
    // gets a 24-bit block, and GetDIBits below converts into that format.
    if (Create(bitmap.bmWidth, bitmap.bmHeight, bitmap.bmBitsPixel * bitmap.bmPlanes, 0) == nullptr)
        return false;
    HDC screen = GetDC(nullptr);
    HPALETTE oldPalette = nullptr;
    if (hPalette != nullptr)
    {
        // The palette is selected as a background palette and realized on the screen DC, so that
        // GetDIBits resolves the bitmap's colours through it.
        oldPalette = SelectPalette(screen, hPalette, TRUE);
        RealizePalette(screen);
    }
    // The header at the front of the block gives GetDIBits the target format. With a positive
    // height the rows arrive bottom-up, and for palette depths the colour table after the header
    // is filled too.
    bool ok = GetDIBits(screen, hBitmap, 0, m_header.biHeight, m_info.pixels,
                        reinterpret_cast<BITMAPINFO*>(m_block), DIB_RGB_COLORS) != 0;
    if (!ok)
        SetError("GetDIBits failed");
    // GetDIBits may have rewritten the header in the block: keep the image's own.
    std::memcpy(m_block, &m_header, sizeof(BITMAPINFOHEADER));
    // The earlier palette is put back only when one was replaced.
    if (oldPalette != nullptr)
        SelectPalette(screen, oldPalette, TRUE);
    ReleaseDC(nullptr, screen);
    return ok;
}

HBITMAP SkinImage::MakeBitmap(HDC hdc) const
{
    if (m_block == nullptr)
        return nullptr;
    // With a DC, CreateDIBitmap converts the pixels into that device's own format.
    if (hdc != nullptr)
        return CreateDIBitmap(hdc, &m_header, CBM_INIT, m_info.pixels, Bitmapinfo(), DIB_RGB_COLORS);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    // The memory DC only serves as the DC argument of CreateDIBSection; the section gets the
    // image's header and palette, and biSizeImage bytes of pixels are then copied into it.
    HBITMAP bitmap = CreateDIBSection(memory, Bitmapinfo(), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr && bits != nullptr)
        std::memcpy(bits, m_info.pixels, m_header.biSizeImage);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

bool SkinImage::IsOpaque() const
{
    // alphaMax is not checked, so an image without a key, alpha plane or palette alpha takes the
    // opaque paths whatever alphaMax holds.
    return m_info.transparentIndex == -1 && m_alpha == nullptr && m_info.paletteAlpha == 0;
}

long SkinImage::Draw(HDC hdc, long x, long y, long cx, long cy, const RECT* clip) const
{
    // Returns 0 when the call is refused, 1 when drawing succeeded or nothing was visible, and
    // otherwise the result of the helper used.
    if (m_block == nullptr || hdc == nullptr || cx == 0 || cy == 0 || m_info.enabled == 0)
        return 0;
    if (cx < 0)
        cx = m_header.biWidth;
    if (cy < 0)
        cy = m_header.biHeight;

    RECT savedClip = {0, 0, 0, 0};
    if (clip != nullptr)
    {
        // The clip box is read before the extra clip is intersected, so that it can be ORed back
        // in afterwards.
        GetClipBox(hdc, &savedClip);
        IntersectClipRect(hdc, clip->left, clip->top, clip->right, clip->bottom);
    }
    RECT clipBox;
    GetClipBox(hdc, &clipBox);
    const RECT target = {x, y, x + cx, y + cy};
    RECT work;
    long result = 1;
    // work is the visible part of the target. When it is empty nothing is drawn and 1 is still
    // returned.
    if (IntersectRect(&work, &target, &clipBox))
    {
        // Only an opaque image drawn at its own size is copied straight from the block; every
        // other case samples pixel by pixel.
        if (IsOpaque() && cx == m_header.biWidth && cy == m_header.biHeight)
            SetDIBitsToDevice(hdc, x, y, cx, cy, 0, 0, 0, cy, m_info.pixels, Bitmapinfo(), DIB_RGB_COLORS);
        else if (IsOpaque())
            result = DrawScaledOpaque(hdc, target, work);
        else
            result = DrawBlended(hdc, target, work);
    }
    if (clip != nullptr)
    {
        HRGN saved = CreateRectRgnIndirect(&savedClip);
        // ORing the saved box back in makes the clip region cover that earlier clip box again.
        ExtSelectClipRgn(hdc, saved, RGN_OR);
        DeleteObject(saved);
    }
    return result;
}

// Scaled drawing: destination column d takes source column floor(d * fx); a destination row
// whose lower edge lies d pixels below the target's top takes stored row height - ceil(d * fy).
namespace
{
// Example: a 100-pixel-wide image drawn 200 wide gives fx = 0.5, so destination column 7 reads
// source column 3.
struct ScaleMap
{
    float fx;
    float fy;
    long height;
    long SourceX(long d) const { return static_cast<long>(std::floor(d * fx)); }
    long SourceY(long d) const
    {
        // Example: height 100 drawn 50 tall gives fy = 2, so the top destination row (d = 0) reads
        // stored row 100 - 2 = 98. The clamp keeps rounding at the bottom edge from going below
        // row 0.
        const long row = height - static_cast<long>(std::ceil((d + 1) * fy));
        return row < 0 ? 0 : row;
    }
};
}

long SkinImage::DrawScaledOpaque(HDC hdc, const RECT& target, const RECT& work) const
{
    const long w = work.right - work.left;
    const long h = work.bottom - work.top;
    // The buffer covers only the visible part. Offsets are measured from the target's origin, so a
    // clipped draw samples the same source pixels as an unclipped one.
    SkinMemDC buffer(hdc, w, h, 24);
    if (buffer.Bits() == nullptr)
        return 0;
    const ScaleMap map = {static_cast<float>(m_header.biWidth) / (target.right - target.left),
                          static_cast<float>(m_header.biHeight) / (target.bottom - target.top),
                          m_header.biHeight};
    for (long r = 0; r < h; ++r)
    {
        BYTE* row = buffer.Row(r);
        const long sourceY = map.SourceY(work.top + r - target.top);
        for (long c = 0; c < w; ++c)
        {
            const RGBQUAD colour = GetPixelColor(map.SourceX(work.left + c - target.left), sourceY);
            // A 24-bit DIB stores each pixel as blue, green, red.
            row[c * 3] = colour.rgbBlue;
            row[c * 3 + 1] = colour.rgbGreen;
            row[c * 3 + 2] = colour.rgbRed;
        }
    }
    SetDIBitsToDevice(hdc, work.left, work.top, w, h, 0, 0, 0, h, buffer.Bits(), buffer.Info(), DIB_RGB_COLORS);
    return 1;
}

long SkinImage::DrawBlended(HDC hdc, const RECT& target, const RECT& work) const
{
    const long w = work.right - work.left;
    const long h = work.bottom - work.top;
    SkinMemDC buffer(hdc, w, h, 24);
    if (buffer.Bits() == nullptr)
        return 0;
    // The buffer starts as a copy of what is already on the device, so skipped pixels keep the
    // destination and partial alpha blends over it. GdiFlush makes GDI finish that copy before the
    // bits are read directly.
    BitBlt(buffer.GetDC(), 0, 0, w, h, hdc, work.left, work.top, SRCCOPY);
    GdiFlush();
    const ScaleMap map = {static_cast<float>(m_header.biWidth) / (target.right - target.left),
                          static_cast<float>(m_header.biHeight) / (target.bottom - target.top),
                          m_header.biHeight};
    const RGBQUAD transparent = GetTransparentColor();
    const bool keyed = m_info.transparentIndex != -1;
    for (long r = 0; r < h; ++r)
    {
        BYTE* row = buffer.Row(r);
        const long sourceY = map.SourceY(work.top + r - target.top);
        for (long c = 0; c < w; ++c)
        {
            const long sourceX = map.SourceX(work.left + c - target.left);
            const RGBQUAD colour = GetPixelColor(sourceX, sourceY);
            const long pixelAlpha = m_alpha != nullptr ? AlphaGet(sourceX, sourceY) : 255;
            // Example: alphaMax 255 with a pixel alpha of 255 gives 256 * 255 / 256 = 255;
            // alphaMax 127 gives 128 * 255 / 256 = 127.
            long a = ((m_info.alphaMax + 1) * pixelAlpha) / 256;
            if (m_header.biClrUsed != 0 && m_info.paletteAlpha != 0)
                a = ((GetPaletteColor(GetPixelIndex(sourceX, sourceY)).rgbReserved + 1) * a) / 256;
            // Keyed pixels and fully transparent pixels leave the destination untouched.
            if ((keyed && SameColour(colour, transparent)) || a == 0)
                continue;
            BYTE* pixel = row + c * 3;
            if (a == 255)
            {
                pixel[0] = colour.rgbBlue;
                pixel[1] = colour.rgbGreen;
                pixel[2] = colour.rgbRed;
                continue;
            }
            // Example: a = 128, destination 200, source 100 gives (200 * 127 + 100 * 128) / 256 =
            // 149.
            pixel[0] = static_cast<BYTE>((pixel[0] * (255 - a) + colour.rgbBlue * a) / 256);
            pixel[1] = static_cast<BYTE>((pixel[1] * (255 - a) + colour.rgbGreen * a) / 256);
            pixel[2] = static_cast<BYTE>((pixel[2] * (255 - a) + colour.rgbRed * a) / 256);
        }
    }
    SetDIBitsToDevice(hdc, work.left, work.top, w, h, 0, 0, 0, h, buffer.Bits(), buffer.Info(), DIB_RGB_COLORS);
    return 1;
}

long SkinImage::DrawTransparent(HDC hdc, long x, long y, long cx, long cy) const
{
    if (m_block == nullptr || hdc == nullptr || cx == 0 || cy == 0 || m_info.enabled == 0)
        return 0;
    if (cx < 0)
        cx = m_header.biWidth;
    if (cy < 0)
        cy = m_header.biHeight;
    const long width = m_header.biWidth;
    const long height = m_header.biHeight;
    // Without a colour key the whole picture is stretched to cx by cy. In this method the alpha
    // plane, alphaMax and palette alpha play no part.
    if (m_info.transparentIndex == -1)
    {
        const int oldMode = SetStretchBltMode(hdc, COLORONCOLOR);
        StretchDIBits(hdc, x, y, cx, cy, 0, 0, width, height, m_info.pixels, Bitmapinfo(), DIB_RGB_COLORS, SRCCOPY);
        SetStretchBltMode(hdc, oldMode);
        return 1;
    }
    const RECT target = {x, y, x + cx, y + cy};
    // A target that is not visible at all counts as drawn.
    if (!RectVisible(hdc, &target))
        return 1;
    // The picture at its own size, copied by the mask method; the destination's own colours are
    // put back afterwards.
    SkinMemDC image(hdc, width, height);
    SetDIBitsToDevice(image.GetDC(), 0, 0, width, height, 0, 0, 0, height, m_info.pixels, Bitmapinfo(),
                      DIB_RGB_COLORS);
    const RGBQUAD key = GetTransparentColor();
    const COLORREF oldBk = GetBkColor(hdc);
    const COLORREF oldText = GetTextColor(hdc);
    MaskCopy(hdc, x, y, cx, cy, image.GetDC(), width, height, RGB(key.rgbRed, key.rgbGreen, key.rgbBlue));
    SetBkColor(hdc, oldBk);
    SetTextColor(hdc, oldText);
    return 1;
}

long SkinImage::DrawTransparent(HDC hdc, const RECT& rect) const
{
    // An empty rectangle gives a size of 0, which refuses the call; an inverted one gives a
    // negative size, which means the image's own size.
    return DrawTransparent(hdc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

long SkinImage::Stretch(HDC hdc, long x, long y, long cx, long cy) const
{
    if (m_block == nullptr || hdc == nullptr || cx == 0 || cy == 0 || m_info.enabled == 0)
        return 0;
    if (cx < 0)
        cx = m_header.biWidth;
    if (cy < 0)
        cy = m_header.biHeight;
    // COLORONCOLOR drops rows and columns instead of mixing them, so no blended colours appear.
    // The earlier mode is put back afterwards.
    const int oldMode = SetStretchBltMode(hdc, COLORONCOLOR);
    StretchDIBits(hdc, x, y, cx, cy, 0, 0, m_header.biWidth, m_header.biHeight, m_info.pixels,
                  Bitmapinfo(), DIB_RGB_COLORS, SRCCOPY);
    SetStretchBltMode(hdc, oldMode);
    return 1;
}

long SkinImage::Tile(HDC hdc, const RECT* rect) const
{
    // An empty image has no step to advance by: nothing is drawn.
    if (m_block == nullptr || hdc == nullptr || rect == nullptr)
        return 0;
    const long width = m_header.biWidth;
    const long height = m_header.biHeight;
    // Example: a rect 250 wide and an image 100 wide give cells at 0, 100 and 200; the last cell
    // is clipped to 200..250. Disabled images still return 1, because Draw refuses each cell on
    // its own.
    for (long y = rect->top; y < rect->bottom; y += height)
        for (long x = rect->left; x < rect->right; x += width)
        {
            const RECT cell = {x, y, x + width < rect->right ? x + width : rect->right,
                               y + height < rect->bottom ? y + height : rect->bottom};
            Draw(hdc, x, y, width, height, &cell);
        }
    return 1;
}
