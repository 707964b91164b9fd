// A skin object's named, typed property.
#include "data/SkinProperty.h"

#include <cstdlib>
#include <cstring>

SkinProperty::SkinProperty(SkinPropertyKind kind_, const char* key_, const char* defaultText_)
    : kind(kind_), size(0), value(nullptr), cachedText(nullptr), owned(0)
{
    // Texts are written whole: bytes after the terminator stay zero.
    std::memset(key, 0, sizeof(key));
    std::memset(defaultText, 0, sizeof(defaultText));
    CopySkinText(key, sizeof(key), key_);
    CopySkinText(defaultText, sizeof(defaultText), defaultText_);
}

void SkinProperty::SetValue(void* value_, DWORD size_)
{
    if (owned != 0)
        std::free(value);
    value = value_;
    size = size_;
    owned = 0;
}

void SkinProperty::Free()
{
    if (owned != 0)
        std::free(value);
    value = nullptr;
    owned = 0;
    std::free(cachedText);
    cachedText = nullptr;
}
