// Drawing lying parts turned into place.
#include "draw/SkinTurn.h"

#include "draw/SkinImage.h"
#include "draw/SkinMemDC.h"

namespace {

// Turns the image and cuts it to the turned size. The rotation leaves a margin of one or two
// rows and columns around the picture; the crop takes exactly the source's pixels back.
bool Turn(SkinImage& image, int angle)
{
    const long width = image.GetWidth();
    const long height = image.GetHeight();
    if (angle == 180)
        return image.Rotate180();
    if (!image.Rotate(static_cast<float>(angle)))
        return false;
    if (angle == 270)
        return image.Crop(0, 1, height, width + 1);
    return image.Crop(2, 2, height + 2, width + 2);
}

} // namespace

void DrawTurned(HDC hdc, const RECT& target, int angle, const std::function<void(HDC dc, const RECT& lying)>& drawLying,
                const COLORREF* transparent)
{
    const long width = target.right - target.left;
    const long height = target.bottom - target.top;
    if (width <= 0 || height <= 0)
        return;
    const bool swap = angle != 180;
    const RECT lying = {0, 0, swap ? height : width, swap ? width : height};
    SkinMemDC memory(hdc, lying.right, lying.bottom);
    drawLying(memory.GetDC(), lying);
    HBITMAP bitmap = memory.Detach();
    SkinImage image;
    const bool made = image.CreateFromBitmap(bitmap);
    DeleteObject(bitmap);
    if (!made || !Turn(image, angle))
        return;
    if (transparent == nullptr)
    {
        image.Draw(hdc, target.left, target.top);
        return;
    }
    RGBQUAD key = {GetBValue(*transparent), GetGValue(*transparent), GetRValue(*transparent), 0};
    image.SetTransparentIndex(0);
    image.SetTransparentColor(key);
    image.DrawTransparent(hdc, target.left, target.top);
}
