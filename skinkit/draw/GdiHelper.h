// Pixel effects, band gradients, frames, tiled bitmaps and images with a drop shadow: the
// drawing helper of the rich-text drawer.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

class GdiHelper
{
public:
    // Colour-effect flags of ApplyColorEffects.
    enum { FlagGray = 1, FlagDarker = 2, FlagLighter = 4, FlagFill = 8, FlagInvert = 0x8000 };
    // Shadow bits of an image style.
    enum { HardShadow = 0x100, BlurredShadow = 0x200 };

    GdiHelper() = default;
    virtual ~GdiHelper() = default;

    // Twice the hot spot in each direction; (0, 0) for no icon.
    static SIZE GetIconSize(HICON hIcon);
    // (0, 0) for no bitmap.
    static SIZE GetBitmapSize(HBITMAP hBitmap);

    // Operations on one 32-bit pixel value of a DIB (low byte blue).
    static uint32_t ToGray(uint32_t value);
    static uint32_t Invert(uint32_t value);
    // Each colour byte times factor, for 0 <= factor < 1; otherwise the value unchanged.
    static uint32_t Scale(uint32_t value, double factor);
    // Each colour byte times (1 + factor), at most 255, for 0 < factor <= 1.
    static uint32_t Lighten(uint32_t value, double factor);

    // A new icon of the given size stretched from hIcon; null on failure.
    static HICON ResizeIcon(HICON hIcon, int width, int height);

    // 64 solid bands from c1 towards c2, left to right or top to bottom.
    static void FillGradient64(HDC hDC, int left, int top, int right, int bottom, COLORREF c1,
                               COLORREF c2, bool horizontal);
    // Effect 1 to 6: gradients over the rectangle; 0 and anything else: solid start colour.
    static void FillBackground(HDC hDC, int effect, const RECT& rect, COLORREF start,
                               COLORREF middle, COLORREF end);
    // Repeats the tile from (x, y) over width x height; edge tiles are cut. A tile or area
    // without extent draws nothing.
    static void TileBitmap(HDC hDC, int x, int y, int width, int height, HDC hSrcDC,
                           int tileWidth, int tileHeight, int srcX, int srcY);

    // A frame inside the rectangle: top and left in the light colour, bottom and right in the
    // dark one; style 6 adds a second frame 2 x width inside. Style 0 or width < 1: nothing.
    static void DrawFrame(HDC hDC, int left, int top, int right, int bottom, COLORREF light,
                          COLORREF dark, int style, int width);
    static void DrawFrameRect(HDC hDC, const RECT& rect, COLORREF light, COLORREF dark,
                              int style, int width);
    static void DrawLine(HDC hDC, int x1, int y1, int x2, int y2, COLORREF colour, int style,
                         int width);

    // A new 32-bit DIB section of width x height holding the bitmap with the effects applied
    // to each pixel; null when it can't be made. The mask and fill colours are COLORREFs.
    static HBITMAP ApplyColorEffects(HBITMAP hBitmap, int width, int height, int flags,
                                     bool useMask, COLORREF maskColour, COLORREF fillColour);

    // Sums of every by x bx window of a grid of gridWidth x gridHeight samples.
    static std::vector<double> BoxSums(const std::vector<double>& grid, int gridWidth,
                                       int gridHeight, int bx, int by);
    // Per pixel, the mean of the bx x by box around it (255 outside the picture), scaled to
    // 0..1, from the blue byte of each pixel.
    static std::vector<double> BlurMask(int width, int height, const uint32_t* pixels, int bx,
                                        int by);
    // Darkens the destination in proportion to the shadow bitmap (white leaves it as it is).
    static void DrawShadow(HDC hDC, int x, int y, int width, int height, HBITMAP hShadow,
                           bool blurred, int bx, int by);

    // The bitmap stretched to width x height with the style's effects, the mask colour
    // transparent, and a shadow when asked.
    static void DrawBitmapEx(HDC hDC, int x, int y, int width, int height, HBITMAP hBitmap,
                             bool useMask, COLORREF maskColour, int style, bool shadowOn,
                             int shadowX, int shadowY, int blurX, int blurY,
                             COLORREF shadowColour);
    // The icon at width x height with the style's effects and a shadow when asked.
    static void DrawIconEx(HDC hDC, int x, int y, int width, int height, HICON hIcon,
                           int style, bool shadowOn, int shadowX, int shadowY, int blurX,
                           int blurY, COLORREF shadowColour);

    // Pens are made at most this wide: the rasteriser takes ages over wider ones.
    static const int kMaxPenWidth = 32767;
    // Images larger than this many pixels are not drawn: their work bitmaps would not fit.
    static const int64_t kMaxImagePixels = int64_t(1) << 24;
};
