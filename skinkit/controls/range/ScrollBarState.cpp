// Scroll state, geometry and scroll-info messages of the skinned scroll bar.
#include "controls/range/ScrollBarState.h"

#include <algorithm>

// The copy starts all zero (empty range, no page, position 0), with cbSize and SIF_ALL already
// set, just as ReadFrom leaves it.
ScrollBarState::ScrollBarState() : m_info()
{
    m_info.cbSize = sizeof(SCROLLINFO);
    m_info.fMask = SIF_ALL;
}

// When GetScrollInfo fails, the copy held before stays unchanged.
void ScrollBarState::ReadFrom(HWND hBar)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    if (::GetScrollInfo(hBar, SB_CTL, &info))
        m_info = info;
    // These are set again after the copy, so Info() always carries a full SCROLLINFO header.
    m_info.cbSize = sizeof(SCROLLINFO);
    m_info.fMask = SIF_ALL;
}

// A zero page gives the smallest thumb. Otherwise the thumb gets the page's share of the track
// between the arrows, and never less than minThumb. Example: range 0..99, page 10, length 200,
// arrows 16 gives MulDiv(10, 168, 100), which rounds 16.8 to 17 and stays above a minThumb of 8. A
// range with nMax below nMin gives 0.
int ScrollBarState::ThumbLength(const ScrollBarAxis& axis) const
{
    if (m_info.nPage == 0)
        return axis.minThumb;
    const int span = m_info.nMax - m_info.nMin + 1;
    if (span < 1)
        return 0;
    return std::max(MulDiv(static_cast<int>(m_info.nPage), axis.length - 2 * axis.arrow, span), axis.minThumb);
}

// Maps nPos linearly onto the track that is left after the thumb, over span minus page steps.
// Continuing the example: track is 168 - 17 = 151 and steps is 100 - 10 = 90, so nPos 30 gives
// MulDiv(30, 151, 90) = 50 and the thumb starts at 66. When the page covers the whole span, steps
// is 0, MulDiv returns -1, and the clamp puts the thumb at the first arrow.
int ScrollBarState::ThumbStart(const ScrollBarAxis& axis) const
{
    const int span = m_info.nMax - m_info.nMin + 1;
    if (span <= 0)
        return axis.arrow;
    const int track = axis.length - 2 * axis.arrow - ThumbLength(axis);
    const int steps = span - std::max(static_cast<int>(m_info.nPage), 1);
    int offset = MulDiv(m_info.nPos - m_info.nMin, track, steps);
    offset = std::min(std::max(offset, 0), std::max(track, 0));
    return axis.arrow + offset;
}

// The order is outside, then arrows, then thumb, then page areas, so an arrow wins over a thumb
// that overlaps it. The page areas need a point off the bar's two edge lines across its width;
// those edge pixels give SBP_NONE.
ScrollBarPart ScrollBarState::HitTest(const ScrollBarAxis& axis, int along, int across, int width) const
{
    if (across < 0 || across >= width || along < 0 || along >= axis.length)
        return SBP_NONE;
    if (along < axis.arrow)
        return SBP_FIRSTARROW;
    if (along >= axis.length - axis.arrow)
        return SBP_SECONDARROW;
    const int thumbStart = ThumbStart(axis);
    const int thumbEnd = thumbStart + ThumbLength(axis);
    if (along >= thumbStart && along < thumbEnd)
        return SBP_THUMB;
    const bool inside = across > 0 && across < width - 1;
    if (inside && along > axis.arrow - 1 && along < thumbStart)
        return SBP_PAGEBEFORE;
    if (inside && along >= thumbEnd && along < axis.length - axis.arrow)
        return SBP_PAGEAFTER;
    return SBP_NONE;
}

// Range is the last position at which a full page still fits: 0..99 with page 10 gives 90. The
// thumb's start along the track is scaled by range over track and truncated toward zero. With
// track 151 and the thumb start 50 pixels in, 50 * 90 / 151 gives 29. A zero range or zero track
// gives nMin.
int ScrollBarState::PositionFromPoint(const ScrollBarAxis& axis, int along, int dragOffset) const
{
    int range = m_info.nMax - m_info.nMin;
    if (m_info.nPage != 0)
        range += 1 - static_cast<int>(m_info.nPage);
    const int track = axis.length - 2 * axis.arrow - ThumbLength(axis);
    int position = 0;
    if (range > 0 && track > 0)
        position = m_info.nMin + static_cast<int>(static_cast<double>(along - dragOffset - axis.arrow) * range / track);
    return std::min(std::max(position, m_info.nMin), m_info.nMin + std::max(range, 0));
}

LRESULT ScrollBarState::SetScrollInfo(HWND hBar, WNDPROC previous, WPARAM redraw, const SCROLLINFO* record)
{
    // Both the rejected-record path and the SIF_DISABLENOSCROLL path return this value.
    const int before = m_info.nPos;
    if (record == nullptr || record->cbSize != sizeof(SCROLLINFO))
        return before;
    if (record->fMask & SIF_RANGE)
    {
        m_info.nMin = record->nMin;
        m_info.nMax = record->nMax;
    }
    if (record->fMask & SIF_PAGE)
        m_info.nPage = record->nPage;
    if (record->fMask & SIF_POS)
        m_info.nPos = record->nPos;
    if (record->fMask & (SIF_RANGE | SIF_POS))
    {
        // The clamp ignores the page, so nPos can reach nMax. A position set here also moves the
        // tracking position.
        m_info.nPos = std::min(std::max(m_info.nPos, m_info.nMin), std::max(m_info.nMax, m_info.nMin));
        if (record->fMask & SIF_POS)
            m_info.nTrackPos = m_info.nPos;
    }
    if (record->fMask & SIF_TRACKPOS)
        m_info.nTrackPos = record->nTrackPos;

    if ((record->fMask & SIF_DISABLENOSCROLL) == 0)
    {
        SCROLLINFO forwarded = *record;
        // The control gets its own copy of the record with wParam 0, so it keeps its state in step
        // without painting. Only a redraw value of exactly 1 repaints; other nonzero values do
        // not.
        CallWindowProcA(previous, hBar, SBM_SETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&forwarded));
        if (redraw == 1)
        {
            InvalidateRect(hBar, nullptr, TRUE);
            UpdateWindow(hBar);
        }
        return m_info.nPos;
    }
    // Nothing to scroll once a page shows the whole range.
    const bool needed = m_info.nMax > m_info.nMin &&
                        (m_info.nPage == 0 || static_cast<int>(m_info.nPage) <= m_info.nMax - m_info.nMin);
    // On this path the control's procedure is not told, so its own state stays as it was. Example:
    // 0..99 with page 100 disables the bar, and page 99 enables it.
    EnableWindow(hBar, needed ? TRUE : FALSE);
    return before;
}

// cbSize is not checked. A record that asks for none of range, page, position or tracking position
// gets 0.
LRESULT ScrollBarState::GetScrollInfo(SCROLLINFO* record) const
{
    if (record == nullptr)
        return 0;
    bool copied = false;
    if (record->fMask & SIF_RANGE)
    {
        record->nMin = m_info.nMin;
        record->nMax = m_info.nMax;
        copied = true;
    }
    if (record->fMask & SIF_PAGE)
    {
        record->nPage = m_info.nPage;
        copied = true;
    }
    if (record->fMask & SIF_POS)
    {
        record->nPos = m_info.nPos;
        copied = true;
    }
    if (record->fMask & SIF_TRACKPOS)
    {
        record->nTrackPos = m_info.nTrackPos;
        copied = true;
    }
    return copied ? 1 : 0;
}
