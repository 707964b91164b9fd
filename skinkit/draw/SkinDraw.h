// Drawing a skin's image properties (cut, tiled, stretched, nine-part frames), transparent
// copies of bitmaps by the mask method, shadowed text and small drawing helpers.
#pragma once

#include "data/SkinValues.h"

class SkinImage;

// Draws the property's area of its skin image (from the loaded skin) into `dest`; where there is
// nothing to draw, fills `dest` with `fillColor` when `fill` is set.
int DrawSkinImage(HDC hdc, const RECT& dest, const SkinImageProperty& property, COLORREF fillColor, int fill);
// The nine-part frame of the property over `dest`.
void DrawSkinFrame(HDC hdc, const RECT& dest, const SkinFrameImageProperty& property, COLORREF fillColor, int fill);
// The eight outer parts only.
void DrawSkinFrameBorder(HDC hdc, const RECT& dest, const SkinFrameImageProperty& property, COLORREF fillColor, int fill);
// As DrawSkinFrameBorder, the margins taken from `margins`.
void DrawSkinFrameBorderEx(HDC hdc, const RECT& dest, const RECT& margins, const SkinFrameImageProperty& property,
                           COLORREF fillColor, int fill);
// The frame composed off screen, then copied leaving `transparent` out.
void DrawSkinFrameTransparent(HDC hdc, const RECT& dest, const SkinFrameImageProperty& property, COLORREF transparent);
bool IsImagePropertyEmpty(const SkinImageProperty& property);

void FillSolidRect(HDC hdc, const RECT& rect, COLORREF color);
void FillTriangle(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, COLORREF color);
RECT& MakeRect(RECT& rect, long left, long top, long right, long bottom);
void ScreenRectToClient(HWND hWnd, RECT& rect);
void ClientRectToScreen(HWND hWnd, RECT& rect);
void ColorToRgbBytes(COLORREF color, BYTE& red, BYTE& green, BYTE& blue);
COLORREF RgbBytesToColor(BYTE red, BYTE green, BYTE blue);

// The mask method: the picture in `image` (sourceWidth x sourceHeight from its origin) copied to
// (x, y, width, height), stretched when the sizes differ, without the pixels of `transparent`.
// The destination keeps a white background and black text colour afterwards.
void MaskCopy(HDC hdc, int x, int y, int width, int height, HDC image, int sourceWidth, int sourceHeight,
              COLORREF transparent);
// Copies the bitmap's area without the pixels of `transparent`. The destination keeps a white
// background and black text colour afterwards.
void TransparentBitBlt(HDC hdc, int x, int y, int width, int height, HBITMAP hBitmap, int sourceX, int sourceY,
                       COLORREF transparent, HPALETTE hPalette = nullptr);
void TransparentStretchBlt(HDC hdc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight, COLORREF transparent);
int DrawImageTransparent(HDC hdc, const SkinImage& image, const RECT& rect, COLORREF transparent);
int DrawBitmapTransparent(HDC hdc, HBITMAP hBitmap, const RECT& rect, COLORREF transparent);

// `offsets`: x in the low byte, y in the next, both signed; `flags` bit 0 draws the shadow.
void DrawShadowText(HDC hdc, const RECT& rect, DWORD offsets, DWORD flags, COLORREF shadowColor,
                    COLORREF textColor, const char* text, int length, UINT format);
void DrawEffectText(HDC hdc, const SkinTextEffect& effect, const RECT& rect, const char* text, int length,
                    UINT format);
// The window's small icon, 16 x 16 at `point`; nothing when the window has none.
void DrawWindowSmallIcon(HWND hWnd, HDC hdc, POINT point);
