// _chFileMapping: named memory backed by a file of its own, kept after the last process ends.
#pragma once

#include <windows.h>

class _chFileMapping
{
public:
    _chFileMapping();
    // Unmaps and closes when open.
    ~_chFileMapping();
    _chFileMapping(const _chFileMapping&) = delete;
    _chFileMapping& operator=(const _chFileMapping&) = delete;

    // Opens the file, or creates it hidden when missing (a name without '\' and '/' lies in the
    // profile folder, see etlJoinProfilePath), and maps exactly dwSize bytes of it under
    // "Global_mapfile_<file name>". A new file grows to dwSize bytes of zeros; an existing file
    // must already have exactly dwSize bytes, so that no other file is ever grown or mapped.
    // The view's address, or NULL, reported on the debugger output.
    LPVOID Create(LPCSTR lpszFileName, DWORD dwSize);
    // Writes the view back to the file.
    BOOL Flush();
    void Close();

    BOOL IsOpen() const { return m_pMapData != NULL; }
    // Whether Create made the file (its mapping is then zero) rather than opening it.
    BOOL IsCreatedNew() const { return m_bFileCreatedNew; }

    char m_szFileName[MAX_PATH];
    HANDLE m_hRawFile;
    HANDLE m_hMapFileObject;
    LPVOID m_pMapData;
    BOOL m_bFileCreatedNew;

private:
    HANDLE open_raw_file();
    // Closes what is open; a file created by this Create is deleted again, so that the next
    // run does not find an empty file of the wrong size.
    void abandon();
};
