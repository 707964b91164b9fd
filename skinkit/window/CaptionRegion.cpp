/*
 * Builds the regions and text flags that caption parts use. PlaceCaptionShape lays a static's
 * shape over its part rectangle, CombineCaptionShape merges that result into the frame's region,
 * and CreateCaptionHitRegion cuts a button's hit region from its image. PlaceCaptionShape leaves
 * the input shape untouched and hands back a region it made itself, which the caller owns.
 */
#include "window/CaptionRegion.h"

#include "draw/SkinImage.h"
#include "draw/SkinRegion.h"

HRGN PlaceCaptionShape(HRGN shape, int imageMode, SIZE imageArea, const RECT& part)
{
    HRGN placed = nullptr;
    // A null shape skips every mode and falls through to the part's plain rectangle.
    if (shape != nullptr)
    {
        if (imageMode == 0)
        {
            // Mode 0 copies the shape into a new region before moving it, so the caller's shape is
            // not shifted. For example, a shape covering (0,0)-(10,10) on a part at left 20, top 5
            // ends up at (20,5)-(30,15).
            placed = CreateRectRgn(0, 0, 0, 0);
            if (placed && CombineRgn(placed, shape, nullptr, RGN_COPY) != ERROR)
                OffsetRgn(placed, part.left, part.top);
            else if (placed)
            {
                // If the copy fails, the empty region is deleted so the rectangle fallback below
                // is used.
                DeleteObject(placed);
                placed = nullptr;
            }
        }
        else if (imageMode == 1)
            placed = TileRegion(shape, imageArea.cx, imageArea.cy, part);
        else if (imageArea.cx > 0 && imageArea.cy > 0)
            placed = ScaleRegion(shape, static_cast<float>(part.right - part.left) / imageArea.cx,
                                 static_cast<float>(part.bottom - part.top) / imageArea.cy, part.left, part.top);
    }
    return placed != nullptr ? placed : CreateRectRgnIndirect(&part);
}

void CombineCaptionShape(HRGN frame, HRGN partRegion, const RECT& part, int mode)
{
    // The mode is used directly as an index, so modes 0 to 3 pick these operations in order.
    static const int kModes[4] = {RGN_AND, RGN_DIFF, RGN_OR, RGN_XOR};
    if (mode >= 0 && mode < 4)
    {
        CombineRgn(frame, frame, partRegion, kModes[mode]);
        return;
    }
    if (mode == 4)
    {
        // Mode 4 cuts the whole part rectangle out of the frame and then adds only the shape back.
        // Pixels of the part outside the shape are therefore removed even if the frame had them.
        HRGN rect = CreateRectRgnIndirect(&part);
        CombineRgn(frame, frame, rect, RGN_DIFF);
        DeleteObject(rect);
        CombineRgn(frame, frame, partRegion, RGN_OR);
    }
}

UINT GetCaptionTextFormat(int horizontal, int vertical, bool rtlReading)
{
    // Horizontal 0 and vertical 0 add no flag because DT_LEFT and DT_TOP are both zero.
    UINT format = DT_SINGLELINE;
    if (horizontal == 1)
        format |= DT_CENTER;
    else if (horizontal == 2)
        format |= DT_RIGHT;
    if (vertical == 1)
        format |= DT_VCENTER;
    else if (vertical == 2)
        format |= DT_BOTTOM;
    if (rtlReading)
        format |= DT_RTLREADING;
    return format;
}

HRGN CreateCaptionHitRegion(SkinImage* image, const RECT& area, HDC reference, COLORREF transparent)
{
    if (image == nullptr || IsRectEmpty(&area))
        return nullptr;
    SkinImage cut;
    if (!image->Crop(area.left, area.top, area.right, area.bottom, &cut))
        return nullptr;
    HBITMAP bitmap = cut.MakeBitmap(reference);
    if (bitmap == nullptr)
        return nullptr;
    HRGN region = CreateRegionFromBitmap(bitmap, transparent);
    // The temporary bitmap is freed here, and the region from it belongs to the caller.
    DeleteObject(bitmap);
    return region;
}
