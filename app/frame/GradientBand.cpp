#include "GradientBand.h"

#include "GradientBlend.h"
#include "KeptDrawings.h"

namespace {

// A memory DC holding a cx x cy screen-compatible bitmap all of the colour, made on the first
// use of the size and colour and kept (KeptDrawings.h): bands of one layout are drawn on every
// paint of every frame, and making the scratch costs more than the blend.
HDC SharedFilledScratch(int cx, int cy, COLORREF colour)
{
    return KeptDrawings::Get().bandScratches.Find({cx, cy, colour}, [&]() -> HDC {
        HDC hMemory = MakeMemoryDC(cx, cy);
        if (!hMemory)
            return nullptr;
        const COLORREF crOld = SetBkColor(hMemory, colour);
        const RECT all = {0, 0, cx, cy};
        ExtTextOutA(hMemory, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
        SetBkColor(hMemory, crOld);
        return hMemory;
    });
}

} // namespace

CGradientBand::CGradientBand(HWND hOwner, int nCode, const RECT& rect, int nTopTransparency,
                             int nBottomTransparency, COLORREF crFill, BOOL bVisible)
    : ControlBase(hOwner, nCode, rect, "", bVisible, FALSE, nTopTransparency, nBottomTransparency),
      m_crFill(crFill)
{
}

void CGradientBand::Draw(CDC* pDC, CPoint, const CRect&, BOOL)
{
    // The scratch picture of the band's colour covers the band alone (shared, see above); its
    // origin moves for the blend so that client coordinates work in it.
    if (m_rect.Width() <= 0 || m_rect.Height() <= 0)
        return;
    CDC scratchDC;
    if (!scratchDC.Attach(SharedFilledScratch(m_rect.Width(), m_rect.Height(), m_crFill)))
        return;
    scratchDC.SetViewportOrg(-m_rect.left, -m_rect.top);
    GradientBlend(pDC, &scratchDC, m_rect, m_nParam1, m_nParam2);
    scratchDC.SetViewportOrg(0, 0);
    scratchDC.Detach();
}
