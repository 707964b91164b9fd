/*
 * Places the check mark and its text band from a button's BS_ alignment bits, aligns a measured
 * text or image inside a rectangle, and picks the DrawText format. The flags from LayoutMark feed
 * AlignText, so text beside a mark is not centred the way a push button's text is.
 */
#include "controls/ButtonLayout.h"

namespace {

const DWORD kVerticalBits = BS_TOP | BS_BOTTOM;      // both: BS_VCENTER
const DWORD kHorizontalBits = BS_LEFT | BS_RIGHT;    // both: BS_CENTER

} // namespace

ButtonMarkLayout LayoutMark(DWORD style, SIZE markSize, const RECT& area)
{
    ButtonMarkLayout layout;
    layout.flags = 0;
    layout.text = area;

    // BS_VCENTER sets both bits, so it falls to the centred case, just as no bits at all do.
    const DWORD vertical = style & kVerticalBits;
    LONG markTop;
    if (vertical == BS_BOTTOM)
    {
        markTop = area.bottom - markSize.cy;
        layout.flags |= ButtonAlignBottom;
    }
    else if (vertical == BS_TOP)
        markTop = area.top;
    else
    {
        // For example, area 0,0,100,20 with a 13 x 13 mark gives markTop = (20 - 13) / 2 = 3. The
        // mark is then 0,3,13,16, the text starts at 15 and flags is 4.
        markTop = area.top + (area.bottom - area.top - markSize.cy) / 2;
        layout.flags |= ButtonAlignVCentre;
    }

    if (style & BS_LEFTTEXT)
    {
        layout.mark = {area.right - markSize.cx, markTop, area.right, markTop + markSize.cy};
        layout.text.right = layout.mark.left;
    }
    else
    {
        layout.mark = {area.left, markTop, area.left + markSize.cx, markTop + markSize.cy};
        layout.text.left = layout.mark.right + 2;
    }

    const DWORD horizontal = style & kHorizontalBits;
    if (horizontal == BS_CENTER)
        layout.flags |= ButtonAlignCentre;
    else if (horizontal == BS_RIGHT)
        layout.flags |= ButtonAlignRight;
    return layout;
}

RECT AlignText(const RECT& area, int width, int height, int flags, DWORD style)
{
    RECT rect = {area.left, area.top, area.left + width, area.top + height};
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;

    const DWORD horizontal = style & kHorizontalBits;
    // Text wider than the area is not shifted and keeps its left edge. BS_RIGHT shifts by the area
    // width minus the text width, which is negative for such text.
    if (horizontal == BS_CENTER || (horizontal == 0 && !(style & BS_LEFTTEXT) && flags == 0))
    {
        if (width < areaWidth)
            OffsetRect(&rect, (areaWidth - width) / 2, 0);
    }
    else if (horizontal == BS_RIGHT)
        OffsetRect(&rect, areaWidth - width, 0);

    const DWORD vertical = style & kVerticalBits;
    if (vertical == BS_BOTTOM)
        OffsetRect(&rect, 0, areaHeight - height);
    else if (vertical != BS_TOP && height < areaHeight)
        OffsetRect(&rect, 0, (areaHeight - height) / 2);
    return rect;
}

UINT GetButtonTextFormat(DWORD style, DWORD exStyle)
{
    UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK | DT_EDITCONTROL : DT_CENTER;
    if (exStyle & WS_EX_RTLREADING)
        format |= DT_RTLREADING;
    return format;
}
