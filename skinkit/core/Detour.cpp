#include "core/Detour.h"

#include "core/InstructionCopy.h"

#include <cstring>

BOOL RemoveDetour(const void* trampoline, const void* replacement)
{
    const BYTE* t = SkipJump(trampoline, true);
    const BYTE* r = SkipJump(replacement, false);
    if (!t)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    const int n = t[kTrampolineCountByte];
    if (n <= 0 || n >= kTrampolineCountByte || t[n] != 0xE9)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // The back jump at t + n lands at entry + n.
    BYTE* entry = const_cast<BYTE*>(t) + 5 + *reinterpret_cast<const LONG*>(t + n + 1);
    if (entry[0] != 0xE9)
    {
        SetLastError(ERROR_INVALID_BLOCK);
        return FALSE;
    }
    if (entry + 5 + *reinterpret_cast<const LONG*>(entry + 1) != r)
    {
        SetLastError(ERROR_INVALID_ACCESS);
        return FALSE;
    }

    // The instructions are rebuilt for the entry in scratch memory first, so that the entry is
    // only written when they end exactly at the saved count: a damaged trampoline never leaves
    // half an instruction behind in live code.
    BYTE scratch[2 * kTrampolineSize];
    std::memcpy(scratch, entry, n);
    int copied = 0;
    const BYTE* source = t;
    while (copied < n)
    {
        const BYTE* next = CopyInstructionFor(scratch + copied, entry + copied, source, nullptr,
                                              nullptr);
        copied += static_cast<int>(next - source);
        source = next;
    }
    if (copied != n)
    {
        SetLastError(ERROR_INVALID_DATA);
        return FALSE;
    }

    DWORD oldProtection = 0;
    FlushInstructionCache(GetCurrentProcess(), entry, n);
    if (!VirtualProtect(entry, n, PAGE_EXECUTE_READWRITE, &oldProtection))
        return FALSE;
    std::memcpy(entry, scratch, n);
    FlushInstructionCache(GetCurrentProcess(), entry, n);
    DWORD ignored = 0;
    VirtualProtect(entry, n, oldProtection, &ignored);
    return TRUE;
}
