// Paths of the support library's named objects: the part of a name that names a kernel object,
// and files placed in the user's profile folder.
#pragma once

#include <windows.h>

// The part of the name after its last '\' or '/' (the whole name when it has none).
LPCSTR etlGetNamePart(LPCSTR lpszName);

// The profile folder (the environment variable "USERPROFILE") without its trailing '\' and '/',
// joined by one '/' to the name without its leading separators, into a buffer of MAX_PATH bytes.
// FALSE, with an empty path, when the variable is unset or names no folder (a root of a drive
// would be used instead) or when the path does not fit.
BOOL etlJoinProfilePath(LPCSTR lpszName, LPSTR lpszPath);
