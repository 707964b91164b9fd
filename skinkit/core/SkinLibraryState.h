// The toolkit's process-wide state behind its entries: the initialised flag, the library lock
// with the per-thread hook maps, the per-thread errors and the library-owned data blocks. The
// objects themselves are defined, in their order of construction, in SkinGlobals.cpp.
#pragma once

#include <windows.h>

#include <map>

// A data block the library owns; released at exit.
struct LibraryObjectRecord
{
    DWORD dwFirstWord;   // the block's length or first word
    void* pBlock;        // allocated with malloc
};

// A critical section that exists from start to process exit: the toolkit's exit never deletes
// it, so that a late caller never enters a deleted lock.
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
