#include "GradientBand.h"

#include "Bitmap.h"
#include "GradientBlend.h"

CGradientBand::CGradientBand(HWND hOwner, int nCode, const RECT& rect, int nTopTransparency,
                             int nBottomTransparency, COLORREF crFill, BOOL bVisible)
    : ControlBase(hOwner, nCode, rect, "", bVisible, FALSE, nTopTransparency, nBottomTransparency),
      m_crFill(crFill)
{
}

void CGradientBand::Draw(CDC* pDC, CPoint, const CRect&, BOOL)
{
    // The scratch picture reaches from the client origin, so client coordinates work in it.
    CDC memDC;
    CBitmap scratch;
    if (!memDC.CreateCompatibleDC(pDC) ||
        !scratch.CreateCompatibleBitmap(pDC, m_rect.right, m_rect.bottom))
        return;
    HGDIOBJ hOld = memDC.SelectObject(&scratch);
    memDC.FillSolidRect(&m_rect, m_crFill);
    GradientBlend(pDC, &memDC, m_rect, m_nParam1, m_nParam2);
    memDC.SelectObject(hOld);
}
