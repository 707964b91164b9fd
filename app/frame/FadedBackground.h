// The frame's background picture faded out to its average colour, as 32-bit pixels. Reading,
// averaging and blending the picture's pixels is the most expensive part of making a frame, and
// the result depends only on the picture and the fade width: it is made once per process for
// each, and every frame copies the finished pixels.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

struct FadedBackground
{
    int nWidth;
    int nHeight;
    // Empty when the picture loaded but its pixels could not be read.
    std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
    COLORREF crAverage;            // valid only with pixels
};

// The faded form of the program's resource bitmap nID with the fade width, made on its first
// use; null when the bitmap is missing. Made with the pixel format of hDC's display.
const FadedBackground* GetFadedBackground(HDC hDC, UINT nID, int nFadeWidth);

// A BITMAPINFO for 32-bit top-down pixels of the size.
BITMAPINFO TopDown32(int nWidth, int nHeight);
