// The toolkit's process-wide objects, defined here in their order of construction (they are
// destroyed in reverse order at process exit), its guard and its exit entry. The host never
// initialises the toolkit, so the flag stays 0 and the exit entry touches nothing.
//
// Between the subsystems the support library's objects come first, then these, then the dialog
// application's: GCC's init_priority 2000 places them (1000 the support library, 3000 the
// dialog application; a lower number is built earlier and destroyed later).
#include "core/SkinGlobals.h"

#include "core/ApiRedirection.h"
#include "core/SkinLibraryState.h"
#include "core/SkinManager.h"
#include "menu/SkinPopupMenuWnd.h"
#include "window/CustomSB.h"
#include "window/SkinTooltipWnd.h"

#include <cstring>

#define SKIN_STATIC_ORDER __attribute__((init_priority(2000)))

namespace
{
// Constant-initialised: valid before any constructor runs.
int g_nSkinInitialised = 0;
bool g_bSkinTornDown = false;
HINSTANCE g_hSkinModule = nullptr;
char g_szSkinErrorText[51] = "";

// 1. The lock, the two hook maps, the error map and the data-block map.
SkinLock g_skinLibraryLock SKIN_STATIC_ORDER;
SkinHookMap g_skinHooksA SKIN_STATIC_ORDER;
SkinHookMap g_skinHooksB SKIN_STATIC_ORDER;
std::map<DWORD, DWORD> g_skinErrors SKIN_STATIC_ORDER;
std::map<DWORD, LibraryObjectRecord*> g_skinDataBlocks SKIN_STATIC_ORDER;

// 2. The skin manager: its window and class maps, an empty store, its lock, the class rows.
SkinManager g_skinManager SKIN_STATIC_ORDER;

// 3. The tooltip window object: its default Tooltip object and its rich-text drawer (no window).
SkinTooltipWnd g_skinTooltip SKIN_STATIC_ORDER;

// 4. The real scroll-bar entry points, read from the import table, and the address through which
// the custom scroll bars reach the real EnableScrollBar.
const RealScrollBarEntry g_realScrollBarEntry SKIN_STATIC_ORDER;
} // namespace

// A plain pointer cannot carry a priority: it is read from the import table like the entry above.
EnableScrollBarProc g_pfnCustomSBRealEnableScrollBar = &::EnableScrollBar;

SkinLibraryState GetSkinLibraryState()
{
    return SkinLibraryState{g_nSkinInitialised, g_bSkinTornDown, g_hSkinModule,
                            g_skinLibraryLock,  g_skinHooksA,    g_skinHooksB,
                            g_skinErrors,       g_szSkinErrorText, g_skinDataBlocks};
}

SkinManager& GetSkinManager()
{
    return g_skinManager;
}

SkinTooltipWnd& GetSkinTooltip()
{
    return g_skinTooltip;
}

const RealScrollBarEntry& GetRealScrollBarEntry()
{
    return g_realScrollBarEntry;
}

int CheckSkinLibrary()
{
    SkinLockHolder hold(g_skinLibraryLock);
    if (g_nSkinInitialised)
    {
        g_szSkinErrorText[0] = '\0';
        g_szSkinErrorText[sizeof(g_szSkinErrorText) - 1] = '\0';
        return 1;
    }
    g_skinErrors[GetCurrentThreadId()] = kSkinErrorNotInitialised;
    return 0;
}

DWORD GetSkinToolkitError(DWORD dwThreadId)
{
    SkinLockHolder hold(g_skinLibraryLock);
    const auto found = g_skinErrors.find(dwThreadId);
    return found == g_skinErrors.end() ? static_cast<DWORD>(kSkinErrorNone) : found->second;
}

namespace
{
// Removes the calling thread's hooks; returns how many threads still use the toolkit.
size_t UnhookCallingThread()
{
    SkinLockHolder hold(g_skinLibraryLock);
    const DWORD thread = GetCurrentThreadId();
    for (SkinHookMap* hooks : {&g_skinHooksA, &g_skinHooksB})
    {
        const auto found = hooks->find(thread);
        if (found != hooks->end())
        {
            UnhookWindowsHookEx(found->second);
            hooks->erase(found);
        }
    }
    return g_skinHooksA.size();
}

void ReleaseDataBlocks()
{
    SkinLockHolder hold(g_skinLibraryLock);
    for (auto& entry : g_skinDataBlocks)
    {
        if (LibraryObjectRecord* record = entry.second)
        {
            record->Release();
            delete record;
            entry.second = nullptr;
        }
    }
}
} // namespace

void ExitSkinLibrary()
{
    if (g_nSkinInitialised == 0)
        return;
    {
        // The teardown runs once; a later call must not touch what it took down.
        SkinLockHolder hold(g_skinLibraryLock);
        if (g_bSkinTornDown)
            return;
    }
    if (UnhookCallingThread() != 0)
        return;
    {
        SkinLockHolder hold(g_skinLibraryLock);
        if (g_bSkinTornDown)
            return;
        g_bSkinTornDown = true;
    }

    CheckSkinLibrary();
    g_skinTooltip.Destroy();
    const HINSTANCE hModule = g_hSkinModule ? g_hSkinModule : GetModuleHandleA(nullptr);
    UnregisterClassA(kSkinTooltipClassName, hModule);
    UnregisterClassA(kSkinPopupMenuClassName, hModule);
    RemoveApiRedirection();
    g_skinManager.Reset();
    ReleaseDataBlocks();
}
