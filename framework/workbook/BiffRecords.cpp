/*
 * Splits a workbook stream into records and reads typed values and strings out of them.
 * RecordStream::Next reads one header, then gathers the data of each CONTINUE record that follows
 * as further segments of the same Record, leaving m_nNext just past them. A RecordReader built on
 * that Record and the same stream string reads across the segments in order, keeping its place as
 * a segment index and an offset within that segment. Both classes hold references, so the stream
 * string and the Record must outlive them. Narrow turns the UTF-16 text the reader builds into
 * bytes of the ANSI code page.
 */
#include "BiffRecords.h"

#include <windows.h>

#include <cstring>

namespace biff {

namespace {

// A header that claims more than this is reported as Damaged, not Truncated, even when the stream
// does hold that many bytes.
const size_t kMaxRecordData = 8224;

} // namespace

bool RecordStream::ReadHeader(size_t at, uint16_t& type, size_t& length, WorkbookError& error) const
{
    if (at + 4 > m_stream.size()) {
        error = WorkbookError::Truncated;
        return false;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(m_stream.data()) + at;
    // Both fields are little-endian: the bytes 09 08 give the type 0x0809.
    type = static_cast<uint16_t>(p[0] | p[1] << 8);
    length = static_cast<size_t>(p[2] | p[3] << 8);
    if (length > kMaxRecordData) {
        error = WorkbookError::Damaged;
        return false;
    }
    // The whole data must lie in the stream, so a record never yields a segment that runs past the
    // end.
    if (at + 4 + length > m_stream.size()) {
        error = WorkbookError::Truncated;
        return false;
    }
    return true;
}

bool RecordStream::Next(Record& record, WorkbookError& error)
{
    error = WorkbookError::None;
    record.segments.clear();
    // Reaching the end exactly is the normal end: false with error None.
    if (m_nNext >= m_stream.size())
        return false;
    size_t length = 0;
    if (!ReadHeader(m_nNext, record.type, length, error))
        return false;
    // Example: a record at 0 of length 10 gives offset 4, segment (4, 10) and m_nNext 14; a
    // CONTINUE of length 6 at 14 adds segment (18, 6) and moves m_nNext to 24.
    record.offset = m_nNext + 4;
    record.segments.emplace_back(record.offset, length);
    m_nNext = record.offset + length;
    // Continuations belong to the record; a damaged one ends the stream at the next call.
    uint16_t type = 0;
    WorkbookError ignored;
    while (ReadHeader(m_nNext, type, length, ignored) && type == kContinue) {
        record.segments.emplace_back(m_nNext + 4, length);
        m_nNext += 4 + length;
    }
    return true;
}

size_t RecordReader::Remaining() const
{
    size_t n = 0;
    for (size_t i = m_nSegment; i < m_record.segments.size(); ++i)
        n += m_record.segments[i].second - (i == m_nSegment ? m_nOffset : 0);
    return n;
}

bool RecordReader::Bytes(void* out, size_t n)
{
    unsigned char* dest = static_cast<unsigned char*>(out);
    while (n > 0) {
        if (m_nSegment >= m_record.segments.size())
            return false;
        const auto& segment = m_record.segments[m_nSegment];
        // A read may take part of one segment and the rest from the next ones.
        const size_t nHere = std::min(n, segment.second - m_nOffset);
        if (dest) {
            std::memcpy(dest, m_stream.data() + segment.first + m_nOffset, nHere);
            dest += nHere;
        }
        m_nOffset += nHere;
        n -= nHere;
        // The reader moves to the next segment only when bytes are still wanted, so after a read
        // that ends a segment exactly it stays at its end; Chars relies on this to notice the
        // boundary and read the new flag byte.
        if (m_nOffset == segment.second && n > 0) {
            ++m_nSegment;
            m_nOffset = 0;
        }
    }
    return true;
}

bool RecordReader::Skip(size_t n)
{
    // Checking Remaining first means a skip that is too long fails without moving the position.
    return n <= Remaining() && Bytes(nullptr, n);
}

bool RecordReader::U8(uint8_t& value)
{
    return Bytes(&value, 1);
}

bool RecordReader::U16(uint16_t& value)
{
    unsigned char b[2];
    if (!Bytes(b, 2))
        return false;
    value = static_cast<uint16_t>(b[0] | b[1] << 8);
    return true;
}

bool RecordReader::U32(uint32_t& value)
{
    uint16_t low = 0, high = 0;
    // The low half comes first in the stream.
    if (!U16(low) || !U16(high))
        return false;
    value = low | static_cast<uint32_t>(high) << 16;
    return true;
}

bool RecordReader::Double(double& value)
{
    unsigned char b[8];
    if (!Bytes(b, 8))
        return false;
    std::memcpy(&value, b, 8);  // little-endian IEEE, as the machine's own
    return true;
}

bool RecordReader::Chars(size_t nChars, uint8_t flags, std::wstring& text)
{
    bool bWide = (flags & 1) != 0;
    while (nChars > 0) {
        if (m_nSegment >= m_record.segments.size())
            return false;
        const auto& segment = m_record.segments[m_nSegment];
        size_t nLeft = segment.second - m_nOffset;
        // The previous segment was used up exactly at a character boundary.
        if (nLeft == 0) {
            // The characters go on in the next CONTINUE record, behind a new flag byte.
            if (++m_nSegment >= m_record.segments.size())
                return false;
            m_nOffset = 0;
            uint8_t continued = 0;
            if (!U8(continued))
                return false;
            // Each continuation may switch between compressed and UTF-16 characters independently
            // of the first flag byte.
            bWide = (continued & 1) != 0;
            continue;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(m_stream.data()) + segment.first + m_nOffset;
        const size_t nWidth = bWide ? 2 : 1;
        // Example: 5 bytes left of UTF-16 text gives at most 2 characters here; with 1 byte left
        // nHere is 0.
        const size_t nHere = std::min(nChars, nLeft / nWidth);
        if (nHere == 0)
            return false;  // half a character before the record's end
        for (size_t i = 0; i < nHere; ++i)
            text += static_cast<wchar_t>(bWide ? (p[2 * i] | p[2 * i + 1] << 8) : p[i]);
        m_nOffset += nHere * nWidth;
        nChars -= nHere;
    }
    return true;
}

bool RecordReader::UnicodeString(std::wstring& text)
{
    uint16_t nChars = 0;
    uint8_t flags = 0;
    if (!U16(nChars) || !U8(flags))
        return false;
    uint16_t nRuns = 0;
    uint32_t nExtra = 0;
    // Bit 3 brings a 2-byte run count, read before bit 2's 4-byte extra length; the runs (4 bytes
    // each) and the extra data follow the characters and are skipped.
    if ((flags & 0x08) && !U16(nRuns))
        return false;
    if ((flags & 0x04) && !U32(nExtra))
        return false;
    return Chars(nChars, flags, text) && Skip(4 * static_cast<size_t>(nRuns)) && Skip(nExtra);
}

std::string Narrow(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    const int nWide = static_cast<int>(text.size());
    // The first call only measures; nWide is passed explicitly, so no terminator is counted or
    // written.
    const int nBytes = WideCharToMultiByte(CP_ACP, 0, text.data(), nWide, nullptr, 0, nullptr, nullptr);
    // A failed conversion gives an empty string, as an empty input does.
    if (nBytes <= 0)
        return std::string();
    std::string narrow(static_cast<size_t>(nBytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), nWide, &narrow[0], nBytes, nullptr, nullptr);
    return narrow;
}

} // namespace biff
