// _chString: the support library's reference-counted, copy-on-write 8-bit string.
//
// The object is one pointer to NUL-terminated text. A heap block holds a header directly in
// front of the text, the text and its terminator; copies share the block until one of them
// writes. An empty string points at a shared read-only NUL byte without a header.
#pragma once

#include "etltext.h"

#include <cstdarg>
#include <cstddef>

// The header in front of the text. One block = header, capacity + 1 bytes of text, 3 spare.
struct type_string_data
{
    int m_nAllocLength;     // capacity in bytes: a multiple of 16, at least 16
    int m_nReferenceCount;  // owners sharing the block, at least 1
    int m_nDataLength;      // length in bytes; -1 while unset (after GetBuffer)

    LPSTR data() { return reinterpret_cast<LPSTR>(this + 1); }
};

static_assert(sizeof(type_string_data) == 12, "the string header is three 32-bit fields");
static_assert(offsetof(type_string_data, m_nAllocLength) == 0, "capacity first");
static_assert(offsetof(type_string_data, m_nReferenceCount) == 4, "reference count second");
static_assert(offsetof(type_string_data, m_nDataLength) == 8, "length third");

class _chString
{
public:
    _chString();
    _chString(const _chString& strSrc);
    _chString(LPCSTR lpszText, int nCount = -1);
    // Formats like FormatV; when lpszOutput is not NULL the result is also copied into it (the
    // caller's buffer must hold it).
    _chString(LPSTR lpszOutput, LPCSTR lpszFormat, ...);
    ~_chString();

    _chString& operator=(const _chString& strSrc);
    _chString& operator=(LPCSTR lpszText);
    // nCount -1 copies up to the NUL; NULL, an empty text or a count of 0 empties the string.
    void Assign(LPCSTR lpszText, int nCount = -1);

    _chString& operator+=(const _chString& strSrc);
    _chString& operator+=(LPCSTR lpszText);
    _chString& operator+=(char ch);
    // Appends at most nCount bytes (-1: up to the NUL).
    void Append(LPCSTR lpszText, int nCount = -1);

    operator LPCSTR() const { return m_pchData; }

    BOOL IsEmpty() const { return *m_pchData == '\0'; }
    int GetLength();
    // A private buffer of at least nMinLength bytes (-1: the present capacity) for direct
    // writing; the length is unset until the next GetLength. NULL when memory ran out.
    LPSTR GetBuffer(int nMinLength);
    void Empty();

    int CompareNoCase(LPCSTR lpszText) const;
    BOOL FormatV(LPCSTR lpszFormat, va_list args);

    // Drops one reference; the last owner wipes the text and frees the block.
    static void Release(type_string_data* pStringData);

private:
    type_string_data* GetData() const;
    BOOL IsSentinel() const;
    BOOL PrepareBuffer(int nLength);
    // Copies the text aside when it lies inside this string's own block, which the
    // reallocation or zeroing of PrepareBuffer may overwrite or free.
    BOOL IsInOwnBlock(LPCSTR lpszText) const;

    LPSTR m_pchData;
};

static_assert(sizeof(_chString) == 4, "a _chString is one pointer");
