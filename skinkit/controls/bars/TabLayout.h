// The skinned tab control's geometry and looks: the side its tabs sit on, the body rectangle
// left by the tabs, the look of each tab, and the place of icon and text inside a tab.
#pragma once

#include <windows.h>

enum TabSide
{
    TABSIDE_TOP = 0,
    TABSIDE_LEFT = 1,
    TABSIDE_RIGHT = 2,
    TABSIDE_BOTTOM = 3
};

enum TabLook
{
    TABLOOK_NORMAL,
    TABLOOK_PRESSED,
    TABLOOK_DISABLED,
    TABLOOK_HOVERED
};

// Right when TCS_VERTICAL, TCS_MULTILINE and TCS_RIGHT are all set; otherwise bottom or top
// without TCS_VERTICAL, left with it.
TabSide TabSideOf(DWORD style);
// The client rectangle cut by every tab along the side they sit on.
RECT TabBodyRect(HWND hTab);
// Disabled window: DISABLED; the selected tab or a pressed button (TCS_BUTTONS): PRESSED; a
// highlighted tab: HOVERED; else NORMAL.
TabLook TabLookOf(HWND hTab, int index);

// Icon and text inside a tab of `width`: a gap of 4 between them when there is an icon; the
// group centred when it fits, else the icon at the left and the text after it.
struct TabContentPlace
{
    int iconLeft;
    int textLeft;
};
TabContentPlace PlaceTabContent(int width, int iconWidth, int textWidth);
