// Receives what the program writes to the debugger output, the way a debug-output viewer does:
// it offers the shared buffer and events through which OutputDebugStringA hands its text to a
// monitor when no debugger is attached.
#pragma once

#include <windows.h>

#include <string>

class DebugOutputMonitor
{
public:
    // Keeps the text of this process only, or, when asked, of every process.
    explicit DebugOutputMonitor(bool everyProcess = false);
    ~DebugOutputMonitor();
    DebugOutputMonitor(const DebugOutputMonitor&) = delete;
    DebugOutputMonitor& operator=(const DebugOutputMonitor&) = delete;

    // Whether the buffer and events could be created.
    bool ready() const { return m_thread != nullptr; }
    // Waits until the text received contains `needle`.
    bool WaitFor(const std::string& needle, DWORD timeoutMs = 5000);
    // Everything received so far.
    std::string text();

private:
    static DWORD WINAPI Run(LPVOID self);

    HANDLE m_mutex = nullptr;
    HANDLE m_mapping = nullptr;
    HANDLE m_bufferReady = nullptr;
    HANDLE m_dataReady = nullptr;
    HANDLE m_received = nullptr;
    HANDLE m_thread = nullptr;
    const char* m_view = nullptr;
    volatile LONG m_stop = 0;
    bool m_everyProcess = false;
    CRITICAL_SECTION m_lock;
    std::string m_text;
};
