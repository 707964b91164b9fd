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
    // The scratch picture covers the band alone; its origin moves so that client coordinates
    // work in it (a scratch reaching from the client origin would be several times bigger,
    // and making it would cost more than the blend).
    CDC memDC;
    CBitmap scratch;
    if (m_rect.Width() <= 0 || m_rect.Height() <= 0 || !memDC.CreateCompatibleDC(pDC) ||
        !scratch.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height()))
        return;
    memDC.SetViewportOrg(-m_rect.left, -m_rect.top);
    HGDIOBJ hOld = memDC.SelectObject(&scratch);
    memDC.FillSolidRect(&m_rect, m_crFill);
    GradientBlend(pDC, &memDC, m_rect, m_nParam1, m_nParam2);
    memDC.SelectObject(hOld);
}
