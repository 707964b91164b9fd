// Custom scroll bars: a window's horizontal and vertical bars laid out, hit-tested, painted and
// operated by the toolkit in the window's non-client area, so that a skin can draw them. The
// functions have the system's signatures; on a window without custom bars they act on the
// system's bars.
#pragma once

#include <windows.h>

// Gives the window custom bars in place of the system's. 1, or 0 when it has them already.
BOOL CustomSBInstall(HWND hWnd);
// Puts the window's own procedure back and frees the bars: S_OK, or E_FAIL without them.
HRESULT CustomSBUninstall(HWND hWnd);
BOOL CustomSBIsInstalled(HWND hWnd);
// Whether the window's thumb is being dragged.
BOOL CustomSBIsThumbTracking(HWND hWnd);

BOOL CustomSBEnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows);
BOOL CustomSBGetScrollInfo(HWND hWnd, int fnBar, LPSCROLLINFO lpsi);
int CustomSBGetScrollPos(HWND hWnd, int nBar);
BOOL CustomSBGetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos);
int CustomSBSetScrollPos(HWND hWnd, int nBar, int nPos, BOOL fRedraw);
BOOL CustomSBSetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL fRedraw);
int CustomSBSetScrollInfo(HWND hWnd, int fnBar, LPCSCROLLINFO lpsi, BOOL fRedraw);
// As CustomSBSetScrollInfo, but never shows or hides the bar, and paints it at once.
int CustomSBSetScrollInfoNow(HWND hWnd, int fnBar, LPCSCROLLINFO lpsi, BOOL fRedraw);
BOOL CustomSBShowScrollBar(HWND hWnd, int wBar, BOOL fShow);

// Arrow length and bar thickness in pixels; -k means k times the system's size. Both must be
// non-zero and within -8..256.
BOOL CustomSBSetSize(HWND hWnd, int wBar, int nArrowLength, int nThickness);
// 0 normal, 1 flat, 2 hot-tracked.
BOOL CustomSBSetStyle(HWND hWnd, int wBar, UINT nStyle);
// The thumb's minimum length; -1 gives the system's default.
BOOL CustomSBSetMinThumbSize(HWND hWnd, int wBar, int nLength);

// The address through which the bars reach the system's EnableScrollBar for windows without
// custom bars, whatever redirection is in place.
using EnableScrollBarProc = BOOL(WINAPI*)(HWND, UINT, UINT);
extern EnableScrollBarProc g_pfnCustomSBRealEnableScrollBar;
