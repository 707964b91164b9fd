// One named, typed property of a skin object: it points at a field of its object (or at a value
// it owns).
#pragma once

#include "data/SkinValues.h"

struct SkinProperty
{
    SkinProperty(SkinPropertyKind kind, const char* key, const char* defaultText);
    ~SkinProperty() { Free(); }
    SkinProperty(const SkinProperty&) = delete;
    SkinProperty& operator=(const SkinProperty&) = delete;

    // Points the property at `value`; an owned value is freed first, the new one is not owned.
    void SetValue(void* value, DWORD size);
    // Frees the value when owned, and the cached text.
    void Free();

    SkinPropertyKind kind;
    DWORD size;
    void* value;
    char* cachedText;
    char key[31];
    char defaultText[SkinTextSize];
    int owned;
};
