// Redirection of the system colour and scroll-bar functions: while a skin is active, callers get
// the skin's colours and windows with custom scroll bars get those bars. This holds the
// replacements, the trampolines through which they reach the real functions, the scroll-bar
// entry points saved at start, and the removal of a redirection.
#pragma once

#include <windows.h>

// The real scroll-bar functions, read from the import table at start, before anything could be
// redirected. Handlers call through them to reach the system's own bars.
struct RealScrollBarEntry
{
    RealScrollBarEntry();

    BOOL(WINAPI* pfnEnableScrollBar)(HWND, UINT, UINT);
    BOOL(WINAPI* pfnGetScrollInfo)(HWND, int, LPSCROLLINFO);
    int(WINAPI* pfnGetScrollPos)(HWND, int);
    BOOL(WINAPI* pfnGetScrollRange)(HWND, int, LPINT, LPINT);
    int(WINAPI* pfnSetScrollInfo)(HWND, int, LPCSCROLLINFO, BOOL);
    int(WINAPI* pfnSetScrollPos)(HWND, int, int, BOOL);
    BOOL(WINAPI* pfnSetScrollRange)(HWND, int, int, int, BOOL);
    BOOL(WINAPI* pfnShowScrollBar)(HWND, int, BOOL);
};

// The one instance, built with the toolkit's other globals.
const RealScrollBarEntry& GetRealScrollBarEntry();

// One redirected function: its trampoline (32 bytes of code; until a detour is installed it
// calls the function through the import table) and its replacement.
struct RedirectedFunction
{
    const char* pszName;
    BYTE* pTrampoline;
    const void* pReplacement;
};
// The ten, in the order of removal: the eight scroll-bar functions, then GetSysColor and
// GetSysColorBrush.
const RedirectedFunction* GetRedirectedFunctions(int* pnCount);

// The replacements.
DWORD WINAPI SkinGetSysColor(int nIndex);
HBRUSH WINAPI SkinGetSysColorBrush(int nIndex);
BOOL WINAPI SkinEnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows);
BOOL WINAPI SkinGetScrollInfo(HWND hWnd, int fnBar, LPSCROLLINFO lpsi);
int WINAPI SkinGetScrollPos(HWND hWnd, int nBar);
BOOL WINAPI SkinGetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos);
int WINAPI SkinSetScrollInfo(HWND hWnd, int fnBar, LPCSCROLLINFO lpsi, BOOL fRedraw);
int WINAPI SkinSetScrollPos(HWND hWnd, int nBar, int nPos, BOOL fRedraw);
BOOL WINAPI SkinSetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL fRedraw);
BOOL WINAPI SkinShowScrollBar(HWND hWnd, int wBar, BOOL fShow);

// Takes every redirection out: on Windows 98 and Me (codes 3, 4) the import patches, on NT 4,
// 2000 and XP (5 to 8) the detours. 1 when removal ran, 0 on other systems (nothing touched).
int RemoveApiRedirection();
// The same for a given operating-system code.
int RemoveApiRedirectionOn(int nOsVersionCode);
