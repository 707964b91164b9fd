// The toolkit's guard, run first by every public entry, and its exit entry.
#pragma once

#include <windows.h>

enum SkinToolkitError
{
    kSkinErrorNone = 0,
    kSkinErrorNotInitialised = 19
};

// 1 when a host has initialised the toolkit (the error text is emptied); else 0, and the
// calling thread's error becomes kSkinErrorNotInitialised.
int CheckSkinLibrary();

// The last toolkit error of a thread, kSkinErrorNone when it has none.
DWORD GetSkinToolkitError(DWORD dwThreadId);

// Called once by the host at its exit. Returns at once when the toolkit was never initialised;
// otherwise removes the calling thread's hooks and, when no thread uses the toolkit any more,
// tears the toolkit down (once).
void ExitSkinLibrary();
