// The custom scroll bars' records and the pieces shared by their set-up, layout, drawing and
// mouse handling.
#pragma once

#include <windows.h>

// Bar flags: the two ESB_ arrow bits, then:
const UINT kCustomSBThumbAlways = 0x4;  // drawn active even without a scroll range
const UINT kCustomSBVisible = 0x8;      // the bar is wanted

// Bar parts: hit-test results and custom-draw items.
enum CustomSBPart
{
    kPartNone = -1,
    kPartFirstArrow = 0,   // left or up
    kPartSecondArrow = 1,  // right or down
    kPartPageBefore = 2,
    kPartPageAfter = 3,
    kPartThumb = 5,
    kPartCorner = 32       // the square between two bars (custom-draw item of bar 3)
};

struct CustomSBBarRecord
{
    UINT fFlags;
    BOOL fShown;            // the last layout found room for the bar
    SCROLLINFO info;
    int nArrowLength;       // pixels; -k is k times the system's size
    int nThickness;
    UINT nBarType;          // SB_HORZ or SB_VERT
    UINT nStyle;            // 0 normal, 1 flat, 2 hot-tracked
    int nMinThumbSize;
};

struct CustomSBWindowRecord
{
    WNDPROC pfnPrevious;
    CustomSBBarRecord horz;
    CustomSBBarRecord vert;
    BOOL fThumbTracking;
    BOOL fLeftScrollBar;    // WS_EX_LEFTSCROLLBAR: the vertical bar stands at the left
    int cxLeftEdge, cxRightEdge, cyTopEdge, cyBottomEdge;  // measured at WM_NCCALCSIZE
    BOOL fPreventStyleChange;
};

// The window's record, or none.
CustomSBWindowRecord* CustomSBGetRecord(HWND hWnd);
// The record's bar for SB_HORZ or SB_VERT, or none for another selector.
CustomSBBarRecord* CustomSBGetBar(CustomSBWindowRecord* pRecord, int nBar);

// Sizes in pixels, the system's metrics applied.
int CustomSBArrowLength(const CustomSBBarRecord& bar);
int CustomSBThickness(const CustomSBBarRecord& bar);
// Whether the scroll information gives something to scroll (page <= maximum, maximum >
// minimum, maximum != 0), and whether the bar is drawn active.
BOOL CustomSBInfoActive(const SCROLLINFO& info);
BOOL CustomSBBarActive(const CustomSBBarRecord& bar);

// The bar's rectangle in window coordinates (empty across when not shown).
RECT CustomSBBarRect(HWND hWnd, const CustomSBWindowRecord& record, int nBar);

// Where the thumb lies along a bar that starts at `barStart` and is `barLength` long.
struct CustomSBThumb
{
    int start;       // first pixel of the thumb, in the bar's coordinates
    int length;
    int space;       // room between the two arrows
    int arrow;       // arrow length
};
CustomSBThumb CustomSBCalcThumb(const CustomSBBarRecord& bar, int barStart, int barLength);

// The part of the bar at the point (window coordinates), or kPartNone.
int CustomSBHitTestBar(const CustomSBBarRecord& bar, const RECT& barRect, POINT pt);

// Frame refresh (SetWindowPos with SWP_FRAMECHANGED) and frame repaint (WM_NCPAINT).
void CustomSBRefreshFrame(HWND hWnd);
void CustomSBRepaintFrame(HWND hWnd);

// Paints one bar into the window's device context, `pressedPart` drawn pressed. Returns whether
// the skin drew it (custom draw) rather than the default drawing.
BOOL CustomSBNcDrawBar(HWND hWnd, HDC hdcWindow, const CustomSBWindowRecord& record, int nBar,
                       int pressedPart);
// The corner between the two bars.
void CustomSBNcDrawCorner(HWND hWnd, HDC hdcWindow, const CustomSBWindowRecord& record,
                          BOOL fCustom);

LRESULT CALLBACK CustomSBWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// The system's default minimum thumb length.
int CustomSBDefaultMinThumb();
