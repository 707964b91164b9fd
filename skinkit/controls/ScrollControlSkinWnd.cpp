/*
 * Handles scroll controls that keep painting their own contents while the handler draws the
 * skinned border and swaps in custom scroll bars. Attach posts WM_SKIN_INSTALLSCROLLBARS, so the
 * bars are installed from the message loop after subclassing. m_bScrollBars records that success
 * and gates both resizing on a new skin and uninstalling on Detach. Under version codes 3 and 4,
 * each WM_SIZE posts WM_SKIN_SYNCSCROLLBARS, which copies the control's real scroll state onto the
 * custom bars. The Forward methods rebuild messages and call the saved procedure directly,
 * bypassing this handler's WindowProc.
 */
#include "controls/ScrollControlSkinWnd.h"

#include "controls/ControlBorder.h"
#include "controls/ScrollControlBars.h"
#include "controls/SkinCtrlMessages.h"
#include "core/ApiRedirection.h"
#include "data/SkinDataStore.h"
#include "data/types/ControlSkinObject.h"
#include "data/types/RangeSkinObjects.h"
#include "draw/SkinDraw.h"
#include "window/CustomSB.h"

namespace {

// The loaded skin's ScrollBar object, or null when no skin is loaded or it has none.
const ScrollBarSkinObject* SkinScrollBarObject()
{
    SkinDataStore* store = GetLoadedSkinStore();
    return store ? dynamic_cast<const ScrollBarSkinObject*>(store->FindObjectByType(SkinTypeScrollBar)) : nullptr;
}

} // namespace

ScrollControlSkinWnd::ScrollControlSkinWnd(SkinWnd* pParent, int nType) : SkinCtrlWnd(pParent, nType), m_bScrollBars(false)
{
}

SkinObject* ScrollControlSkinWnd::ApplySkin(SkinObject* pObject)
{
    // The base applies the skin first; bars that were never installed are not resized, and a skin
    // without a ScrollBar object keeps the old sizes.
    SkinObject* previous = SkinCtrlWnd::ApplySkin(pObject);
    if (m_bScrollBars)
        if (const ScrollBarSkinObject* bars = SkinScrollBarObject())
            ApplySkinScrollBarSizes(m_hWnd, *bars);
    return previous;
}

void ScrollControlSkinWnd::Detach()
{
    // The custom bars are removed while the window is still held, before the base's Detach runs.
    if (m_bScrollBars && m_hWnd)
        CustomSBUninstall(m_hWnd);
    m_bScrollBars = false;
    SkinCtrlWnd::Detach();
}

WNDPROC ScrollControlSkinWnd::Attach(HWND hWnd)
{
    const WNDPROC previous = SkinCtrlWnd::Attach(hWnd);
    // Only a successful attach posts the install; a refused one leaves nothing queued.
    if (previous)
        PostMessage(WM_SKIN_INSTALLSCROLLBARS);
    return previous;
}

void ScrollControlSkinWnd::InstallScrollBars()
{
    // Repeated install messages do nothing once the bars exist.
    if (m_bScrollBars)
        return;
    const ScrollBarSkinObject* bars = SkinScrollBarObject();
    if (!bars)
        return;  // the control keeps the system's bars
    // FALSE from InstallSkinScrollBars, meaning the control already had custom bars, leaves the
    // flag false, so Detach will not uninstall them.
    m_bScrollBars = InstallSkinScrollBars(m_hWnd, *bars) != FALSE;
}

void ScrollControlSkinWnd::SyncScrollBars()
{
    // Syncing happens only under version codes 3 and 4; every other code leaves the custom bars to
    // themselves.
    if (g_nSkinOsCode != 3 && g_nSkinOsCode != 4)
        return;
    // The reader comes from GetRealScrollBarEntry. If its pointer is null, SyncBar changes
    // nothing.
    SyncSkinScrollBars(m_hWnd, GetRealScrollBarEntry().pfnGetScrollInfo);
}

void ScrollControlSkinWnd::SyncScrollBar(int bar)
{
    if (g_nSkinOsCode != 3 && g_nSkinOsCode != 4)
        return;
    SyncSkinScrollBar(m_hWnd, bar, GetRealScrollBarEntry().pfnGetScrollInfo);
}

LRESULT ScrollControlSkinWnd::OnNcPaint(HRGN hRegion)
{
    // A skin object that is not a ControlSkinObject casts to null, and the control then paints the
    // whole region itself.
    return PaintSkinnedNonClient(m_hWnd, dynamic_cast<const ControlSkinObject*>(m_pSkinObject), hRegion,
                                 [this](HRGN region) {
                                     // The call goes to SkinWnd::WindowProc directly, skipping
                                     // SkinCtrlWnd's own message handling.
                                     return SkinWnd::WindowProc(WM_NCPAINT, reinterpret_cast<WPARAM>(region), 0);
                                 });
}

LRESULT ScrollControlSkinWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SIZE:
    {
        // The sync is posted, so it runs only after this size change has been fully handled.
        const LRESULT result = SkinCtrlWnd::WindowProc(message, wParam, lParam);
        if (g_nSkinOsCode == 3 || g_nSkinOsCode == 4)
            PostMessage(WM_SKIN_SYNCSCROLLBARS);
        return result;
    }
    case WM_PAINT:
    // Painting and erasing skip SkinCtrlWnd's memory-DC painting and erase suppression, so the
    // control draws its contents itself.
    case WM_ERASEBKGND:
        return SkinWnd::WindowProc(message, wParam, lParam);
    case WM_NCPAINT:
        return OnNcPaint(reinterpret_cast<HRGN>(wParam));
    case WM_SKIN_INSTALLSCROLLBARS:
        InstallScrollBars();
        return 0;
    case WM_SKIN_SYNCSCROLLBARS:
        SyncScrollBars();
        return 0;
    }
    return SkinCtrlWnd::WindowProc(message, wParam, lParam);
}

LRESULT ScrollControlSkinWnd::CallOwnProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // With no saved procedure, the message gets default window processing.
    if (!m_pfnPrevious)
        return DefWindowProcA(m_hWnd, message, wParam, lParam);
    return CallWindowProcA(m_pfnPrevious, m_hWnd, message, wParam, lParam);
}

LRESULT ScrollControlSkinWnd::ForwardMouseWheel(UINT keys, short delta, POINT point)
{
    // Casting the delta to WORD keeps its two's-complement bits in the high word; for example,
    // -120 becomes 0xFF88.
    return CallOwnProc(WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<WORD>(delta)), MAKELPARAM(point.x, point.y));
}

LRESULT ScrollControlSkinWnd::ForwardMouseMove(UINT keys, POINT point)
{
    return CallOwnProc(WM_MOUSEMOVE, keys, MAKELPARAM(point.x, point.y));
}

LRESULT ScrollControlSkinWnd::ForwardLButtonUp(UINT keys, POINT point)
{
    return CallOwnProc(WM_LBUTTONUP, keys, MAKELPARAM(point.x, point.y));
}

LRESULT ScrollControlSkinWnd::ForwardLButtonDown(UINT keys, POINT point)
{
    return CallOwnProc(WM_LBUTTONDOWN, keys, MAKELPARAM(point.x, point.y));
}

LRESULT ScrollControlSkinWnd::ForwardLButtonDblClk(UINT keys, POINT point)
{
    return CallOwnProc(WM_LBUTTONDBLCLK, keys, MAKELPARAM(point.x, point.y));
}

LRESULT ScrollControlSkinWnd::ForwardHScroll(UINT code, UINT position, HWND hBar)
{
    return CallOwnProc(WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(hBar));
}

LRESULT ScrollControlSkinWnd::ForwardVScroll(UINT code, UINT position, HWND hBar)
{
    return CallOwnProc(WM_VSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(hBar));
}
