/*
 * Maps named memory backed by a file that outlives the processes using it. Create turns the name
 * into a path, opens or creates the hidden file, checks an existing file's size, then creates the
 * named mapping and a view of exactly dwSize bytes. Any failure after the file opens goes through
 * abandon, which deletes a file that this call made. Close releases the view, the mapping and the
 * file, and resets every field but the name.
 */
#include "_chFileMapping.h"

#include "_chSecurityAttributes.h"
#include "_chString.h"
#include "etlprofile.h"

namespace {

const DWORD raw_file_attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NORMAL;

} // namespace

_chFileMapping::_chFileMapping()
    : m_hRawFile(INVALID_HANDLE_VALUE), m_hMapFileObject(INVALID_HANDLE_VALUE), m_pMapData(NULL),
      m_bFileCreatedNew(FALSE)
{
    m_szFileName[0] = '\0';
}

_chFileMapping::~_chFileMapping()
{
    if (m_hMapFileObject != INVALID_HANDLE_VALUE || m_hRawFile != INVALID_HANDLE_VALUE) Close();
}

HANDLE _chFileMapping::open_raw_file()
{
    m_bFileCreatedNew = FALSE;
    HANDLE hFile = CreateFileA(m_szFileName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                               OPEN_EXISTING, raw_file_attributes, NULL);
    if (hFile != INVALID_HANDLE_VALUE) return hFile;
    // Reached only when the file is missing; CREATE_NEW fails rather than overwrite a file that
    // another process made in between.
    hFile = CreateFileA(m_szFileName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                        CREATE_NEW, raw_file_attributes, NULL);
    if (hFile != INVALID_HANDLE_VALUE) m_bFileCreatedNew = TRUE;
    return hFile;
}

LPVOID _chFileMapping::Create(LPCSTR lpszFileName, DWORD dwSize)
{
    if (!ETLASSERT(m_hMapFileObject == INVALID_HANDLE_VALUE)) return NULL;
    if (!ETLASSERT(!textEMPTY(lpszFileName))) return NULL;

    const LPCSTR lpszNamePart = etlGetNamePart(lpszFileName);
    // A name with no folder, such as "cfg.dat", has its name part at its start, so it goes into
    // the profile folder.
    if (lpszNamePart == lpszFileName) {
        // Without a folder and without a profile the file would land in a drive's root.
        if (!etlJoinProfilePath(lpszFileName, m_szFileName)) return NULL;
    } else if (textCopy(m_szFileName, lpszFileName, MAX_PATH - 1) != textLength(lpszFileName)) {
        // textCopy stops at MAX_PATH - 1 bytes: a 300-byte path copies 259 bytes, which differs
        // from its length, so the path is refused.
        etlTraceOut("Path too long: %s", lpszFileName);
        m_szFileName[0] = '\0';
        return NULL;
    }

    m_hRawFile = open_raw_file();
    if (m_hRawFile == INVALID_HANDLE_VALUE) {
        etlTraceOut("Open file %s failed (%lu)", m_szFileName, GetLastError());
        return NULL;
    }
    // A new file stays empty until the mapping grows it, so only an existing file is measured.
    if (!m_bFileCreatedNew) {
        DWORD dwHigh = 0;
        const DWORD dwLow = GetFileSize(m_hRawFile, &dwHigh);
        if (dwLow != dwSize || dwHigh != 0) {
            etlTraceOut("File %s has %lu bytes, expected %lu", m_szFileName, dwLow, dwSize);
            abandon();
            return NULL;
        }
    }

    _chString strMapName(NULL, "Global_mapfile_%s", lpszNamePart);
    _chSecurityAttributes vSecurity(FILE_MAP_ALL_ACCESS);
    // The maximum size is high 0 and low dwSize, so a new file grows to dwSize zero bytes.
    HANDLE hMapping = CreateFileMappingA(m_hRawFile, vSecurity.Get(), PAGE_READWRITE, 0, dwSize, strMapName);
    if (hMapping == NULL) {
        etlTraceOut("Create mapping %s failed (%lu)", static_cast<LPCSTR>(strMapName), GetLastError());
        abandon();
        return NULL;
    }
    m_hMapFileObject = hMapping;
    m_pMapData = MapViewOfFile(m_hMapFileObject, FILE_MAP_ALL_ACCESS, 0, 0, dwSize);
    if (m_pMapData == NULL) {
        etlTraceOut("Map view of %s failed (%lu)", static_cast<LPCSTR>(strMapName), GetLastError());
        abandon();
        return NULL;
    }
    return m_pMapData;
}

BOOL _chFileMapping::Flush()
{
    if (!ETLASSERT(m_pMapData != NULL)) return FALSE;
    return FlushViewOfFile(m_pMapData, 0);
}

void _chFileMapping::abandon()
{
    // Read first, since Close clears the flag; the name survives Close for the delete.
    const BOOL bDelete = m_bFileCreatedNew;
    Close();
    if (bDelete) DeleteFileA(m_szFileName);
}

void _chFileMapping::Close()
{
    if (m_pMapData != NULL) UnmapViewOfFile(m_pMapData);
    if (m_hMapFileObject != INVALID_HANDLE_VALUE) CloseHandle(m_hMapFileObject);
    if (m_hRawFile != INVALID_HANDLE_VALUE) CloseHandle(m_hRawFile);
    m_pMapData = NULL;
    m_hMapFileObject = INVALID_HANDLE_VALUE;
    m_hRawFile = INVALID_HANDLE_VALUE;
    m_bFileCreatedNew = FALSE;
}
