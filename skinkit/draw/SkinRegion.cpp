// Regions from bitmaps: one rectangle per run of opaque pixels in a row.
#include "draw/SkinRegion.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// The header with room for what GetDIBits writes after it: three colour masks for 16- and
// 32-bit bitmaps, or a colour table of up to 256 entries.
struct BitmapHeader
{
    BITMAPINFOHEADER header;
    // 256 DWORDs hold either a full 256-entry RGBQUAD table or the three masks.
    DWORD tail[256];
};

// Bit position and width of a colour mask.
void MaskShape(DWORD mask, int& shift, int& bits)
{
    shift = 0;
    bits = 0;
    if (mask == 0)
        return;
    // Trailing zeros give the shift, and the following run of ones gives the width. Example:
    // 0x03E0 gives shift 5 and 5 bits. The early return for 0 keeps the first loop from running
    // forever.
    while ((mask & 1) == 0)
    {
        mask >>= 1;
        ++shift;
    }
    while ((mask & 1) != 0)
    {
        mask >>= 1;
        ++bits;
    }
}

// An 8-bit channel moved into a mask's bits.
DWORD IntoMask(BYTE channel, DWORD mask)
{
    int shift, bits;
    MaskShape(mask, shift, bits);
    if (bits == 0)
        return 0;
    // Only the channel's top bits are kept. Example: 0xFF into the 5-bit mask 0x03E0 becomes 0x1F,
    // shifted to 0x03E0.
    const DWORD value = bits >= 8 ? static_cast<DWORD>(channel) << (bits - 8) : channel >> (8 - bits);
    return (value << shift) & mask;
}

COLORREF FromQuad(const RGBQUAD& quad)
{
    return RGB(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}
}

HRGN CreateRegionFromBitmap(HBITMAP hBitmap, COLORREF transparent)
{
    if (hBitmap == nullptr)
        return nullptr;
    // The top byte is dropped so that it takes no part in the 24-bit comparisons below.
    transparent &= 0x00FFFFFF;
    HDC ic = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    if (ic == nullptr)
        return nullptr;
    BitmapHeader info;
    std::memset(&info, 0, sizeof(info));
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    // With no bits buffer, GetDIBits only fills in the header: size, depth and compression.
    if (GetDIBits(ic, hBitmap, 0, 0, nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) == 0)
    {
        DeleteDC(ic);
        return nullptr;
    }
    const long width = info.header.biWidth;
    const long height = info.header.biHeight < 0 ? -info.header.biHeight : info.header.biHeight;
    const WORD bpp = info.header.biBitCount;
    const DWORD rowBytes = ((width * bpp + 31) / 32) * 4;
    // The buffer holds every stored row, plus four spare bytes.
    std::vector<BYTE> bits(static_cast<size_t>(rowBytes) * height + 4);
    // Rows bottom-up, in the bitmap's own format (the masks or colour table arrive in the tail).
    info.header.biHeight = height;
    // 16- and 32-bit bitmaps keep the compression reported by the first call, so BI_BITFIELDS
    // brings their masks into the tail; every other depth is read as plain BI_RGB.
    if (bpp != 16 && bpp != 32)
        info.header.biCompression = BI_RGB;
    const int got = GetDIBits(ic, hBitmap, 0, height, bits.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteDC(ic);
    if (got == 0)
        return nullptr;

    DWORD masks[3] = {0x7C00, 0x03E0, 0x001F};  // 16 bits without masks: 5-5-5
    if (bpp == 32)
    {
        masks[0] = 0xFF0000;
        masks[1] = 0x00FF00;
        masks[2] = 0x0000FF;
    }
    if (info.header.biCompression == BI_BITFIELDS)
        std::memcpy(masks, info.tail, sizeof(masks));
    // Every comparison is made in the pixel's own format, built from the colour's channels.
    const DWORD key = IntoMask(GetRValue(transparent), masks[0]) | IntoMask(GetGValue(transparent), masks[1]) |
                      IntoMask(GetBValue(transparent), masks[2]);
    const DWORD keyMask = masks[0] | masks[1] | masks[2];
    const RGBQUAD* table = reinterpret_cast<const RGBQUAD*>(info.tail);

    std::vector<RECT> rects;
    rects.reserve(static_cast<size_t>(height));
    for (long y = 0; y < height; ++y)
    {
        // y counts rows from the top of the picture, which are read from the bottom-up buffer.
        const BYTE* row = bits.data() + static_cast<size_t>(height - 1 - y) * rowBytes;
        long runStart = -1;
        // The extra step at x == width counts as transparent, so a run that reaches the right edge
        // is closed. Example: opaque pixels 2..4 give the rectangle with left 2 and right 5.
        for (long x = 0; x <= width; ++x)
        {
            bool opaque = false;
            if (x < width)
            {
                switch (bpp)
                {
                // One bit per pixel with the most significant bit first; at 4 bits the high nibble
                // is the left pixel.
                case 1: opaque = FromQuad(table[(row[x / 8] >> (7 - x % 8)) & 1]) != transparent; break;
                case 4: opaque = FromQuad(table[(x % 2 == 0) ? row[x / 2] >> 4 : row[x / 2] & 0x0F]) != transparent; break;
                case 8: opaque = FromQuad(table[row[x]]) != transparent; break;
                // 16-bit pixels are little-endian.
                case 16: opaque = ((row[x * 2] | (row[x * 2 + 1] << 8)) & keyMask) != key; break;
                case 24: opaque = RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]) != transparent; break;
                case 32:
                {
                    DWORD value;
                    std::memcpy(&value, row + x * 4, 4);
                    opaque = (value & keyMask) != key;
                    break;
                }
                // Any other depth counts as fully transparent.
                default: break;
                }
            }
            if (opaque && runStart < 0)
                runStart = x;
            else if (!opaque && runStart >= 0)
            {
                const RECT run = {runStart, y, x, y + 1};
                rects.push_back(run);
                runStart = -1;
            }
        }
    }

    const DWORD count = static_cast<DWORD>(rects.size());
    // RGNDATA is a header followed directly by the rectangles. A bitmap with no opaque pixels
    // gives a region with no rectangles.
    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + count * sizeof(RECT));
    RGNDATA* region = reinterpret_cast<RGNDATA*>(data.data());
    region->rdh.dwSize = sizeof(RGNDATAHEADER);
    region->rdh.iType = RDH_RECTANGLES;
    region->rdh.nCount = count;
    region->rdh.nRgnSize = 0;
    ::SetRect(&region->rdh.rcBound, 0, 0, width, height);
    if (count > 0)
        std::memcpy(region->Buffer, rects.data(), count * sizeof(RECT));
    return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), region);
}

HRGN ScaleRegion(HRGN region, float xFactor, float yFactor, int xOffset, int yOffset)
{
    // The first call only asks for the size of the region data.
    const DWORD size = GetRegionData(region, 0, nullptr);
    if (size == 0)
        return nullptr;
    RGNDATA* data = static_cast<RGNDATA*>(std::malloc(size));
    if (data == nullptr)
        return nullptr;
    HRGN scaled = nullptr;
    if (GetRegionData(region, size, data) == size)
    {
        // The transform scales around the origin before the offset is applied. Example: a
        // rectangle from 0 to 10 with factor 2 and offset 5 ends up from 5 to 25. The source
        // region is not changed, and the caller owns the new one.
        XFORM transform = {xFactor, 0.0f, 0.0f, yFactor, 0.0f, 0.0f};
        scaled = ExtCreateRegion(&transform, size, data);
        if (scaled != nullptr)
            OffsetRgn(scaled, xOffset, yOffset);
    }
    std::free(data);
    return scaled;
}

HRGN TileRegion(HRGN region, int xStep, int yStep, const RECT& rect)
{
    HRGN tiled = CreateRectRgn(0, 0, 0, 0);
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    for (long y = rect.top; y < rect.bottom; y += yStep)
    {
        for (long x = rect.left; x < rect.right; x += xStep)
        {
            // The region is copied afresh each time, so each offset is absolute: the region's
            // origin lands on the cell's corner.
            CombineRgn(copy, region, nullptr, RGN_COPY);
            OffsetRgn(copy, x, y);
            CombineRgn(tiled, tiled, copy, RGN_OR);
            if (xStep <= 0)
                break;
        }
        if (yStep <= 0)
            break;
    }
    DeleteObject(copy);
    HRGN bounds = CreateRectRgnIndirect(&rect);
    // Copies that overhang the right or bottom edge are cut back to rect. The caller owns the
    // result.
    CombineRgn(tiled, tiled, bounds, RGN_AND);
    DeleteObject(bounds);
    return tiled;
}
