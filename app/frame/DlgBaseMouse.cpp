// CDlgBase's mouse handling: hover, press and click of the skin controls, and the window move
// from a press anywhere else. States: idle (no hover control), hovering (a hover control, a
// tracking request pending), pressed (the capture held, the hover frozen).
#include "DlgBase.h"

#include "ControlBase.h"

#include <commctrl.h>

namespace {

const CRect kNothingPressed(-1, -1, -1, -1);
const CPoint kOutside(-1, -1);

} // namespace

ControlBase* CDlgBase::HitControl(CPoint point) const
{
    for (ControlBase* pControl : m_controls) {
        if (pControl->IsVisible() && pControl->GetRect().PtInRect(point))
            return pControl;
    }
    return nullptr;
}

void CDlgBase::InvalidateControl(const ControlBase* pControl)
{
    if (pControl)
        InvalidateRect(&pControl->GetRect());
}

void CDlgBase::OnMouseMove(UINT, CPoint point)
{
    if (!m_bTracking) {
        TRACKMOUSEEVENT request = {sizeof request, TME_HOVER | TME_LEAVE, m_hWnd, 1};
        m_bTracking = _TrackMouseEvent(&request) != FALSE;
    }
    if (m_pHover && m_pHover->GetRect().PtInRect(point) && m_bTracking) {
        m_ptMouse = point;
        if (m_pHover->OnMouseMove(point.x, point.y))
            InvalidateControl(m_pHover);
        return;
    }
    if (m_bPressed)
        return;  // the hover does not move while a control is held down
    m_ptMouse = point;
    ControlBase* pNew = m_bTracking ? HitControl(point) : nullptr;
    if (m_pHover && !m_pHover->IsTimerRunning())
        InvalidateControl(m_pHover);
    m_pHover = pNew;
    if (!pNew)
        return;
    InvalidateControl(pNew);
    if (!pNew->IsTimerRunning())
        pNew->SetTimerPeriod(150);
}

void CDlgBase::OnMouseLeave()
{
    m_bTracking = false;
    if (m_bPressed || !m_pHover)
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    m_ptMouse = IsZoomed() && m_pHover->GetRect().PtInRect(cursor) ? cursor : kOutside;
    InvalidateControl(m_pHover);
    m_pHover = nullptr;
}

void CDlgBase::OnMouseHover(UINT, CPoint)
{
    if (!m_pHover)
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if (m_pHover->GetRect().PtInRect(cursor)) {
        m_ptMouse = cursor;
        InvalidateControl(m_pHover);
    }
}

void CDlgBase::OnLButtonDown(UINT, CPoint point)
{
    if (m_pHover && m_pHover->GetRect().PtInRect(point)) {
        m_rcPressed = m_pHover->GetRect();
        m_bPressed = true;
        InvalidateControl(m_pHover);
        if (!m_bCaptured) {
            SetCapture();
            m_bCaptured = true;
            return;
        }
    }
    // Anywhere else the press moves the window, as a caption would.
    m_rcPressed = kNothingPressed;
    CPoint screen = point;
    ClientToScreen(&screen);
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
    Default();
}

void CDlgBase::OnLButtonUp(UINT, CPoint point)
{
    if (m_bCaptured) {
        m_bCaptured = false;  // first: the capture's loss is ours, not another window's
        ReleaseCapture();
    }
    m_bPressed = false;
    ControlBase* pHovered = m_pHover;
    if (m_pHover) {
        if (m_rcPressed.PtInRect(point)) {
            m_ptMouse = point;
            OnSkinButton(m_pHover);
        } else if (m_pHover->GetRect().PtInRect(point)) {
            m_ptMouse = point;
        } else {
            m_ptMouse = kOutside;
            m_pHover = nullptr;
        }
    }
    InvalidateControl(pHovered);
    m_rcPressed = kNothingPressed;
    Default();
}

// The capture went to another window in mid-press (another window was activated): the press
// is over. Without this the pressed flag would stay set, the hover frozen, and every later
// press would move the window instead of pressing a control.
LRESULT CDlgBase::OnCaptureChanged(WPARAM, LPARAM)
{
    if (m_bCaptured) {
        m_bCaptured = false;
        m_bPressed = false;
        InvalidateControl(m_pHover);
        m_rcPressed = kNothingPressed;
    }
    return Default();
}

void CDlgBase::OnSkinButton(ControlBase* pControl)
{
    if (!pControl || pControl->IsDisabled() || !pControl->IsVisible())
        return;
    CWnd* pOwner = s_pFrameOwner;
    CDlgBase* pOwnerFrame = pOwner && pOwner->IsKindOf(RUNTIME_CLASS(CDlgBase))
        ? static_cast<CDlgBase*>(pOwner) : nullptr;
    switch (pControl->GetCode()) {
    case kCodeClose:
        OnSkinClose();
        break;
    case kCodeMaximize:
    case kCodeRestore:
        OnSkinMaximize();
        break;
    case kCodeMinimize:
        OnSkinMinimize();
        break;
    case kCodeReset:
        if (pOwnerFrame)
            pOwnerFrame->OnBnClickedClear();
        break;
    case kCodeCreateCfg:
        if (pOwnerFrame)
            pOwnerFrame->OnBnClickedCreateCfg();
        break;
    case kCodeBrowseFile:
        if (pOwnerFrame)
            pOwnerFrame->OnBnClickedBrowseFile();
        break;
    case kCodeBrowseTemplate:
        if (pOwnerFrame)
            pOwnerFrame->OnBnClickedBrowseTemplate();
        break;
    case kCodeBrowseDest:
        if (pOwnerFrame)
            pOwnerFrame->OnBnClickedBrowseDest();
        break;
    default:
        break;
    }
}
