#include "window/SkinScrollBarDraw.h"

LRESULT SkinScrollBarCustomDraw(UINT /*nControlId*/, CustomSBCustomDraw* pDraw)
{
    if (!pDraw)
        return 0;
    if (pDraw->nBar == kCustomSBNoDrawBar)
        return kCustomSBSkipDefault;
    // No skin store exists yet to hold a ScrollBar object: every part keeps its default drawing.
    return 0;
}
