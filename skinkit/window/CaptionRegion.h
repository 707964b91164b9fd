// The shapes caption parts give a skinned frame: a caption static's region placed over its part
// and combined into the frame's window region, and a caption button's hit region.
#pragma once

#include <windows.h>

#include "data/SkinValues.h"

class SkinImage;

// A new region: `shape` (relative to the image's area, null for none) placed over `part` as the
// image is drawn there: moved to the part's corner (mode 0), tiled in steps of the image's area
// (mode 1) or scaled by the part's size over the area's (other modes). The part's rectangle when
// there is no shape or it can't be placed.
HRGN PlaceCaptionShape(HRGN shape, int imageMode, SIZE imageArea, const RECT& part);

// Combines a caption static's region into the frame's: 0 RGN_AND, 1 RGN_DIFF, 2 RGN_OR, 3 RGN_XOR;
// 4 first removes the part's rectangle and then adds the region. Other modes leave it.
void CombineCaptionShape(HRGN frame, HRGN partRegion, const RECT& part, int mode);

// The DrawText flags of a caption static's text: one line, aligned horizontally 0 left, 1 centre,
// 2 right, and vertically 0 top, 1 centre, 2 bottom.
UINT GetCaptionTextFormat(int horizontal, int vertical, bool rtlReading);

// A caption button's hit region: the pixels of the image's area that are not `transparent`,
// relative to the area's corner. Null without an image.
HRGN CreateCaptionHitRegion(SkinImage* image, const RECT& area, HDC reference, COLORREF transparent);
