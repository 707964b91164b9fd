// Show conditions, anchors and system commands of caption parts.
#include "window/CaptionLayout.h"

#include "data/types/CaptionPartObject.h"

#include <cstring>

bool CaptionShowConditionHolds(int condition, HWND hOwner)
{
    switch (condition)
    {
    case 0: return true;
    case 1: return IsIconic(hOwner) != FALSE;
    case 2: return !IsIconic(hOwner);
    case 3: return IsZoomed(hOwner) != FALSE;
    case 4: return !IsZoomed(hOwner);
    case 5:
    case 6:
    {
        WINDOWINFO info = {};
        info.cbSize = sizeof(info);
        // Active means the caption status is exactly WS_ACTIVECAPTION; when GetWindowInfo fails
        // the window counts as not active, so condition 6 holds.
        const bool active = GetWindowInfo(hOwner, &info) && info.dwWindowStatus == WS_ACTIVECAPTION;
        return condition == 5 ? active : !active;
    }
    case 7: return IsWindowEnabled(hOwner) != FALSE;
    case 8: return !IsWindowEnabled(hOwner);
    case 9: return !IsZoomed(hOwner) && !IsIconic(hOwner);
    default: return false;
    }
}

RECT LayoutCaptionByCode(const RECT& object, int anchor, const RECT& reference, int width, int height)
{
    RECT rect = object;
    const bool bottom = anchor == 2 || anchor == 8 || anchor == 5;
    const bool right = anchor == 4 || anchor == 6 || anchor == 5;
    if (bottom)
    {
        // Keeps the gap to the frame's bottom: an object bottom of 90 in a reference 100 high
        // gives bottom 130 in a frame 140 high, and the top moves with it so the height is
        // unchanged.
        rect.bottom = object.bottom - reference.bottom + height;
        rect.top = rect.bottom - (object.bottom - object.top);
    }
    if (right)
    {
        rect.right = object.right - reference.right + width;
        rect.left = rect.right - (object.right - object.left);
    }
    return rect;
}

CaptionAnchors GetCaptionAnchors(const CaptionStaticSkinObject& object)
{
    CaptionAnchors anchors;
    // The flags are copied byte for byte from the front of the object's anchor block; the
    // assertion stops a build in which the struct would read past the block.
    static_assert(sizeof(anchors) <= sizeof(object.m_anchorBlock), "the flags lead the anchor block");
    std::memcpy(&anchors, object.m_anchorBlock, sizeof(anchors));
    return anchors;
}

RECT LayoutCaptionByAnchors(const RECT& object, const CaptionAnchors& anchors, const RECT& reference, int width,
                            int height)
{
    const LONG objectWidth = object.right - object.left;
    const LONG objectHeight = object.bottom - object.top;
    RECT rect;
    // Example: an object from 10 to 40 in a reference 200 wide, frame 300 wide. Right only: left
    // 300-30-160 = 110, right 300-160 = 140, so it moves. Left and right: left stays 10, right
    // 140, so it stretches.
    rect.left = anchors.right && !anchors.left ? width - objectWidth - (reference.right - object.right) : object.left;
    rect.right = anchors.right ? width - (reference.right - object.right) : rect.left + objectWidth;
    rect.top = anchors.bottom && !anchors.top ? height - objectHeight - (reference.bottom - object.bottom) : object.top;
    rect.bottom = anchors.bottom ? height - (reference.bottom - object.bottom) : rect.top + objectHeight;
    return rect;
}

UINT GetCaptionButtonSysCommand(int kind, HWND hOwner)
{
    switch (kind)
    {
    case 1: return SC_CLOSE;
    case 3: return IsZoomed(hOwner) ? SC_RESTORE : SC_MAXIMIZE;
    case 4: return IsIconic(hOwner) ? SC_RESTORE : SC_MINIMIZE;
    default: return 0;
    }
}
