// A block the toolkit's library owns, kept in its data-block map: a value (a length or the
// block's first word) and the block itself, allocated with malloc.
#pragma once

#include <windows.h>

struct LibraryObjectRecord
{
    DWORD value;
    void* block;  // owned

    // Frees the block and clears the value.
    void Release();
};
