#include "GradientBlend.h"

#include <algorithm>
#include <cmath>

int GradientBlend(CDC* pDestDC, CDC* pSrcDC, const RECT& rect, int nTransparencyA,
                  int nTransparencyB)
{
    const int lo = std::min(nTransparencyA, nTransparencyB);
    const int hi = std::max(nTransparencyA, nTransparencyB);
    // 2.55 rounded up to the next double: 30 % then comes out as 178 at both ends.
    const double c = std::nextafter(2.55, 3.0);
    const int nOpaqueEnd = static_cast<int>(255 - lo * c);
    const int nClearEnd = static_cast<int>((100 - hi) * c);

    const int h = rect.bottom - rect.top;
    const int w = rect.right - rect.left;
    if (h <= 0)
        return 255;
    const double step = static_cast<double>(nOpaqueEnd - nClearEnd) / h;
    auto rowAlpha = [&](int i) {
        if (nTransparencyB <= nTransparencyA)  // the top is the more transparent end
            return static_cast<int>(i * step + nClearEnd);
        return static_cast<int>(nOpaqueEnd - i * step);
    };
    // Each row is blended with its own alpha; neighbouring rows of the same alpha go in one
    // call (a constant alpha blends every pixel alike), a single one for a constant band.
    int alpha = 255;
    for (int i = 0; i < h;) {
        alpha = rowAlpha(i);
        int rows = 1;
        while (i + rows < h && rowAlpha(i + rows) == alpha)
            ++rows;
        pDestDC->AlphaBlend(rect.left, rect.top + i, w, rows, pSrcDC, rect.left, rect.top + i, w,
                            rows, static_cast<BYTE>(alpha));
        i += rows;
    }
    return alpha;
}
