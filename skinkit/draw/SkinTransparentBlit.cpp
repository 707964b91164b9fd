// Transparent copies by the mask method: the picture is XORed into the destination, a monochrome
// mask of the transparent colour clears where the picture is opaque, and the picture XORed in
// again leaves its opaque pixels over the untouched rest.
#include "draw/SkinDraw.h"

#include "draw/SkinImage.h"
#include "draw/SkinMemDC.h"

#include <algorithm>

void MaskCopy(HDC hdc, int x, int y, int width, int height, HDC image, int sourceWidth, int sourceHeight,
              COLORREF transparent)
{
    HBITMAP maskBitmap = CreateBitmap(sourceWidth, sourceHeight, 1, 1, nullptr);
    {
        SkinMemDC mask(maskBitmap);
        SetBkColor(image, transparent);
        BitBlt(mask.GetDC(), 0, 0, sourceWidth, sourceHeight, image, 0, 0, SRCCOPY);
        // The mask's white bits keep the destination, its black bits clear it; the picture is
        // put in and taken out again around that, so only its opaque pixels stay.
        SetBkColor(hdc, RGB(255, 255, 255));
        SetTextColor(hdc, RGB(0, 0, 0));
        StretchBlt(hdc, x, y, width, height, image, 0, 0, sourceWidth, sourceHeight, SRCINVERT);
        StretchBlt(hdc, x, y, width, height, mask.GetDC(), 0, 0, sourceWidth, sourceHeight, SRCAND);
        StretchBlt(hdc, x, y, width, height, image, 0, 0, sourceWidth, sourceHeight, SRCINVERT);
    }
    if (maskBitmap != nullptr)
        DeleteObject(maskBitmap);
}

void TransparentBitBlt(HDC hdc, int x, int y, int width, int height, HBITMAP hBitmap, int sourceX, int sourceY,
                       COLORREF transparent, HPALETTE hPalette)
{
    SkinMemDC image(hdc, width, height);
    HPALETTE oldPalette = nullptr;
    HPALETTE oldImagePalette = nullptr;
    if (hPalette != nullptr && (GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) != 0)
    {
        oldPalette = SelectPalette(hdc, hPalette, FALSE);
        RealizePalette(hdc);
        oldImagePalette = SelectPalette(image.GetDC(), hPalette, FALSE);
    }
    {
        SkinMemDC source(hBitmap);
        BitBlt(image.GetDC(), 0, 0, width, height, source.GetDC(), sourceX, sourceY, SRCCOPY);
    }

    MaskCopy(hdc, x, y, width, height, image.GetDC(), width, height, transparent);

    if (oldImagePalette != nullptr)
        SelectPalette(image.GetDC(), oldImagePalette, FALSE);
    if (oldPalette != nullptr)
        SelectPalette(hdc, oldPalette, FALSE);
}

void TransparentStretchBlt(HDC hdc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight, COLORREF transparent)
{
    SkinMemDC image(hdc, width, height);
    if (width == sourceWidth && height == sourceHeight)
        BitBlt(image.GetDC(), 0, 0, width, height, source, sourceX, sourceY, SRCCOPY);
    else
        StretchBlt(image.GetDC(), 0, 0, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, SRCCOPY);
    MaskCopy(hdc, x, y, width, height, image.GetDC(), width, height, transparent);
}

int DrawImageTransparent(HDC hdc, const SkinImage& image, const RECT& rect, COLORREF transparent)
{
    HBITMAP bitmap = image.MakeBitmap(hdc);
    const int width = std::min<long>(image.GetWidth(), rect.right - rect.left);
    const int height = std::min<long>(image.GetHeight(), rect.bottom - rect.top);
    TransparentBitBlt(hdc, rect.left, rect.top, width, height, bitmap, 0, 0, transparent);
    if (bitmap != nullptr)
        DeleteObject(bitmap);
    return 1;
}

int DrawBitmapTransparent(HDC hdc, HBITMAP hBitmap, const RECT& rect, COLORREF transparent)
{
    SkinImage image;
    image.CreateFromBitmap(hBitmap);
    image.SetTransparentIndex(0);
    const RGBQUAD key = {GetBValue(transparent), GetGValue(transparent), GetRValue(transparent), 0};
    image.SetTransparentColor(key);
    image.DrawTransparent(hdc, rect);
    return 1;
}
