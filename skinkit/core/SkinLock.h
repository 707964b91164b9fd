// The toolkit's locks: a critical section that lives as long as its owner, and a holder that
// keeps it entered for a scope.
#pragma once

#include <windows.h>

// A critical section from construction to destruction. The library lock is one: the toolkit's
// exit never deletes it, so that a late caller never enters a deleted lock.
class SkinLock
{
public:
    SkinLock() { InitializeCriticalSection(&m_section); }
    ~SkinLock() { DeleteCriticalSection(&m_section); }
    SkinLock(const SkinLock&) = delete;
    SkinLock& operator=(const SkinLock&) = delete;

    void Enter() { EnterCriticalSection(&m_section); }
    void Leave() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

class SkinLockHolder
{
public:
    explicit SkinLockHolder(SkinLock& lock) : m_lock(lock) { m_lock.Enter(); }
    ~SkinLockHolder() { m_lock.Leave(); }
    SkinLockHolder(const SkinLockHolder&) = delete;
    SkinLockHolder& operator=(const SkinLockHolder&) = delete;

private:
    SkinLock& m_lock;
};
