// A memory device context with a compatible bitmap of a given size selected into it.
#pragma once

#include <windows.h>

class SkinMemDC
{
public:
    SkinMemDC(HDC reference, int width, int height);
    virtual ~SkinMemDC();
    SkinMemDC(const SkinMemDC&) = delete;
    SkinMemDC& operator=(const SkinMemDC&) = delete;

    HDC GetDC() const { return m_dc; }
    // Hands the bitmap to the caller and deletes the DC.
    HBITMAP Detach();

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HBITMAP m_oldBitmap;
};
