// _chNamedMutex: a mutex that every process reaches by name ("Global\mutex_<name>").
#pragma once

#include <windows.h>

class _chNamedMutex
{
public:
    _chNamedMutex();
    // Closes the handle when one is held.
    ~_chNamedMutex();
    _chNamedMutex(const _chNamedMutex&) = delete;
    _chNamedMutex& operator=(const _chNamedMutex&) = delete;

    // Creates or opens the mutex named after the part of lpszName behind its last '\' or '/',
    // not owned, open to everyone. FALSE, reported on the debugger output, when no handle came.
    BOOL Create(LPCSTR lpszName);
    // TRUE when this thread now owns the mutex; a mutex left abandoned by a process that ended
    // while owning it counts as owned. FALSE after dwTimeout milliseconds: do not Unlock then.
    BOOL Wait(DWORD dwTimeout);
    void Unlock();
    void Close();

    BOOL IsOpen() const { return m_hMutexObject != NULL; }
    // Whether Create made the mutex rather than opening an existing one.
    BOOL IsCreatedNew() const { return m_bCreatedNew; }

    BOOL m_bCreatedNew;
    HANDLE m_hMutexObject;
};
