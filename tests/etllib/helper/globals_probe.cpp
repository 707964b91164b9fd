// A program built like the real one from the support library's process-wide objects, for the
// tests of their start-up and exit:
//
//   globals_probe [<ready event> <quit event>]
//
// It prints one line with the state of each object ("trace=<open><created new> share=..
// storage=.. socket=<started>") and, when given the events, signals the first and waits for
// the second (at most 20 s). The counts of handles before start-up and after exit are printed
// by the object in tests/support/startup/HandleCountAtExit.cpp.
#include "_chCriticalSection.h"
#include "_chGlobalObject.h"
#include "etlmsgsystem.h"
#include "etlstorage.h"
#include "etltraceobject.h"
#include "wsocket.h"

#include <cstdio>

namespace {

template <class typeGlobalClass>
void print_state(const char* lpszName)
{
    typeGlobalClass* pObject = _chGlobalObject<typeGlobalClass>::Get();
    const bool bOpen = pObject != NULL && pObject->IsOpen();
    std::printf("%s=%d%d ", lpszName, bOpen, bOpen && pObject->m_vSharedMemory.IsCreatedNew());
}

} // namespace

int main(int argc, char** argv)
{
    print_state<etlTrace>("trace");
    print_state<etlMsgSystem>("share");
    print_state<etlStorage>("storage");
    _chSocketStartup* pSocket = _chGlobalObject<_chSocketStartup>::Get();
    std::printf("socket=%d section=%d\n", pSocket != NULL && pSocket->IsStarted(),
                _chGlobalObject<_chCriticalSection>::Get() != NULL);
    std::fflush(stdout);
    if (argc == 3) {
        HANDLE hReady = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[1]);
        HANDLE hQuit = OpenEventA(SYNCHRONIZE, FALSE, argv[2]);
        if (hReady != NULL) SetEvent(hReady);
        if (hQuit != NULL) WaitForSingleObject(hQuit, 20000);
        if (hReady != NULL) CloseHandle(hReady);
        if (hQuit != NULL) CloseHandle(hQuit);
    }
    return 0;
}
