// Linked into a program under test: counts the program's handles before any other static object
// is built and after every other one is destroyed, and prints both on its standard output at
// exit: "handles <before> <after>", then one line "left <handle> <type> <name>" for each handle
// that was not open before.
#include "HandleCount.h"

#include <winternl.h>

#include <cstdio>
#include <vector>

namespace {

typedef NTSTATUS(WINAPI* type_query_object)(HANDLE, ULONG, PVOID, ULONG, PULONG);

// The kind (type 2) or name (1) of a kernel object, as NtQueryObject gives it.
void describe(HANDLE hObject, ULONG nInformation, char* lpszText, int nSize)
{
    lpszText[0] = '-';
    lpszText[1] = '\0';
    static type_query_object pfnQuery =
        reinterpret_cast<type_query_object>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryObject")));
    ULONG_PTR aBuffer[128] = {};
    ULONG nLength = 0;
    if (pfnQuery == NULL || pfnQuery(hObject, nInformation, aBuffer, sizeof aBuffer, &nLength) != 0) return;
    const UNICODE_STRING* pText = reinterpret_cast<const UNICODE_STRING*>(aBuffer);
    if (pText->Buffer != NULL && pText->Length > 0)
        WideCharToMultiByte(CP_ACP, 0, pText->Buffer, pText->Length / 2, lpszText, nSize - 1, NULL, NULL);
    lpszText[nSize - 1] = '\0';
}

class HandleCountAtExit
{
public:
    HandleCountAtExit()
    {
        testsupport::TakeFirstUseHandles();
        m_nBefore = testsupport::CountOpenHandles();
        for (UINT_PTR uValue = 4; uValue < 0x4000; uValue += 4) {
            DWORD dwFlags = 0;
            if (GetHandleInformation(reinterpret_cast<HANDLE>(uValue), &dwFlags)) m_vOpenBefore.push_back(uValue);
        }
    }
    ~HandleCountAtExit()
    {
        char szLine[400];
        write_line(szLine, std::snprintf(szLine, sizeof szLine, "handles %lu %lu\n", m_nBefore,
                                         testsupport::CountOpenHandles()));
        for (UINT_PTR uValue = 4; uValue < 0x4000; uValue += 4) {
            DWORD dwFlags = 0;
            if (!GetHandleInformation(reinterpret_cast<HANDLE>(uValue), &dwFlags) || was_open_before(uValue)) continue;
            char szType[64], szName[256];
            describe(reinterpret_cast<HANDLE>(uValue), 2, szType, sizeof szType);
            describe(reinterpret_cast<HANDLE>(uValue), 1, szName, sizeof szName);
            write_line(szLine, std::snprintf(szLine, sizeof szLine, "left %x %s %s\n", static_cast<unsigned>(uValue),
                                             szType, szName));
        }
    }

private:
    bool was_open_before(UINT_PTR uValue) const
    {
        for (UINT_PTR uOpen : m_vOpenBefore)
            if (uOpen == uValue) return true;
        return false;
    }
    static void write_line(const char* lpszLine, int nLength)
    {
        DWORD dwWritten = 0;
        if (nLength > 0) WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), lpszLine, static_cast<DWORD>(nLength), &dwWritten, NULL);
    }

    DWORD m_nBefore = 0;
    std::vector<UINT_PTR> m_vOpenBefore;
};

// Built first and destroyed last of the program's static objects.
HandleCountAtExit g_vHandleCount __attribute__((init_priority(101)));

} // namespace
