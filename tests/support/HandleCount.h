// Counting a process's open handles, for tests that check that code gives back what it took.
// Header-only, so that programs under test can count without the test support library.
#pragma once

#include <windows.h>

#include <exception>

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
// user's root key), and Wine's user32 two from its first read of a mouse setting (the mouse
// settings' keys, read when a window first tracks the mouse); and the C++ runtime two semaphores
// from the first look at its per-thread exception state (the threads library makes its key lock
// then), which a program that links the standard streams first takes when they are flushed at
// exit. Taken before a first count, they are not mistaken for handles left over.
inline void TakeFirstUseHandles()
{
    UINT hoverTime = 0;
    SystemParametersInfoA(SPI_GETMOUSEHOVERTIME, 0, &hoverTime, 0);
    HANDLE named = CreateMutexA(nullptr, FALSE, "testsupport_first_use");
    if (named) CloseHandle(named);
    OutputDebugStringA("counting handles\n");
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key) == ERROR_SUCCESS) RegCloseKey(key);
    static volatile int nUncaught = std::uncaught_exceptions();
    (void)nUncaught;
}

} // namespace testsupport
