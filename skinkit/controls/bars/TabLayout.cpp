// Geometry and looks of the skinned tab control.
#include "controls/bars/TabLayout.h"

#include <commctrl.h>

#include <algorithm>

TabSide TabSideOf(DWORD style)
{
    // The 0x282 test comes first; a vertical style that fails it is the left side, and a style
    // without TCS_VERTICAL is top or bottom depending on TCS_BOTTOM.
    if ((style & 0x282) == 0x282)
        return TABSIDE_RIGHT;
    if ((style & TCS_VERTICAL) == 0)
        return (style & TCS_BOTTOM) != 0 ? TABSIDE_BOTTOM : TABSIDE_TOP;
    return TABSIDE_LEFT;
}

RECT TabBodyRect(HWND hTab)
{
    RECT body;
    GetClientRect(hTab, &body);
    const TabSide side = TabSideOf(static_cast<DWORD>(GetWindowLongA(hTab, GWL_STYLE)));
    const int count = static_cast<int>(SendMessageA(hTab, TCM_GETITEMCOUNT, 0, 0));
    // The body shrinks to the tabs' outer edge with one pixel of overlap: with top tabs whose
    // bottoms are 20 and 22, body.top becomes 21. With no readable items the whole client is
    // returned.
    for (int index = 0; index < count; ++index)
    {
        RECT item;
        if (!SendMessageA(hTab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)))
            continue;
        switch (side)
        {
        case TABSIDE_TOP:
            body.top = std::max(body.top, item.bottom - 1);
            break;
        case TABSIDE_LEFT:
            body.left = std::max(body.left, item.right - 1);
            break;
        case TABSIDE_RIGHT:
            body.right = std::min(body.right, item.left + 1);
            break;
        case TABSIDE_BOTTOM:
            body.bottom = std::min(body.bottom, item.top + 1);
            break;
        }
    }
    return body;
}

TabLook TabLookOf(HWND hTab, int index)
{
    if (!IsWindowEnabled(hTab))
        return TABLOOK_DISABLED;
    TCITEMA item = {};
    item.mask = TCIF_STATE;
    item.dwStateMask = TCIS_BUTTONPRESSED | TCIS_HIGHLIGHTED;
    // State is read into a zeroed item, so a failed query leaves state 0; the current selection
    // counts as pressed even without TCS_BUTTONS.
    SendMessageA(hTab, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    const bool buttons = (GetWindowLongA(hTab, GWL_STYLE) & TCS_BUTTONS) != 0;
    if ((buttons && (item.dwState & TCIS_BUTTONPRESSED) != 0) || SendMessageA(hTab, TCM_GETCURSEL, 0, 0) == index)
        return TABLOOK_PRESSED;
    if ((item.dwState & TCIS_HIGHLIGHTED) != 0)
        return TABLOOK_HOVERED;
    return TABLOOK_NORMAL;
}

TabContentPlace PlaceTabContent(int width, int iconWidth, int textWidth)
{
    const int gap = iconWidth > 0 ? 4 : 0;
    const int group = iconWidth + gap + textWidth;
    // Example: width 100, icon 16 and text 40 make a group of 60, so the icon starts at 20 and the
    // text at 40; a group wider than the area starts at 0.
    const int left = group <= width ? (width - group) / 2 : 0;
    return {left, left + iconWidth + gap};
}
