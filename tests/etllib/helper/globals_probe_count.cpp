// Counts the probe's handles before any other static object is built and after every other one
// is destroyed, and prints both at exit: "handles <before> <after>".
#include <windows.h>

#include <cstdio>

namespace {

DWORD count_handles()
{
    // Handles are multiples of 4, handed out from the lowest free one; GetProcessHandleCount
    // answers 0 under Wine.
    DWORD nCount = 0;
    for (UINT_PTR uValue = 4; uValue < 0x4000; uValue += 4) {
        DWORD dwFlags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(uValue), &dwFlags)) ++nCount;
    }
    return nCount;
}

class HandleCountAtExit
{
public:
    HandleCountAtExit()
    {
        // Handles a process keeps from its first named object, first debugger output and first
        // key under HKEY_CURRENT_USER on: taken now, so that they are not counted as left over.
        HANDLE hNamed = CreateMutexA(NULL, FALSE, "globals_probe_warm_up");
        if (hNamed != NULL) CloseHandle(hNamed);
        OutputDebugStringA("globals_probe\n");
        HKEY hKey = NULL;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &hKey) == ERROR_SUCCESS) RegCloseKey(hKey);
        m_nBefore = count_handles();
    }
    ~HandleCountAtExit()
    {
        char szLine[64];
        const int nLength = std::snprintf(szLine, sizeof szLine, "handles %lu %lu\n", m_nBefore, count_handles());
        DWORD dwWritten = 0;
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), szLine, static_cast<DWORD>(nLength), &dwWritten, NULL);
    }

private:
    DWORD m_nBefore = 0;
};

// Built first and destroyed last of the program's static objects.
HandleCountAtExit g_vHandleCount __attribute__((init_priority(101)));

} // namespace
