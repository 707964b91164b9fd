// CDlgBase: creation, the faded background, initialisation, icon, region and size handling.
// Painting is in DlgBaseDraw.cpp, the mouse in DlgBaseMouse.cpp, the layout in SkinLayout.cpp.
#include "DlgBase.h"

#include "ControlBase.h"
#include "ClientDC.h"
#include "FadedBackground.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CDlgBase, CDialog)

BEGIN_MESSAGE_MAP(CDlgBase, CDialog)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_WM_SIZE()
    ON_WM_NCCALCSIZE()
    ON_WM_GETMINMAXINFO()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_SETTEXT, &CDlgBase::OnSetText)
    ON_WM_NCACTIVATE()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEHOVER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_CAPTURECHANGED, &CDlgBase::OnCaptureChanged)
END_MESSAGE_MAP()

CWnd* CDlgBase::s_pFrameOwner = nullptr;

namespace {

const int kFrameWidth = 450;
const int kFrameHeight = 540;

} // namespace

CDlgBase::CDlgBase(UINT nIDTemplate, CWnd* pOwner)
    : CDialog(nIDTemplate, pOwner), m_sizeFrame(kFrameWidth, kFrameHeight),
      m_crAverage(0xEFE2BA), m_hIconSmall(nullptr), m_sizeBackground(100, 100),
      m_hdcBackground(nullptr), m_nVerticalMargin(3), m_nHorizontalMargin(3), m_nFadeWidth(100),
      m_bLayered(FALSE), m_bTracking(false), m_bPressed(false), m_rcPressed(-1, -1, -1, -1),
      m_bCaptured(false), m_ptMouse(-1, -1), m_pHover(nullptr)
{
    s_pFrameOwner = pOwner;
}

CDlgBase::~CDlgBase()
{
    if (m_hIconSmall)
        DestroyIcon(m_hIconSmall);
    m_fontFrame.DeleteObject();
    for (ControlBase* pControl : m_controls)
        delete pControl;
    for (ControlBase* pBand : m_bands)
        delete pBand;
    // The owner pointer must not outlive the owner.
    if (s_pFrameOwner == this)
        s_pFrameOwner = nullptr;
}

int CDlgBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    ModifyStyle(WS_CAPTION, WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    BuildBackground();
    return CDialog::OnCreate(lpCreateStruct);
}

// Bitmap 140 faded out to its average colour (see FadedBackground.cpp), made once per process
// and shared by every frame. A missing picture leaves the background size and the average colour
// as they are, and the background of that size all average colour.
void CDlgBase::BuildBackground()
{
    CClientDC dcWindow(this);
    const FadedBackground* pFaded = GetFadedBackground(dcWindow, IDB_BACKGROUND, m_nFadeWidth);
    if (pFaded)
        m_sizeBackground = CSize(pFaded->nWidth, pFaded->nHeight);
    m_hdcBackground = pFaded ? pFaded->hDC : nullptr;
    if (m_hdcBackground)
        m_crAverage = pFaded->crAverage;
}

BOOL CDlgBase::OnInitDialog()
{
    CDialog::OnInitDialog();

    LOGFONTA logFont = {};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof logFont, &logFont);
    lstrcpynA(logFont.lfFaceName, "\xCB\xCE\xCC\xE5", LF_FACESIZE);  // "宋体"
    {
        CClientDC dc(this);
        logFont.lfHeight = -(dc.GetDeviceCaps(LOGPIXELSY) * 10 / 72);
    }
    logFont.lfWeight = 600;
    m_fontFrame.CreateFontIndirect(&logFont);

    SetWindowPos(nullptr, 0, 0, m_sizeFrame.cx, m_sizeFrame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CreateSkinControls();
    return TRUE;
}

BOOL CDlgBase::PreTranslateMessage(MSG* pMsg)
{
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgBase::SetLayered(BOOL bLayered, const CString&)
{
    const BOOL bPrevious = m_bLayered;
    m_bLayered = bLayered;
    return bPrevious;
}

// The copy of the small icon is sent for either size. A replaced icon is destroyed once, and
// only when the window no longer shows it in its other size: the previous copy is often both
// the icon that a small-icon call replaces and the big icon of the window.
void CDlgBase::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    HICON hPrevious = nullptr;
    if (!bBigIcon) {
        hPrevious = m_hIconSmall;
        m_hIconSmall = hIcon ? CopyIcon(hIcon) : nullptr;
    }
    HICON hReplaced = reinterpret_cast<HICON>(SendMessage(
        WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(m_hIconSmall)));
    auto destroyUnused = [this](HICON hUnused) {
        if (!hUnused || hUnused == m_hIconSmall)
            return;
        for (WPARAM size : {ICON_BIG, ICON_SMALL}) {
            if (reinterpret_cast<HICON>(SendMessage(WM_GETICON, size, 0)) == hUnused)
                return;
        }
        DestroyIcon(hUnused);
    };
    destroyUnused(hReplaced);
    if (hPrevious != hReplaced)
        destroyUnused(hPrevious);
}

ControlBase* CDlgBase::FindControl(int nCode) const
{
    for (ControlBase* pControl : m_controls) {
        if (pControl->GetCode() == nCode)
            return pControl;
    }
    return nullptr;
}

// The window's rectangle without, on each row i < nRows, pInsets[i] pixels at both ends: the
// top corners, and when layered the bottom corners too (and magenta becomes see-through).
void CDlgBase::SetWindowRegion(const int* pInsets, int nRows)
{
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    const int W = rcWindow.Width();
    const int H = rcWindow.Height();
    HRGN hRegion = CreateRectRgn(0, 0, W, H);
    auto cut = [hRegion](int left, int top, int right, int bottom) {
        HRGN hCorner = CreateRectRgn(left, top, right, bottom);
        CombineRgn(hRegion, hRegion, hCorner, RGN_XOR);
        DeleteObject(hCorner);
    };
    for (int i = 0; i < nRows; ++i) {
        cut(0, i, pInsets[i], i + 1);
        cut(W - pInsets[i], i, W, i + 1);
        if (m_bLayered) {
            cut(0, H - i - 1, pInsets[i], H - i);
            cut(W - pInsets[i], H - i - 1, W, H - i);
        }
    }
    if (m_bLayered) {
        ModifyStyleEx(0, WS_EX_LAYERED);
        SetLayeredWindowAttributes(RGB(255, 0, 255), 0, LWA_COLORKEY);
    }
    // The window owns the region from here on: the frame neither keeps nor deletes it.
    if (!CWnd::SetWindowRgn(hRegion, TRUE))
        DeleteObject(hRegion);
}

void CDlgBase::OnSize(UINT nType, int, int)
{
    Default();
    if (nType != SIZE_MINIMIZED) {
        if (m_bLayered) {
            static const int kInsets[] = {3, 2, 1};
            const bool bZoomed = IsZoomed() != FALSE;
            SetWindowRegion(kInsets, bZoomed ? 0 : 3);
            m_nVerticalMargin = m_nHorizontalMargin = bZoomed ? 0 : 3;
            ControlBase* pMaximize = FindControl(kCodeMaximize);
            ControlBase* pRestore = FindControl(kCodeRestore);
            if (pMaximize && pRestore) {
                pMaximize->SetVisible(!bZoomed);
                pRestore->SetVisible(bZoomed);
            }
        } else {
            static const int kInsets[] = {5, 3, 2, 1, 1};
            SetWindowRegion(kInsets, 5);
        }
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    OnSizeControls(rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
    Invalidate(TRUE);
}

void CDlgBase::OnSizeControls(int, int, int, int)
{
}

// The whole window is client area: the rectangle proposed for the window (the new position
// when one is given) comes back unchanged.
void CDlgBase::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    const RECT rcWindow = lpncsp->rgrc[0];
    Default();
    lpncsp->rgrc[0] = rcWindow;
}

void CDlgBase::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    Default();
    lpMMI->ptMinTrackSize = {m_sizeFrame.cx, m_sizeFrame.cy};
    lpMMI->ptMaxTrackSize = {m_sizeFrame.cx, m_sizeFrame.cy};
    RECT rcWork = {0, 0, 1024, 768};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0))
        rcWork = {0, 0, 1024, 768};
    lpMMI->ptMaxPosition = {rcWork.left, rcWork.top};
    lpMMI->ptMaxSize = {rcWork.right - rcWork.left, rcWork.bottom - rcWork.top};
}

void CDlgBase::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    Default();
    if (lpwndpos->cx < m_sizeFrame.cx)
        lpwndpos->cx = m_sizeFrame.cx;
    if (lpwndpos->cy < m_sizeFrame.cy)
        lpwndpos->cy = m_sizeFrame.cy;
}

LRESULT CDlgBase::OnNcHitTest(CPoint point)
{
    ScreenToClient(&point);
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    const int W = rcWindow.Width();
    const int H = rcWindow.Height();
    const int mx = m_nHorizontalMargin;
    const int my = m_nVerticalMargin;
    const int x = point.x;
    const int y = point.y;
    if (x < mx && y < my)
        return HTTOPLEFT;
    if (x <= mx && y >= H - my)
        return HTBOTTOMLEFT;
    if (x > W - mx && y < my)
        return HTTOPRIGHT;
    if (x >= W - mx && y >= H - my)
        return HTBOTTOMRIGHT;
    if (x < mx)
        return HTLEFT;
    if (x >= W - mx)
        return HTRIGHT;
    if (y < my)
        return HTTOP;
    if (y > H - my)
        return HTBOTTOM;
    return HTCLIENT;
}

void CDlgBase::OnClose()
{
    OnSkinClose();
}

LRESULT CDlgBase::OnSetText(WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcA(m_hWnd, WM_SETTEXT, wParam, lParam);
}

BOOL CDlgBase::OnNcActivate(BOOL)
{
    return TRUE;
}

void CDlgBase::OnSkinClose()
{
    OnCancel();
}

void CDlgBase::OnSkinMinimize()
{
    ShowWindow(SW_MINIMIZE);
}

bool CDlgBase::OnSkinMaximize()
{
    if (!IsZoomed()) {
        ShowWindow(SW_MAXIMIZE);
        return true;
    }
    ShowWindow(SW_RESTORE);
    return false;
}

void CDlgBase::OnBnClickedClear()
{
}

void CDlgBase::OnBnClickedCreateCfg()
{
}

void CDlgBase::OnBnClickedBrowseFile()
{
}

void CDlgBase::OnBnClickedBrowseTemplate()
{
}

void CDlgBase::OnBnClickedBrowseDest()
{
}
