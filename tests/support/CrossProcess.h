// Support for tests across processes and of named kernel objects: names of their own for every
// test, a scratch profile folder, a second process that holds objects while a test runs, views of
// mappings that do not go through the code under test, and the count of a process's handles.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// A name no other test and no program uses: "ipctest_<what>_<process id>_<counter>".
std::string UniqueName(const char* what);

// Sets "USERPROFILE" (or removes it, for a null folder) and puts back the previous value.
class ScopedProfile
{
public:
    explicit ScopedProfile(const char* folder);
    ~ScopedProfile();
    ScopedProfile(const ScopedProfile&) = delete;
    ScopedProfile& operator=(const ScopedProfile&) = delete;

private:
    bool m_hadValue = false;
    std::string m_previous;
};

// A helper program (ipc_helper.exe unless named; a name without a folder lies beside the test
// program) running one command, given the names of a ready and a quit event as its first two
// arguments. It signals when it
// holds what the command asks for and keeps it until Quit; a helper that does not answer in
// time fails the test and is ended when the object goes. What it writes to its standard output
// is kept.
class HelperProcess
{
public:
    explicit HelperProcess(const std::vector<std::string>& args, const char* program = "ipc_helper.exe");
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Whether the helper signalled that it is ready, within the time-out.
    bool WaitReady(DWORD timeoutMs = 10000);
    // Asks the helper to let go and end; answers its exit code, or -1 when it did not end in time.
    int Quit(DWORD timeoutMs = 10000);
    // Waits for the end of a helper that ends by itself; its exit code, or -1.
    int WaitExit(DWORD timeoutMs = 10000);

    // The helper's standard output up to its end; call after it ended.
    std::string output();

    DWORD processId() const { return m_info.dwProcessId; }
    DWORD threadId() const { return m_info.dwThreadId; }
    bool started() const { return m_info.hProcess != nullptr; }

private:
    HANDLE m_output = nullptr;
    HANDLE m_ready = nullptr;
    HANDLE m_quit = nullptr;
    PROCESS_INFORMATION m_info = {};
};

// A page-file mapping "Global_mapfile_<name>" made without the code under test, holding `size`
// bytes that begin with the header {headerSize, headerId}.
class ForeignMapping
{
public:
    ForeignMapping(const std::string& name, DWORD size, DWORD headerSize, DWORD headerId);
    ~ForeignMapping();
    ForeignMapping(const ForeignMapping&) = delete;
    ForeignMapping& operator=(const ForeignMapping&) = delete;

    bool ok() const { return m_view != nullptr; }

private:
    HANDLE m_mapping = nullptr;
    void* m_view = nullptr;
};

// The id of a process that has ended and of which no handle is left.
DWORD DeadProcessId();

// A read-only copy of the first `size` bytes of the mapping "Global_mapfile_<name>"; empty when
// no such mapping exists.
std::string MappingBytes(const std::string& name, DWORD size);
// Whether a mapping of that name exists.
bool MappingExists(const std::string& name);

// The process's open handles, counted after those a process keeps from first use on.
DWORD HandleCount();

} // namespace testsupport
