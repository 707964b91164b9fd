// Placement and looks of the skinned toolbar and header.
#include "controls/bars/ToolBarLayout.h"

#include <commctrl.h>

#include <cstring>
#include <initializer_list>

DWORD ToolBarDockSide(HWND hToolBar)
{
    HWND hParent = GetParent(hToolBar);
    char className[32] = "";
    // A class name longer than 31 characters is cut, and then it matches none of the four names.
    GetClassNameA(hParent, className, sizeof(className));
    static const char* const kDockingBars[] = {"AfxControlBar42sd", "AfxControlBar42s", "AfxControlBar42sud",
                                               "AfxControlBar42su"};
    bool docking = false;
    for (const char* name : kDockingBars)
        docking = docking || std::strcmp(className, name) == 0;
    if (!docking)
        return 0;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hParent, GWL_STYLE));
    // The first bit found in the order left, right, top, bottom wins, so a style with both the
    // left and top bits gives left.
    for (DWORD side : {kBarAlignLeft, kBarAlignRight, kBarAlignTop, kBarAlignBottom})
    {
        if ((style & side) != 0)
            return side;
    }
    return 0;
}

bool IsSideways(DWORD side)
{
    return side == kBarAlignLeft || side == kBarAlignRight;
}

ToolBarButtonLook ToolBarLookOf(BYTE state, bool hot)
{
    // Checked or pressed is tested first, so a checked button that is disabled still looks
    // checked.
    if ((state & (TBSTATE_CHECKED | TBSTATE_PRESSED)) != 0)
        return TBLOOK_CHECKED;
    if ((state & TBSTATE_ENABLED) != 0 && (state & TBSTATE_INDETERMINATE) == 0)
        return hot ? TBLOOK_HOT : TBLOOK_NORMAL;
    return TBLOOK_DISABLED;
}

void ToolBarDropArrow(RECT& button, RECT lines[4])
{
    static const int widths[] = {6, 4, 2, 2};
    static const int rightGaps[] = {3, 4, 5, 5};
    // With button right 100, top 0 and bottom 24, the middle is 12. The lines run 91-97 at y 11,
    // 92-96 at y 12, 93-95 at y 13 and 93-95 at y 14, and the button's right becomes 94.
    const int middle = (button.top + button.bottom) / 2;
    for (int i = 0; i < 4; ++i)
    {
        lines[i].right = button.right - rightGaps[i];
        lines[i].left = lines[i].right - widths[i];
        lines[i].top = middle - 1 + i;
        lines[i].bottom = lines[i].top + 1;
    }
    button.right -= 6;
}

UINT HeaderTextFormat(int format)
{
    // Left alignment needs no flag, since DT_LEFT is zero.
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS;
    if ((format & HDF_CENTER) == HDF_CENTER)
        flags |= DT_CENTER;
    if ((format & HDF_RIGHT) == HDF_RIGHT)
        flags |= DT_RIGHT;
    return flags;
}
