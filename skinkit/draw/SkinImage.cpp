// SkinImage: creation, pixels and palette, the alpha plane, crop and rotation.
#include "draw/SkinImage.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
// Long operations report row * 100 / last row; a single row is done at once.
long ProgressOf(long row, long last)
{
    // Example: row 3 of last row 6 reports 50.
    return last > 0 ? row * 100 / last : 100;
}
}

SkinImage::SkinImage(long type)
{
    Startup(type);
}

SkinImage::SkinImage(long width, long height, long bpp, long type)
{
    Startup(type);
    Create(width, height, bpp, type);
}

SkinImage::~SkinImage()
{
    Destroy();
}

void SkinImage::Startup(long type)
{
    // Defaults for an empty image: no pixel block or alpha plane, no transparent index (-1), 96
    // dpi on both axes.
    m_block = nullptr;
    m_alpha = nullptr;
    std::memset(&m_header, 0, sizeof(m_header));
    std::memset(&m_info, 0, sizeof(m_info));
    m_info.transparentIndex = -1;
    m_info.type = type;
    m_info.quality = 75;
    m_info.alphaMax = 255;
    m_info.enabled = 1;
    m_info.xDpi = 96;
    m_info.yDpi = 96;
}

void SkinImage::SetError(const char* text)
{
    // Copies at most one byte less than the buffer and always ends the text.
    std::strncpy(m_info.lastError, text, sizeof(m_info.lastError) - 1);
    m_info.lastError[sizeof(m_info.lastError) - 1] = '\0';
}

void SkinImage::Destroy()
{
    std::free(m_alpha);
    m_alpha = nullptr;
    std::free(m_block);
    m_block = nullptr;
}

void* SkinImage::Create(long width, long height, long bpp, long type)
{
    Destroy();
    // Depths are rounded up to 1, 4, 8 or 24 bits; 16 and 32 both become 24.
    if (bpp <= 1)
        bpp = 1;
    else if (bpp <= 4)
        bpp = 4;
    else if (bpp <= 8)
        bpp = 8;
    else
        bpp = 24;
    // An empty size would leave rows of no bytes that the other operations still walk, and the
    // block size is computed in 64 bits so that a huge size cannot wrap to a small block.
    const unsigned long long effWidth =
        width > 0 ? ((static_cast<unsigned long long>(width) * bpp + 31) / 32) * 4 : 0;
    // Rows are padded to whole 4-byte words: width 10 at 24 bits takes (240 + 31) / 32 = 8 words,
    // so 32 bytes a row.
    const unsigned long long imageSize = height > 0 ? effWidth * static_cast<unsigned long long>(height) : 0;
    // Fails on an empty size, a huge pixel count, or a block that, with header and a full palette,
    // would pass 0x7FFFFFFF bytes.
    if (width <= 0 || height <= 0 ||
        static_cast<unsigned long long>(width) * height * bpp / 256 > 256000000ull ||
        imageSize > 0x7FFFFFFFull - 40 - 256 * sizeof(RGBQUAD))
    {
        SetError("SkinImage: maximum memory exceeded");
        return nullptr;
    }
    // Only depths of 8 bits or fewer carry a palette; 24-bit images have biClrUsed 0, which the
    // pixel accessors use to tell the two kinds apart.
    const DWORD colours = bpp == 1 ? 2 : bpp == 4 ? 16 : bpp == 8 ? 256 : 0;
    m_header.biSize = sizeof(BITMAPINFOHEADER);
    m_header.biWidth = width;
    m_header.biHeight = height;
    m_header.biPlanes = 1;
    m_header.biBitCount = static_cast<WORD>(bpp);
    m_header.biCompression = BI_RGB;
    m_header.biSizeImage = static_cast<DWORD>(imageSize);
    m_header.biClrUsed = colours;
    m_header.biClrImportant = 0;
    m_info.effWidth = static_cast<DWORD>(effWidth);
    m_info.type = type;
    // The block holds the header, then the palette, then the pixel rows, the layout of a packed
    // DIB.
    m_block = static_cast<BYTE*>(std::malloc(GetSize()));
    if (m_block == nullptr)
    {
        SetError("SkinImage::Create can't allocate memory");
        return nullptr;
    }
    // The palette starts all zero; SetPalette fills it.
    std::memset(m_block + sizeof(BITMAPINFOHEADER), 0, GetPaletteSize());
    std::memcpy(m_block, &m_header, sizeof(BITMAPINFOHEADER));
    m_info.pixels = m_block + sizeof(BITMAPINFOHEADER) + GetPaletteSize();
    // The nearest-colour cache depends on the palette, so it is cleared here and by SetPalette.
    m_info.lastColorValid = 0;
    return m_block;
}

void SkinImage::CopyInfo(const SkinImage& other)
{
    // Settings are copied only into an image that has no pixels yet.
    if (m_block == nullptr)
        m_info = other.m_info;
}

void SkinImage::Transfer(SkinImage& other)
{
    // Takes over the other image's block and alpha plane and empties it, so neither destructor
    // frees them twice.
    Destroy();
    m_header = other.m_header;
    m_info = other.m_info;
    m_block = other.m_block;
    m_alpha = other.m_alpha;
    std::memset(&other.m_header, 0, sizeof(other.m_header));
    std::memset(&other.m_info, 0, sizeof(other.m_info));
    other.m_block = nullptr;
    other.m_alpha = nullptr;
}

BYTE* SkinImage::GetBits(DWORD row) const
{
    // Rows are counted in stored order; a row past the height gives null.
    if (m_block == nullptr || row >= static_cast<DWORD>(m_header.biHeight))
        return nullptr;
    return m_info.pixels + row * m_info.effWidth;
}

DWORD SkinImage::GetSize() const
{
    // The size of the whole block as allocated by Create.
    return m_header.biSize + GetPaletteSize() + m_header.biSizeImage;
}

bool SkinImage::IsInside(long x, long y) const
{
    return x >= 0 && y >= 0 && x < m_header.biWidth && y < m_header.biHeight;
}

RGBQUAD* SkinImage::GetPalette() const
{
    if (m_block == nullptr || m_header.biClrUsed == 0)
        return nullptr;
    return reinterpret_cast<RGBQUAD*>(m_block + sizeof(BITMAPINFOHEADER));
}

RGBQUAD SkinImage::GetPaletteColor(BYTE index) const
{
    RGBQUAD colour = {0, 0, 0, 0};
    if (RGBQUAD* palette = GetPalette())
        if (index < m_header.biClrUsed)
            colour = palette[index];
    return colour;
}

void SkinImage::SetPalette(const RGBQUAD* entries, DWORD count)
{
    RGBQUAD* palette = GetPalette();
    if (palette == nullptr || entries == nullptr)
        return;
    // Copies at most as many entries as the image's own palette holds.
    if (count > m_header.biClrUsed)
        count = m_header.biClrUsed;
    std::memcpy(palette, entries, count * sizeof(RGBQUAD));
    m_info.lastColorValid = 0;
}

RGBQUAD SkinImage::GetTransparentColor() const
{
    // Palette images give the colour of the transparent index; 24-bit images, or those without an
    // index, give the stored transparent colour.
    if (m_header.biBitCount < 24 && m_info.transparentIndex != -1)
        return GetPaletteColor(static_cast<BYTE>(m_info.transparentIndex));
    return m_info.transparentColor;
}

void SkinImage::SetXDpi(long dpi)
{
    m_info.xDpi = dpi;
    // 39.37 inches make a metre, so 96 dpi becomes floor(3779.5 + 0.5) = 3780 pixels per metre.
    m_header.biXPelsPerMeter = static_cast<LONG>(std::floor(dpi * 39.37007874015748 + 0.5));
}

void SkinImage::SetYDpi(long dpi)
{
    m_info.yDpi = dpi;
    m_header.biYPelsPerMeter = static_cast<LONG>(std::floor(dpi * 39.37007874015748 + 0.5));
}

BYTE SkinImage::GetPixelIndex(long x, long y) const
{
    if (m_block == nullptr || m_header.biClrUsed == 0)
        return 0;
    if (!IsInside(x, y))
    {
        // Outside the picture the transparent index is returned, or without one the first byte of
        // the pixel data.
        if (m_info.transparentIndex != -1)
            return static_cast<BYTE>(m_info.transparentIndex);
        return *m_info.pixels;
    }
    // y counts stored rows, with no flip.
    const BYTE* row = m_info.pixels + y * m_info.effWidth;
    switch (m_header.biBitCount)
    {
    case 8: return row[x];
    // At 4 bits the even pixel is the high nibble.
    case 4: return (x % 2 == 0) ? static_cast<BYTE>(row[x / 2] >> 4) : static_cast<BYTE>(row[x / 2] & 0x0F);
    // At 1 bit the leftmost pixel is the top bit: x = 5 reads bit 2 of byte 0.
    case 1: return static_cast<BYTE>((row[x / 8] >> (7 - x % 8)) & 1);
    default: return 0;
    }
}

void SkinImage::SetPixelIndex(long x, long y, BYTE index)
{
    if (m_block == nullptr || m_header.biClrUsed == 0 || !IsInside(x, y))
        return;
    BYTE* row = m_info.pixels + y * m_info.effWidth;
    switch (m_header.biBitCount)
    {
    case 8:
        row[x] = index;
        break;
    case 4:
        // Only the pixel's own nibble or bit changes; the other pixels in the byte are kept.
        if (x % 2 == 0)
            row[x / 2] = static_cast<BYTE>((row[x / 2] & 0x0F) | ((index & 0x0F) << 4));
        else
            row[x / 2] = static_cast<BYTE>((row[x / 2] & 0xF0) | (index & 0x0F));
        break;
    case 1:
    {
        const BYTE bit = static_cast<BYTE>(1 << (7 - x % 8));
        row[x / 8] = (index & 1) ? static_cast<BYTE>(row[x / 8] | bit) : static_cast<BYTE>(row[x / 8] & ~bit);
        break;
    }
    default:
        break;
    }
}

RGBQUAD SkinImage::GetPixelColor(long x, long y) const
{
    RGBQUAD colour = {0, 0, 0, 0};
    if (m_block == nullptr)
        return colour;
    // Outside the picture: with no transparent index pixel (0, 0) is read; with one, the
    // transparent colour is returned with no alpha.
    if (!IsInside(x, y))
    {
        if (m_info.transparentIndex == -1)
        {
            x = 0;
            y = 0;
        }
        else
            return GetTransparentColor();
    }
    if (m_header.biClrUsed != 0)
        colour = GetPaletteColor(GetPixelIndex(x, y));
    else
    {
        // A 24-bit pixel is stored blue, green, red.
        const BYTE* pixel = m_info.pixels + y * m_info.effWidth + x * 3;
        colour.rgbBlue = pixel[0];
        colour.rgbGreen = pixel[1];
        colour.rgbRed = pixel[2];
    }
    if (m_alpha != nullptr)
        colour.rgbReserved = AlphaGet(x, y);
    return colour;
}

void SkinImage::SetPixelColor(long x, long y, RGBQUAD colour, bool setAlpha)
{
    if (m_block == nullptr || !IsInside(x, y))
        return;
    // Palette images store the nearest palette entry and keep no alpha; setAlpha counts only for
    // 24-bit images.
    if (m_header.biClrUsed != 0)
    {
        SetPixelIndex(x, y, GetNearestIndex(colour));
        return;
    }
    BYTE* pixel = m_info.pixels + y * m_info.effWidth + x * 3;
    pixel[0] = colour.rgbBlue;
    pixel[1] = colour.rgbGreen;
    pixel[2] = colour.rgbRed;
    if (setAlpha)
        AlphaSet(x, y, colour.rgbReserved);
}

BYTE SkinImage::GetNearestIndex(RGBQUAD colour)
{
    const RGBQUAD* palette = GetPalette();
    if (palette == nullptr)
        return 0;
    DWORD asked;
    std::memcpy(&asked, &colour, sizeof(asked));
    // The cache compares all four bytes, rgbReserved included, so two colours differing only there
    // are searched for separately.
    if (m_info.lastColorValid != 0 && m_info.lastColor == asked)
        return m_info.lastColorIndex;
    // Only the first biClrImportant entries are searched when it is set.
    const DWORD count = m_header.biClrImportant != 0 ? m_header.biClrImportant : m_header.biClrUsed;
    // 200000 is above the largest squared distance, 3 x 255 x 255 = 195075, so the first entry
    // always becomes the best so far.
    long best = 200000;
    BYTE index = 0;
    for (DWORD i = 0; i < count && i < m_header.biClrUsed; ++i)
    {
        const long db = palette[i].rgbBlue - colour.rgbBlue;
        const long dg = palette[i].rgbGreen - colour.rgbGreen;
        const long dr = palette[i].rgbRed - colour.rgbRed;
        const long distance = db * db + dg * dg + dr * dr;
        // An exact match ends the search at once.
        if (distance == 0)
        {
            index = static_cast<BYTE>(i);
            break;
        }
        if (distance < best)
        {
            best = distance;
            index = static_cast<BYTE>(i);
        }
    }
    m_info.lastColor = asked;
    m_info.lastColorIndex = index;
    m_info.lastColorValid = 1;
    return index;
}

void SkinImage::AlphaCreate()
{
    AlphaDelete();
    if (m_block == nullptr)
        return;
    // One byte per pixel, all zero at first; nothing is made for an image without pixels.
    m_alpha = static_cast<BYTE*>(std::calloc(static_cast<size_t>(m_header.biWidth) * m_header.biHeight, 1));
}

void SkinImage::AlphaDelete()
{
    std::free(m_alpha);
    m_alpha = nullptr;
}

void SkinImage::AlphaClear()
{
    if (m_alpha != nullptr)
        std::memset(m_alpha, 0, static_cast<size_t>(m_header.biWidth) * m_header.biHeight);
}

void SkinImage::AlphaSet(long x, long y, BYTE value)
{
    if (m_alpha != nullptr && IsInside(x, y))
        m_alpha[x + y * m_header.biWidth] = value;
}

BYTE SkinImage::AlphaGet(long x, long y) const
{
    if (m_alpha == nullptr || !IsInside(x, y))
        return 0;
    return m_alpha[x + y * m_header.biWidth];
}

bool SkinImage::Crop(long left, long top, long right, long bottom, SkinImage* dest)
{
    if (m_block == nullptr)
        return false;
    const long width = m_header.biWidth;
    const long height = m_header.biHeight;
    // Each edge is clamped into the picture first, so a rectangle partly outside is cut to the
    // overlap.
    left = left < 0 ? 0 : left > width ? width : left;
    right = right < 0 ? 0 : right > width ? width : right;
    top = top < 0 ? 0 : top > height ? height : top;
    bottom = bottom < 0 ? 0 : bottom > height ? height : bottom;
    // Rows are stored bottom-up: height 100 with top 10 and bottom 30 gives stored rows 70 to 90.
    long firstRow = height - bottom;  // stored rows run bottom-up
    long endRow = height - top;
    // A crop of no width or height fails, leaving this image and dest untouched.
    if (left == right || firstRow == endRow)
        return false;
    // Swapping lets the corners be given in either order.
    if (left > right)
        std::swap(left, right);
    if (firstRow > endRow)
        std::swap(firstRow, endRow);

    // The copy is built in a local image and moved into dest, or into this image when dest is
    // null; the local one is left empty.
    SkinImage result(m_info.type);
    if (result.Create(right - left, endRow - firstRow, m_header.biBitCount, m_info.type) == nullptr)
        return false;
    result.SetPalette(GetPalette(), m_header.biClrUsed);
    result.m_info.transparentIndex = m_info.transparentIndex;
    result.m_info.transparentColor = m_info.transparentColor;

    const long rows = endRow - firstRow;
    const long lastRow = rows - 1;
    for (long y = 0; y < rows && m_info.escape == 0; ++y)
    {
        m_info.progress = ProgressOf(y, lastRow);
        // Below 8 bits a pixel may start mid-byte, so pixels are copied one at a time; at 8 and 24
        // bits each row is one byte copy.
        if (m_header.biBitCount < 8)
        {
            for (long x = 0; x < right - left; ++x)
                result.SetPixelIndex(x, y, GetPixelIndex(left + x, firstRow + y));
        }
        else
        {
            const BYTE* source = GetBits(firstRow + y) + (m_header.biBitCount * left) / 8;
            std::memcpy(result.GetBits(y), source, (m_header.biBitCount * (right - left)) / 8);
        }
    }
    // The alpha plane is stored top-down by x + y * width, so it is copied row by row from the
    // same stored rows.
    if (m_alpha != nullptr)
    {
        result.AlphaCreate();
        if (result.m_alpha != nullptr)
            for (long y = 0; y < rows; ++y)
                std::memcpy(result.m_alpha + y * (right - left), m_alpha + (firstRow + y) * width + left, right - left);
    }
    (dest != nullptr ? dest : this)->Transfer(result);
    return true;
}

bool SkinImage::Rotate(float angle, SkinImage* dest)
{
    if (m_block == nullptr)
        return false;
    // The angle is in degrees; acos(0) is pi/2, so this is -angle * pi/180.
    const float radians = static_cast<float>(std::acos(0.0) * angle * (-1.0 / 90.0));
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const long width = m_header.biWidth;
    const long height = m_header.biHeight;

    // The corners are turned to find the bounding box of the result.
    const float cornerX[4] = {0.0f, static_cast<float>(width), 0.0f, static_cast<float>(width - 1)};
    const float cornerY[4] = {0.0f, 0.0f, static_cast<float>(height), static_cast<float>(height)};
    long minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int i = 0; i < 4; ++i)
    {
        const long x = static_cast<long>(std::floor(cornerX[i] * cosine - cornerY[i] * sine));
        const long y = static_cast<long>(std::floor(cornerX[i] * sine + cornerY[i] * cosine));
        if (i == 0 || x < minX) minX = x;
        if (i == 0 || x > maxX) maxX = x;
        if (i == 0 || y < minY) minY = y;
        if (i == 0 || y > maxY) maxY = y;
    }
    // Two pixels of margin: angle 0 on a 10 x 8 image gives a 12 x 10 result.
    const long newWidth = maxX - minX + 2;
    const long newHeight = maxY - minY + 2;
    SkinImage result(m_info.type);
    if (result.Create(newWidth, newHeight, m_header.biBitCount, m_info.type) == nullptr)
        return false;
    result.SetPalette(GetPalette(), m_header.biClrUsed > 256 ? 256 : m_header.biClrUsed);
    result.m_info.transparentIndex = m_info.transparentIndex;
    result.m_info.transparentColor = m_info.transparentColor;
    if (m_alpha != nullptr)
        result.AlphaCreate();

    // Each result pixel is turned back onto the source. Points that land outside the source take
    // what GetPixelColor or GetPixelIndex return there: the transparent colour or index, or the
    // fallback pixel.
    for (long r = 0; r < newHeight && m_info.escape == 0; ++r)
    {
        m_info.progress = ProgressOf(r, newHeight);
        const long y = minY + r;
        for (long c = 0; c < newWidth; ++c)
        {
            const long x = minX + c;
            // The casts truncate towards zero.
            const long sourceX = static_cast<long>(x * cosine + y * sine - 0.5f);
            const long sourceY = static_cast<long>(y * cosine - x * sine - 0.5f);
            if (m_header.biClrUsed == 0)
                result.SetPixelColor(c, r, GetPixelColor(sourceX, sourceY));
            else
                result.SetPixelIndex(c, r, GetPixelIndex(sourceX, sourceY));
            if (m_alpha != nullptr)
                result.AlphaSet(c, r, AlphaGet(sourceX, sourceY));
        }
    }
    (dest != nullptr ? dest : this)->Transfer(result);
    return true;
}

bool SkinImage::Rotate180(SkinImage* dest)
{
    if (m_block == nullptr)
        return false;
    const long width = m_header.biWidth;
    const long height = m_header.biHeight;
    // Same size and palette; the result is mirrored on both axes, alpha included.
    SkinImage result(m_info.type);
    if (result.Create(width, height, m_header.biBitCount, m_info.type) == nullptr)
        return false;
    result.SetPalette(GetPalette(), m_header.biClrUsed);
    result.m_info.transparentIndex = m_info.transparentIndex;
    result.m_info.transparentColor = m_info.transparentColor;
    if (m_alpha != nullptr)
        result.AlphaCreate();
    for (long y = 0; y < height && m_info.escape == 0; ++y)
    {
        m_info.progress = ProgressOf(y, height);
        for (long x = 0; x < width; ++x)
        {
            if (m_header.biClrUsed == 0)
                result.SetPixelColor(width - 1 - x, height - 1 - y, GetPixelColor(x, y));
            else
                result.SetPixelIndex(width - 1 - x, height - 1 - y, GetPixelIndex(x, y));
            if (m_alpha != nullptr)
                result.AlphaSet(width - 1 - x, height - 1 - y, AlphaGet(x, y));
        }
    }
    (dest != nullptr ? dest : this)->Transfer(result);
    return true;
}
