// Where the bars, their arrows and their thumbs lie, and which part a point hits.
#include "window/CustomSBRecord.h"

#include <algorithm>

// A non-negative nArrowLength is taken as pixels; a negative one, -k, is k times the system's
// arrow size along the bar, so -1 gives exactly the system's size.
int CustomSBArrowLength(const CustomSBBarRecord& bar)
{
    if (bar.nArrowLength >= 0)
        return bar.nArrowLength;
    return -bar.nArrowLength *
           GetSystemMetrics(bar.nBarType == SB_HORZ ? SM_CXHSCROLL : SM_CYVSCROLL);
}

// The same sign scheme as the arrow length, but with the system metric across the bar: the height
// for a horizontal bar, the width for a vertical one.
int CustomSBThickness(const CustomSBBarRecord& bar)
{
    if (bar.nThickness >= 0)
        return bar.nThickness;
    return -bar.nThickness *
           GetSystemMetrics(bar.nBarType == SB_HORZ ? SM_CYHSCROLL : SM_CXVSCROLL);
}

BOOL CustomSBInfoActive(const SCROLLINFO& info)
{
    // nPage is unsigned, so the cast makes the comparison signed; without it a negative nMax would
    // turn into a huge unsigned value.
    return static_cast<long long>(info.nPage) <= info.nMax && info.nMax > info.nMin &&
           info.nMax != 0;
}

BOOL CustomSBBarActive(const CustomSBBarRecord& bar)
{
    // With both arrows disabled the bar is inactive, even when kCustomSBThumbAlways is set.
    if ((bar.fFlags & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH)
        return FALSE;
    if (bar.fFlags & kCustomSBThumbAlways)
        return TRUE;
    return CustomSBInfoActive(bar.info);
}

RECT CustomSBBarRect(HWND hWnd, const CustomSBWindowRecord& record, int nBar)
{
    RECT window{};
    GetWindowRect(hWnd, &window);
    // Moved to the origin, the rectangle is in window coordinates, the same ones ToWindow
    // produces.
    OffsetRect(&window, -window.left, -window.top);
    RECT rect{window.left + record.cxLeftEdge, window.top + record.cyTopEdge,
              window.right - record.cxRightEdge, window.bottom - record.cyBottomEdge};
    // A bar that is not shown takes no room, so the other bar runs the full length and the hidden
    // one's rectangle is empty across.
    const int horzThickness = record.horz.fShown ? CustomSBThickness(record.horz) : 0;
    const int vertThickness = record.vert.fShown ? CustomSBThickness(record.vert) : 0;
    // The corner square belongs to neither bar. Example: a 200x100 window with 2-pixel edges and
    // two 17-pixel bars on the right gives horizontal {2,81,181,98} and vertical {181,2,198,81}.
    if (nBar == SB_HORZ)
    {
        rect.top = rect.bottom - horzThickness;
        if (record.fLeftScrollBar)
            rect.left += vertThickness;
        else
            rect.right -= vertThickness;
    }
    else
    {
        rect.bottom -= horzThickness;
        if (record.fLeftScrollBar)
            rect.right = rect.left + vertThickness;
        else
            rect.left = rect.right - vertThickness;
    }
    return rect;
}

CustomSBThumb CustomSBCalcThumb(const CustomSBBarRecord& bar, int barStart, int barLength)
{
    const SCROLLINFO& si = bar.info;
    CustomSBThumb thumb{};
    thumb.arrow = CustomSBArrowLength(bar);
    // This is negative when the bar is shorter than two arrows.
    thumb.space = barLength - 2 * thumb.arrow;
    // Computed in 64 bits so that a range spanning the whole int span does not overflow.
    const long long range = static_cast<long long>(si.nMax) - si.nMin + 1;
    // Example: nMin 0, nMax 99, nPage 10, a 200-pixel bar and 17-pixel arrows give space 166 and
    // length MulDiv(10, 166, 100) = 17, raised to nMinThumbSize if that is larger. A zero page
    // makes the thumb as long as an arrow.
    if (si.nPage != 0)
    {
        if (range < 1)
            thumb.length = 0;
        else
            thumb.length = std::max(MulDiv(si.nPage, thumb.space, static_cast<int>(range)),
                                    bar.nMinThumbSize);
    }
    else
    {
        thumb.length = thumb.arrow;
    }
    int offset = 0;
    if (range > 0)
    {
        // The divisor is the number of steps the position can move. With the example above, nPos
        // 45 gives MulDiv(45, 149, 90) = 75 pixels. A zero divisor makes MulDiv return -1, which
        // the clamp below turns into 0.
        const long long divisor = range - std::max<long long>(si.nPage, 1);
        offset = MulDiv(si.nPos - si.nMin, thumb.space - thumb.length, static_cast<int>(divisor));
        offset = std::min(offset, thumb.space - thumb.length);
        offset = std::max(offset, 0);
    }
    thumb.start = barStart + thumb.arrow + offset;
    return thumb;
}

int CustomSBHitTestBar(const CustomSBBarRecord& bar, const RECT& barRect, POINT pt)
{
    const bool horz = bar.nBarType == SB_HORZ;
    // Points outside the bar's thickness are rejected first, with half-open bounds.
    const int across = horz ? pt.y : pt.x;
    const int acrossFirst = horz ? barRect.top : barRect.left;
    const int acrossEnd = horz ? barRect.bottom : barRect.right;
    if (across < acrossFirst || across >= acrossEnd)
        return kPartNone;
    const int along = (horz ? pt.x - barRect.left : pt.y - barRect.top);
    const int length = horz ? barRect.right - barRect.left : barRect.bottom - barRect.top;
    if (along < 0 || along >= length)
        return kPartNone;

    // When the bar cannot hold two arrows, each arrow takes half of it. For example, a 30-pixel
    // bar with 17-pixel arrows gets 15 each.
    int arrow = CustomSBArrowLength(bar);
    if (length <= 2 * arrow)
        arrow = length / 2;
    if (along < arrow)
        return kPartFirstArrow;
    if (along >= length - arrow)
        return kPartSecondArrow;
    // The thumb is laid out from 0, so its start compares directly with `along`.
    const CustomSBThumb thumb = CustomSBCalcThumb(bar, 0, length);
    // When the thumb fills the whole space between the arrows, that space hits nothing.
    if (thumb.length >= thumb.space)
        return kPartNone;
    if (along >= thumb.start && along < thumb.start + thumb.length)
        return kPartThumb;
    return along < thumb.start ? kPartPageBefore : kPartPageAfter;
}
