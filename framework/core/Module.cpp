/*
 * Answers the program module's handle and the application's name; the name is built on the first
 * call and kept for the rest of the program.
 */
#include "Module.h"

#include "CString.h"

HINSTANCE AfxGetResourceHandle()
{
    return GetModuleHandleA(nullptr);
}

namespace {

CString ProgramBaseName()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const char* name = path;
    // CharNextA steps by whole characters, so a double-byte character's second byte is never taken
    // for a separator or a dot.
    for (const char* p = path; *p; p = CharNextA(p)) {
        if (*p == '\\' || *p == '/')
            name = p + 1;
    }
    const char* dot = nullptr;
    for (const char* p = name; *p; p = CharNextA(p)) {
        if (*p == '.')
            dot = p;
    }
    return dot ? CString(name, static_cast<int>(dot - name)) : CString(name);
}

} // namespace

const char* AfxGetAppName()
{
    static CString* name = nullptr;
    if (!name) {
        name = new CString;
        if (!name->LoadString(AFX_IDS_APP_TITLE))
            *name = ProgramBaseName();
    }
    return *name;
}
