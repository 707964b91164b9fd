// The support library's process-wide objects, built before the application runs and torn down
// after it ends, in the reverse order. Linked into the program only: the order below is the
// order of construction, and each object's constructor reaches outside the process (a registry
// read, named kernel objects, a hidden file in the profile folder, the WinSock start-up).
#include "_chCriticalSection.h"
#include "_chGlobalObject.h"
#include "etlmsgsystem.h"
#include "etlstorage.h"
#include "etltraceobject.h"
#include "wsocket.h"

namespace {

_chGlobalObject<_chCriticalSection> g_vCriticalSection;
_chGlobalObject<etlTrace> g_vTrace;
_chGlobalObject<etlMsgSystem> g_vMsgSystem;
_chGlobalObject<etlStorage> g_vStorage;
_chGlobalObject<_chSocketStartup> g_vSocketStartup;

} // namespace
