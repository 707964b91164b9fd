// The record layer of a workbook stream: records of a 2-byte type, a 2-byte length and at most
// 8224 bytes of data, where a record too long for that goes on in CONTINUE records. Strings are
// stored as UTF-16 or, compressed, as their low bytes only; a string that crosses into a
// CONTINUE record starts there with a fresh flag byte saying which.
#pragma once

#include "WorkbookError.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace biff {

const uint16_t kBof = 0x0809;
const uint16_t kEof = 0x000A;
const uint16_t kContinue = 0x003C;

struct Record
{
    uint16_t type = 0;
    size_t offset = 0;  // of the record's data in the stream
    // The record's data and those of the CONTINUE records after it: (offset, length) each.
    std::vector<std::pair<size_t, size_t>> segments;
};

// Walks a stream record by record.
class RecordStream
{
public:
    explicit RecordStream(const std::string& stream, size_t offset = 0) : m_stream(stream), m_nNext(offset) {}

    // The next record with its CONTINUE records; false at the end of the stream (error None)
    // or for a record that runs past it or is longer than the format allows.
    bool Next(Record& record, WorkbookError& error);

private:
    bool ReadHeader(size_t at, uint16_t& type, size_t& length, WorkbookError& error) const;

    const std::string& m_stream;
    size_t m_nNext;
};

// Reads the data of one record and its continuations in order; every read is checked against
// the data there is.
class RecordReader
{
public:
    RecordReader(const std::string& stream, const Record& record) : m_stream(stream), m_record(record) {}

    bool Skip(size_t n);
    bool U8(uint8_t& value);
    bool U16(uint16_t& value);
    bool U32(uint32_t& value);
    bool Double(double& value);
    // A string of nChars characters whose flag byte (bit 0: UTF-16) has been read, appended as
    // UTF-16 to `text`. Characters that go on in a CONTINUE record start with its flag byte.
    bool Chars(size_t nChars, uint8_t flags, std::wstring& text);
    // A string with a 2-byte count, a flag byte and, per the flags, rich-text runs and extra
    // data after the characters: the form of shared strings and cell strings.
    bool UnicodeString(std::wstring& text);
    size_t Remaining() const;

private:
    bool Bytes(void* out, size_t n);

    const std::string& m_stream;
    const Record& m_record;
    size_t m_nSegment = 0;
    size_t m_nOffset = 0;  // within the current segment
};

// UTF-16 text as the program's 8-bit text (the system's ANSI code page).
std::string Narrow(const std::wstring& text);

} // namespace biff
