/*
 * Opens the process or thread by id, reads its exit code and closes the handle; only STILL_ACTIVE
 * counts as alive.
 */
#include "etlliveness.h"

BOOL etlIsProcessAlive(DWORD dwProcessId)
{
    HANDLE hProcess = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, dwProcessId);
    // Any open failure, whatever its cause, counts as not alive.
    if (hProcess == NULL) return FALSE;
    DWORD dwExitCode = 0;
    const BOOL bAlive = GetExitCodeProcess(hProcess, &dwExitCode) && dwExitCode == STILL_ACTIVE;
    CloseHandle(hProcess);
    return bAlive;
}

BOOL etlIsThreadAlive(DWORD dwThreadId)
{
    HANDLE hThread = OpenThread(THREAD_ALL_ACCESS, FALSE, dwThreadId);
    if (hThread == NULL) return FALSE;
    DWORD dwExitCode = 0;
    const BOOL bAlive = GetExitCodeThread(hThread, &dwExitCode) && dwExitCode == STILL_ACTIVE;
    CloseHandle(hThread);
    return bAlive;
}
