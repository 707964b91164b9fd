// The skinned list view and tree view.
#include "controls/lists/ListViewSkinWnd.h"

#include "controls/ControlColours.h"
#include "controls/SkinCtrlMessages.h"
#include "controls/lists/ScrollResync.h"
#include "core/ApiRedirection.h"
#include "data/types/ListSkinObjects.h"

#include <commctrl.h>

namespace {

// Runs the message, then brings the custom bars back in step as `resync` says.
template <class Handling> LRESULT WithResync(ScrollControlSkinWnd& handler, ScrollResync resync, Handling handling)
{
    // The message is handled before the bars are touched, so a sync follows the handled state.
    const LRESULT result = handling();
    if (resync == RESYNC_LATER)
        handler.PostMessage(WM_SKIN_SYNCSCROLLBARS);
    else if (resync != RESYNC_NONE)
        handler.SyncScrollBar(ResyncBar(resync));
    return result;
}

} // namespace

ListViewSkinWnd::ListViewSkinWnd(SkinWnd* pParent) : ScrollControlSkinWnd(pParent, SkinTypeListView)
{
}

SkinObject* ListViewSkinWnd::ApplySkin(SkinObject* pObject)
{
    SkinObject* previous = ScrollControlSkinWnd::ApplySkin(pObject);
    // Sent at once, unlike the tree view's posted message; the handler answers 0 when there is no
    // window or skin object.
    if (m_hWnd != nullptr)
        SendMessage(WM_SKIN_SETUPCONTROL);
    return previous;
}

WNDPROC ListViewSkinWnd::Attach(HWND hWnd)
{
    // Owner-drawn fixed list views are refused before the base attaches.
    if ((GetWindowLongA(hWnd, GWL_STYLE) & LVS_OWNERDRAWFIXED) != 0)
        return nullptr;
    const WNDPROC previous = ScrollControlSkinWnd::Attach(hWnd);
    if (previous != nullptr)
        SendMessage(WM_SKIN_SETUPCONTROL);
    return previous;
}

LRESULT ListViewSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SKIN_SETUPCONTROL)
    {
        if (m_hWnd == nullptr || GetSkinObject() == nullptr)
            return 0;
        // Returns 1 once the skin object's m_color1 and m_color2 are applied, and 0 otherwise.
        ApplyListViewColours(m_hWnd, GetSkinObject()->m_color1, GetSkinObject()->m_color2);
        return 1;
    }
    const DWORD style = static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE));
    // Only thumb drags are handled here, and only when g_nSkinOsCode is 3 or 4; everything else
    // takes the resync path.
    if ((message == WM_HSCROLL || message == WM_VSCROLL) && LOWORD(wParam) == SB_THUMBTRACK &&
        (g_nSkinOsCode == 3 || g_nSkinOsCode == 4))
    {
        // The control does not follow a thumb dragged on the custom bar by itself: scroll it there.
        const bool vertical = message == WM_VSCROLL;
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        // The current position comes from the scroll info read through GetRealScrollBarEntry.
        GetRealScrollBarEntry().pfnGetScrollInfo(m_hWnd, vertical ? SB_VERT : SB_HORZ, &info);
        // HIWORD carries the message's 16-bit thumb position. The style and both positions give
        // the distance, which LVM_SCROLL takes as dx in wParam and dy in lParam.
        const SIZE distance = ListViewThumbScroll(style, vertical, HIWORD(wParam), info.nPos);
        SendMessage(LVM_SCROLL, static_cast<WPARAM>(distance.cx), static_cast<LPARAM>(distance.cy));
        // The dragged bar is synchronised now, and the message goes no further, returning 0.
        SyncScrollBar(vertical ? SB_VERT : SB_HORZ);
        return 0;
    }
    return WithResync(*this, ListViewResync(g_nSkinOsCode, style, message, wParam, lParam),
                      [&] { return ScrollControlSkinWnd::WindowProc(message, wParam, lParam); });
}

TreeViewSkinWnd::TreeViewSkinWnd(SkinWnd* pParent) : ScrollControlSkinWnd(pParent, SkinTypeTreeView)
{
}

SkinObject* TreeViewSkinWnd::ApplySkin(SkinObject* pObject)
{
    SkinObject* previous = ScrollControlSkinWnd::ApplySkin(pObject);
    // Posted, and only when a skin object is set; the handler checks again for a
    // TreeViewSkinObject when the message arrives.
    if (m_hWnd != nullptr && GetSkinObject() != nullptr)
        PostMessage(WM_SKIN_SETUPCONTROL);
    return previous;
}

WNDPROC TreeViewSkinWnd::Attach(HWND hWnd)
{
    const WNDPROC previous = ScrollControlSkinWnd::Attach(hWnd);
    if (previous != nullptr && GetSkinObject() != nullptr)
        PostMessage(WM_SKIN_SETUPCONTROL);
    return previous;
}

LRESULT TreeViewSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SKIN_SETUPCONTROL)
    {
        const auto* object = dynamic_cast<const TreeViewSkinObject*>(GetSkinObject());
        if (m_hWnd == nullptr || object == nullptr)
            return 0;
        // Passes m_color2, m_color1 and m_line in that order, the first two swapped against the
        // list view's call.
        ApplyTreeViewColours(m_hWnd, object->m_color2, object->m_color1, object->m_line);
        return 1;
    }
    // Decoded once for the forwarding calls; they carry meaning only for the mouse messages.
    const UINT keys = static_cast<UINT>(wParam);
    const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return WithResync(*this, TreeViewResync(g_nSkinOsCode, message, wParam), [&] {
        switch (message)
        {
        case WM_MOUSEMOVE:
            // Forwarded past the base's handling, which would have tracked the hover: kept here.
            OnMouseHover();
            // Calls this class's ForwardMouseMove, which repaints while the left button is held.
            return ForwardMouseMove(keys, point);
        case WM_LBUTTONUP:
            return ForwardLButtonUp(keys, point);
        case WM_LBUTTONDOWN:
            HideTooltip();  // as the base does on a press
            return ForwardLButtonDown(keys, point);
        case WM_LBUTTONDBLCLK:
            return ForwardLButtonDblClk(keys, point);
        default:
            return ScrollControlSkinWnd::WindowProc(message, wParam, lParam);
        }
    });
}

// Only the hit flags are kept; the item found is dropped.
UINT TreeViewSkinWnd::HitTest(POINT point)
{
    TVHITTESTINFO hit = {};
    hit.pt = point;
    SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    return hit.flags;
}

void TreeViewSkinWnd::RepaintNow()
{
    // The handle is checked because the forwarded message has already run the control's own
    // handling.
    if (!IsWindow(m_hWnd))
        return;
    // FALSE: the background is not erased before the repaint.
    InvalidateRect(m_hWnd, nullptr, FALSE);
    UpdateWindow(m_hWnd);
}

LRESULT TreeViewSkinWnd::ForwardMouseMove(UINT keys, POINT point)
{
    const LRESULT result = ScrollControlSkinWnd::ForwardMouseMove(keys, point);
    if ((keys & MK_LBUTTON) != 0)
        RepaintNow();
    return result;
}

LRESULT TreeViewSkinWnd::ForwardLButtonUp(UINT keys, POINT point)
{
    const LRESULT result = ScrollControlSkinWnd::ForwardLButtonUp(keys, point);
    RepaintNow();
    return result;
}

LRESULT TreeViewSkinWnd::ForwardLButtonDown(UINT keys, POINT point)
{
    HitTest(point);  // the tree is asked before it sees the press; nothing here depends on the answer
    return ScrollControlSkinWnd::ForwardLButtonDown(keys, point);
}

LRESULT TreeViewSkinWnd::ForwardLButtonDblClk(UINT keys, POINT point)
{
    // A double click on an item's icon, label or state icon goes through as a double click.
    // Elsewhere, such as an item's button or blank space, it is forwarded as a plain press.
    if ((HitTest(point) & TVHT_ONITEM) != 0)
        return ScrollControlSkinWnd::ForwardLButtonDblClk(keys, point);
    return ScrollControlSkinWnd::ForwardLButtonDown(keys, point);
}
