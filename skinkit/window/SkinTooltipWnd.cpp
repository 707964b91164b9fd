/*
 * Runs the shared tooltip window. Show records an anchor and text and arms the show-delay timer.
 * When that timer fires, the window asks the owning part for the text at the cursor, measures it,
 * places it on the anchor's monitor and shows it topmost, then arms the display timer that hides
 * it. Painting composes the frame image, background and rich text off screen. ClassProc routes
 * messages to this object through the "this" property from WM_NCCREATE until WM_NCDESTROY.
 */
#include "window/SkinTooltipWnd.h"

#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"
#include "draw/SkinSystem.h"

#include <commctrl.h>

const char kSkinTooltipClassName[] = "VeneerkitTooltip32";

namespace
{
const char kThisProperty[] = "this";
// Cleared by the destructor, so parts destroyed later can tell that the tooltip object is gone.
bool g_bTooltipAlive = false;

int Width(const RECT& r)
{
    return r.right - r.left;
}

int Height(const RECT& r)
{
    return r.bottom - r.top;
}

bool RectInRect(const RECT& inner, const RECT& outer)
{
    const POINT topLeft{inner.left, inner.top};
    const POINT bottomRight{inner.right, inner.bottom};
    // PtInRect excludes the right and bottom edges, so a rectangle whose right or bottom edge lies
    // on the monitor's own edge does not count as inside.
    return PtInRect(&outer, topLeft) && PtInRect(&outer, bottomRight);
}
} // namespace

SkinTooltipWnd::SkinTooltipWnd()
    : m_pOwner(nullptr), m_anchor{0, 0}, m_words{0, 0}, m_bTracking(FALSE)
{
    // The base's ApplySkin is called here, not the override, so the drawer gets no style sheet
    // from the default object.
    SkinWnd::ApplySkin(&m_defaultObject);
    g_bTooltipAlive = true;
}

SkinTooltipWnd::~SkinTooltipWnd()
{
    g_bTooltipAlive = false;
}

bool SkinTooltipWnd::IsAlive()
{
    return g_bTooltipAlive;
}

const TooltipSkinObject& SkinTooltipWnd::GetTooltipSkinObject() const
{
    const auto* bound = dynamic_cast<const TooltipSkinObject*>(m_pSkinObject);
    return bound ? *bound : m_defaultObject;
}

SkinObject* SkinTooltipWnd::ApplySkin(SkinObject* pObject)
{
    // Anything that is not a Tooltip object makes this return none rather than the previously
    // bound object.
    if (pObject && pObject->GetType() == SkinTypeTooltip)
    {
        if (const auto* tooltip = dynamic_cast<const TooltipSkinObject*>(pObject))
            m_drawer.SetStyleSheet(tooltip->GetTipText());
        return SkinWnd::ApplySkin(pObject);
    }
    SkinWnd::ApplySkin(&m_defaultObject);
    return nullptr;
}

void SkinTooltipWnd::SetText(const char* pszText)
{
    m_text = pszText ? pszText : "";
}

void SkinTooltipWnd::SetAnchor(const POINT* pAnchor)
{
    if (pAnchor)
        m_anchor = *pAnchor;
    else
        GetCursorPos(&m_anchor);
}

void SkinTooltipWnd::Show(const char* pszText, const POINT* pAnchor)
{
    SetAnchor(pAnchor);
    Hide();
    SetText(pszText);
    // Without a window no timer starts: a thread timer would outlive everything it calls.
    if (!m_text.empty() && m_hWnd)
        SetTimer(m_hWnd, ShowTimer, GetTooltipSkinObject().m_showDelay, nullptr);
}

void SkinTooltipWnd::Hide()
{
    if (m_hWnd)
    {
        ::ShowWindow(m_hWnd, SW_HIDE);
        KillTimer(m_hWnd, ShowTimer);
        KillTimer(m_hWnd, DisplayTimer);
    }
    m_bTracking = FALSE;
}

void SkinTooltipWnd::Destroy()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

SIZE SkinTooltipWnd::Measure()
{
    HDC hdc = ::GetWindowDC(m_hWnd);
    const SIZE text = m_drawer.Measure(hdc, m_text.c_str());
    ::ReleaseDC(m_hWnd, hdc);
    const TooltipSkinObject& object = GetTooltipSkinObject();
    // The text size grows by the widths of frame parts 3 and 5 and by the heights of parts 0 and
    // 6.
    return SIZE{text.cx + Width(object.GetPartRect(3)) + Width(object.GetPartRect(5)),
                text.cy + Height(object.GetPartRect(0)) + Height(object.GetPartRect(6))};
}

RECT SkinTooltipWnd::PositionRect(int code, POINT p, SIZE size)
{
    const int w = size.cx;
    const int h = size.cy;
    RECT r{};
    // Positions below sit 22 pixels under the anchor, and all others sit 2 pixels off it. For
    // example, code 1 with anchor (100, 200) and size 80 by 30 gives left 60, top 222, right 140
    // and bottom 252.
    switch (code)
    {
    case 1:  // below, centred
        r.left = p.x - w / 2;
        r.top = p.y + 22;
        r.right = r.left + w;
        r.bottom = r.top + h;
        break;
    case 2:  // below, to the left
        r.right = p.x - 2;
        r.left = r.right - w;
        r.top = p.y + 22;
        r.bottom = r.top + h;
        break;
    case 3:  // right, centred
        r.left = p.x + 2;
        r.top = p.y - h / 2;
        r.right = r.left + w;
        r.bottom = r.top + h;
        break;
    case 4:  // left, centred
        r.right = p.x - 2;
        r.left = r.right - w;
        r.top = p.y - h / 2;
        r.bottom = r.top + h;
        break;
    case 5:  // above, to the right
        r.left = p.x + 2;
        r.right = r.left + w;
        r.bottom = p.y - 2;
        r.top = r.bottom - h;
        break;
    case 6:  // above, centred
        r.left = p.x - w / 2;
        r.right = r.left + w;
        r.bottom = p.y - 2;
        r.top = r.bottom - h;
        break;
    case 7:  // above, to the left
        r.right = p.x - 2;
        r.left = r.right - w;
        r.bottom = p.y - 2;
        r.top = r.bottom - h;
        break;
    default:  // below, to the right
        r.left = p.x + 2;
        r.top = p.y + 22;
        r.right = r.left + w;
        r.bottom = r.top + h;
        break;
    }
    return r;
}

RECT SkinTooltipWnd::Place(POINT anchor, SIZE size) const
{
    // The skin object's m_thirdWord is taken as the preferred position code; any value outside 1
    // to 7 gives the default below-right rectangle.
    RECT rect = PositionRect(static_cast<int>(GetTooltipSkinObject().m_thirdWord), anchor, size);
    RECT monitor{};
    GetMonitorRectOfPoint(anchor.x, anchor.y, monitor, 1);
    if (RectInRect(rect, monitor))
        return rect;
    for (int code = 0; code <= 7; ++code)
    {
        rect = PositionRect(code, anchor, size);
        if (RectInRect(rect, monitor))
            return rect;
    }
    // When no position fits, position 7 is returned even though it was already found not to fit.
    return PositionRect(7, anchor, size);
}

void SkinTooltipWnd::ShowNow()
{
    // Hide kills the show timer, so each show delay fires at most once.
    Hide();
    const SIZE size = Measure();
    const RECT rect = Place(m_anchor, size);
    SetWindowPos(m_hWnd, HWND_TOPMOST, rect.left, rect.top, Width(rect), Height(rect),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW | SWP_NOCOPYBITS);
    SetTimer(m_hWnd, DisplayTimer, GetTooltipSkinObject().m_displayTime, nullptr);
}

void SkinTooltipWnd::OnNcCalcSize(RECT* pRect)
{
    FrameNcCalcSize(GetTooltipSkinObject(), pRect);
}

void SkinTooltipWnd::OnNcPaint()
{
    RECT window{};
    ::GetWindowRect(m_hWnd, &window);
    LayoutFrame(Width(window), Height(window));
    // A new size gets its region first; the region's own repaint draws the frame.
    if (!RenewRegionOnResize(window))
        PaintFrameStrips(window, true);
}

void SkinTooltipWnd::OnPaint()
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(m_hWnd, &ps);
    RECT client{};
    GetClientRect(m_hWnd, &client);
    {
        // The inner block ends the off-screen DC's lifetime before EndPaint releases the paint DC.
        SkinMemDC memory(hdc, Width(client), Height(client));
        const TooltipSkinObject& object = GetTooltipSkinObject();
        // Frame image 4 is drawn over the whole client area with the skin's background colour, and
        // the text is drawn on top of it.
        DrawSkinImage(memory.GetDC(), client, object.m_frameImages[4], object.m_background, 1);
        m_drawer.Draw(memory.GetDC(), m_text.c_str(), client.left, client.top, client.right,
                      client.bottom);
        BitBlt(hdc, 0, 0, Width(client), Height(client), memory.GetDC(), 0, 0, SRCCOPY);
    }
    EndPaint(m_hWnd, &ps);
}

LRESULT SkinTooltipWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_NCDESTROY:
        // Removing the property first stops ClassProc from routing any later message to this
        // object. The base OnNcDestroy then runs, and m_hWnd is cleared so that Show and Hide skip
        // their timer and window calls.
        RemovePropA(m_hWnd, kThisProperty);
        SkinWnd::OnNcDestroy();
        m_hWnd = nullptr;
        return 0;
    case WM_NCCALCSIZE:
        OnNcCalcSize(reinterpret_cast<RECT*>(lParam));
        return 0;
    case WM_NCPAINT:
        OnNcPaint();
        return 0;
    case WM_TIMER:
        if (wParam == ShowTimer)
        {
            // The cursor position when the delay ends becomes the anchor, and the owner may supply
            // different text for that point; an empty result leaves the tooltip hidden.
            GetCursorPos(&m_anchor);
            if (m_pOwner)
                SetText(m_pOwner->GetName(m_anchor.x, m_anchor.y));
            if (!m_text.empty())
                ShowNow();
        }
        else if (wParam == DisplayTimer)
        {
            Hide();
        }
        break;
    case WM_MOUSEMOVE:
        if (!m_bTracking)
        {
            // Only one leave request is registered until Hide clears m_bTracking; leaving the
            // tooltip window hides it.
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
            _TrackMouseEvent(&track);
            m_bTracking = TRUE;
        }
        break;
    case WM_MOUSELEAVE:
        Hide();
        break;
    }
    // Timer and mouse messages also reach the base procedure, which uses DefWindowProcA for a
    // window with no saved procedure.
    return SkinWnd::WindowProc(message, wParam, lParam);
}

LRESULT CALLBACK SkinTooltipWnd::ClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        // Messages that arrive before WM_NCCREATE, or a window created without an object, find no
        // property and go to DefWindowProcA.
        if (auto* tooltip = static_cast<SkinTooltipWnd*>(create->lpCreateParams))
        {
            tooltip->m_hWnd = hWnd;
            SetPropA(hWnd, kThisProperty, tooltip);
        }
    }
    if (auto* tooltip = static_cast<SkinTooltipWnd*>(GetPropA(hWnd, kThisProperty)))
        return tooltip->WindowProc(message, wParam, lParam);
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
