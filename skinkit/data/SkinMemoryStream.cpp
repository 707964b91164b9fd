// The growable memory stream of the skin object records.
#include "data/SkinMemoryStream.h"

#include <cstdlib>
#include <cstring>

// These stay zero until SkinDataStore::Clear sets them, and SkinVersionAtLeast is false while the
// flag is zero.
BYTE g_skinVersionFlag = 0;
BYTE g_skinVersion = 0;

SkinMemoryStream::SkinMemoryStream(DWORD growStep)
    : m_length(0), m_position(0), m_buffer(nullptr), m_capacity(0),
      m_growStep(growStep > 0 ? growStep : 1), m_loadDepth(0)
{
}

SkinMemoryStream::~SkinMemoryStream()
{
    std::free(m_buffer);
}

bool SkinMemoryStream::Allocate(DWORD capacity)
{
    std::free(m_buffer);
    m_length = 0;
    m_position = 0;
    // A zero capacity still allocates one byte, so a non-null buffer always means an allocation,
    // while the reported capacity stays 0.
    m_buffer = static_cast<BYTE*>(std::malloc(capacity > 0 ? capacity : 1));
    m_capacity = m_buffer != nullptr ? capacity : 0;
    return m_buffer != nullptr;
}

DWORD SkinMemoryStream::Read(void* dest, DWORD n)
{
    if (m_buffer == nullptr || m_position >= m_length)
        return 0;
    // Example: length 10, position 7, n 5 copies 3 bytes and leaves the position at 10.
    const DWORD count = n < m_length - m_position ? n : m_length - m_position;
    std::memcpy(dest, m_buffer + m_position, count);
    m_position += count;
    return count;
}

DWORD SkinMemoryStream::Write(const void* source, DWORD n)
{
    // The first write allocates exactly n bytes.
    if (m_buffer == nullptr && !Allocate(n))
        return 0;
    if (n > m_capacity - m_position)
    {
        // Growth covers the missing bytes plus part of one step. Example: capacity 4096, position
        // 4000, n 200, step 4096 gives missing 104 and grown 8192. A missing count of exactly 4096
        // adds two steps.
        const unsigned long long missing = n - (m_capacity - m_position);
        const unsigned long long grown =
            m_capacity + (missing / m_growStep + 1) * static_cast<unsigned long long>(m_growStep);
        // A size beyond a DWORD returns 0 instead of truncating the capacity.
        if (grown > 0xFFFFFFFFull)
            return 0;
        BYTE* buffer = static_cast<BYTE*>(std::realloc(m_buffer, static_cast<size_t>(grown)));
        // A failed realloc keeps the old buffer, capacity and position.
        if (buffer == nullptr)
            return 0;
        m_buffer = buffer;
        m_capacity = static_cast<DWORD>(grown);
        std::memcpy(m_buffer + m_position, source, n);
        m_position += n;
        // The write ends past the old capacity, which is at least the old length, so the new
        // position is the new length.
        m_length = m_position;
        return n;
    }
    std::memcpy(m_buffer + m_position, source, n);
    m_position += n;
    if (m_position > m_length)
        m_length = m_position;
    return n;
}

DWORD SkinMemoryStream::Seek(long offset, int origin)
{
    DWORD position;
    switch (origin)
    {
    // offset is converted to DWORD, so a negative value wraps. With origin 2, length 10 and offset
    // -3, the sum wraps to 7. With origin 0, a negative offset becomes huge and is clamped to the
    // length.
    case 0: position = static_cast<DWORD>(offset); break;
    case 1: position = m_position + static_cast<DWORD>(offset); break;
    case 2: position = m_length + static_cast<DWORD>(offset); break;
    default: position = m_position; break;
    }
    m_position = position > m_length ? m_length : position;
    return m_position;
}

bool SkinMemoryStream::Assign(const void* data, DWORD size)
{
    // Allocate resets the position to 0, so reading starts at the first byte.
    if (!Allocate(size))
        return false;
    if (size > 0)
        std::memcpy(m_buffer, data, size);
    m_length = size;
    return true;
}
