// The toolkit's device-independent image: one heap block holding a BITMAPINFOHEADER, the palette
// and the pixel rows (bottom-up), an optional alpha plane, and an information record. Images
// enter from GDI bitmaps or are built pixel by pixel; they are drawn with transparency, alpha,
// stretching or tiling.
#pragma once

#include <windows.h>

// What an image knows beside its pixels. Long operations write `progress` row by row and stop at
// the next row once `escape` is set.
struct SkinImageInfo
{
    DWORD effWidth;          // bytes per stored row
    BYTE* pixels;            // start of the pixel rows inside the block
    long type;               // the caller's image type code
    char lastError[256];
    long progress;           // 0..100
    long escape;
    long transparentIndex;   // -1: nothing is transparent
    RGBQUAD transparentColor;  // used by true-colour images when transparentIndex != -1
    BYTE quality;
    long xDpi;
    long yDpi;
    BYTE alphaMax;           // scales every alpha value when drawing
    BYTE paletteAlpha;       // non-zero: a palette entry's reserved byte scales the alpha too
    BYTE enabled;            // drawing does nothing while 0
    DWORD lastColor;         // nearest-colour cache
    BYTE lastColorIndex;
    BYTE lastColorValid;
};

class SkinImage
{
public:
    explicit SkinImage(long type = 0);
    SkinImage(long width, long height, long bpp, long type);
    virtual ~SkinImage();
    SkinImage(const SkinImage&) = delete;
    SkinImage& operator=(const SkinImage&) = delete;

    // Frees the pixel block and the alpha plane; the image is empty afterwards.
    void Destroy();
    // A new image of that size with 1, 4, 8 or 24 bits per pixel (the bits are rounded up);
    // returns the block, or null (with lastError) for a size that is empty or too large.
    void* Create(long width, long height, long bpp, long type);
    // Copies the other's information record unless this image already has pixels.
    void CopyInfo(const SkinImage& other);
    // Takes the other's data and leaves the other empty.
    void Transfer(SkinImage& other);

    bool IsValid() const { return m_block != nullptr; }
    long GetWidth() const { return m_header.biWidth; }
    long GetHeight() const { return m_header.biHeight; }
    WORD GetBpp() const { return m_header.biBitCount; }
    DWORD GetEffWidth() const { return m_info.effWidth; }
    DWORD GetNumColors() const { return m_header.biClrUsed; }
    const BITMAPINFOHEADER& GetHeader() const { return m_header; }
    SkinImageInfo& Info() { return m_info; }
    const SkinImageInfo& Info() const { return m_info; }

    // Address of stored row `row` (0 = bottom row of the picture); null when empty or past the end.
    BYTE* GetBits(DWORD row = 0) const;
    // 40 + palette bytes + image size.
    DWORD GetSize() const;
    bool IsInside(long x, long y) const;
    DWORD GetPaletteSize() const { return m_header.biClrUsed * sizeof(RGBQUAD); }
    RGBQUAD* GetPalette() const;
    RGBQUAD GetPaletteColor(BYTE index) const;
    void SetPalette(const RGBQUAD* entries, DWORD count);
    RGBQUAD GetTransparentColor() const;
    void SetTransparentIndex(long index) { m_info.transparentIndex = index; }
    void SetTransparentColor(RGBQUAD colour) { m_info.transparentColor = colour; }
    void SetXDpi(long dpi);
    void SetYDpi(long dpi);

    BYTE GetPixelIndex(long x, long y) const;
    void SetPixelIndex(long x, long y, BYTE index);
    RGBQUAD GetPixelColor(long x, long y) const;
    void SetPixelColor(long x, long y, RGBQUAD colour, bool setAlpha = false);
    BYTE GetNearestIndex(RGBQUAD colour);

    bool HasAlpha() const { return m_alpha != nullptr; }
    void AlphaCreate();
    void AlphaDelete();
    void AlphaClear();
    void AlphaSet(long x, long y, BYTE value);
    BYTE AlphaGet(long x, long y) const;

    // left/top/right/bottom in picture coordinates (top-down). The result replaces `dest`, or
    // this image when `dest` is null.
    bool Crop(long left, long top, long right, long bottom, SkinImage* dest = nullptr);
    bool Rotate(float angle, SkinImage* dest = nullptr);
    bool Rotate180(SkinImage* dest = nullptr);

    // Fills the image from a GDI bitmap (16- and 32-bit bitmaps become 24-bit images).
    bool CreateFromBitmap(HBITMAP hBitmap, HPALETTE hPalette = nullptr);
    // A new GDI bitmap owned by the caller: a device-dependent bitmap for `hdc`, or a DIB section
    // when `hdc` is null.
    HBITMAP MakeBitmap(HDC hdc = nullptr) const;

    // A width or height below 0 means the image's own; 0 refuses the call.
    long Draw(HDC hdc, long x, long y, long cx = -1, long cy = -1, const RECT* clip = nullptr) const;
    long DrawTransparent(HDC hdc, long x, long y, long cx = -1, long cy = -1) const;
    long DrawTransparent(HDC hdc, const RECT& rect) const;
    long Stretch(HDC hdc, long x, long y, long cx, long cy) const;
    long Tile(HDC hdc, const RECT* rect) const;

private:
    void Startup(long type);
    void SetError(const char* text);
    const BITMAPINFO* Bitmapinfo() const { return reinterpret_cast<const BITMAPINFO*>(m_block); }
    bool IsOpaque() const;
    long DrawBlended(HDC hdc, const RECT& target, const RECT& work) const;
    long DrawScaledOpaque(HDC hdc, const RECT& target, const RECT& work) const;

    BYTE* m_block;
    BITMAPINFOHEADER m_header;
    SkinImageInfo m_info;
    BYTE* m_alpha;
};
