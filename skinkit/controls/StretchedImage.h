// Images that a handler stretches over a whole area, whatever draw mode their property holds.
#pragma once

#include "data/SkinValues.h"

// DrawSkinImage with the property's area stretched over `dest` (the fill as DrawSkinImage's).
int DrawStretchedSkinImage(HDC hdc, const RECT& dest, const SkinImageProperty& property, COLORREF fillColor,
                           int fill);
