// Mouse handling of the skinned scroll bar.
#include "controls/range/ScrollBarMouse.h"

bool IsVerticalBar(HWND hBar)
{
    return (GetWindowLongA(hBar, GWL_STYLE) & SBS_VERT) != 0;
}

ScrollBarMouse::ScrollBarMouse() : m_dragOffset(0), m_part(SBP_NONE), m_tracking(false)
{
}

int ScrollBarMouse::Along(HWND hBar, POINT point) const
{
    return IsVerticalBar(hBar) ? point.y : point.x;
}

// HitTest receives the coordinate along the bar, the coordinate across it, and the client size
// across it.
ScrollBarPart ScrollBarMouse::HitAt(HWND hBar, const ScrollBarState& state, const ScrollBarAxis& axis,
                                    POINT point) const
{
    RECT client;
    GetClientRect(hBar, &client);
    if (IsVerticalBar(hBar))
        return state.HitTest(axis, point.y, point.x, client.right);
    return state.HitTest(axis, point.x, point.y, client.bottom);
}

void ScrollBarMouse::Send(HWND hBar, int code, int position) const
{
    // The position travels in the high word of `wParam`, cut to 16 bits, and `lParam` carries the
    // bar's own handle.
    SendMessageA(GetParent(hBar), IsVerticalBar(hBar) ? WM_VSCROLL : WM_HSCROLL,
                 MAKEWPARAM(code, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(hBar));
}

void ScrollBarMouse::SendForPart(HWND hBar) const
{
    // The table is indexed directly by the part value. Entry 0 is never sent, because only the
    // arrow and page parts reach the lookup.
    static const int codes[] = {0, SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN};
    if (m_part >= SBP_FIRSTARROW && m_part <= SBP_PAGEAFTER)
        Send(hBar, codes[m_part]);
}

void ScrollBarMouse::OnButtonDown(HWND hBar, const ScrollBarState& state, const ScrollBarAxis& axis, POINT point)
{
    m_part = HitAt(hBar, state, axis, point);
    // Capture is taken at once and released again when the press hits no part, so tracking never
    // starts.
    SetCapture(hBar);
    if (m_part == SBP_NONE)
    {
        ReleaseCapture();
        return;
    }
    m_tracking = true;
    if (m_part == SBP_THUMB)
    {
        // The offset keeps the thumb from jumping to the cursor. For example, a press at 57 on a
        // thumb starting at 50 gives an offset of 7, which later positions subtract.
        m_dragOffset = Along(hBar, point) - state.ThumbStart(axis);
        Send(hBar, SB_THUMBTRACK, state.Info().nPos);
        return;
    }
    SendForPart(hBar);
    // The first step is sent immediately, and the timer repeats it every kRepeatInterval
    // milliseconds.
    SetTimer(hBar, kRepeatTimer, kRepeatInterval, nullptr);
}

void ScrollBarMouse::OnRepeat(HWND hBar, const ScrollBarState& state, const ScrollBarAxis& axis)
{
    if (!m_tracking)
        return;
    // Page repeats stop once the thumb has moved under the cursor.
    if (m_part == SBP_PAGEBEFORE || m_part == SBP_PAGEAFTER)
    {
        POINT cursor;
        GetCursorPos(&cursor);
        ScreenToClient(hBar, &cursor);
        if (HitAt(hBar, state, axis, cursor) == SBP_THUMB)
        {
            KillTimer(hBar, kRepeatTimer);
            return;
        }
    }
    SendForPart(hBar);
}

bool ScrollBarMouse::OnMouseMove(HWND hBar, const ScrollBarState& state, const ScrollBarAxis& axis, WPARAM keys,
                                 POINT point)
{
    // While the button is held, a thumb drag sends SB_THUMBTRACK. For an arrow or a page area, the
    // repeat restarts when the cursor is back over the pressed part and stops when it leaves it.
    if ((keys & MK_LBUTTON) != 0)
    {
        if (m_part == SBP_THUMB)
            Send(hBar, SB_THUMBTRACK, state.PositionFromPoint(axis, Along(hBar, point), m_dragOffset));
        else if (m_part != SBP_NONE)
        {
            if (HitAt(hBar, state, axis, point) == m_part)
                SetTimer(hBar, kRepeatTimer, kRepeatInterval, nullptr);
            else
                KillTimer(hBar, kRepeatTimer);
        }
        return false;
    }
    // Without the button, only the hovered part is recorded, and the bar is redrawn only when it
    // changes.
    const ScrollBarPart part = HitAt(hBar, state, axis, point);
    const bool changed = part != m_part;
    m_part = part;
    return changed;
}

void ScrollBarMouse::OnButtonUp(HWND hBar, const ScrollBarState& state, const ScrollBarAxis& axis, POINT point)
{
    // SB_THUMBPOSITION is sent only after a thumb drag. SB_ENDSCROLL is sent on every button-up.
    KillTimer(hBar, kRepeatTimer);
    ReleaseCapture();
    if (m_tracking && m_part == SBP_THUMB)
        Send(hBar, SB_THUMBPOSITION, state.PositionFromPoint(axis, Along(hBar, point), m_dragOffset));
    Send(hBar, SB_ENDSCROLL);
    m_tracking = false;
}
