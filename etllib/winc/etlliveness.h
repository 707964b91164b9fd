// Whether a process or a thread named by its id still runs.
#pragma once

#include <windows.h>

// A process is alive when it can be opened for query and has not ended: a process that has
// ended stays openable while anyone holds a handle to it.
BOOL etlIsProcessAlive(DWORD dwProcessId);
// The same for a thread, opened with all access.
BOOL etlIsThreadAlive(DWORD dwThreadId);
