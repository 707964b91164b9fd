/*
 * Helpers the IPC tests share: unique object names, a USERPROFILE swap for one scope, named
 * mapping reads and a handle count. HelperProcess runs ipc_helper.exe and passes it the names of
 * two manual-reset events, ready and quit. WaitReady waits for the ready one, Quit sets the quit
 * one and waits for the exit code, and the destructor sets quit too, ending the process by force
 * if it does not end.
 */
#include "IpcTestSupport.h"

#include "Files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

namespace ipctest {

namespace {

const UINT_PTR handle_probe_limit = 0x4000;

} // namespace

std::string UniqueName(const char* what)
{
    static std::atomic<unsigned> counter{0};
    char name[96];
    // The process id and a counter keep names apart across test processes and repeated calls, e.g.
    // "ipctest_ready_1234_0".
    std::snprintf(name, sizeof name, "ipctest_%s_%lu_%u", what, GetCurrentProcessId(), counter++);
    return name;
}

ScopedProfile::ScopedProfile(const char* folder)
{
    char value[MAX_PATH * 2];
    DWORD n = GetEnvironmentVariableA("USERPROFILE", value, sizeof value);
    // 0 means the variable is unset. A result at or above the buffer size is the size the value
    // would need, so only a value that fit is kept.
    m_hadValue = n > 0 && n < sizeof value;
    if (m_hadValue) m_previous.assign(value, n);
    SetEnvironmentVariableA("USERPROFILE", folder);
}

ScopedProfile::~ScopedProfile()
{
    // A null value removes the variable.
    SetEnvironmentVariableA("USERPROFILE", m_hadValue ? m_previous.c_str() : nullptr);
}

HelperProcess::HelperProcess(const std::vector<std::string>& args)
{
    const std::string ready = UniqueName("ready");
    const std::string quit = UniqueName("quit");
    // Manual reset, starting unset: once set, the event stays signalled for every waiter.
    m_ready = CreateEventA(nullptr, TRUE, FALSE, ready.c_str());
    m_quit = CreateEventA(nullptr, TRUE, FALSE, quit.c_str());
    std::string command = "\"" + testsupport::ProgramDir() + "\\ipc_helper.exe\" " + ready + " " + quit;
    for (const std::string& arg : args) command += " \"" + arg + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // CreateProcessA may write into the command line, so it gets a writable NUL-terminated copy.
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m_info)) {
        ADD_FAILURE() << "could not start " << command << " (error " << GetLastError() << ")";
        // A zeroed m_info makes WaitReady, WaitExit and the destructor treat the helper as never
        // started.
        m_info = {};
    }
}

HelperProcess::~HelperProcess()
{
    if (m_info.hProcess) {
        // Quit is only asked of a process still running; one that does not end within 10 s is
        // ended by force.
        if (WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT) {
            SetEvent(m_quit);
            if (WaitForSingleObject(m_info.hProcess, 10000) != WAIT_OBJECT_0) {
                ADD_FAILURE() << "the helper did not end; ended by force";
                TerminateProcess(m_info.hProcess, 99);
                WaitForSingleObject(m_info.hProcess, 5000);
            }
        }
        CloseHandle(m_info.hThread);
        CloseHandle(m_info.hProcess);
    }
    if (m_ready) CloseHandle(m_ready);
    if (m_quit) CloseHandle(m_quit);
}

bool HelperProcess::WaitReady(DWORD timeoutMs)
{
    if (!m_info.hProcess) return false;
    HANDLE handles[2] = {m_ready, m_info.hProcess};
    // Waits on both; true only when the ready event comes first. A process that exits first gives
    // index 1 and false.
    return WaitForMultipleObjects(2, handles, FALSE, timeoutMs) == WAIT_OBJECT_0;
}

int HelperProcess::Quit(DWORD timeoutMs)
{
    SetEvent(m_quit);
    return WaitExit(timeoutMs);
}

int HelperProcess::WaitExit(DWORD timeoutMs)
{
    // -1 for no process or a timeout.
    if (!m_info.hProcess || WaitForSingleObject(m_info.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(m_info.hProcess, &code);
    return static_cast<int>(code);
}

DWORD DeadProcessId()
{
    HelperProcess helper({"exit"});
    EXPECT_EQ(0, helper.WaitExit()) << "the helper that ends at once";
    // The id is read while the helper still holds the process handle; after return it names a
    // process that has ended.
    return helper.processId();
}

std::string MappingBytes(const std::string& name, DWORD size)
{
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, ("Global_mapfile_" + name).c_str());
    if (!mapping) return std::string();
    std::string bytes;
    // A view that cannot be mapped leaves the answer empty, as does a missing mapping.
    if (const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, size)) {
        bytes.assign(static_cast<const char*>(view), size);
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
    return bytes;
}

bool MappingExists(const std::string& name)
{
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, ("Global_mapfile_" + name).c_str());
    if (!mapping) return false;
    CloseHandle(mapping);
    return true;
}

DWORD HandleCount()
{
    // GetProcessHandleCount answers 0 under Wine 8: every handle value is asked instead. Handles
    // are multiples of 4, handed out from the lowest free one.
    static bool warmedUp = false;
    if (!warmedUp) {
        // Handles that a process keeps from its first use of a facility on: made before the
        // first count, so that only the code under test makes a difference.
        HANDLE named = CreateMutexA(nullptr, FALSE, UniqueName("warm-up").c_str());
        if (named) CloseHandle(named);
        warmedUp = true;
    }
    DWORD count = 0;
    // Probes 4, 8, … 0x3FFC, 4095 values in all; handles from handle_probe_limit up are not
    // counted.
    for (UINT_PTR value = 4; value < handle_probe_limit; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

} // namespace ipctest
