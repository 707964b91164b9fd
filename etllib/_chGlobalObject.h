// _chGlobalObject: builds one process-wide instance of a class when the holder is constructed
// and destroys it with the holder. Holders defined one after another in one translation unit
// build their instances in that order at static construction and tear them down in reverse.
#pragma once

#include "etltrace.h"

#include <new>

template <class typeGlobalClass>
class _chGlobalObject
{
public:
    _chGlobalObject()
    {
        if (!ETLASSERT(m_pGlobalObject == NULL)) return;
        m_pGlobalObject = new (std::nothrow) typeGlobalClass;
        if (m_pGlobalObject == NULL) etlTraceOut("No memory for a global object");
        m_bOwner = m_pGlobalObject != NULL;
    }
    ~_chGlobalObject()
    {
        if (!m_bOwner || !ETLASSERT(m_pGlobalObject != NULL)) return;
        delete m_pGlobalObject;
        m_pGlobalObject = NULL;
    }
    _chGlobalObject(const _chGlobalObject&) = delete;
    _chGlobalObject& operator=(const _chGlobalObject&) = delete;

    // The instance; NULL before the holder is built, after it is destroyed, or when memory ran out.
    static typeGlobalClass* Get() { return m_pGlobalObject; }

private:
    static typeGlobalClass* m_pGlobalObject;
    BOOL m_bOwner = FALSE;
};

template <class typeGlobalClass>
typeGlobalClass* _chGlobalObject<typeGlobalClass>::m_pGlobalObject = NULL;
