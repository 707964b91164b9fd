// etlFile: one C stdio stream opened with file-style flags, and the whole-file routines on it.
#pragma once

#include "_chString.h"

#include <cstdio>

class etlFile
{
public:
    // Open flags (bits of one flag word) and seek origins.
    enum {
        modeWrite = 0x0001,       // without modeCreate: append instead of read
        modeReadWrite = 0x0002,   // a read stream that may also write
        modeCreate = 0x1000,      // create or truncate
        modeNoTruncate = 0x2000,  // with modeCreate: keep the content and append
        binary = 0x8000           // streams are always binary
    };
    enum { begin = SEEK_SET, current = SEEK_CUR, end = SEEK_END };

    etlFile();
    ~etlFile();
    etlFile(const etlFile&) = delete;
    etlFile& operator=(const etlFile&) = delete;

    BOOL Open(LPCSTR lpszFileName, UINT nFlags);
    // Items read; 0 at the end of the file or after an error (whose indicator is cleared).
    UINT Read(void* lpBuf, UINT nSize, UINT nCount);
    // TRUE when every item was written.
    BOOL Write(const void* lpBuf, UINT nSize, UINT nCount);
    // The new position, or -1.
    LONG Seek(LONG lOff, UINT nFrom);
    LONG SeekToEnd();
    // The file's length; the position stays where it was.
    LONG GetLength();
    // TRUE when the stream's last bytes were written and it was closed without an error (or it
    // was not open).
    BOOL Close();

    FILE* m_pFile;
};

// The whole file as text (its length is that of the text up to the first NUL byte); an empty
// string when the file cannot be opened.
_chString ReadWholeFile(LPCSTR lpszFileName);
// Creates or truncates the file and writes nSize bytes; TRUE only when all of them were written.
BOOL WriteWholeFile(LPCSTR lpszFileName, const void* lpBuf, UINT nSize);
