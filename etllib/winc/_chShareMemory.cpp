#include "_chShareMemory.h"

#include "_chSecurityAttributes.h"
#include "_chString.h"

_chShareMemory::_chShareMemory()
    : m_bCreatedNew(FALSE), m_pMapData(NULL), m_hMapFileObject(NULL)
{
}

_chShareMemory::~_chShareMemory()
{
    if (m_hMapFileObject != NULL) Close();
}

LPVOID _chShareMemory::Create(LPCSTR lpszFileName, DWORD dwSize)
{
    if (!ETLASSERT(m_hMapFileObject == NULL && !textEMPTY(lpszFileName))) return NULL;
    // An underscore, not the kernel's global namespace: the name is the library's own.
    _chString strMapName(NULL, "Global_mapfile_%s", lpszFileName);
    _chSecurityAttributes vSecurity(FILE_MAP_ALL_ACCESS);
    m_hMapFileObject = CreateFileMappingA(INVALID_HANDLE_VALUE, vSecurity.Get(), PAGE_READWRITE, 0, dwSize, strMapName);
    const DWORD dwError = GetLastError();
    if (m_hMapFileObject == NULL) {
        etlTraceOut("Create mapping %s failed (%lu)", static_cast<LPCSTR>(strMapName), dwError);
        return NULL;
    }
    m_bCreatedNew = dwError != ERROR_ALREADY_EXISTS;

    // Exactly the size asked for: an existing mapping that is smaller gives no view at all.
    m_pMapData = MapViewOfFile(m_hMapFileObject, FILE_MAP_ALL_ACCESS, 0, 0, dwSize);
    if (m_pMapData == NULL) {
        etlTraceOut("Map view of %s failed (%lu)", static_cast<LPCSTR>(strMapName), GetLastError());
        Close();
    }
    return m_pMapData;
}

void _chShareMemory::Close()
{
    if (m_pMapData != NULL) UnmapViewOfFile(m_pMapData);
    if (m_hMapFileObject != NULL) CloseHandle(m_hMapFileObject);
    m_pMapData = NULL;
    m_hMapFileObject = NULL;
    m_bCreatedNew = FALSE;
}
