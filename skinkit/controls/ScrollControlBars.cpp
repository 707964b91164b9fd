/*
 * Fits a skinned control with custom scroll bars and keeps them matching the control's real scroll
 * state. InstallSkinScrollBars has to run first: it installs the bars, sets hot tracking and sizes
 * them from the ScrollBar object's first state, and ApplySkinScrollBarSizes repeats that sizing
 * for a new skin. Syncing reads the real state through a reader the caller supplies and writes it
 * to the custom bars. GetScrollControlInnerRect stands apart: it measures the edge styles in
 * window coordinates for the border code.
 */
#include "controls/ScrollControlBars.h"

#include "data/types/RangeSkinObjects.h"
#include "window/CustomSB.h"

namespace {

// The style value handed to CustomSBSetStyle for both bars.
const UINT kHotTracked = 2;

void SyncBar(HWND hControl, int bar, ScrollInfoReader readReal)
{
    SCROLLINFO custom = {sizeof(custom), SIF_ALL, 0, 0, 0, 0, 0};
    SCROLLINFO real = {sizeof(real), SIF_ALL, 0, 0, 0, 0, 0};
    CustomSBGetScrollInfo(hControl, bar, &custom);
    // With no reader, or when the read fails, the custom bar is left exactly as it was.
    if (readReal == nullptr || !readReal(hControl, bar, &real))
        return;
    // When only the position differs, moving the thumb is enough; any change in range or page
    // copies the whole state.
    if (custom.nMin == real.nMin && custom.nMax == real.nMax && custom.nPage == real.nPage)
    {
        if (custom.nPos != real.nPos)
            CustomSBSetScrollPos(hControl, bar, real.nPos, TRUE);
    }
    else
    {
        real.fMask = SIF_ALL;
        CustomSBSetScrollInfo(hControl, bar, &real, TRUE);
    }
    const int length = real.nMax - real.nMin + 1;
    // For example, nMin 0 and nMax 99 give a length of 100. A page of 40 shows the bar, a page of
    // 100 hides it, and a page of 0 always hides it.
    const bool show = real.nPage != 0 && real.nMax > real.nMin && static_cast<int>(real.nPage) < length;
    CustomSBShowScrollBar(hControl, bar, show);
    // Hiding a bar changes the control's layout, so it is repainted at once.
    if (!show)
        UpdateWindow(hControl);
}

} // namespace

BOOL InstallSkinScrollBars(HWND hControl, const ScrollBarSkinObject& object)
{
    if (!CustomSBInstall(hControl))
        return FALSE;
    CustomSBSetStyle(hControl, SB_BOTH, kHotTracked);
    ApplySkinScrollBarSizes(hControl, object);
    return TRUE;
}

void ApplySkinScrollBarSizes(HWND hControl, const ScrollBarSkinObject& object)
{
    const RECT& arrow = object.m_states[0].arrow1.source;
    const RECT& thumb = object.m_states[0].thumb.source;
    // The arrow image's height serves as both the bar thickness and the arrow length.
    const int size = arrow.bottom - arrow.top;
    const int minThumb = thumb.right - thumb.left;
    if (size > 0)
        CustomSBSetSize(hControl, SB_BOTH, size, size);
    if (minThumb > 0)
        CustomSBSetMinThumbSize(hControl, SB_BOTH, minThumb);
}

void SyncSkinScrollBar(HWND hControl, int bar, ScrollInfoReader readReal)
{
    SyncBar(hControl, bar, readReal);
}

void SyncSkinScrollBars(HWND hControl, ScrollInfoReader readReal)
{
    SyncBar(hControl, SB_HORZ, readReal);
    SyncBar(hControl, SB_VERT, readReal);
}

RECT GetScrollControlInnerRect(HWND hControl, bool& bordered)
{
    RECT window;
    GetWindowRect(hControl, &window);
    RECT inner = {0, 0, window.right - window.left, window.bottom - window.top};
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(hControl, GWL_EXSTYLE));
    bordered = false;
    if (exStyle & WS_EX_CLIENTEDGE)
    {
        // Each edge style shrinks all four sides in turn. For example, a 100x50 window with a
        // 2-pixel client edge and a static edge gives {3,3,97,47}.
        InflateRect(&inner, -GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
        bordered = true;
    }
    if (exStyle & WS_EX_DLGMODALFRAME)
    {
        InflateRect(&inner, -GetSystemMetrics(SM_CXDLGFRAME), -GetSystemMetrics(SM_CYDLGFRAME));
        bordered = true;
    }
    if (exStyle & WS_EX_STATICEDGE)
    {
        InflateRect(&inner, -1, -1);
        bordered = true;
    }
    return inner;
}
