// Reads a text file line by line through a 4096-byte buffer. A line ends at LF or CR LF (the
// end itself is not part of it); the last line needs no end. Lines may be of any length.
#pragma once

#include <windows.h>

#include <string>

class TextLineReader
{
public:
    TextLineReader() = default;
    ~TextLineReader();
    TextLineReader(const TextLineReader&) = delete;
    TextLineReader& operator=(const TextLineReader&) = delete;

    // Opens the file for reading without keeping others from reading, writing or deleting it.
    bool Open(const char* pszPath);
    // The next line; false at the end of the file.
    bool ReadLine(std::string& line);

private:
    bool Fill();

    HANDLE m_hFile = INVALID_HANDLE_VALUE;
    char m_buffer[4096];
    DWORD m_nFilled = 0;
    DWORD m_nNext = 0;
};
