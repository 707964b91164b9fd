/*
 * Starts WinSock 2.2 and remembers whether it worked, so that the destructor matches each
 * successful WSAStartup with exactly one WSACleanup.
 */
#include "wsocket.h"

#include "etltrace.h"

_chSocketStartup::_chSocketStartup()
{
    WSADATA vData;
    const int nError = WSAStartup(MAKEWORD(2, 2), &vData);
    m_bStarted = nError == 0;
    if (!m_bStarted) etlTraceOut("WSAStartup 2.2 failed (%d)", nError);
}

_chSocketStartup::~_chSocketStartup()
{
    if (m_bStarted) WSACleanup();
}
