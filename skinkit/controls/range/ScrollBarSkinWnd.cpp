// The skinned scroll bar.
#include "controls/range/ScrollBarSkinWnd.h"

#include "controls/HiddenDefault.h"
#include "controls/SkinCtrlMessages.h"
#include "controls/StretchedImage.h"
#include "controls/range/ScrollBarImages.h"
#include "data/types/RangeSkinObjects.h"
#include "draw/SkinDraw.h"

namespace {

// The coordinates are read as signed 16-bit values, so a point left of or above a bar holding
// capture stays negative.
POINT PointOf(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace

ScrollBarSkinWnd::ScrollBarSkinWnd(SkinWnd* pParent)
    : SkinCtrlWnd(pParent, SkinTypeScrollBar), m_initialised(false), m_horizontal(), m_vertical()
{
}

// The cached lengths use a length of 0, which Axis replaces with the client size on each use.
SkinObject* ScrollBarSkinWnd::ApplySkin(SkinObject* pObject)
{
    const auto* object = dynamic_cast<const ScrollBarSkinObject*>(pObject);
    if (object != nullptr)
    {
        m_horizontal = ScrollBarAxisFromSkin(*object, false, 0);
        m_vertical = ScrollBarAxisFromSkin(*object, true, 0);
    }
    return SkinCtrlWnd::ApplySkin(pObject);
}

WNDPROC ScrollBarSkinWnd::Attach(HWND hWnd)
{
    const WNDPROC previous = SkinCtrlWnd::Attach(hWnd);
    // The setup message is posted only when the base attach returned a previous window procedure.
    if (previous != nullptr)
        ::PostMessageA(hWnd, WM_SKIN_SETUPCONTROL, 0, 0);
    return previous;
}

bool ScrollBarSkinWnd::IsSizeGrip() const
{
    return (GetWindowLongA(m_hWnd, GWL_STYLE) & SBS_SIZEGRIP) != 0;
}

ScrollBarAxis ScrollBarSkinWnd::Axis()
{
    // The cached lengths are re-read from the skin when either one is 0. The length comes from the
    // client size: a 17×200 vertical client gives 200.
    const bool vertical = IsVerticalBar(m_hWnd);
    ScrollBarAxis& axis = vertical ? m_vertical : m_horizontal;
    const auto* object = dynamic_cast<const ScrollBarSkinObject*>(GetSkinObject());
    if ((axis.arrow == 0 || axis.minThumb == 0) && object != nullptr)
        axis = ScrollBarAxisFromSkin(*object, vertical, 0);
    RECT client;
    GetClientRect(m_hWnd, &client);
    ScrollBarAxis sized = axis;
    sized.length = vertical ? client.bottom : client.right;
    return sized;
}

void ScrollBarSkinWnd::Redraw()
{
    InvalidateRect(m_hWnd, nullptr, TRUE);
    UpdateWindow(m_hWnd);
}

void ScrollBarSkinWnd::OnMouseLeave()
{
    m_mouse.OnMouseLeave();
    SkinCtrlWnd::OnMouseLeave();
}

LRESULT ScrollBarSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Until setup, and always for a size grip, mouse messages go to the base.
    const bool active = m_initialised && !IsSizeGrip();
    switch (message)
    {
    case WM_SKIN_SETUPCONTROL:
        // The scroll state is read once here. From then on the SBM messages below are answered
        // from it.
        m_state.ReadFrom(m_hWnd);
        m_initialised = true;
        Redraw();
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!active)
            break;
        m_mouse.OnButtonDown(m_hWnd, m_state, Axis(), PointOf(lParam));
        Redraw();
        return 0;
    case WM_TIMER:
        // Other timers belong to the base.
        if (wParam != ScrollBarMouse::kRepeatTimer)
            break;
        m_mouse.OnRepeat(m_hWnd, m_state, Axis());
        return 0;
    case WM_MOUSEMOVE:
        if (active && m_mouse.OnMouseMove(m_hWnd, m_state, Axis(), wParam, PointOf(lParam)))
            Redraw();
        // A mouse move always goes on to the base as well.
        break;
    case WM_LBUTTONUP:
        if (!active)
            break;
        m_mouse.OnButtonUp(m_hWnd, m_state, Axis(), PointOf(lParam));
        Redraw();
        return 0;
    case SBM_GETPOS:
        if (!m_initialised)
            break;
        return m_state.Info().nPos;
    case SBM_SETSCROLLINFO:
        if (!m_initialised)
            break;
        // The previous window procedure is passed along with the request.
        return m_state.SetScrollInfo(m_hWnd, m_pfnPrevious, wParam, reinterpret_cast<const SCROLLINFO*>(lParam));
    case SBM_GETSCROLLINFO:
        if (!m_initialised)
            break;
        return m_state.GetScrollInfo(reinterpret_cast<SCROLLINFO*>(lParam));
    case WM_ENABLE:
        if (!m_initialised)
            break;
        // The base handles WM_ENABLE through CallWhileHidden, then the bar is repainted with the
        // skin.
        CallWhileHidden(m_hWnd, [&] { return SkinCtrlWnd::WindowProc(message, wParam, lParam); });
        Redraw();
        return 0;
    case WM_ERASEBKGND:
        // The background is never erased; the message is reported as handled.
        return 1;
    default:
        break;
    }
    return SkinCtrlWnd::WindowProc(message, wParam, lParam);
}

void ScrollBarSkinWnd::Draw(HDC hdc)
{
    const auto* object = dynamic_cast<const ScrollBarSkinObject*>(GetSkinObject());
    if (object == nullptr)
        return;
    RECT client;
    GetClientRect(m_hWnd, &client);
    if (IsSizeGrip())
    {
        // A size grip is the gripper image stretched over the whole client.
        DrawStretchedSkinImage(hdc, client, object->m_gripper, GetSysColor(COLOR_BTNFACE), 1);
        return;
    }
    const bool vertical = IsVerticalBar(m_hWnd);
    if (!m_initialised)
    {
        // Before setup, only the first state's track is drawn.
        DrawSkinFrame(hdc, client, object->m_states[0].scrollBar, object->m_color1, 1);
        return;
    }
    const ScrollBarImages images = ChooseScrollBarImages(*object, vertical, IsWindowEnabled(m_hWnd) != FALSE,
                                                         m_mouse.HitPart(), m_mouse.IsTracking());
    const ScrollBarAxis axis = Axis();
    DrawSkinFrame(hdc, client, *images.scrollBar, object->m_color1, 1);
    RECT first = client;
    RECT second = client;
    RECT thumb = client;
    const int thumbStart = m_state.ThumbStart(axis);
    const int thumbEnd = thumbStart + m_state.ThumbLength(axis);
    if (vertical)
    {
        // Each arrow is `axis.arrow` long at its end of the bar. For example, a 200-high client
        // with 17-pixel arrows gets 0 to 17 and 183 to 200.
        first.bottom = axis.arrow;
        second.top = client.bottom - axis.arrow;
        thumb.top = thumbStart;
        thumb.bottom = thumbEnd;
    }
    else
    {
        first.right = axis.arrow;
        second.left = client.right - axis.arrow;
        thumb.left = thumbStart;
        thumb.right = thumbEnd;
    }
    DrawStretchedSkinImage(hdc, first, *images.arrow1, GetSysColor(COLOR_BTNFACE), 1);
    DrawStretchedSkinImage(hdc, second, *images.arrow2, GetSysColor(COLOR_BTNFACE), 1);
    // A thumb of zero length is not drawn.
    if (!IsRectEmpty(&thumb))
        DrawSkinFrameTransparent(hdc, thumb, *images.thumb, GetTransparentColour());
}
