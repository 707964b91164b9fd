// Stretched skin images.
#include "controls/StretchedImage.h"

#include "draw/SkinDraw.h"

namespace {

const LONG kStretchMode = 2;  // any mode but cut (0) and tile (1)

} // namespace

int DrawStretchedSkinImage(HDC hdc, const RECT& dest, const SkinImageProperty& property, COLORREF fillColor,
                           int fill)
{
    SkinImageProperty stretched = property;
    stretched.drawMode = kStretchMode;
    return DrawSkinImage(hdc, dest, stretched, fillColor, fill);
}
