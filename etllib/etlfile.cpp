/*
 * Wraps one stdio stream: Open turns the flag bits into an fopen mode and opens the file without
 * denying other processes reading or writing, and Close flushes before closing so that a failed
 * last write is reported. ReadWholeFile measures the file by seeking to its end and back, then
 * reads it into a string buffer; WriteWholeFile creates or truncates, writes, flushes and closes.
 */
#include "etlfile.h"

#include <share.h>

namespace {

// The fopen mode for the flags: first letter, "+" when reading and writing, always "b".
void get_open_mode(UINT nFlags, char szMode[4])
{
    char chFirst;
    if (nFlags & etlFile::modeCreate) chFirst = (nFlags & etlFile::modeNoTruncate) ? 'a' : 'w';
    else chFirst = (nFlags & etlFile::modeWrite) ? 'a' : 'r';

    int n = 0;
    szMode[n++] = chFirst;
    // Examples: no flags or binary alone give "rb", modeReadWrite "r+b", modeWrite "ab",
    // modeCreate "w+b", modeCreate with modeWrite "wb".
    if ((chFirst == 'r' && (nFlags & etlFile::modeReadWrite)) || (chFirst != 'r' && !(nFlags & etlFile::modeWrite)))
        szMode[n++] = '+';
    szMode[n++] = 'b';
    szMode[n] = '\0';
}

} // namespace

etlFile::etlFile()
    : m_pFile(NULL)
{
}

etlFile::~etlFile()
{
    Close();
}

BOOL etlFile::Open(LPCSTR lpszFileName, UINT nFlags)
{
    // A stream that is still open must be closed first; a second Open is refused.
    if (!ETLASSERT(m_pFile == NULL && !textEMPTY(lpszFileName))) return FALSE;
    char szMode[4];
    get_open_mode(nFlags, szMode);
    m_pFile = _fsopen(lpszFileName, szMode, _SH_DENYNO);
    return m_pFile != NULL;
}

UINT etlFile::Read(void* lpBuf, UINT nSize, UINT nCount)
{
    if (!ETLASSERT(m_pFile != NULL)) return 0;
    if (nCount == 0) return 0;
    // Items of zero bytes need no reading, so all of them count as read.
    if (nSize == 0) return nCount;
    if (!ETLASSERT(lpBuf != NULL)) return 0;
    size_t nRead = std::fread(lpBuf, nSize, nCount, m_pFile);
    // No items without end of file means an error; the indicator is cleared so later calls start
    // afresh.
    if (nRead == 0 && !std::feof(m_pFile)) {
        std::clearerr(m_pFile);
        return 0;
    }
    // A short read with an error answers 0 instead of the partial count.
    if (std::ferror(m_pFile)) {
        std::clearerr(m_pFile);
        return 0;
    }
    return static_cast<UINT>(nRead);
}

BOOL etlFile::Write(const void* lpBuf, UINT nSize, UINT nCount)
{
    if (!ETLASSERT(m_pFile != NULL)) return FALSE;
    if (nSize == 0 || nCount == 0) return TRUE;
    if (!ETLASSERT(lpBuf != NULL)) return FALSE;
    return std::fwrite(lpBuf, nSize, nCount, m_pFile) == nCount;
}

LONG etlFile::Seek(LONG lOff, UINT nFrom)
{
    if (!ETLASSERT(m_pFile != NULL)) return -1;
    if (!ETLASSERT(nFrom == begin || nFrom == end || nFrom == current)) return -1;
    // The seek origins equal the SEEK values, so nFrom goes to fseek unchanged; ftell then gives
    // the new position.
    if (std::fseek(m_pFile, lOff, static_cast<int>(nFrom)) != 0) return -1;
    return std::ftell(m_pFile);
}

LONG etlFile::SeekToEnd()
{
    return Seek(0, end);
}

LONG etlFile::GetLength()
{
    if (!ETLASSERT(m_pFile != NULL)) return -1;
    LONG lPosition = std::ftell(m_pFile);
    LONG lLength = SeekToEnd();
    // When the first ftell failed (-1), the position stays at the end.
    if (lPosition >= 0) Seek(lPosition, begin);
    return lLength;
}

BOOL etlFile::Close()
{
    if (m_pFile == NULL) return TRUE;
    // The last buffered bytes are written by the flush: some runtimes' close doesn't report a
    // failure of that write.
    BOOL bFlushed = std::fflush(m_pFile) == 0;
    // Both results count: a failed flush fails the close even when fclose succeeds.
    BOOL bClosed = std::fclose(m_pFile) == 0 && bFlushed;
    m_pFile = NULL;
    return bClosed;
}

_chString ReadWholeFile(LPCSTR lpszFileName)
{
    _chString strText;
    etlFile file;
    if (!file.Open(lpszFileName, etlFile::binary)) return strText;
    LONG lLength = file.GetLength();
    // An empty file, or one whose length cannot be measured, gives an empty string.
    if (lLength <= 0) return strText;
    LPSTR lpszBuffer = strText.GetBuffer(lLength);
    // NULL when memory ran out.
    if (lpszBuffer == NULL) return _chString();
    file.Read(lpszBuffer, static_cast<UINT>(lLength), 1);
    file.Close();
    return strText;
}

BOOL WriteWholeFile(LPCSTR lpszFileName, const void* lpBuf, UINT nSize)
{
    etlFile file;
    if (!file.Open(lpszFileName, etlFile::binary | etlFile::modeCreate | etlFile::modeWrite)) return FALSE;
    BOOL bWritten = file.Write(lpBuf, nSize, 1);
    // A buffered write fails only when the buffer reaches the file: flushed here, because a
    // close does not always report that failure.
    BOOL bFlushed = std::fflush(file.m_pFile) == 0;
    BOOL bClosed = file.Close();
    return bWritten && bFlushed && bClosed;
}
