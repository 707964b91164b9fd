// The image library's entries and their records.
#include "data/types/ImageLibraryObject.h"

#include "data/SkinMemoryStream.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
// Reads `length` bytes (at most what the stream still holds) into a new block; `got` receives
// the count read. An allocation failure skips the bytes and gives null.
BYTE* ReadBlock(SkinMemoryStream& stream, DWORD length, DWORD extra, DWORD& got)
{
    got = 0;
    if (length > stream.Remaining())
        length = stream.Remaining();
    // extra reserves room for a terminator. A zero total still gets one byte, so the result is a
    // real block that can be freed later.
    BYTE* block = static_cast<BYTE*>(std::malloc(length + extra > 0 ? length + extra : 1));
    if (block == nullptr)
    {
        stream.Seek(static_cast<long>(length), 1);
        return nullptr;
    }
    got = stream.Read(block, length);
    return block;
}
}

ImageLibraryEntry::ImageLibraryEntry() : SkinProperty(static_cast<SkinPropertyKind>(Kind), "", "")
{
}

bool ImageLibraryEntry::SetData(const void* data, DWORD size_)
{
    // Copying into a fresh block means the entry never points at the caller's data; size 0 still
    // allocates one byte.
    void* copy = std::malloc(size_ > 0 ? size_ : 1);
    if (copy == nullptr)
        return false;
    if (size_ > 0)
        std::memcpy(copy, data, size_);
    SetValue(copy, size_);
    owned = 1;
    return true;
}

bool ImageLibraryEntry::SetText(const char* text)
{
    // A null text clears the entry and counts as success. On allocation failure the entry is left
    // with no text and false is returned.
    std::free(cachedText);
    cachedText = nullptr;
    if (text == nullptr)
        return true;
    const size_t length = std::strlen(text) + 1;
    cachedText = static_cast<char*>(std::malloc(length));
    if (cachedText == nullptr)
        return false;
    std::memcpy(cachedText, text, length);
    return true;
}

void ImageLibraryEntry::Save(SkinMemoryStream& stream) const
{
    // Record: kind as int, key, defaultText, data size, data bytes, text length including its
    // terminator, text bytes.
    const int kindValue = kind;
    WriteSkinValue(stream, kindValue);
    WriteSkinValue(stream, key);
    WriteSkinValue(stream, defaultText);
    WriteSkinValue(stream, size);
    if (size > 0 && value != nullptr)
        WriteSkinField(stream, value, size);
    const DWORD textLength = cachedText != nullptr ? static_cast<DWORD>(std::strlen(cachedText) + 1) : 0;
    WriteSkinValue(stream, textLength);
    if (textLength > 0)
        WriteSkinField(stream, cachedText, textLength);
}

bool ImageLibraryEntry::Load(SkinMemoryStream& stream)
{
    // The entry is emptied before reading, so a failed load never keeps the previous data.
    Free();
    size = 0;
    int kindValue = 0;
    DWORD length = 0;
    if (!ReadSkinValue(stream, kindValue) || !ReadSkinValue(stream, key) || !ReadSkinValue(stream, defaultText) ||
        !ReadSkinValue(stream, length))
        return false;
    kind = static_cast<SkinPropertyKind>(kindValue);
    // Lengths come from the stream: a block holds only the bytes the stream still has, and the
    // entry records only what was read.
    if (length > 0)
    {
        DWORD got = 0;
        // If the stream holds fewer bytes than length, size ends up smaller than the saved value.
        // Example: length 100 with 40 bytes left gives size 40.
        BYTE* data = ReadBlock(stream, length, 0, got);
        if (data != nullptr)
        {
            value = data;
            size = got;
            owned = 1;
        }
    }
    DWORD textLength = 0;
    if (!ReadSkinValue(stream, textLength) || textLength == 0)
        return true;
    DWORD got = 0;
    BYTE* text = ReadBlock(stream, textLength, 1, got);
    if (text != nullptr)
    {
        // Save counts the terminator in textLength, so the last byte read is the saved terminator.
        // Both writes make sure a block cut short still ends in a terminator. Example: textLength
        // 6 with only 4 bytes left gives got 4, with text[4] and text[3] set to zero.
        text[got] = '\0';
        if (got > 0)
            text[got - 1] = '\0';
        cachedText = reinterpret_cast<char*>(text);
    }
    return true;
}

ImageLibraryObject::ImageLibraryObject() : ControlSkinObject(SkinTypeImageLibrary)
{
    std::memset(m_libraryText, 0, sizeof(m_libraryText));
}

SkinProperty* ImageLibraryObject::FindProperty(const char* key)
{
    // Lookups by key on this object search the library entries rather than the registered
    // properties.
    return FindEntry(key);
}

ImageLibraryEntry* ImageLibraryObject::FindEntry(const char* name)
{
    if (name == nullptr)
        return nullptr;
    // The search is linear, compares the whole key exactly and case-sensitively, and returns the
    // first match.
    for (const auto& entry : m_entries)
        if (std::strcmp(entry->key, name) == 0)
            return entry.get();
    return nullptr;
}

// Duplicate names are not rejected. FindEntry then finds only the first entry with that name.
ImageLibraryEntry* ImageLibraryObject::AddEntry(const char* name)
{
    std::unique_ptr<ImageLibraryEntry> entry(new ImageLibraryEntry);
    CopySkinText(entry->key, sizeof(entry->key), name);
    m_entries.push_back(std::move(entry));
    return m_entries.back().get();
}

void ImageLibraryObject::Save(SkinMemoryStream& stream) const
{
    ControlSkinObject::Save(stream);
    WriteSkinValue(stream, m_libraryText);
    const DWORD count = static_cast<DWORD>(m_entries.size());
    WriteSkinValue(stream, count);
    for (const auto& entry : m_entries)
        entry->Save(stream);
}

void ImageLibraryObject::Load(SkinMemoryStream& stream)
{
    ControlSkinObject::Load(stream);
    ReadSkinValue(stream, m_libraryText);
    // The old entries are dropped before the count is read, so even a failed load leaves the
    // library empty or holding only what was read.
    m_entries.clear();
    DWORD count = 0;
    if (!ReadSkinValue(stream, count))
        return;
    // The count is not trusted: entries are read while the stream holds them.
    for (DWORD i = 0; i < count && stream.Remaining() > 0; ++i)
    {
        // An allocation failure or an entry whose fixed fields run past the stream's end ends the
        // loop; the entries already read are kept.
        std::unique_ptr<ImageLibraryEntry> entry(new (std::nothrow) ImageLibraryEntry);
        if (!entry || !entry->Load(stream))
            break;
        m_entries.push_back(std::move(entry));
    }
}
