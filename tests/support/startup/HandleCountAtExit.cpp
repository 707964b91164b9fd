// Linked into a program under test: counts the program's handles before any other static object
// is built and after every other one is destroyed, and prints both on its standard output at
// exit: "handles <before> <after>".
#include "HandleCount.h"

#include <cstdio>

namespace {

class HandleCountAtExit
{
public:
    HandleCountAtExit()
    {
        testsupport::TakeFirstUseHandles();
        m_nBefore = testsupport::CountOpenHandles();
    }
    ~HandleCountAtExit()
    {
        char szLine[64];
        const int nLength = std::snprintf(szLine, sizeof szLine, "handles %lu %lu\n", m_nBefore,
                                          testsupport::CountOpenHandles());
        DWORD dwWritten = 0;
        WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), szLine, static_cast<DWORD>(nLength), &dwWritten, NULL);
    }

private:
    DWORD m_nBefore = 0;
};

// Built first and destroyed last of the program's static objects.
HandleCountAtExit g_vHandleCount __attribute__((init_priority(101)));

} // namespace
