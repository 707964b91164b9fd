// Regions made from bitmaps, scaled and tiled.
#pragma once

#include <windows.h>

// A new region of the pixels that differ from `transparent` (a COLORREF, red in the low byte).
HRGN CreateRegionFromBitmap(HBITMAP hBitmap, COLORREF transparent);
// A new region: `region` scaled by the factors, then moved by the offsets; null on failure.
HRGN ScaleRegion(HRGN region, float xFactor, float yFactor, int xOffset, int yOffset);
// A new region: copies of `region` at every step inside `rect`, cut to `rect`. A step of 0 or
// less places a single copy in that direction.
HRGN TileRegion(HRGN region, int xStep, int yStep, const RECT& rect);
