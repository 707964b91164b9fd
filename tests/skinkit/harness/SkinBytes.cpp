// The byte builder of test skins.
#include "harness/SkinBytes.h"

#include "data/SkinMemoryStream.h"
#include "data/SkinObjectFactory.h"

#include <cstring>

namespace skintest {

SkinBytes& SkinBytes::Int(int32_t value)
{
    // Four bytes in the machine's byte order, little-endian on Windows.
    return Raw(&value, sizeof(value));
}

SkinBytes& SkinBytes::Text(const std::string& text, size_t size)
{
    std::vector<uint8_t> field(size, 0);
    // Copies at most `size` bytes: "text" into 51 gives 4 text bytes and 47 zeros, while a
    // 60-character name keeps its first 51 with no terminator.
    std::memcpy(field.data(), text.data(), text.size() < size ? text.size() : size);
    return Raw(field.data(), field.size());
}

SkinBytes& SkinBytes::Fill(uint8_t value, size_t count)
{
    m_bytes.insert(m_bytes.end(), count, value);
    return *this;
}

SkinBytes& SkinBytes::Raw(const void* data, size_t size)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    return *this;
}

SkinBytes& SkinBytes::Common(const std::string& name, int version, uint32_t childCount, COLORREF color1,
                             COLORREF color2, COLORREF color3)
{
    // 51 + 3 × 4 + 51 + 4 = 118 bytes before the version-dependent part.
    Text(name, 51).Dword(color1).Dword(color2).Dword(color3).Text("text", 51).Dword(0xE0);
    // Version 8 and later add five words (20 bytes); the child count ends the record in every
    // version.
    if (version >= 8)
        Int(5).Int(6).Int(105).Int(56).Int(1);
    return Dword(childCount);
}

SkinBytes& SkinBytes::Control(int version, int controlId, COLORREF fontColor)
{
    LOGFONTA font = {};
    font.lfHeight = -20;
    std::strcpy(font.lfFaceName, "Tahoma");
    // The whole LOGFONTA structure, then the font colour word.
    Raw(&font, sizeof(font)).Dword(fontColor);
    Text("ctlimage", 52).Int(0).Int(0).Int(9).Int(9).Int(1).Int(1).Int(1).Int(1).Int(0);  // 88 bytes
    // Only versions 4 to 7 carry these four words; from 6 comes the control id, and from 8 and
    // from 10 one word more each. Version 16 therefore writes the id, 0x5A5A and 1, but not the
    // four.
    if (version >= 4 && version < 8)
        Int(11).Int(12).Int(13).Int(14);
    if (version >= 6)
        Int(controlId);
    if (version >= 8)
        Int(0x5A5A);
    if (version >= 10)
        Int(1);
    return *this;
}

void SetStreamVersion(int flag, int version)
{
    // Both values are narrowed to BYTE.
    g_skinVersionFlag = static_cast<BYTE>(flag);
    g_skinVersion = static_cast<BYTE>(version);
}

std::unique_ptr<SkinObject> LoadObject(const std::vector<uint8_t>& bytes, size_t* consumed)
{
    SkinMemoryStream stream;
    stream.Assign(bytes.data(), static_cast<DWORD>(bytes.size()));
    int code = 0;
    std::unique_ptr<SkinObject> object;
    // Fewer than four bytes leaves the code unread and the result null.
    if (stream.Read(&code, 4) == 4)
        object = CreateSkinObject(code);
    if (object)
        object->Load(stream);
    // Reported even when no object was made, so a test can see how far the read got.
    if (consumed != nullptr)
        *consumed = stream.GetPosition();
    return object;
}

std::vector<uint8_t> SaveObject(const SkinObject& object)
{
    SkinMemoryStream stream(64);
    object.Save(stream);
    // Only the written length is copied out.
    const BYTE* buffer = stream.GetBuffer();
    return std::vector<uint8_t>(buffer, buffer + stream.GetLength());
}

} // namespace skintest
