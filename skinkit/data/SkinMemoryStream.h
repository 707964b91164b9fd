// The growable memory stream that skin objects are written into and read back from.
#pragma once

#include <windows.h>

class SkinMemoryStream
{
public:
    explicit SkinMemoryStream(DWORD growStep = 4096);
    ~SkinMemoryStream();
    SkinMemoryStream(const SkinMemoryStream&) = delete;
    SkinMemoryStream& operator=(const SkinMemoryStream&) = delete;

    // A new empty buffer of that capacity (the old one is freed); false, capacity 0, on failure.
    bool Allocate(DWORD capacity);
    // Copies min(n, bytes left) bytes to dest and returns the count; 0 without a buffer.
    DWORD Read(void* dest, DWORD n);
    // Returns n, or 0 when memory ran out (the position stays).
    DWORD Write(const void* source, DWORD n);
    // origin 0: from the start, 1: from the position, 2: from the length; the result is clamped to
    // the length. Returns the new position.
    DWORD Seek(long offset, int origin);
    // Hands the stream a copy of bytes to read from position 0.
    bool Assign(const void* data, DWORD size);

    DWORD GetLength() const { return m_length; }
    DWORD GetPosition() const { return m_position; }
    DWORD GetCapacity() const { return m_capacity; }
    DWORD Remaining() const { return m_length - m_position; }
    const BYTE* GetBuffer() const { return m_buffer; }

    // Readers nest one level per child object; a reader that would go deeper than
    // MaxLoadDepth ends the read instead (see SkinObject::Load).
    static constexpr int MaxLoadDepth = 64;
    int& LoadDepth() { return m_loadDepth; }

private:
    DWORD m_length;
    DWORD m_position;
    BYTE* m_buffer;
    DWORD m_capacity;
    DWORD m_growStep;
    int m_loadDepth;
};

// The stream version the readers follow (process-wide; SkinDataStore::Clear sets flag 1 and
// version 16, the layout the writers produce).
extern BYTE g_skinVersionFlag;
extern BYTE g_skinVersion;
// v >= n: the flag is non-zero and the version is at least n.
inline bool SkinVersionAtLeast(int n)
{
    return g_skinVersionFlag != 0 && g_skinVersion >= n;
}
