// The skinned scroll bar's mouse handling: presses on the arrows and page areas that scroll and
// repeat on a timer, a dragged thumb, and the parent told with the codes the system scroll bar
// sends (WM_HSCROLL for a horizontal bar, WM_VSCROLL for a vertical one).
#pragma once

#include "controls/range/ScrollBarState.h"

#include <windows.h>

class ScrollBarMouse
{
public:
    static const UINT_PTR kRepeatTimer = 200;
    static const UINT kRepeatInterval = 50;

    ScrollBarMouse();

    // WM_LBUTTONDOWN and WM_LBUTTONDBLCLK at `point`.
    void OnButtonDown(HWND hBar, const ScrollBarState& state, const ScrollBarAxis& axis, POINT point);
    // WM_TIMER of the repeat timer.
    void OnRepeat(HWND hBar, const ScrollBarState& state, const ScrollBarAxis& axis);
    // WM_MOUSEMOVE; true when the part under the cursor changed and the bar needs a redraw.
    bool OnMouseMove(HWND hBar, const ScrollBarState& state, const ScrollBarAxis& axis, WPARAM keys, POINT point);
    // WM_LBUTTONUP at `point`.
    void OnButtonUp(HWND hBar, const ScrollBarState& state, const ScrollBarAxis& axis, POINT point);
    // WM_MOUSELEAVE.
    void OnMouseLeave() { m_part = SBP_NONE; }

    ScrollBarPart HitPart() const { return m_part; }
    bool IsTracking() const { return m_tracking; }

private:
    ScrollBarPart HitAt(HWND hBar, const ScrollBarState& state, const ScrollBarAxis& axis, POINT point) const;
    int Along(HWND hBar, POINT point) const;
    void Send(HWND hBar, int code, int position = 0) const;
    void SendForPart(HWND hBar) const;

    int m_dragOffset;
    ScrollBarPart m_part;
    bool m_tracking;
};

// A bar is vertical with SBS_VERT.
bool IsVerticalBar(HWND hBar);
