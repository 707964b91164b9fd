// Counting a process's open handles, for tests that check that code gives back what it took.
// Header-only, so that programs under test can count without the test support library.
#pragma once

#include <windows.h>

namespace testsupport {

// The handles open in this process. GetProcessHandleCount answers 0 under Wine 8: every handle
// value below 0x4000 (far above what a test program holds) is asked instead; handles are
// multiples of 4, handed out from the lowest free one.
inline DWORD CountOpenHandles()
{
    DWORD count = 0;
    for (UINT_PTR value = 4; value < 0x4000; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

// A process keeps a handle from its first named object, its first debugger output and its first
// key under HKEY_CURRENT_USER on (the folder of named objects, the debugger output's mutex, the
// user's root key). Taken before a first count, they are not mistaken for handles left over.
inline void TakeFirstUseHandles()
{
    HANDLE named = CreateMutexA(nullptr, FALSE, "testsupport_first_use");
    if (named) CloseHandle(named);
    OutputDebugStringA("counting handles\n");
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key) == ERROR_SUCCESS) RegCloseKey(key);
}

} // namespace testsupport
