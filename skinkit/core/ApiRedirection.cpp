/*
 * Routes the system colour functions and the eight scroll-bar functions to replacements. Colours
 * come from the loaded skin's colour table, and scroll-bar calls on windows with custom scroll
 * bars go to those bars. When neither applies, a replacement calls on through its function's
 * trampoline, a 32-byte code block that starts out calling a getter for the function's
 * import-table address and jumping there. GetRedirectedFunctions hands out each name, trampoline
 * and replacement. RemoveApiRedirectionOn undoes the redirection: it frees import patch records on
 * codes 3 and 4 and removes detours on codes 5 to 8.
 */
#include "core/ApiRedirection.h"

#include "core/Detour.h"
#include "core/ImportPatch.h"
#include "data/SkinDataStore.h"
#include "data/types/AppSkinObjects.h"
#include "draw/SkinSystem.h"
#include "window/CustomSB.h"

// One address getter per redirected function: the function's current import-table entry.
#define SKIN_ADDRESS_GETTER(name)                                                          \
    extern "C" void* SkinRedirectAddress##name()                                           \
    {                                                                                      \
        return reinterpret_cast<void*>(&::name);                                           \
    }

// A trampoline in its first state: call the getter, jump to what it returned (the caller's
// arguments and return address are still on the stack), then no-operation bytes to 32 in all.
// A detour installer overwrites it; byte 31 (0x90 here) then holds the count of bytes moved.
#define SKIN_TRAMPOLINE(name)                                                              \
    asm(".text\n"                                                                          \
        ".globl _SkinTrampoline" #name "\n"                                                \
        ".p2align 4, 0x90\n"                                                               \
        "_SkinTrampoline" #name ":\n"                                                      \
        "    call _SkinRedirectAddress" #name "\n"                                         \
        "    jmp *%eax\n"                                                                  \
        "    .fill 25, 1, 0x90\n");                                                        \
    extern "C" BYTE SkinTrampoline##name[32];

// Every listed name must be a system function, since the getter takes its address with ::name.
#define SKIN_REDIRECTED(name) SKIN_ADDRESS_GETTER(name) SKIN_TRAMPOLINE(name)

// Each trampoline is 5 bytes of call, 2 of indirect jump and 25 of fill, 32 in all, which is the
// size the extern array declares.
SKIN_REDIRECTED(GetSysColor)
SKIN_REDIRECTED(GetSysColorBrush)
SKIN_REDIRECTED(EnableScrollBar)
SKIN_REDIRECTED(GetScrollInfo)
SKIN_REDIRECTED(GetScrollPos)
SKIN_REDIRECTED(GetScrollRange)
SKIN_REDIRECTED(SetScrollInfo)
SKIN_REDIRECTED(SetScrollPos)
SKIN_REDIRECTED(SetScrollRange)
SKIN_REDIRECTED(ShowScrollBar)

namespace
{
// Calls through a trampoline with the replaced function's own signature.
template <typename Function>
Function Through(BYTE* trampoline)
{
    // The trampoline's bytes are entered as code, so the replaced function's arguments and calling
    // convention pass through unchanged.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(trampoline));
}
} // namespace

// The addresses are copied when the object is built, so later changes to the import table leave
// these pointers as they were.
RealScrollBarEntry::RealScrollBarEntry()
    : pfnEnableScrollBar(&::EnableScrollBar),
      pfnGetScrollInfo(&::GetScrollInfo),
      pfnGetScrollPos(&::GetScrollPos),
      pfnGetScrollRange(&::GetScrollRange),
      pfnSetScrollInfo(&::SetScrollInfo),
      pfnSetScrollPos(&::SetScrollPos),
      pfnSetScrollRange(&::SetScrollRange),
      pfnShowScrollBar(&::ShowScrollBar)
{
}

const RedirectedFunction* GetRedirectedFunctions(int* pnCount)
{
    // Built once. Removal relies on this order, reading entries 0 to 7 as the scroll-bar functions
    // and the rest as the colour functions.
    static const RedirectedFunction functions[] = {
        {"EnableScrollBar", SkinTrampolineEnableScrollBar,
         reinterpret_cast<const void*>(&SkinEnableScrollBar)},
        {"GetScrollInfo", SkinTrampolineGetScrollInfo,
         reinterpret_cast<const void*>(&SkinGetScrollInfo)},
        {"GetScrollPos", SkinTrampolineGetScrollPos,
         reinterpret_cast<const void*>(&SkinGetScrollPos)},
        {"GetScrollRange", SkinTrampolineGetScrollRange,
         reinterpret_cast<const void*>(&SkinGetScrollRange)},
        {"SetScrollInfo", SkinTrampolineSetScrollInfo,
         reinterpret_cast<const void*>(&SkinSetScrollInfo)},
        {"SetScrollPos", SkinTrampolineSetScrollPos,
         reinterpret_cast<const void*>(&SkinSetScrollPos)},
        {"SetScrollRange", SkinTrampolineSetScrollRange,
         reinterpret_cast<const void*>(&SkinSetScrollRange)},
        {"ShowScrollBar", SkinTrampolineShowScrollBar,
         reinterpret_cast<const void*>(&SkinShowScrollBar)},
        {"GetSysColor", SkinTrampolineGetSysColor, reinterpret_cast<const void*>(&SkinGetSysColor)},
        {"GetSysColorBrush", SkinTrampolineGetSysColorBrush,
         reinterpret_cast<const void*>(&SkinGetSysColorBrush)},
    };
    // pnCount is optional; a null pnCount still gets the table.
    if (pnCount)
        *pnCount = static_cast<int>(sizeof(functions) / sizeof(functions[0]));
    return functions;
}

namespace
{
// The current skin's colour table, or none while no skin takes the colours over.
SysColorTableSkinObject* SkinColourTable()
{
    // Null when no skin store is loaded or the store has no colour table, and the callers then
    // fall back to the system.
    SkinDataStore* store = GetLoadedSkinStore();
    return store ? store->GetSysColorTable() : nullptr;
}
} // namespace

// Without a skin table, the trampoline reaches the real function: through the getter while nothing
// is installed, or through the moved bytes once a detour is in.
DWORD WINAPI SkinGetSysColor(int nIndex)
{
    if (SysColorTableSkinObject* table = SkinColourTable())
        return table->GetColor(nIndex);
    return Through<decltype(&::GetSysColor)>(SkinTrampolineGetSysColor)(nIndex);
}

// Whenever a table exists, the brush comes from the skin's table rather than from the system.
HBRUSH WINAPI SkinGetSysColorBrush(int nIndex)
{
    if (SysColorTableSkinObject* table = SkinColourTable())
        return table->GetBrush(nIndex);
    return Through<decltype(&::GetSysColorBrush)>(SkinTrampolineGetSysColorBrush)(nIndex);
}

// Each scroll-bar replacement sends a window with a custom scroll bar to the custom version with
// the same arguments. Any other window goes to the system's function through the trampoline.
BOOL WINAPI SkinEnableScrollBar(HWND hWnd, UINT wSBflags, UINT wArrows)
{
    if (CustomSBIsInstalled(hWnd))
        return CustomSBEnableScrollBar(hWnd, wSBflags, wArrows);
    return Through<decltype(&::EnableScrollBar)>(SkinTrampolineEnableScrollBar)(hWnd, wSBflags,
                                                                              wArrows);
}

BOOL WINAPI SkinGetScrollInfo(HWND hWnd, int fnBar, LPSCROLLINFO lpsi)
{
    if (CustomSBIsInstalled(hWnd))
        return CustomSBGetScrollInfo(hWnd, fnBar, lpsi);
    return Through<decltype(&::GetScrollInfo)>(SkinTrampolineGetScrollInfo)(hWnd, fnBar, lpsi);
}

int WINAPI SkinGetScrollPos(HWND hWnd, int nBar)
{
    if (CustomSBIsInstalled(hWnd))
        return CustomSBGetScrollPos(hWnd, nBar);
    return Through<decltype(&::GetScrollPos)>(SkinTrampolineGetScrollPos)(hWnd, nBar);
}

BOOL WINAPI SkinGetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos)
{
    if (CustomSBIsInstalled(hWnd))
        return CustomSBGetScrollRange(hWnd, nBar, lpMinPos, lpMaxPos);
    return Through<decltype(&::GetScrollRange)>(SkinTrampolineGetScrollRange)(hWnd, nBar,
                                                                            lpMinPos, lpMaxPos);
}

int WINAPI SkinSetScrollInfo(HWND hWnd, int fnBar, LPCSCROLLINFO lpsi, BOOL fRedraw)
{
    if (CustomSBIsInstalled(hWnd))
        return CustomSBSetScrollInfo(hWnd, fnBar, lpsi, fRedraw);
    return Through<decltype(&::SetScrollInfo)>(SkinTrampolineSetScrollInfo)(hWnd, fnBar, lpsi,
                                                                          fRedraw);
}

int WINAPI SkinSetScrollPos(HWND hWnd, int nBar, int nPos, BOOL fRedraw)
{
    if (CustomSBIsInstalled(hWnd))
        return CustomSBSetScrollPos(hWnd, nBar, nPos, fRedraw);
    return Through<decltype(&::SetScrollPos)>(SkinTrampolineSetScrollPos)(hWnd, nBar, nPos,
                                                                        fRedraw);
}

BOOL WINAPI SkinSetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL fRedraw)
{
    if (CustomSBIsInstalled(hWnd))
        return CustomSBSetScrollRange(hWnd, nBar, nMinPos, nMaxPos, fRedraw);
    return Through<decltype(&::SetScrollRange)>(SkinTrampolineSetScrollRange)(
        hWnd, nBar, nMinPos, nMaxPos, fRedraw);
}

BOOL WINAPI SkinShowScrollBar(HWND hWnd, int wBar, BOOL fShow)
{
    if (CustomSBIsInstalled(hWnd))
        return CustomSBShowScrollBar(hWnd, wBar, fShow);
    return Through<decltype(&::ShowScrollBar)>(SkinTrampolineShowScrollBar)(hWnd, wBar, fShow);
}

int RemoveApiRedirectionOn(int nOsVersionCode)
{
    // Codes outside 3 to 8 return 0 without touching anything.
    if (nOsVersionCode < 3 || nOsVersionCode > 8)
        return 0;

    if (nOsVersionCode <= 4)  // Windows 98 and Me: import patches
    {
        ImportPatchState& state = GetImportPatchState();
        // Each of the eight main patch records is undone and then freed; empty slots are skipped.
        for (int i = 0; i < 8; ++i)
        {
            if (ImportPatchRecord* pRecord = state.mainGroup[i])
            {
                UndoImportPatch(pRecord);
                delete pRecord;
            }
        }
        // Cleared afterwards, so no slot keeps a freed record.
        for (ImportPatchRecord*& pRecord : state.mainGroup)
            pRecord = nullptr;
        RemoveImportPatches();
        if (state.hMainLibrary)
        {
            // The handle is cleared after freeing, so a later call does not free it twice.
            FreeLibrary(state.hMainLibrary);
            state.hMainLibrary = nullptr;
        }
        return 1;
    }

    // NT 4, 2000 and XP: detours. A failure leaves that entry as it is and goes on.
    int count = 0;
    const RedirectedFunction* functions = GetRedirectedFunctions(&count);
    // Entries 0 to 7 are the scroll-bar functions, removed in table order; the result of each
    // removal is not checked.
    for (int i = 0; i < 8; ++i)
        RemoveDetour(functions[i].pTrampoline, functions[i].pReplacement);
    // Once the scroll-bar detours are out, the saved EnableScrollBar pointer is taken from the
    // getter, which reads the import table as it now stands.
    g_pfnCustomSBRealEnableScrollBar =
        reinterpret_cast<EnableScrollBarProc>(SkinRedirectAddressEnableScrollBar());
    // Then GetSysColor and GetSysColorBrush, entries 8 and 9.
    for (int i = 8; i < count; ++i)
        RemoveDetour(functions[i].pTrampoline, functions[i].pReplacement);
    return 1;
}

int RemoveApiRedirection()
{
    // Removes the redirection for the system the program is running on.
    return RemoveApiRedirectionOn(GetOsVersionCode());
}
