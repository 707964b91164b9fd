// GradientBlend: blends the source DC's pixels in the rectangle onto the destination row by
// row, with an opacity running linearly from transparency a (per cent) at the top row towards
// transparency b at the bottom.
#pragma once

#include "DC.h"

// Returns the alpha of the last row (255 opaque), or 255 without drawing when the rectangle
// has no height.
int GradientBlend(CDC* pDestDC, CDC* pSrcDC, const RECT& rect, int nTransparencyA,
                  int nTransparencyB);
