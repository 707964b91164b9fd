/*
 * Reads an RT_DIALOG resource of the running module into a DialogTemplate. LoadDialogTemplate
 * finds and locks the resource, then walks it with TemplateReader, a cursor that decodes
 * little-endian words and records a failure when a read runs past the end. Both the classic and
 * the extended layout are handled: header, optional font block, then items each aligned to four
 * bytes. Class ordinals of predefined controls are turned into names.
 */
#include "DialogTemplate.h"

#include <cstdint>

namespace testsupport {

namespace {

// Reads the template's little-endian fields in order, each aligned as the format asks.
class TemplateReader
{
public:
    // m_ok only turns false when a read runs past m_size; reads after that give 0.
    TemplateReader(const uint8_t* begin, size_t size) : m_begin(begin), m_pos(0), m_size(size), m_ok(true) {}

    bool Ok() const { return m_ok; }

    uint16_t Word()
    {
        // Past the end the position does not move, so callers can read on and check Ok() once.
        if (m_pos + 2 > m_size) {
            m_ok = false;
            return 0;
        }
        // Bytes 0x34 0x12 give 0x1234.
        uint16_t value = static_cast<uint16_t>(m_begin[m_pos] | (m_begin[m_pos + 1] << 8));
        m_pos += 2;
        return value;
    }

    uint32_t Dword()
    {
        uint32_t low = Word();
        // The low word is read in its own statement because the order in which the operands of one
        // expression are evaluated is unspecified; bytes 78 56 34 12 give 0x12345678.
        return low | (static_cast<uint32_t>(Word()) << 16);
    }

    void Align(size_t to)
    {
        // Rounds up to a multiple of to: position 13 with to 4 gives 16, and 16 stays 16.
        m_pos = (m_pos + to - 1) / to * to;
    }

    // A zero-terminated UTF-16 string, as UTF-8.
    std::string String()
    {
        std::wstring wide;
        // Stops at the terminating zero, or at the end of the resource with Ok() false.
        for (uint16_t ch = Word(); m_ok && ch != 0; ch = Word())
            wide += static_cast<wchar_t>(ch);
        return ToUtf8(wide);
    }

    // A string, or 0xFFFF and an ordinal (given back as "#n").
    std::string StringOrOrdinal()
    {
        // The raw bytes are looked at without moving, so an ordinary string keeps its first
        // character.
        if (m_pos + 2 <= m_size && m_begin[m_pos] == 0xFF && m_begin[m_pos + 1] == 0xFF) {
            Word();
            // Bytes FF FF 80 00 give "#128".
            return "#" + std::to_string(Word());
        }
        return String();
    }

    static std::string ToUtf8(const std::wstring& wide)
    {
        if (wide.empty())
            return std::string();
        // The first call measures the UTF-8 length, the second fills the string.
        int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
        std::string text(static_cast<size_t>(n), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &text[0], n, nullptr, nullptr);
        return text;
    }

private:
    const uint8_t* m_begin;
    size_t m_pos;
    size_t m_size;
    bool m_ok;
};

std::string PredefinedClass(const std::string& name)
{
    static const char* const classes[] = {"Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox"};
    // "#130" gives atom 0x82 and so "Static"; other ordinals and names pass through unchanged.
    if (name.size() > 1 && name[0] == '#') {
        int atom = std::stoi(name.substr(1));
        if (atom >= 0x80 && atom <= 0x85)
            return classes[atom - 0x80];
    }
    return name;
}

} // namespace

bool LoadDialogTemplate(UINT id, DialogTemplate& t)
{
    HINSTANCE hInstance = GetModuleHandleA(nullptr);
    HRSRC hResource = FindResourceA(hInstance, MAKEINTRESOURCEA(id), RT_DIALOG);
    if (!hResource)
        return false;
    const uint8_t* pBegin = static_cast<const uint8_t*>(LockResource(LoadResource(hInstance, hResource)));
    if (!pBegin)
        return false;
    TemplateReader r(pBegin, SizeofResource(hInstance, hResource));

    // Value-initializing clears every field of an earlier result, so pointSize, weight and charset
    // stay 0 without a font block.
    t = DialogTemplate();
    const uint16_t version = r.Word();
    const uint16_t signature = r.Word();
    // An extended template starts with version 1 and 0xFFFF; in a classic one those two words are
    // the low and high halves of the style.
    t.extended = version == 1 && signature == 0xFFFF;
    int count;
    if (t.extended) {
        r.Dword();  // help id
        t.exStyle = r.Dword();
        t.style = r.Dword();
    } else {
        t.style = version | (static_cast<DWORD>(signature) << 16);
        t.exStyle = r.Dword();
    }
    count = r.Word();
    t.x = static_cast<int16_t>(r.Word());
    t.y = static_cast<int16_t>(r.Word());
    t.cx = static_cast<int16_t>(r.Word());
    t.cy = static_cast<int16_t>(r.Word());
    t.menu = r.StringOrOrdinal();
    t.className = r.StringOrOrdinal();
    t.title = r.String();
    // The font block is there only with DS_SETFONT; the extended form adds weight, an italic byte
    // and a charset byte.
    if (t.style & DS_SETFONT) {
        t.pointSize = r.Word();
        if (t.extended) {
            t.weight = r.Word();
            const uint16_t italicAndCharset = r.Word();
            t.italic = (italicAndCharset & 0xFF) != 0;
            t.charset = italicAndCharset >> 8;
        }
        t.fontName = r.String();
    }
    // Reading stops early once a read has run out.
    for (int i = 0; i < count && r.Ok(); ++i) {
        DialogTemplateItem item = {};
        // Each item starts on a DWORD boundary.
        r.Align(4);
        if (t.extended) {
            r.Dword();  // help id
            item.exStyle = r.Dword();
            item.style = r.Dword();
        } else {
            item.style = r.Dword();
            item.exStyle = r.Dword();
        }
        item.x = static_cast<int16_t>(r.Word());
        item.y = static_cast<int16_t>(r.Word());
        item.cx = static_cast<int16_t>(r.Word());
        item.cy = static_cast<int16_t>(r.Word());
        // Ids are 32-bit in the extended layout and 16-bit in the classic one.
        item.id = t.extended ? r.Dword() : r.Word();
        item.className = PredefinedClass(r.StringOrOrdinal());
        item.text = r.StringOrOrdinal();
        // The length of the item's creation data in bytes, skipped two bytes at a time: a length
        // of 4 reads two words.
        const uint16_t extra = r.Word();
        for (uint16_t b = 0; b < extra; b += 2)
            r.Word();
        t.items.push_back(item);
    }
    // True only when no read ran past the resource.
    return r.Ok();
}

} // namespace testsupport
