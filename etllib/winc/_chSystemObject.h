// _chSystemObject: an object shared by every process in named memory, guarded by a named mutex.
//
// The mapping starts with a header {size, id}; the shared object follows it. The process that
// creates the memory writes the header and builds the object in place; every later process only
// checks the header, and a mapping whose header differs is never used. Contents are built from
// self-relative lists and a cell pool, so they read the same at any mapping address.
#pragma once

#include "_chAtomList.h"
#include "_chNamedMutex.h"

#include <new>

struct type_ipc_header
{
    DWORD m_dwSize; // the whole mapping in bytes
    DWORD m_dwId;
};

static_assert(sizeof(type_ipc_header) == 8, "size, then id");

// A cell pool of nPoolSize bytes followed by nListCount lists whose nodes are its cells.
template <DWORD nPoolSize, int nListCount>
class type_ipc_object
{
public:
    type_ipc_object()
        : m_vPool(nPoolSize)
    {
        for (type_atom_list& vList : m_aLists) vList.set_pPool(&m_vPool);
    }
    type_ipc_object(const type_ipc_object&) = delete;
    type_ipc_object& operator=(const type_ipc_object&) = delete;

    _chCellPool m_vPool;
    BYTE m_aCells[nPoolSize];
    type_atom_list m_aLists[nListCount];
};

// How long a process waits for another one to let go of a system object. Every process of
// every user may hold these mutexes: a wait without a limit would let one of them hang another's
// start-up or exit.
const DWORD etl_system_wait_timeout = 3000;

template <class type_memory, class type_object>
class _chSystemObject
{
public:
    enum : DWORD { mapping_size = sizeof(type_ipc_header) + sizeof(type_object) };

    _chSystemObject() : m_pIPCObject(NULL) {}
    ~_chSystemObject() { Close(); }
    _chSystemObject(const _chSystemObject&) = delete;
    _chSystemObject& operator=(const _chSystemObject&) = delete;

    // Opens the mutex and the mapping named after lpszName, under the mutex. FALSE, with
    // nothing held, when either can't be had or the mapping's header is not {mapping_size, dwId}.
    BOOL Open(LPCSTR lpszName, DWORD dwId)
    {
        if (!ETLASSERT(m_pIPCObject == NULL)) return FALSE;
        if (!m_vMutex.Create(lpszName)) return FALSE;
        if (!m_vMutex.Wait(etl_system_wait_timeout)) {
            m_vMutex.Close();
            return FALSE;
        }
        const BOOL bOpen = open_mapping(lpszName, dwId);
        m_vMutex.Unlock();
        if (!bOpen) m_vMutex.Close();
        return bOpen;
    }

    // Releases the mapping and the mutex. The shared object stays for the other processes.
    void Close()
    {
        if (m_pIPCObject == NULL) return;
        // Given up after the time-out all the same: this process's handles must go; only the
        // unlock of a mutex it does not own is skipped.
        const BOOL bOwned = m_vMutex.Wait(etl_system_wait_timeout);
        m_vSharedMemory.Close();
        m_pIPCObject = NULL;
        if (bOwned) m_vMutex.Unlock();
        m_vMutex.Close();
    }

    BOOL IsOpen() const { return m_pIPCObject != NULL; }

    _chNamedMutex m_vMutex;
    type_memory m_vSharedMemory;
    type_object* m_pIPCObject;

private:
    BOOL open_mapping(LPCSTR lpszName, DWORD dwId)
    {
        BYTE* pData = static_cast<BYTE*>(m_vSharedMemory.Create(lpszName, mapping_size));
        if (pData == NULL) return FALSE;
        type_ipc_header* pHeader = reinterpret_cast<type_ipc_header*>(pData);
        if (m_vSharedMemory.IsCreatedNew()) {
            pHeader->m_dwSize = mapping_size;
            pHeader->m_dwId = dwId;
            m_pIPCObject = new (pData + sizeof(type_ipc_header)) type_object;
            return TRUE;
        }
        if (pHeader->m_dwSize == mapping_size && pHeader->m_dwId == dwId) {
            m_pIPCObject = reinterpret_cast<type_object*>(pData + sizeof(type_ipc_header));
            return TRUE;
        }
        etlTraceOut("Open System Object [%s:%d:%.4d] expect (%d:%.4d)", lpszName, static_cast<int>(pHeader->m_dwSize),
                    static_cast<int>(pHeader->m_dwId), static_cast<int>(mapping_size), static_cast<int>(dwId));
        m_vSharedMemory.Close();
        return FALSE;
    }
};
