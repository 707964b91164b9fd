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

//
// Order between the subsystems' static objects: the support library's first (these), then the
// skin toolkit's, then the dialog application's. GCC's init_priority fixes it across files
// (lower numbers are built earlier and destroyed later): 1000 here, 2000 for the skin toolkit,
// 3000 for the dialog application.
#define ETL_STATIC_ORDER __attribute__((init_priority(1000)))

namespace {

_chGlobalObject<_chCriticalSection> g_vCriticalSection ETL_STATIC_ORDER;
_chGlobalObject<etlTrace> g_vTrace ETL_STATIC_ORDER;
_chGlobalObject<etlMsgSystem> g_vMsgSystem ETL_STATIC_ORDER;
_chGlobalObject<etlStorage> g_vStorage ETL_STATIC_ORDER;
_chGlobalObject<_chSocketStartup> g_vSocketStartup ETL_STATIC_ORDER;

} // namespace
