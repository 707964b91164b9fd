// The image library: named raw blocks (the skin's embedded images) carried in the stream.
#pragma once

#include "data/types/ControlSkinObject.h"

#include <vector>

// An entry keeps the record layout of a property of kind 100: the name in `key`, a second name
// in `defaultText`, the data block in `value` (owned, `size` bytes) and a text in `cachedText`.
struct ImageLibraryEntry : SkinProperty
{
    enum { Kind = 100 };
    ImageLibraryEntry();

    // Replaces the data block and the text with copies.
    bool SetData(const void* data, DWORD size);
    bool SetText(const char* text);

    void Save(SkinMemoryStream& stream) const;
    // False when the stream ended before the entry's fixed fields; a data block or text cut
    // short keeps what was read.
    bool Load(SkinMemoryStream& stream);
};

class ImageLibraryObject : public ControlSkinObject
{
public:
    ImageLibraryObject();
    void Save(SkinMemoryStream& stream) const override;
    void Load(SkinMemoryStream& stream) override;
    // The entry of that name, in place of a property.
    SkinProperty* FindProperty(const char* key) override;
    ImageLibraryEntry* FindEntry(const char* name);

    ImageLibraryEntry* AddEntry(const char* name);
    const std::vector<std::unique_ptr<ImageLibraryEntry>>& Entries() const { return m_entries; }

    char m_libraryText[SkinTextSize];

private:
    std::vector<std::unique_ptr<ImageLibraryEntry>> m_entries;
};
