// Click selection of the skinned list box.
#include "controls/lists/ListBoxClick.h"

#include "controls/HiddenDefault.h"

namespace {

bool IsComboList(HWND hList)
{
    // The buffer holds "ComboLBox" and its terminator; a longer class name is cut short and cannot
    // match.
    char className[16] = "";
    GetClassNameA(hList, className, sizeof(className));
    return lstrcmpiA(className, "ComboLBox") == 0;
}

} // namespace

int ListBoxItemAt(HWND hList, POINT point)
{
    const bool multiColumn = (GetWindowLongA(hList, GWL_STYLE) & LBS_MULTICOLUMN) != 0;
    RECT client;
    GetClientRect(hList, &client);
    const int count = static_cast<int>(SendMessageA(hList, LB_GETCOUNT, 0, 0));
    // Scans from the first visible item; an index of -1 or past the count ends the loop at once.
    for (int index = static_cast<int>(SendMessageA(hList, LB_GETTOPINDEX, 0, 0)); index >= 0 && index < count; ++index)
    {
        RECT item;
        if (SendMessageA(hList, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
            break;
        // The first item not counted as shown ends the scan, so a press on a half-visible bottom
        // row finds nothing.
        const bool shown = multiColumn ? item.left >= client.left && item.left < client.right
                                       : item.left >= client.left && item.top >= client.top &&
                                             item.right <= client.right && item.bottom <= client.bottom;
        if (!shown)
            break;
        if (PtInRect(&item, point))
            return index;
    }
    return -1;
}

int ListBoxClickSelect(HWND hList, POINT point, const std::function<void(int)>& redrawOld)
{
    // Focus is taken before the hit test, so even a press that selects nothing focuses the list.
    SetFocus(hList);
    const int index = ListBoxItemAt(hList, point);
    const LONG style = GetWindowLongA(hList, GWL_STYLE);
    if (index < 0 || (style & LBS_MULTICOLUMN) != 0)
        return -1;
    const int old = static_cast<int>(SendMessageA(hList, LB_GETCURSEL, 0, 0));
    // A press on the item already selected changes nothing and sends no notification.
    if (index == old)
        return -1;
    // The old item is repainted before the selection moves.
    if (old >= 0 && redrawOld)
        redrawOld(old);
    CallWhileHidden(hList, [&] { return SendMessageA(hList, LB_SETCURSEL, static_cast<WPARAM>(index), 0); });
    // LB_SETCURSEL itself notifies no one, but a click on the system list box does.
    if ((style & LBS_NOTIFY) != 0 && !IsComboList(hList))
    {
        // Sent in the form the system list box uses: the control id and LBN_SELCHANGE in wParam,
        // the list's handle in lParam.
        SendMessageA(GetParent(hList), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hList), LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(hList));
    }
    return index;
}
