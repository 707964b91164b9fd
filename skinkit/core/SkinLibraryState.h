// The toolkit's process-wide state behind its entries: the initialised flag, the library lock
// with the per-thread hook maps, the per-thread errors and the library-owned data blocks. The
// objects themselves are defined, in their order of construction, in SkinGlobals.cpp.
#pragma once

#include "core/SkinLock.h"
#include "data/LibraryObjectRecord.h"

#include <windows.h>

#include <map>

using SkinHookMap = std::map<DWORD, HHOOK>;  // thread id to window hook

struct SkinLibraryState
{
    int& nInitialised;          // set by a host's initialisation, never cleared
    bool& bTornDown;            // the last thread's exit has torn everything down
    HINSTANCE& hModule;         // the module the toolkit's window classes belong to
    SkinLock& lock;             // guards the hook maps, the errors and the error text
    SkinHookMap& hooksA;        // its size tells whether any thread still uses the toolkit
    SkinHookMap& hooksB;
    std::map<DWORD, DWORD>& errors;  // thread id to SkinToolkitError
    char* szErrorText;          // 51 bytes
    std::map<DWORD, LibraryObjectRecord*>& dataBlocks;
};

SkinLibraryState GetSkinLibraryState();
