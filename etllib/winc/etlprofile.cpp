/*
 * Finds the part of a name after its last '\' or '/', stepping by character so that a trail byte
 * is never taken for a separator, and joins a name onto the user's profile folder with exactly one
 * '/' between them.
 */
#include "etlprofile.h"

#include "etltext.h"

namespace {

BOOL is_separator(char ch)
{
    return ch == '\\' || ch == '/';
}

} // namespace

LPCSTR etlGetNamePart(LPCSTR lpszName)
{
    if (!ETLASSERT(lpszName != NULL)) return "";
    LPCSTR lpszPart = lpszName;
    // Stepped by character: a GBK trail byte may have the value of '\'.
    for (LPCSTR p = lpszName; p != NULL && *p != '\0'; p = textNext(p)) {
        if (is_separator(*p)) lpszPart = p + 1;
    }
    return lpszPart;
}

BOOL etlJoinProfilePath(LPCSTR lpszName, LPSTR lpszPath)
{
    if (!ETLASSERT(lpszName != NULL && lpszPath != NULL)) return FALSE;
    lpszPath[0] = '\0';

    char szFolder[MAX_PATH];
    DWORD nFolder = GetEnvironmentVariableA("USERPROFILE", szFolder, MAX_PATH);
    if (nFolder == 0 || nFolder >= MAX_PATH) {
        etlTraceOut("No profile folder for %s", lpszName);
        return FALSE;
    }
    while (nFolder > 0 && is_separator(szFolder[nFolder - 1])) --nFolder;
    // Stripped to nothing, the folder would be the root of the current drive.
    if (nFolder == 0) {
        etlTraceOut("No profile folder for %s", lpszName);
        return FALSE;
    }
    while (is_separator(*lpszName)) ++lpszName;

    const int nName = textLength(lpszName);
    // The zero needs one more byte, hence >=. Example: a folder of 200 bytes and a name of 59 make
    // 200 + 1 + 59 = 260, which with the zero needs 261 bytes, so MAX_PATH (260) refuses it.
    if (static_cast<int>(nFolder) + 1 + nName >= MAX_PATH) {
        etlTraceOut("Profile path too long for %s", lpszName);
        return FALSE;
    }
    CopyMemory(lpszPath, szFolder, nFolder);
    lpszPath[nFolder] = '/';
    // nName + 1 copies the name's terminating zero as well.
    CopyMemory(lpszPath + nFolder + 1, lpszName, nName + 1);
    return TRUE;
}
