// _chCriticalSection: a Win32 critical section owned by one object.
#pragma once

#include <windows.h>

class _chCriticalSection
{
public:
    _chCriticalSection();
    // Asserts that the section is not held.
    ~_chCriticalSection();
    _chCriticalSection(const _chCriticalSection&) = delete;
    _chCriticalSection& operator=(const _chCriticalSection&) = delete;

    CRITICAL_SECTION m_vSection;
    BYTE m_bIsLocked;
};
