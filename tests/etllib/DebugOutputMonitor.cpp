/*
 * Receives debug output the way a viewer does, through the named mutex, the shared 4096-byte
 * buffer and two auto-reset events. A worker thread waits for data-ready, copies the sender's
 * process id and text, then signals buffer-ready so the next writer may go on. It appends the text
 * under a lock when the sender is wanted. WaitFor checks the collected text again whenever
 * m_received fires or its time runs out.
 */
#include "DebugOutputMonitor.h"

#include <cstring>

namespace {

const DWORD monitor_buffer_size = 4096;

} // namespace

DebugOutputMonitor::DebugOutputMonitor(bool everyProcess)
    : m_everyProcess(everyProcess)
{
    InitializeCriticalSection(&m_lock);
    m_mutex = CreateMutexA(nullptr, FALSE, "DBWinMutex");
    m_mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, monitor_buffer_size,
                                   "DBWIN_BUFFER");
    m_bufferReady = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_BUFFER_READY");
    m_dataReady = CreateEventA(nullptr, FALSE, FALSE, "DBWIN_DATA_READY");
    m_received = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    if (m_mapping) m_view = static_cast<const char*>(MapViewOfFile(m_mapping, FILE_MAP_READ, 0, 0, 0));
    if (m_mutex && m_view && m_bufferReady && m_dataReady && m_received) {
        m_thread = CreateThread(nullptr, 0, &DebugOutputMonitor::Run, this, 0, nullptr);
        // Nothing is sent until a monitor says the buffer is free; this first signal lets the
        // first writer in.
        SetEvent(m_bufferReady);
    }
}

DebugOutputMonitor::~DebugOutputMonitor()
{
    if (m_thread) {
        // The stop flag is set before the thread is woken, so it returns instead of reading the
        // buffer.
        InterlockedExchange(&m_stop, 1);
        SetEvent(m_dataReady);
        WaitForSingleObject(m_thread, INFINITE);
        CloseHandle(m_thread);
    }
    if (m_view) UnmapViewOfFile(m_view);
    for (HANDLE h : {m_mapping, m_bufferReady, m_dataReady, m_received, m_mutex})
        if (h) CloseHandle(h);
    DeleteCriticalSection(&m_lock);
}

DWORD WINAPI DebugOutputMonitor::Run(LPVOID self)
{
    DebugOutputMonitor* monitor = static_cast<DebugOutputMonitor*>(self);
    for (;;) {
        WaitForSingleObject(monitor->m_dataReady, INFINITE);
        if (monitor->m_stop) return 0;
        // The buffer starts with the sender's process id, followed by its text.
        DWORD pid = *reinterpret_cast<const DWORD*>(monitor->m_view);
        std::string line(monitor->m_view + sizeof(DWORD),
                         strnlen(monitor->m_view + sizeof(DWORD), monitor_buffer_size - sizeof(DWORD)));
        // The buffer is handed back before filtering and appending, so writers wait only for the
        // copy.
        SetEvent(monitor->m_bufferReady);
        if (!monitor->m_everyProcess && pid != GetCurrentProcessId()) continue;
        EnterCriticalSection(&monitor->m_lock);
        monitor->m_text += line;
        LeaveCriticalSection(&monitor->m_lock);
        SetEvent(monitor->m_received);
    }
}

std::string DebugOutputMonitor::text()
{
    EnterCriticalSection(&m_lock);
    std::string copy = m_text;
    LeaveCriticalSection(&m_lock);
    return copy;
}

bool DebugOutputMonitor::WaitFor(const std::string& needle, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (text().find(needle) != std::string::npos) return true;
        // Unsigned subtraction gives the right elapsed time even when the tick count wraps around.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs) return false;
        WaitForSingleObject(m_received, timeoutMs - elapsed);
    }
}
