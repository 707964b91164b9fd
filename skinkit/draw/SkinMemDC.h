// The toolkit's one memory device context: a bitmap selected into a memory DC for the object's
// lifetime. The bitmap is a compatible bitmap or a DIB section of its own, or one the caller
// owns and keeps.
#pragma once

#include <windows.h>

class SkinMemDC
{
public:
    // A compatible bitmap of the reference DC, width x height.
    SkinMemDC(HDC reference, int width, int height);
    // A bottom-up DIB section of 24 or 32 bits per pixel, compatible in its DC with the
    // reference (the screen for none); its pixels through Bits() and Row().
    SkinMemDC(HDC reference, int width, int height, WORD bitsPerPixel);
    // The caller's bitmap in a memory DC compatible with the screen; it is not deleted here.
    explicit SkinMemDC(HBITMAP borrowed);
    virtual ~SkinMemDC();
    SkinMemDC(const SkinMemDC&) = delete;
    SkinMemDC& operator=(const SkinMemDC&) = delete;

    HDC GetDC() const { return m_dc; }
    HBITMAP GetBitmap() const { return m_bitmap; }
    // The DIB section's pixel rows, bottom row first; null for other bitmaps or when it could not
    // be made.
    void* Bits() const { return m_bits; }
    // Row r of the DIB section, counted from the top of the picture.
    BYTE* Row(long r) const;
    // The DIB section's header, for SetDIBitsToDevice.
    const BITMAPINFO* Info() const { return &m_info; }
    // Hands the bitmap to the caller and deletes the DC.
    HBITMAP Detach();

private:
    void Select();

    HDC m_dc;
    HBITMAP m_bitmap;
    HBITMAP m_oldBitmap;
    bool m_ownsBitmap;
    void* m_bits;
    BITMAPINFO m_info;
    long m_stride;
};
