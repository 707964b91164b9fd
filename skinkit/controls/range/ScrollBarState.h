// The skinned scroll bar's own copy of its scroll state, the geometry of its arrows and thumb,
// its hit test, the position under a dragged thumb, and the scroll-info messages answered from
// the copy.
#pragma once

#include <windows.h>

// Hit parts of a scroll bar.
enum ScrollBarPart
{
    SBP_NONE = 0,
    SBP_FIRSTARROW = 1,
    SBP_SECONDARROW = 2,
    SBP_PAGEBEFORE = 3,
    SBP_PAGEAFTER = 4,
    SBP_THUMB = 5
};

// Lengths along the bar's axis: the bar, one arrow, the smallest thumb.
struct ScrollBarAxis
{
    int length;
    int arrow;
    int minThumb;
};

class ScrollBarState
{
public:
    ScrollBarState();

    // Takes the control's state (GetScrollInfo, SB_CTL, SIF_ALL).
    void ReadFrom(HWND hBar);
    const SCROLLINFO& Info() const { return m_info; }

    int ThumbLength(const ScrollBarAxis& axis) const;
    // Where the thumb starts along the axis.
    int ThumbStart(const ScrollBarAxis& axis) const;
    // The part at `along` on the axis and `across` it, for a bar `width` thick.
    ScrollBarPart HitTest(const ScrollBarAxis& axis, int along, int across, int width) const;
    // The position for a thumb dragged to `along`, grabbed `dragOffset` from its start; within
    // nMin .. nMin + range.
    int PositionFromPoint(const ScrollBarAxis& axis, int along, int dragOffset) const;

    // SBM_SETSCROLLINFO on the bar: range and page first, then the position clamped into the new
    // range. Without SIF_DISABLENOSCROLL the control's own procedure `previous` is told too (with
    // wParam 0; the bar is redrawn when `redraw` is 1) and the new position returned; with it, the bar is disabled when the record leaves nothing to
    // scroll and enabled otherwise, and the position held before is returned. A record whose
    // cbSize is not that of SCROLLINFO changes nothing.
    LRESULT SetScrollInfo(HWND hBar, WNDPROC previous, WPARAM redraw, const SCROLLINFO* record);
    // SBM_GETSCROLLINFO: the fields named by the record's fMask; 1 when any was copied.
    LRESULT GetScrollInfo(SCROLLINFO* record) const;

private:
    SCROLLINFO m_info;
};
