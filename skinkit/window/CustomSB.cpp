// Installing the custom scroll bars and the functions with the system's signatures.
#include "window/CustomSB.h"

#include "core/ApiRedirection.h"
#include "draw/SkinSystem.h"
#include "window/CustomSBInteraction.h"
#include "window/CustomSBRecord.h"

#include <algorithm>

namespace
{
// Property name under which the window's record pointer is kept. CustomSBInstall sets it,
// CustomSBGetRecord reads it and CustomSBUninstall removes it.
const char kRecordProperty[] = "CustomSBSubclassPtr";

// Whether a selector that may name both bars (SB_BOTH) names this one.
bool Selects(int selector, int bar)
{
    return selector == bar || selector == SB_BOTH;
}

// The highest position a thumb can reach: maximum - (page - 1), a page of 0 counting as 1.
// Compared signed, so that a negative minimum and a page of 0 stay inside the range.
int ClampPosition(const SCROLLINFO& info, int position)
{
    // Worked example: with nMin 0, nMax 99 and nPage 10, highest is 90, so 95 clamps to 90 and -5
    // clamps to 0. The upper bound is applied first, so a page wider than the range leaves the
    // result at nMin.
    const long long page = info.nPage;
    const long long highest = static_cast<long long>(info.nMax) - std::max(page - 1, 0LL);
    long long clamped = std::min<long long>(position, highest);
    clamped = std::max<long long>(clamped, info.nMin);
    return static_cast<int>(clamped);
}

UINT ClampPage(const SCROLLINFO& info, UINT page)
{
    // Worked example: nMin 0 and nMax 99 give a range of 100, so a page of 150 is cut to 100. An
    // inverted range counts as 0.
    const long long range =
        std::max(static_cast<long long>(info.nMax) - info.nMin + 1, 0LL);
    return static_cast<UINT>(std::min<long long>(page, range));
}

// Sets the bar's wanted flag and the window's style bit, without the bars reacting to the
// style change.
void SetBarWanted(HWND hWnd, CustomSBWindowRecord& record, int nBar, BOOL fWanted,
                  BOOL fStyleBit)
{
    CustomSBBarRecord* bar = CustomSBGetBar(&record, nBar);
    if (fWanted)
        bar->fFlags |= kCustomSBVisible;
    else
        bar->fFlags &= ~kCustomSBVisible;
    const DWORD bit = nBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    const DWORD style = GetWindowLongA(hWnd, GWL_STYLE);
    const DWORD wanted = fStyleBit ? (style | bit) : (style & ~bit);
    if (wanted != style)
    {
        // The flag is held TRUE only across this one SetWindowLongA call, and only when the style
        // bit really changes.
        record.fPreventStyleChange = TRUE;
        SetWindowLongA(hWnd, GWL_STYLE, wanted);
        record.fPreventStyleChange = FALSE;
    }
}

// Stores range, page and position by the mask; returns the position.
int StoreScrollInfo(CustomSBBarRecord& bar, const SCROLLINFO& info)
{
    // The range is stored before page and position, so the clamps below measure against the new
    // range and not the old one.
    if (info.fMask & SIF_RANGE)
    {
        bar.info.nMin = info.nMin;
        bar.info.nMax = info.nMax;
    }
    if (info.fMask & SIF_PAGE)
        bar.info.nPage = ClampPage(bar.info, info.nPage);
    if (info.fMask & SIF_POS)
        bar.info.nPos = ClampPosition(bar.info, info.nPos);
    return bar.info.nPos;
}
} // namespace

CustomSBWindowRecord* CustomSBGetRecord(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    return static_cast<CustomSBWindowRecord*>(GetPropA(hWnd, kRecordProperty));
}

CustomSBBarRecord* CustomSBGetBar(CustomSBWindowRecord* pRecord, int nBar)
{
    if (!pRecord)
        return nullptr;
    // Any other bar value, such as SB_CTL or SB_BOTH, gives null. The callers below treat null as
    // 'use the system's bars'.
    if (nBar == SB_HORZ)
        return &pRecord->horz;
    if (nBar == SB_VERT)
        return &pRecord->vert;
    return nullptr;
}

int CustomSBDefaultMinThumb()
{
    // Version codes 1 and 6 and above give a 6-pixel minimum thumb; every other code gives 8.
    const int code = GetOsVersionCode();
    const bool nt5OrLater = code == 1 || code >= 6;
    return nt5OrLater ? 6 : 8;
}

void CustomSBRefreshFrame(HWND hWnd)
{
    // SWP_FRAMECHANGED makes the window recompute its non-client area, so bars that appear,
    // disappear or change size take their space. Nothing moves or resizes.
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CustomSBRepaintFrame(HWND hWnd)
{
    // A wParam of 1 asks for the whole frame to be repainted. The message is sent, so painting is
    // done before this returns.
    SendMessageA(hWnd, WM_NCPAINT, 1, 0);
}

BOOL CustomSBInstall(HWND hWnd)
{
    // An invalid window, or one that already has a record, is refused so that an existing record
    // and its saved procedure are not replaced.
    if (!IsWindow(hWnd) || CustomSBGetRecord(hWnd))
        return FALSE;
    // Zeroed memory means every flag, fShown and fThumbTracking start as 0.
    auto* record = static_cast<CustomSBWindowRecord*>(
        HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(CustomSBWindowRecord)));
    if (!record)
        return FALSE;
    const RealScrollBarEntry& real = GetRealScrollBarEntry();
    CustomSBBarRecord* bars[] = {&record->horz, &record->vert};
    for (int nBar = SB_HORZ; nBar <= SB_VERT; ++nBar)
    {
        CustomSBBarRecord& bar = *bars[nBar];
        bar.info.cbSize = sizeof(SCROLLINFO);
        bar.info.fMask = SIF_ALL;
        // The real entry reads the system bars' current range, page and position into the record.
        // cbSize and fMask are set again afterwards so the stored info keeps full size and mask
        // whatever the call wrote.
        real.pfnGetScrollInfo(hWnd, nBar, &bar.info);
        bar.info.cbSize = sizeof(SCROLLINFO);
        bar.info.fMask = SIF_ALL;
    }
    // Remembered for the corner, where it decides which way the size grip faces.
    record->fLeftScrollBar = (GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
    // The property is set before the window procedure is swapped, so CustomSBGetRecord already
    // finds the record when CustomSBWndProc starts receiving messages.
    SetPropA(hWnd, kRecordProperty, record);

    const DWORD style = GetWindowLongA(hWnd, GWL_STYLE);
    // Each bar starts wanted exactly when the window already has that bar's style bit.
    if (style & WS_HSCROLL)
        record->horz.fFlags |= kCustomSBVisible;
    if (style & WS_VSCROLL)
        record->vert.fFlags |= kCustomSBVisible;
    for (int nBar = SB_HORZ; nBar <= SB_VERT; ++nBar)
    {
        CustomSBBarRecord& bar = *bars[nBar];
        bar.nBarType = nBar;
        bar.nStyle = 0;
        // -1 means one times the system's size, following the header's rule that -k is k times the
        // system size.
        bar.nArrowLength = -1;
        bar.nThickness = -1;
    }
    record->fPreventStyleChange = FALSE;
    // The old procedure is kept so CustomSBUninstall can put it back.
    record->pfnPrevious = reinterpret_cast<WNDPROC>(SetWindowLongA(
        hWnd, GWL_WNDPROC, reinterpret_cast<LONG>(&CustomSBWndProc)));
    record->horz.nMinThumbSize = CustomSBDefaultMinThumb();
    record->vert.nMinThumbSize = CustomSBDefaultMinThumb();
    CustomSBRefreshFrame(hWnd);
    return TRUE;
}

HRESULT CustomSBUninstall(HWND hWnd)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    if (!record)
        return E_FAIL;
    // The record is freed only after the procedure is restored and the property removed, so
    // nothing that reads the property afterwards reaches freed memory.
    CustomSBForgetWindow(hWnd);
    SetWindowLongA(hWnd, GWL_WNDPROC, reinterpret_cast<LONG>(record->pfnPrevious));
    RemovePropA(hWnd, kRecordProperty);
    HeapFree(GetProcessHeap(), 0, record);
    CustomSBRefreshFrame(hWnd);
    return S_OK;
}

BOOL CustomSBIsInstalled(HWND hWnd)
{
    return CustomSBGetRecord(hWnd) != nullptr;
}

BOOL CustomSBIsThumbTracking(HWND hWnd)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    return record ? record->fThumbTracking : FALSE;
}

BOOL CustomSBEnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    if (!record)
        return g_pfnCustomSBRealEnableScrollBar(hWnd, wSBflags, wArrows);
    BOOL changed = TRUE;
    for (int nBar = SB_HORZ; nBar <= SB_VERT; ++nBar)
    {
        if (!Selects(static_cast<int>(wSBflags), nBar))
            continue;
        CustomSBBarRecord* bar = CustomSBGetBar(record, nBar);
        // The result is FALSE as soon as any selected bar already had exactly these arrow flags,
        // even if the other bar selected by SB_BOTH changed.
        if ((bar->fFlags & ESB_DISABLE_BOTH) == wArrows)
            changed = FALSE;
        // Only the ESB bits are replaced, so flags such as kCustomSBVisible are kept.
        bar->fFlags = (bar->fFlags & ~ESB_DISABLE_BOTH) | (wArrows & ESB_DISABLE_BOTH);
    }
    return changed;
}

BOOL CustomSBGetScrollInfo(HWND hWnd, int fnBar, LPSCROLLINFO lpsi)
{
    CustomSBBarRecord* bar = CustomSBGetBar(CustomSBGetRecord(hWnd), fnBar);
    if (!bar)
        return GetRealScrollBarEntry().pfnGetScrollInfo(hWnd, fnBar, lpsi);
    if (!lpsi)
        return FALSE;
    BOOL copied = FALSE;
    // Only the fields named in fMask are copied. A mask with none of these four bits returns FALSE
    // and changes nothing.
    if (lpsi->fMask & SIF_RANGE)
    {
        lpsi->nMin = bar->info.nMin;
        lpsi->nMax = bar->info.nMax;
        copied = TRUE;
    }
    if (lpsi->fMask & SIF_PAGE)
    {
        lpsi->nPage = bar->info.nPage;
        copied = TRUE;
    }
    if (lpsi->fMask & SIF_POS)
    {
        lpsi->nPos = bar->info.nPos;
        copied = TRUE;
    }
    if (lpsi->fMask & SIF_TRACKPOS)
    {
        lpsi->nTrackPos = bar->info.nTrackPos;
        copied = TRUE;
    }
    return copied;
}

int CustomSBGetScrollPos(HWND hWnd, int nBar)
{
    CustomSBBarRecord* bar = CustomSBGetBar(CustomSBGetRecord(hWnd), nBar);
    if (!bar)
        return GetRealScrollBarEntry().pfnGetScrollPos(hWnd, nBar);
    return bar->info.nPos;
}

BOOL CustomSBGetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos)
{
    CustomSBBarRecord* bar = CustomSBGetBar(CustomSBGetRecord(hWnd), nBar);
    if (!bar)
        return GetRealScrollBarEntry().pfnGetScrollRange(hWnd, nBar, lpMinPos, lpMaxPos);
    if (!lpMinPos || !lpMaxPos)
        return FALSE;
    *lpMinPos = bar->info.nMin;
    *lpMaxPos = bar->info.nMax;
    return TRUE;
}

int CustomSBSetScrollPos(HWND hWnd, int nBar, int nPos, BOOL fRedraw)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    CustomSBBarRecord* bar = CustomSBGetBar(record, nBar);
    if (!bar)
        return GetRealScrollBarEntry().pfnSetScrollPos(hWnd, nBar, nPos, fRedraw);
    const int previous = bar->info.nPos;
    bar->info.nPos = ClampPosition(bar->info, nPos);
    // During thumb tracking the position is still stored and the previous one returned, but
    // nothing is repainted.
    if (fRedraw && !record->fThumbTracking)
        CustomSBRepaintFrame(hWnd);
    return previous;
}

BOOL CustomSBSetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL fRedraw)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    CustomSBBarRecord* bar = CustomSBGetBar(record, nBar);
    if (!bar)
        return GetRealScrollBarEntry().pfnSetScrollRange(hWnd, nBar, nMinPos, nMaxPos, fRedraw);
    // While the thumb is dragged the range is left as it is, and the current position is returned
    // instead of TRUE.
    if (record->fThumbTracking)
        return bar->info.nPos;
    bar->info.nMin = nMinPos;
    bar->info.nMax = nMaxPos;
    // An empty range hides the bar. CustomSBShowScrollBar refreshes the frame itself, so no
    // separate repaint is needed on that path.
    if (nMinPos == nMaxPos)
        CustomSBShowScrollBar(hWnd, nBar, FALSE);
    else if (fRedraw)
        CustomSBRepaintFrame(hWnd);
    return TRUE;
}

int CustomSBSetScrollInfo(HWND hWnd, int fnBar, LPCSCROLLINFO lpsi, BOOL fRedraw)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    CustomSBBarRecord* bar = CustomSBGetBar(record, fnBar);
    if (!bar)
        return GetRealScrollBarEntry().pfnSetScrollInfo(hWnd, fnBar, lpsi, fRedraw);
    if (!lpsi)
        return 0;
    // The info is stored first, so the visibility test below sees the new range and page.
    const int position = StoreScrollInfo(*bar, *lpsi);

    const BOOL wasWanted = (bar->fFlags & kCustomSBVisible) != 0;
    BOOL wanted = wasWanted;
    // SIF_DISABLENOSCROLL or the thumb-always flag keeps the bar wanted regardless of the range.
    if ((lpsi->fMask & SIF_DISABLENOSCROLL) || (bar->fFlags & kCustomSBThumbAlways))
    {
        wanted = TRUE;
    }
    else
    {
        const SCROLLINFO& si = bar->info;
        // Worked example: with min 0 and max 99, a page of 10 is wanted and a page of 100 is not,
        // since 100 > 99. Min equal to max, or a page and max that are both 0, also hide the bar.
        wanted = static_cast<long long>(si.nPage) <= si.nMax && si.nMax > si.nMin &&
                 !(si.nPage == 0 && si.nMax == 0);
    }
    if (wanted != wasWanted)
        SetBarWanted(hWnd, *record, fnBar, wanted, wanted);

    if (fRedraw && !record->fThumbTracking)
    {
        // Showing or hiding a bar changes the client area, so that case needs a frame
        // recalculation; otherwise a repaint is enough.
        if (wanted != wasWanted)
            CustomSBRefreshFrame(hWnd);
        else
            CustomSBRepaintFrame(hWnd);
    }
    return position;
}

int CustomSBSetScrollInfoNow(HWND hWnd, int fnBar, LPCSCROLLINFO lpsi, BOOL fRedraw)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    CustomSBBarRecord* bar = CustomSBGetBar(record, fnBar);
    if (!bar)
        return GetRealScrollBarEntry().pfnSetScrollInfo(hWnd, fnBar, lpsi, fRedraw);
    if (!lpsi)
        return 0;
    const int position = StoreScrollInfo(*bar, *lpsi);
    // Only a bar that is currently shown is painted. It is drawn straight through the window DC
    // with no part pressed, without going through WM_NCPAINT.
    if (fRedraw && !record->fThumbTracking && bar->fShown)
    {
        HDC hdc = GetWindowDC(hWnd);
        CustomSBNcDrawBar(hWnd, hdc, *record, fnBar, kPartNone);
        ReleaseDC(hWnd, hdc);
    }
    return position;
}

BOOL CustomSBShowScrollBar(HWND hWnd, int wBar, BOOL fShow)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    if (!record)
        return GetRealScrollBarEntry().pfnShowScrollBar(hWnd, wBar, fShow);
    BOOL differs = FALSE;
    for (int nBar = SB_HORZ; nBar <= SB_VERT; ++nBar)
    {
        if (!Selects(wBar, nBar))
            continue;
        CustomSBBarRecord* bar = CustomSBGetBar(record, nBar);
        // The request is compared with the bar's stored fShown.
        if (bar->fShown != (fShow ? TRUE : FALSE))
            differs = TRUE;
        // The flag needs fShow to be exactly 1, while the style bit takes any non-zero value. For
        // example, a fShow of 2 sets WS_HSCROLL or WS_VSCROLL but clears kCustomSBVisible.
        SetBarWanted(hWnd, *record, nBar, fShow == 1, fShow != 0);
    }
    const int code = GetOsVersionCode();
    // For version codes 0 and 2 to 4, the frame is not refreshed when no selected bar's shown
    // state differs. Every other code always refreshes.
    const bool windows9x = code == 0 || (code >= 2 && code <= 4);
    if (windows9x && !differs)
        return TRUE;
    CustomSBRefreshFrame(hWnd);
    return TRUE;
}

BOOL CustomSBSetSize(HWND hWnd, int wBar, int nArrowLength, int nThickness)
{
    // Worked example: -1 means the system size and 17 means 17 pixels. 0, -9 and 300 are all
    // rejected before any bar changes.
    auto valid = [](int n) { return n != 0 && n >= -8 && n <= 256; };
    if (!valid(nArrowLength) || !valid(nThickness))
        return FALSE;
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    if (!record)
        return FALSE;
    for (int nBar = SB_HORZ; nBar <= SB_VERT; ++nBar)
    {
        if (!Selects(wBar, nBar))
            continue;
        CustomSBBarRecord* bar = CustomSBGetBar(record, nBar);
        bar->nArrowLength = nArrowLength;
        bar->nThickness = nThickness;
    }
    // New sizes change how much non-client space the bars take, so the frame is recalculated and
    // not just repainted.
    CustomSBRefreshFrame(hWnd);
    return TRUE;
}

BOOL CustomSBSetStyle(HWND hWnd, int wBar, UINT nStyle)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    if (!record)
        return FALSE;
    for (int nBar = SB_HORZ; nBar <= SB_VERT; ++nBar)
    {
        if (Selects(wBar, nBar))
            CustomSBGetBar(record, nBar)->nStyle = nStyle;
    }
    CustomSBRepaintFrame(hWnd);
    return TRUE;
}

BOOL CustomSBSetMinThumbSize(HWND hWnd, int wBar, int nLength)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    if (!record)
        return FALSE;
    // Nothing is repainted here.
    const int length = nLength == -1 ? CustomSBDefaultMinThumb() : nLength;
    for (int nBar = SB_HORZ; nBar <= SB_VERT; ++nBar)
    {
        if (Selects(wBar, nBar))
            CustomSBGetBar(record, nBar)->nMinThumbSize = length;
    }
    return TRUE;
}
