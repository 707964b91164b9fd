#include "_chNamedMutex.h"

#include "_chSecurityAttributes.h"
#include "_chString.h"
#include "etlprofile.h"

_chNamedMutex::_chNamedMutex()
    : m_bCreatedNew(FALSE), m_hMutexObject(NULL)
{
}

_chNamedMutex::~_chNamedMutex()
{
    if (m_hMutexObject != NULL) Close();
}

BOOL _chNamedMutex::Create(LPCSTR lpszName)
{
    if (!ETLASSERT(m_hMutexObject == NULL)) return FALSE;
    if (!ETLASSERT(lpszName != NULL)) return FALSE;
    _chString strMutexName(NULL, "Global\\mutex_%s", etlGetNamePart(lpszName));
    _chSecurityAttributes vSecurity(MUTEX_ALL_ACCESS);
    m_hMutexObject = CreateMutexA(vSecurity.Get(), FALSE, strMutexName);
    // Read at once: the next call may change the last error.
    const DWORD dwError = GetLastError();
    if (m_hMutexObject == NULL) {
        // A failure of the system, not of the caller: reported, and the caller goes on without.
        etlTraceOut("Create mutex %s failed (%lu)", static_cast<LPCSTR>(strMutexName), dwError);
        m_bCreatedNew = FALSE;
        return FALSE;
    }
    m_bCreatedNew = dwError != ERROR_ALREADY_EXISTS;
    return TRUE;
}

BOOL _chNamedMutex::Wait(DWORD dwTimeout)
{
    if (!ETLASSERT(m_hMutexObject != NULL)) return FALSE;
    switch (WaitForSingleObject(m_hMutexObject, dwTimeout)) {
    case WAIT_OBJECT_0:
        return TRUE;
    case WAIT_ABANDONED:
        // The owner ended without releasing: this thread owns the mutex now.
        etlTraceOut("Mutex %p was abandoned", m_hMutexObject);
        return TRUE;
    case WAIT_TIMEOUT:
        etlTraceOut("Mutex %p not obtained in %lu ms", m_hMutexObject, dwTimeout);
        return FALSE;
    default:
        etlTraceOut("Wait for mutex %p failed (%lu)", m_hMutexObject, GetLastError());
        return FALSE;
    }
}

void _chNamedMutex::Unlock()
{
    if (!ETLASSERT(m_hMutexObject != NULL)) return;
    ReleaseMutex(m_hMutexObject);
}

void _chNamedMutex::Close()
{
    if (!ETLASSERT(m_hMutexObject != NULL)) return;
    CloseHandle(m_hMutexObject);
    m_hMutexObject = NULL;
    m_bCreatedNew = FALSE;
}
