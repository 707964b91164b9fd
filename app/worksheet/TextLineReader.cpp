/*
 * Hands out a file's lines one at a time from a 4096-byte buffer. ReadLine takes bytes from
 * m_nNext up to m_nFilled and calls Fill when they run out, so a line longer than the buffer is
 * built up across several reads.
 */
#include "TextLineReader.h"

TextLineReader::~TextLineReader()
{
    if (m_hFile != INVALID_HANDLE_VALUE)
        CloseHandle(m_hFile);
}

bool TextLineReader::Open(const char* pszPath)
{
    m_hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return m_hFile != INVALID_HANDLE_VALUE;
}

bool TextLineReader::Fill()
{
    // Both positions are reset first, so a failed or empty read leaves the buffer looking used up.
    m_nNext = 0;
    m_nFilled = 0;
    return m_hFile != INVALID_HANDLE_VALUE && ReadFile(m_hFile, m_buffer, sizeof m_buffer, &m_nFilled, nullptr) &&
           m_nFilled > 0;
}

bool TextLineReader::ReadLine(std::string& line)
{
    line.clear();
    bool bAny = false;
    for (;;) {
        // At the end of the file, text gathered from earlier buffers still counts: a last line
        // with no LF is returned.
        if (m_nNext == m_nFilled && !Fill())
            return bAny;
        bAny = true;
        const char* pStart = m_buffer + m_nNext;
        const char* pEnd = m_buffer + m_nFilled;
        const char* pNewline = static_cast<const char*>(memchr(pStart, '\n', static_cast<size_t>(pEnd - pStart)));
        if (!pNewline) {
            line.append(pStart, pEnd);
            m_nNext = m_nFilled;
            continue;
        }
        line.append(pStart, pNewline);
        // The next line starts just past the LF; an LF at offset 10 sets m_nNext to 11.
        m_nNext = static_cast<DWORD>(pNewline + 1 - m_buffer);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }
}
