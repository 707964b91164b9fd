/*
 * Initializes the critical section on construction; destruction asserts m_bIsLocked is clear, then
 * deletes it.
 */
#include "_chCriticalSection.h"

#include "etltrace.h"

_chCriticalSection::_chCriticalSection()
    : m_bIsLocked(FALSE)
{
    InitializeCriticalSection(&m_vSection);
}

_chCriticalSection::~_chCriticalSection()
{
    ETLASSERT(!m_bIsLocked);
    DeleteCriticalSection(&m_vSection);
}
