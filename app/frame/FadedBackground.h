// The frame's background picture faded out to its average colour. Reading, averaging and
// blending the picture's pixels is the most expensive part of making a frame, and the result
// depends only on the picture and the fade width: it is made once per process for each and kept
// with the other kept drawing objects (KeptDrawings.h), and every frame copies from the same
// finished bitmap.
#pragma once

#include <windows.h>

struct FadedBackground
{
    int nWidth;
    int nHeight;
    // A memory DC holding the faded picture, only to copy from; null when the picture loaded
    // but its pixels could not be read.
    HDC hDC;
    COLORREF crAverage;  // valid only with the DC
};

// The faded form of the program's resource bitmap nID with the fade width, made on its first
// use (hDC: a window's DC, to read the picture) and kept until the process ends; null when the
// bitmap is missing.
const FadedBackground* GetFadedBackground(HDC hDC, UINT nID, int nFadeWidth);
