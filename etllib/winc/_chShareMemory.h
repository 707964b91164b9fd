// _chShareMemory: named memory backed by the page file ("Global_mapfile_<name>").
#pragma once

#include <windows.h>

class _chShareMemory
{
public:
    _chShareMemory();
    // Unmaps and closes when open.
    ~_chShareMemory();
    _chShareMemory(const _chShareMemory&) = delete;
    _chShareMemory& operator=(const _chShareMemory&) = delete;

    // Creates or opens the mapping and maps exactly dwSize bytes of it, read and write. The
    // view's address, or NULL, reported on the debugger output, when the mapping could not be
    // had or is smaller than dwSize.
    LPVOID Create(LPCSTR lpszFileName, DWORD dwSize);
    void Close();

    BOOL IsOpen() const { return m_pMapData != NULL; }
    // Whether Create made the mapping (its memory is then zero) rather than opening one.
    BOOL IsCreatedNew() const { return m_bCreatedNew; }

    BOOL m_bCreatedNew;
    LPVOID m_pMapData;
    HANDLE m_hMapFileObject;
};
