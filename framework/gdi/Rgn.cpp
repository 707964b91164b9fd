/*
 * Creation refuses a held region. Combining needs this region to exist, as the destination, and
 * both operands.
 */
#include "Rgn.h"

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return !m_hObject && Attach(::CreateRectRgn(x1, y1, x2, y2));
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    if (!m_hObject || !pRgn1 || !pRgn2)
        return ERROR;
    return ::CombineRgn(*this, *pRgn1, *pRgn2, nCombineMode);
}
