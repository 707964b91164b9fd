// Transparent copies by the mask method: a monochrome mask of the transparent colour clears the
// opaque pixels of the destination, then the picture, its transparent pixels made black, is ORed in.
#include "draw/SkinDraw.h"

#include "draw/SkinImage.h"

#include <algorithm>

namespace
{
// The picture in `image` (width x height) copied to the destination without `transparent`.
void MaskCopy(HDC hdc, int x, int y, int width, int height, HDC image, COLORREF transparent)
{
    HDC maskDc = CreateCompatibleDC(hdc);
    HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
    HBITMAP oldMask = static_cast<HBITMAP>(SelectObject(maskDc, mask));
    SetBkColor(image, transparent);
    BitBlt(maskDc, 0, 0, width, height, image, 0, 0, SRCCOPY);

    SetBkColor(image, RGB(0, 0, 0));
    SetTextColor(image, RGB(255, 255, 255));
    BitBlt(image, 0, 0, width, height, maskDc, 0, 0, SRCAND);

    SetBkColor(hdc, RGB(255, 255, 255));
    SetTextColor(hdc, RGB(0, 0, 0));
    BitBlt(hdc, x, y, width, height, maskDc, 0, 0, SRCAND);
    BitBlt(hdc, x, y, width, height, image, 0, 0, SRCPAINT);

    SelectObject(maskDc, oldMask);
    DeleteObject(mask);
    DeleteDC(maskDc);
}
}

void TransparentBitBlt(HDC hdc, int x, int y, int width, int height, HBITMAP hBitmap, int sourceX, int sourceY,
                       COLORREF transparent, HPALETTE hPalette)
{
    HDC imageDc = CreateCompatibleDC(hdc);
    HBITMAP image = CreateCompatibleBitmap(hdc, width, height);
    HBITMAP oldImage = static_cast<HBITMAP>(SelectObject(imageDc, image));
    HPALETTE oldPalette = nullptr;
    HPALETTE oldImagePalette = nullptr;
    if (hPalette != nullptr && (GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) != 0)
    {
        oldPalette = SelectPalette(hdc, hPalette, FALSE);
        RealizePalette(hdc);
        oldImagePalette = SelectPalette(imageDc, hPalette, FALSE);
    }
    HDC sourceDc = CreateCompatibleDC(hdc);
    HBITMAP oldSource = static_cast<HBITMAP>(SelectObject(sourceDc, hBitmap));
    BitBlt(imageDc, 0, 0, width, height, sourceDc, sourceX, sourceY, SRCCOPY);
    SelectObject(sourceDc, oldSource);
    DeleteDC(sourceDc);

    MaskCopy(hdc, x, y, width, height, imageDc, transparent);

    if (oldImagePalette != nullptr)
        SelectPalette(imageDc, oldImagePalette, FALSE);
    if (oldPalette != nullptr)
        SelectPalette(hdc, oldPalette, FALSE);
    SelectObject(imageDc, oldImage);
    DeleteObject(image);
    DeleteDC(imageDc);
}

void TransparentStretchBlt(HDC hdc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight, COLORREF transparent)
{
    HDC imageDc = CreateCompatibleDC(hdc);
    HBITMAP image = CreateCompatibleBitmap(hdc, width, height);
    HBITMAP oldImage = static_cast<HBITMAP>(SelectObject(imageDc, image));
    if (width == sourceWidth && height == sourceHeight)
        BitBlt(imageDc, 0, 0, width, height, source, sourceX, sourceY, SRCCOPY);
    else
        StretchBlt(imageDc, 0, 0, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, SRCCOPY);
    MaskCopy(hdc, x, y, width, height, imageDc, transparent);
    SelectObject(imageDc, oldImage);
    DeleteObject(image);
    DeleteDC(imageDc);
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
