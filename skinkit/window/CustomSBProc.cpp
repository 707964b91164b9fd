// The window procedure of a window with custom scroll bars: the non-client layout, hit codes and
// painting, and the mouse operating the bars (arrows and pages with auto-repeat, thumb drag,
// hot tracking).
#include "window/CustomSB.h"
#include "window/CustomSBInteraction.h"
#include "window/CustomSBRecord.h"

#include <algorithm>

namespace
{
// One interaction and one hot bar are shared by every window. These values match what
// ClearOperation and ClearHot set.
CustomSBInteraction g_interaction = {nullptr, -1, kPartNone, kPartNone, 0, 0, 0, 0, 0, 0,
                                     nullptr, -1, {}, kPartNone, kPartNone, 0};

void ClearOperation()
{
    // Only the operation fields are reset; the hot-tracking state is kept. The repeat timers are
    // not killed here, so callers kill them first.
    CustomSBInteraction& s = g_interaction;
    s.hWnd = nullptr;
    s.nBar = -1;
    s.nPressedPart = kPartNone;
    s.nRepeatPart = kPartNone;
    s.uScrollMessage = 0;
    s.uRepeatTimer = 0;
    s.nThumbStart = s.nThumbStartAtPress = s.nMouseOffset = s.nLastPosSent = 0;
}

void ClearHot()
{
    // This leaves the operation fields alone and does not kill the hot timer.
    CustomSBInteraction& s = g_interaction;
    s.hHotWnd = nullptr;
    s.nHotBar = -1;
    s.rcHot = RECT{};
    s.nHotPart = s.nPreviousHotPart = kPartNone;
    s.uHotTimer = 0;
}

LRESULT CallPrevious(const CustomSBWindowRecord& record, HWND hWnd, UINT message, WPARAM wParam,
                     LPARAM lParam)
{
    return CallWindowProcA(record.pfnPrevious, hWnd, message, wParam, lParam);
}

// Runs the previous procedure with the scroll style bits taken away, so that the system neither
// reserves room for its own bars nor paints them.
LRESULT CallPreviousWithoutBars(CustomSBWindowRecord& record, HWND hWnd, UINT message,
                                WPARAM wParam, LPARAM lParam)
{
    // Without scroll styles, nothing needs stripping. Otherwise fPreventStyleChange makes
    // CustomSBWndProc swallow the style messages that both SetWindowLongA calls produce, and the
    // original style comes back after the call.
    const DWORD style = GetWindowLongA(hWnd, GWL_STYLE);
    if (!(style & (WS_HSCROLL | WS_VSCROLL)))
        return CallPrevious(record, hWnd, message, wParam, lParam);
    record.fPreventStyleChange = TRUE;
    SetWindowLongA(hWnd, GWL_STYLE, style & ~(WS_HSCROLL | WS_VSCROLL));
    const LRESULT result = CallPrevious(record, hWnd, message, wParam, lParam);
    SetWindowLongA(hWnd, GWL_STYLE, style);
    record.fPreventStyleChange = FALSE;
    return result;
}

// A screen point in window coordinates.
POINT ToWindow(HWND hWnd, POINT screen)
{
    RECT window{};
    GetWindowRect(hWnd, &window);
    return POINT{screen.x - window.left, screen.y - window.top};
}

POINT PointOf(LPARAM lParam)
{
    // The casts to short keep negative coordinates, such as those on a monitor left of or above
    // the primary one.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Paints one bar at once into the window DC.
void PaintBar(HWND hWnd, const CustomSBWindowRecord& record, int nBar, int pressedPart)
{
    // The window DC reaches the non-client area, where the bars lie.
    HDC hdc = GetWindowDC(hWnd);
    CustomSBNcDrawBar(hWnd, hdc, record, nBar, pressedPart);
    ReleaseDC(hWnd, hdc);
}

LRESULT OnNcCalcSize(CustomSBWindowRecord& record, HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    auto* rect = reinterpret_cast<RECT*>(lParam);
    const RECT before = *rect;
    // The previous procedure shrinks the rectangle to the client area with the bar styles removed,
    // so these differences are the frame edges alone. CustomSBBarRect reads them later.
    const LRESULT result = CallPreviousWithoutBars(record, hWnd, WM_NCCALCSIZE, wParam, lParam);
    record.cxLeftEdge = rect->left - before.left;
    record.cyTopEdge = rect->top - before.top;
    record.cxRightEdge = before.right - rect->right;
    record.cyBottomEdge = before.bottom - rect->bottom;

    // The horizontal bar is carved only when the client area is taller than its thickness. fShown
    // records the outcome for hit-testing, painting and layout.
    const int horzThickness = CustomSBThickness(record.horz);
    if ((record.horz.fFlags & kCustomSBVisible) && rect->bottom - rect->top > horzThickness)
    {
        rect->bottom -= horzThickness;
        record.horz.fShown = TRUE;
    }
    else
    {
        record.horz.fShown = FALSE;
    }
    const int vertThickness = CustomSBThickness(record.vert);
    // The vertical bar needs only its thickness to fit the width, so equality is enough. The test
    // uses the width left after the horizontal bar is removed.
    if ((record.vert.fFlags & kCustomSBVisible) && vertThickness <= rect->right - rect->left)
    {
        if (record.fLeftScrollBar)
            rect->left += vertThickness;
        else
            rect->right -= vertThickness;
        record.vert.fShown = TRUE;
    }
    else
    {
        record.vert.fShown = FALSE;
    }
    return result;
}

LRESULT OnNcHitTest(CustomSBWindowRecord& record, HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    // Each bar is tested against its own rectangle. The corner square is in neither, so it falls
    // through to the previous procedure.
    const POINT pt = ToWindow(hWnd, PointOf(lParam));
    if (record.horz.fShown)
    {
        const RECT rect = CustomSBBarRect(hWnd, record, SB_HORZ);
        if (PtInRect(&rect, pt))
            return HTHSCROLL;
    }
    if (record.vert.fShown)
    {
        const RECT rect = CustomSBBarRect(hWnd, record, SB_VERT);
        if (PtInRect(&rect, pt))
            return HTVSCROLL;
    }
    return CallPrevious(record, hWnd, WM_NCHITTEST, wParam, lParam);
}

int PressedPartFor(HWND hWnd, int nBar)
{
    const CustomSBInteraction& s = g_interaction;
    // Only the operated window's operated bar draws a pressed part.
    return s.hWnd == hWnd && s.nBar == nBar ? s.nPressedPart : kPartNone;
}

LRESULT OnNcPaint(CustomSBWindowRecord& record, HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    // This records whether either bar was custom-drawn, so that the corner is painted to match.
    BOOL custom = FALSE;
    HDC hdc = GetWindowDC(hWnd);
    if (record.horz.fShown)
        custom |= CustomSBNcDrawBar(hWnd, hdc, record, SB_HORZ, PressedPartFor(hWnd, SB_HORZ));
    if (record.vert.fShown)
        custom |= CustomSBNcDrawBar(hWnd, hdc, record, SB_VERT, PressedPartFor(hWnd, SB_VERT));
    ReleaseDC(hWnd, hdc);

    const LRESULT result = CallPreviousWithoutBars(record, hWnd, WM_NCPAINT, wParam, lParam);

    if (record.horz.fShown && record.vert.fShown)
    {
        hdc = GetWindowDC(hWnd);
        CustomSBNcDrawCorner(hWnd, hdc, record, custom);
        ReleaseDC(hWnd, hdc);
    }
    return result;
}

int BarLength(const RECT& rect, int nBar)
{
    return nBar == SB_HORZ ? rect.right - rect.left : rect.bottom - rect.top;
}

int Along(const RECT& rect, int nBar, POINT pt)
{
    return nBar == SB_HORZ ? pt.x - rect.left : pt.y - rect.top;
}

LRESULT OnNcLButtonDown(CustomSBWindowRecord& record, HWND hWnd, UINT message, WPARAM wParam,
                        LPARAM lParam)
{
    // Only presses on the bars' hit codes are handled here, double clicks included.
    if (wParam != HTHSCROLL && wParam != HTVSCROLL)
        return CallPrevious(record, hWnd, message, wParam, lParam);
    CustomSBInteraction& s = g_interaction;
    const int nBar = wParam == HTHSCROLL ? SB_HORZ : SB_VERT;
    CustomSBBarRecord& bar = *CustomSBGetBar(&record, nBar);
    const RECT rect = CustomSBBarRect(hWnd, record, nBar);
    const POINT pt = ToWindow(hWnd, PointOf(lParam));
    const int part = CustomSBHitTestBar(bar, rect, pt);

    // A press on a disabled arrow is swallowed: it sends no message and takes no capture.
    if ((part == kPartFirstArrow && (bar.fFlags & ESB_DISABLE_LTUP)) ||
        (part == kPartSecondArrow && (bar.fFlags & ESB_DISABLE_RTDN)))
        return 0;
    // For example, the area between the arrows when the thumb fills it, or the corner.
    if (part == kPartNone)
        return CallPrevious(record, hWnd, message, wParam, lParam);
    const bool active = CustomSBBarActive(bar) != FALSE;
    // On an inactive bar a thumb press is ignored. An arrow or page press is still recorded and
    // captured, but it sends no scroll and starts no timer.
    if (part == kPartThumb && !active)
        return 0;

    ClearOperation();
    s.hWnd = hWnd;
    s.nBar = nBar;
    s.uScrollMessage = nBar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    s.nPressedPart = part;

    if (part == kPartThumb)
    {
        // The mouse offset keeps the grab point under the cursor. nLastPosSent is seeded with the
        // negated position, and TrackMouse sends SB_THUMBTRACK only when the position it computes
        // differs from it.
        const CustomSBThumb thumb = CustomSBCalcThumb(bar, 0, BarLength(rect, nBar));
        record.fThumbTracking = TRUE;
        bar.info.nTrackPos = bar.info.nPos;
        s.nMouseOffset = Along(rect, nBar, pt) - thumb.start;
        s.nThumbStart = s.nThumbStartAtPress = thumb.start;
        s.nLastPosSent = -bar.info.nPos;
        PaintBar(hWnd, record, nBar, kPartThumb);
    }
    else if (active)
    {
        // Parts 0 to 3 equal SB_LINEUP, SB_LINEDOWN, SB_PAGEUP and SB_PAGEDOWN, so the part is the
        // scroll code itself. The bar is hit-tested again after the scroll, since the thumb may
        // now cover the point.
        SendMessageA(hWnd, s.uScrollMessage, part, 0);
        const int under = CustomSBHitTestBar(bar, CustomSBBarRect(hWnd, record, nBar), pt);
        PaintBar(hWnd, record, nBar, under);
        s.nRepeatPart = part;
        s.uRepeatTimer = SetTimer(hWnd, kCustomSBFirstRepeatTimer, 300, nullptr);
    }
    // The capture sends later WM_MOUSEMOVE and WM_LBUTTONUP messages to this window, in client
    // coordinates.
    SetCapture(hWnd);
    return 0;
}

// The mouse at a screen point while a part is pressed.
void TrackMouse(CustomSBWindowRecord& record, HWND hWnd, POINT screen)
{
    CustomSBInteraction& s = g_interaction;
    // s.nBar is SB_HORZ or SB_VERT here, set by OnNcLButtonDown.
    CustomSBBarRecord& bar = *CustomSBGetBar(&record, s.nBar);
    const RECT rect = CustomSBBarRect(hWnd, record, s.nBar);
    const POINT pt = ToWindow(hWnd, screen);

    if (s.nPressedPart == kPartThumb && record.fThumbTracking)
    {
        const int length = BarLength(rect, s.nBar);
        const CustomSBThumb thumb = CustomSBCalcThumb(bar, 0, length);
        // The zone reaches 48 pixels along the bar and 24 across it. Outside the zone the thumb
        // snaps back to where it was pressed.
        RECT zone = rect;
        if (s.nBar == SB_HORZ)
            InflateRect(&zone, 48, 24);
        else
            InflateRect(&zone, 24, 48);
        int start = s.nThumbStartAtPress;
        if (PtInRect(&zone, pt))
        {
            // The thumb is clamped between the arrows. With a 200-pixel bar, 17-pixel arrows and a
            // 17-pixel thumb, the start stays within 17..166.
            start = Along(rect, s.nBar, pt) - s.nMouseOffset;
            start = std::min(start, length - thumb.arrow - thumb.length);
            start = std::max(start, thumb.arrow);
        }
        s.nThumbStart = start;
        PaintBar(hWnd, record, s.nBar, kPartThumb);

        // The position for the thumb's place; the range starts at the minimum.
        const SCROLLINFO& si = bar.info;
        // The pixel offset is scaled to the positions the page leaves. Example: nMin 0, nMax 99,
        // nPage 10 and a travel of 149 give offset 75 → MulDiv(75, 90, 149) = 45. With a range of
        // one or less, the pixel offset is used as it is.
        const int offset = start - thumb.arrow;
        const int travel = thumb.space - thumb.length;
        int position = offset;
        if (si.nMax - si.nMin >= 1)
            position = travel > 0 ? MulDiv(offset, si.nMax - si.nMin - static_cast<int>(si.nPage) + 1,
                                           travel)
                                  : 0;
        position += si.nMin;
        // nTrackPos keeps the last sent value for SB_THUMBPOSITION at release.
        if (position != s.nLastPosSent)
        {
            bar.info.nTrackPos = position;
            s.nLastPosSent = position;
            SendMessageA(hWnd, s.uScrollMessage, MAKEWPARAM(SB_THUMBTRACK, position), 0);
        }
        return;
    }

    // For arrows and pages, nRepeatPart follows whether the mouse is over the pressed part, which
    // stops or resumes the repeat. The bar is repainted only when that changes.
    const int part = CustomSBHitTestBar(bar, rect, pt);
    if (part == s.nPressedPart)
    {
        if (s.nRepeatPart != s.nPressedPart)
        {
            s.nRepeatPart = s.nPressedPart;
            PaintBar(hWnd, record, s.nBar, s.nPressedPart);
        }
    }
    else if (s.nRepeatPart != kPartNone)
    {
        s.nRepeatPart = kPartNone;
        PaintBar(hWnd, record, s.nBar, kPartNone);
    }
}

LRESULT OnMouseMove(CustomSBWindowRecord& record, HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    if (g_interaction.hWnd != hWnd || g_interaction.nPressedPart == kPartNone)
        return CallPrevious(record, hWnd, WM_MOUSEMOVE, wParam, lParam);
    // TrackMouse takes screen points, as the repeat timer reads them with GetCursorPos, so the
    // client point is converted.
    POINT pt = PointOf(lParam);
    ClientToScreen(hWnd, &pt);
    TrackMouse(record, hWnd, pt);
    return 0;
}

LRESULT OnLButtonUp(CustomSBWindowRecord& record, HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    CustomSBInteraction& s = g_interaction;
    if (s.hWnd != hWnd || s.nPressedPart == kPartNone)
        return CallPrevious(record, hWnd, WM_LBUTTONUP, wParam, lParam);
    // These are copied because ClearOperation below wipes the interaction before the final
    // repaint.
    const int nBar = s.nBar;
    const UINT message = s.uScrollMessage;
    ReleaseCapture();
    if (s.nPressedPart != kPartThumb)
    {
        KillTimer(hWnd, kCustomSBFirstRepeatTimer);
        KillTimer(hWnd, kCustomSBRepeatTimer);
    }
    else if (record.fThumbTracking)
    {
        // The track position: the last one sent, or the position the drag began at when the
        // thumb never moved.
        CustomSBBarRecord& bar = *CustomSBGetBar(&record, nBar);
        SendMessageA(hWnd, message, MAKEWPARAM(SB_THUMBPOSITION, bar.info.nTrackPos), 0);
        record.fThumbTracking = FALSE;
    }
    // SB_ENDSCROLL is sent after every accepted press, whether or not a scroll was sent.
    SendMessageA(hWnd, message, SB_ENDSCROLL, 0);
    ClearOperation();
    PaintBar(hWnd, record, nBar, kPartNone);
    return 0;
}

LRESULT OnNcMouseMove(CustomSBWindowRecord& record, HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    CustomSBInteraction& s = g_interaction;
    if (wParam == HTHSCROLL || wParam == HTVSCROLL)
    {
        const int nBar = wParam == HTHSCROLL ? SB_HORZ : SB_VERT;
        // Entering a bar that is not already hot moves the hot state here and stops the old
        // window's timer. The rectangle is stored in screen coordinates, so the timer can compare
        // it with GetCursorPos.
        if (s.hHotWnd != hWnd || s.nHotBar != nBar)
        {
            if (s.hHotWnd && s.uHotTimer)
                KillTimer(s.hHotWnd, kCustomSBHotTimer);
            s.hHotWnd = hWnd;
            s.nHotBar = nBar;
            s.nHotPart = s.nPreviousHotPart = kPartNone;
            RECT rect = CustomSBBarRect(hWnd, record, nBar);
            RECT window{};
            GetWindowRect(hWnd, &window);
            OffsetRect(&rect, window.left, window.top);
            s.rcHot = rect;
            s.uHotTimer = SetTimer(hWnd, kCustomSBHotTimer, 20, nullptr);
            CustomSBRepaintFrame(hWnd);
        }
    }
    // The message is always passed on, hot or not.
    return CallPrevious(record, hWnd, WM_NCMOUSEMOVE, wParam, lParam);
}

LRESULT OnTimer(CustomSBWindowRecord& record, HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    CustomSBInteraction& s = g_interaction;
    if (wParam == kCustomSBFirstRepeatTimer && s.hWnd == hWnd && s.uRepeatTimer)
    {
        // The 300 ms first delay gives way to the steady 55 ms repeat.
        KillTimer(hWnd, kCustomSBFirstRepeatTimer);
        s.uRepeatTimer = SetTimer(hWnd, kCustomSBRepeatTimer, 55, nullptr);
        return 0;
    }
    if (wParam == kCustomSBRepeatTimer && s.hWnd == hWnd && s.uRepeatTimer)
    {
        POINT cursor{};
        GetCursorPos(&cursor);
        // TrackMouse refreshes nRepeatPart from the cursor, so a tick sends a scroll only while
        // the cursor is over the pressed part.
        TrackMouse(record, hWnd, cursor);
        if (s.nRepeatPart != kPartNone)
            SendMessageA(hWnd, s.uScrollMessage, s.nRepeatPart, 0);
        return 0;
    }
    if (wParam == kCustomSBHotTimer && s.hHotWnd == hWnd && s.uHotTimer)
    {
        // Hot tracking pauses during a thumb drag, and the hot state is kept.
        if (record.fThumbTracking)
            return 0;
        POINT cursor{};
        GetCursorPos(&cursor);
        // Once the cursor leaves the bar, the hot state ends and the frame is redrawn without it.
        if (!PtInRect(&s.rcHot, cursor))
        {
            KillTimer(hWnd, kCustomSBHotTimer);
            ClearHot();
            CustomSBRepaintFrame(hWnd);
            return 0;
        }
        const int nBar = s.nHotBar;
        const int part = CustomSBHitTestBar(*CustomSBGetBar(&record, nBar),
                                            CustomSBBarRect(hWnd, record, nBar),
                                            ToWindow(hWnd, cursor));
        if (part != s.nHotPart)
        {
            // The previous part is kept so the redraw can tell the part just left from the one
            // entered.
            s.nPreviousHotPart = s.nHotPart;
            s.nHotPart = part;
            CustomSBRepaintFrame(hWnd);
        }
        return 0;
    }
    return CallPrevious(record, hWnd, WM_TIMER, wParam, lParam);
}
} // namespace

CustomSBInteraction& CustomSBGetInteraction()
{
    return g_interaction;
}

void CustomSBForgetWindow(HWND hWnd)
{
    if (g_interaction.hWnd == hWnd)
    {
        // Both repeat timers are killed, as either may be running. The capture is released only if
        // this window holds it.
        KillTimer(hWnd, kCustomSBFirstRepeatTimer);
        KillTimer(hWnd, kCustomSBRepeatTimer);
        if (GetCapture() == hWnd)
            ReleaseCapture();
        ClearOperation();
    }
    if (g_interaction.hHotWnd == hWnd)
    {
        KillTimer(hWnd, kCustomSBHotTimer);
        ClearHot();
    }
}

LRESULT CALLBACK CustomSBWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CustomSBWindowRecord* record = CustomSBGetRecord(hWnd);
    // Windows without a record get the default procedure.
    if (!record)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_NCDESTROY:
    {
        // The previous procedure is read before CustomSBUninstall, so the call after it does not
        // go through the record.
        const WNDPROC previous = record->pfnPrevious;
        CustomSBUninstall(hWnd);
        return CallWindowProcA(previous, hWnd, message, wParam, lParam);
    }
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
        // Style messages produced by CallPreviousWithoutBars are swallowed. Otherwise a change to
        // the extended style updates the side the vertical bar stands on, then goes on to the
        // previous procedure.
        if (record->fPreventStyleChange)
            return 0;
        if (message == WM_STYLECHANGED && wParam == static_cast<WPARAM>(GWL_EXSTYLE))
            record->fLeftScrollBar =
                (reinterpret_cast<const STYLESTRUCT*>(lParam)->styleNew & WS_EX_LEFTSCROLLBAR) != 0;
        break;
    case WM_NCCALCSIZE:
        return OnNcCalcSize(*record, hWnd, wParam, lParam);
    case WM_NCHITTEST:
        return OnNcHitTest(*record, hWnd, wParam, lParam);
    case WM_NCPAINT:
        return OnNcPaint(*record, hWnd, wParam, lParam);
    case WM_NCMOUSEMOVE:
        return OnNcMouseMove(*record, hWnd, wParam, lParam);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        return OnNcLButtonDown(*record, hWnd, message, wParam, lParam);
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        // Right and middle clicks on the bars are swallowed.
        if (wParam == HTHSCROLL || wParam == HTVSCROLL)
            return 0;
        break;
    case WM_TIMER:
        return OnTimer(*record, hWnd, wParam, lParam);
    case WM_MOUSEMOVE:
        return OnMouseMove(*record, hWnd, wParam, lParam);
    case WM_LBUTTONUP:
        return OnLButtonUp(*record, hWnd, wParam, lParam);
    }
    return CallPrevious(*record, hWnd, message, wParam, lParam);
}
