// etlTrace: the trace buffer shared by every process ("ipc_system_trace"), and whether the
// user has switched tracing on (the DWORD "SysLog" under HKEY_CURRENT_USER
// "SOFTWARE\Microsoft\Windows\CurrentVersion").
#pragma once

#include "_chShareMemory.h"
#include "_chSystemObject.h"

// One list over a cell pool of 8,192 bytes.
typedef type_ipc_object<8192, 1> type_trace_object;

class etlTrace : public _chSystemObject<_chShareMemory, type_trace_object>
{
public:
    enum { trace_id = 1001 };

    // Reads the switch and opens the buffer; a buffer that can't be opened stays closed.
    explicit etlTrace(LPCSTR lpszName = "ipc_system_trace");

    BOOL IsEnabled() const { return m_bEnabled; }

    BOOL m_bEnabled;
};

static_assert(etlTrace::mapping_size == 8228, "the trace mapping's size is fixed for every process");
static_assert(offsetof(type_trace_object, m_aCells) == 12 && offsetof(type_trace_object, m_aLists) == 8204,
              "pool, cells, list");

// Whether "SysLog" exists as a DWORD and is not 0.
BOOL etlReadSysLogSwitch();
