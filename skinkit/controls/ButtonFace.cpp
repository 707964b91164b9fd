#include "controls/ButtonFace.h"

#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"
#include "draw/SkinRegion.h"

HRGN CreateButtonRegion(const SkinFrameImageProperty& image, int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    HDC screen = GetDC(nullptr);
    SkinMemDC memory(screen, width, height);
    ReleaseDC(nullptr, screen);
    const RECT whole = {0, 0, width, height};
    DrawSkinFrame(memory.GetDC(), whole, image, GetSysColor(COLOR_BTNFACE), 1);
    HBITMAP bitmap = memory.Detach();
    HRGN region = CreateRegionFromBitmap(bitmap, RGB(255, 0, 255));
    DeleteObject(bitmap);
    return region;
}
