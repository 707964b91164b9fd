// An AVI resource copied to a file of its own, since the AVI reader only opens files.
#pragma once

#include <windows.h>

// Copies the resource of type "AVI" to a new "VK....AVI" file in the temporary folder (or
// "VK$$TEMP.AVI" there when no unique name can be made) and puts its path into `path` (MAX_PATH
// characters). False, with no file left behind, when the resource is missing or the copy fails.
bool CopyAviResourceToTemp(HMODULE module, const char* name, char* path);
