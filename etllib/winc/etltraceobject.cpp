/*
 * Reads the user's "SysLog" registry switch once, when the trace object is made, and opens the
 * shared trace buffer.
 */
#include "etltraceobject.h"

BOOL etlReadSysLogSwitch()
{
    HKEY hKey = NULL;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0, KEY_READ, &hKey) !=
        ERROR_SUCCESS)
        return FALSE;
    DWORD dwType = 0;
    DWORD dwValue = 0;
    DWORD cbValue = sizeof dwValue;
    const LONG lResult =
        RegQueryValueExA(hKey, "SysLog", NULL, &dwType, reinterpret_cast<LPBYTE>(&dwValue), &cbValue);
    RegCloseKey(hKey);
    // A missing key or value, another type, another size or 0 all count as off.
    return lResult == ERROR_SUCCESS && dwType == REG_DWORD && cbValue == sizeof dwValue && dwValue != 0;
}

etlTrace::etlTrace(LPCSTR lpszName)
    : m_bEnabled(etlReadSysLogSwitch())
{
    Open(lpszName, trace_id);
}
