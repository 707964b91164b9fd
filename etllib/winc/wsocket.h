// _chSocketStartup: holds WinSock 2.2 started for as long as it lives.
#pragma once

#include <winsock2.h>

class _chSocketStartup
{
public:
    // A failed start-up is reported on the debugger output; the process goes on without.
    _chSocketStartup();
    // Cleans up only a start-up that succeeded.
    ~_chSocketStartup();
    _chSocketStartup(const _chSocketStartup&) = delete;
    _chSocketStartup& operator=(const _chSocketStartup&) = delete;

    BOOL IsStarted() const { return m_bStarted; }

    BOOL m_bStarted;
};
