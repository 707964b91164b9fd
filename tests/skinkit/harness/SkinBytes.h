// Writes test skins in the skin object stream format, byte by byte, so that tests can build
// records of any version (including broken ones) without going through the toolkit's writers.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SkinObject;

namespace skintest {

class SkinBytes
{
public:
    SkinBytes& Int(int32_t value);
    SkinBytes& Dword(uint32_t value) { return Int(static_cast<int32_t>(value)); }
    // A fixed text field of `size` bytes, zero-padded (the text is cut to fit, unterminated when
    // it fills the field).
    SkinBytes& Text(const std::string& text, size_t size);
    SkinBytes& Fill(uint8_t value, size_t count);
    SkinBytes& Zeros(size_t count) { return Fill(0, count); }
    SkinBytes& Raw(const void* data, size_t size);
    SkinBytes& Append(const SkinBytes& other) { return Raw(other.m_bytes.data(), other.m_bytes.size()); }

    // The record every object starts with, after its type code: NAME, three colours, text,
    // extra word, then (from version 8) the placement rectangle and AUTOPLACE, then the count of
    // the children that follow.
    SkinBytes& Common(const std::string& name, int version, uint32_t childCount = 0,
                      COLORREF color1 = 0x010203, COLORREF color2 = 0x040506, COLORREF color3 = 0x070809);
    // A control's fields after the common record, as a writer of `version` wrote them.
    SkinBytes& Control(int version, int controlId = 77, COLORREF fontColor = 0x00332211);

    const std::vector<uint8_t>& Data() const { return m_bytes; }
    size_t Size() const { return m_bytes.size(); }

private:
    std::vector<uint8_t> m_bytes;
};

// Sets the process-wide stream version the readers follow.
void SetStreamVersion(int flag, int version);

// Reads one object from `bytes` the way a parent does: the type code, the factory, the record.
// `consumed` receives the bytes read. Null when the code has no class.
std::unique_ptr<SkinObject> LoadObject(const std::vector<uint8_t>& bytes, size_t* consumed = nullptr);
// The bytes an object writes.
std::vector<uint8_t> SaveObject(const SkinObject& object);

} // namespace skintest
