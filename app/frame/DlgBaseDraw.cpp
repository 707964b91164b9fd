// CDlgBase's painting: every repaint composes the whole client area in a memory bitmap and
// copies it in one go, so the window never flickers.
#include "DlgBase.h"

#include "ControlBase.h"
#include "KeptDrawings.h"
#include "PaintDC.h"
#include "Pen.h"
#include "resource.h"

#include <algorithm>

namespace {

const char kTitle[] = "Vantoro Configuration Conversion Tool";
const UINT kTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS;

// The rectangle's one-pixel edge line in the colour.
void FillFrame(CDC* pDC, const CRect& rc, COLORREF colour)
{
    pDC->FillSolidRect(rc.left, rc.top, rc.Width(), 1, colour);
    pDC->FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, colour);
    pDC->FillSolidRect(rc.left, rc.top, 1, rc.Height(), colour);
    pDC->FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), colour);
}

// A memory DC holding the border's scratch picture for a client area of w x h: black with white
// inside. Only its two outer pixel lines are ever read, so only those are filled. The last one
// made is kept (KeptDrawings.h) for the next paint of the same size.
HDC BorderScratch(int w, int h)
{
    KeptObjects<std::pair<int, int>, HDC>& scratch = KeptDrawings::Get().borderScratch;
    if (!scratch.Has({w, h}))
        scratch.Release();
    return scratch.Find({w, h}, [w, h]() -> HDC {
        HDC hScratchDC = MakeMemoryDC(w, h);
        if (!hScratchDC)
            return nullptr;
        CDC scratchDC;
        scratchDC.Attach(hScratchDC);
        if (w > 4 && h > 4) {
            FillFrame(&scratchDC, CRect(0, 0, w, h), RGB(0, 0, 0));
            FillFrame(&scratchDC, CRect(1, 1, w - 1, h - 1), RGB(255, 255, 255));
        } else {
            scratchDC.FillSolidRect(0, 0, w, h, RGB(0, 0, 0));
            scratchDC.FillSolidRect(1, 1, w - 2, h - 2, RGB(255, 255, 255));
        }
        scratchDC.Detach();
        return hScratchDC;
    });
}

} // namespace

void CDlgBase::OnPaint()
{
    {
        CPaintDC dc(this);  // all visible drawing happens on WM_ERASEBKGND
    }
    Default();
}

BOOL CDlgBase::OnEraseBkgnd(CDC* pDC)
{
    GetClientRect(&m_rcClient);
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(pDC) ||
        !bitmap.CreateCompatibleBitmap(pDC, m_rcClient.Width(), m_rcClient.Height()))
        return TRUE;
    HGDIOBJ hOld = memDC.SelectObject(&bitmap);
    DrawFrame(&memDC, m_rcClient);
    pDC->BitBlt(0, 0, m_rcClient.Width(), m_rcClient.Height(), &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(hOld);
    return TRUE;
}

bool CDlgBase::GetOwnerControlRect(int nID, CRect& rect) const
{
    CWnd* pOwner = s_pFrameOwner;
    if (!pOwner || !pOwner->m_hWnd)
        return false;
    CWnd* pControl = pOwner->GetDlgItem(nID);
    if (!pControl || !pControl->m_hWnd)
        return false;
    pControl->GetWindowRect(&rect);
    pOwner->ScreenToClient(&rect);
    return true;
}

void CDlgBase::DrawControls(CDC* pDC, const CRect& rcClient)
{
    const BOOL bPressed = m_bPressed;
    for (ControlBase* pBand : m_bands)
        pBand->Draw(pDC, m_ptMouse, rcClient, bPressed);
    for (ControlBase* pControl : m_controls) {
        if (pControl->IsVisible())
            pControl->Draw(pDC, m_ptMouse, rcClient, bPressed);
    }
}

void CDlgBase::DrawFrame(CDC* pDC, const CRect& rcClient)
{
    const int w = rcClient.Width();
    const int h = rcClient.Height();
    const int cxPicture = std::min(w, static_cast<int>(m_sizeBackground.cx));
    const int cyPicture = std::min(h, static_cast<int>(m_sizeBackground.cy));
    // White shows only where the background does not reach.
    if (rcClient.left < 0 || rcClient.top < 0 || rcClient.right > cxPicture ||
        rcClient.bottom > cyPicture)
        pDC->FillSolidRect(&rcClient, RGB(255, 255, 255));
    if (m_hdcBackground)
        ::BitBlt(pDC->m_hDC, 0, 0, cxPicture, cyPicture, m_hdcBackground, 0, 0, SRCCOPY);
    else
        pDC->FillSolidRect(0, 0, cxPicture, cyPicture, m_crAverage);
    DrawControls(pDC, rcClient);
    if (IsZoomed())
        return;

    // The border: half black on the outer pixel line, half white on the inner one.
    CDC scratchDC;
    if (scratchDC.Attach(BorderScratch(w, h))) {
        pDC->AlphaBlend(0, 0, 2, h, &scratchDC, 0, 0, 2, h, 128);
        pDC->AlphaBlend(2, 0, w - 2, 2, &scratchDC, 2, 0, w - 2, 2, 128);
        pDC->AlphaBlend(w - 2, 0, 2, h, &scratchDC, w - 2, 0, 2, h, 128);
        pDC->AlphaBlend(2, h - 2, w - 2, 2, &scratchDC, 2, h - 2, w - 2, 2, 128);
        // Smoothed corners along the stepped corners of the window region: a black pixel
        // (the scratch's (0,0)) and a white one inside it (the scratch's (1,1)).
        for (int i = 0; i < 3; ++i) {
            const POINT black[] = {{i, 3 - i}, {w - 4 + i, i}, {i, h - 4 + i}, {w - 4 + i, h - 1 - i}};
            const POINT white[] = {{i + 1, 3 - i}, {w - 4 + i, i + 1}, {i + 1, h - 4 + i},
                                   {w - 4 + i, h - 2 - i}};
            for (int corner = 0; corner < 4; ++corner) {
                pDC->AlphaBlend(black[corner].x, black[corner].y, 1, 1, &scratchDC, 0, 0, 1, 1, 128);
                pDC->AlphaBlend(white[corner].x, white[corner].y, 1, 1, &scratchDC, 1, 1, 1, 1, 128);
            }
        }
        scratchDC.Detach();
    }

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    HGDIOBJ hOldFont = pDC->SelectObject(&m_fontFrame);
    const COLORREF crOldText = pDC->SetTextColor(RGB(0, 0, 0));
    CRect rcTitle(0, 0, w, 40);
    pDC->DrawText(kTitle, -1, &rcTitle, kTextFormat);

    // Owner controls that are missing are skipped: a frame without them draws no dash,
    // separator or count there.
    CRect rcStart, rcEnd;
    if (GetOwnerControlRect(IDC_MAC_START, rcStart) && GetOwnerControlRect(IDC_MAC_END, rcEnd)) {
        CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
        HGDIOBJ hOldPen = pDC->SelectObject(&pen);
        const int middle = (rcStart.right + rcEnd.left) / 2;
        const int y = (rcStart.top + rcStart.bottom) / 2;
        pDC->MoveTo(middle - 5, y);
        pDC->LineTo(middle + 5, y);
        pDC->SelectObject(hOldPen);
    }
    {
        CPen pen(PS_DOT, 1, RGB(0xEA, 0xEA, 0xEA));
        HGDIOBJ hOldPen = pDC->SelectObject(&pen);
        for (int nID : {IDC_AES_KEY, IDC_WORKSHEET_PATH}) {
            CRect rc;
            if (GetOwnerControlRect(nID, rc)) {
                pDC->MoveTo(20, rc.bottom + 10);
                pDC->LineTo(w - 20, rc.bottom + 10);
            }
        }
        pDC->SelectObject(hOldPen);
    }
    CRect rcCount;
    if (GetOwnerControlRect(IDC_FILE_COUNT, rcCount)) {
        pDC->SetTextColor(RGB(255, 255, 255));
        pDC->DrawText(m_strFileCount, -1, &rcCount, kTextFormat);
    }
    pDC->SetTextColor(crOldText);
    pDC->SelectObject(hOldFont);
    pDC->SetBkMode(nOldMode);
}
