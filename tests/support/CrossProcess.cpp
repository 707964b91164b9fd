/*
 * Test helpers for work across processes, all built on direct Win32 calls. Names are made unique
 * from the process id and a shared counter. ScopedProfile swaps USERPROFILE for its lifetime.
 * HelperProcess starts a child whose first two arguments name a pair of manual-reset events,
 * collects its output through a pipe, and ends it through the quit event or by force.
 * ForeignMapping, MappingBytes and MappingExists make and read "Global_mapfile_" mappings, and
 * HandleCount takes first-use handles before its first count.
 */
#include "CrossProcess.h"

#include "Files.h"
#include "HandleCount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace testsupport {


std::string UniqueName(const char* what)
{
    // The counter is atomic, so threads calling at once get distinct suffixes, and the process id
    // separates test processes: the third call from process 1234 with "ready" gives
    // "ipctest_ready_1234_2".
    static std::atomic<unsigned> counter{0};
    char name[96];
    std::snprintf(name, sizeof name, "ipctest_%s_%lu_%u", what, GetCurrentProcessId(), counter++);
    return name;
}

ScopedProfile::ScopedProfile(const char* folder)
{
    char value[MAX_PATH * 2];
    DWORD n = GetEnvironmentVariableA("USERPROFILE", value, sizeof value);
    // GetEnvironmentVariableA answers 0 when the variable is unset and the needed size when the
    // buffer is too small; only a value that fitted is kept, otherwise the destructor removes the
    // variable.
    m_hadValue = n > 0 && n < sizeof value;
    if (m_hadValue) m_previous.assign(value, n);
    SetEnvironmentVariableA("USERPROFILE", folder);
}

ScopedProfile::~ScopedProfile()
{
    // A null value removes the variable, so a profile that was unset before is unset again.
    SetEnvironmentVariableA("USERPROFILE", m_hadValue ? m_previous.c_str() : nullptr);
}

HelperProcess::HelperProcess(const std::vector<std::string>& args, const char* program)
{
    const std::string ready = UniqueName("ready");
    const std::string quit = UniqueName("quit");
    // Manual-reset and initially clear: once set, an event stays set, so a wait that starts late
    // still sees it.
    m_ready = CreateEventA(nullptr, TRUE, FALSE, ready.c_str());
    m_quit = CreateEventA(nullptr, TRUE, FALSE, quit.c_str());
    // A program given with a slash or backslash is used as it stands; a bare name is taken from
    // the test program's folder.
    const std::string path = std::strpbrk(program, "\\/") ? program : testsupport::ProgramDir() + "\\" + program;
    std::string command = "\"" + path + "\" " + ready + " " + quit;
    // Every extra argument is quoted so that spaces survive; the two event names always come
    // first.
    for (const std::string& arg : args) command += " \"" + arg + "\"";
    // The helper's output goes into a pipe that only the helper's end of is inherited.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE childOutput = nullptr;
    if (!CreatePipe(&m_output, &childOutput, &inherit, 1 << 16)) ADD_FAILURE() << "no pipe";
    SetHandleInformation(m_output, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = childOutput;
    startup.hStdError = childOutput;
    startup.hStdInput = nullptr;
    // CreateProcessA may write into its command line, so it gets a writable, zero-terminated copy.
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &m_info)) {
        ADD_FAILURE() << "could not start " << command << " (error " << GetLastError() << ")";
        // A zeroed m_info makes started() false and lets WaitReady, WaitExit and the destructor
        // skip the process.
        m_info = {};
    }
    // The child holds its own copy of the write end; this process keeps only the read end.
    if (childOutput) CloseHandle(childOutput);
}

std::string HelperProcess::output()
{
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    DWORD available = 0;
    // Peeking first means ReadFile is only called when bytes wait, so an empty pipe ends the loop
    // instead of blocking while the helper lives.
    while (m_output && PeekNamedPipe(m_output, nullptr, 0, nullptr, &available, nullptr) && available > 0 &&
           ReadFile(m_output, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    return text;
}

HelperProcess::~HelperProcess()
{
    if (m_info.hProcess) {
        // A helper that has ended is left alone; one still running is asked to quit and given 10 s
        // before it is ended with exit code 99.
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
    if (m_output) CloseHandle(m_output);
    if (m_ready) CloseHandle(m_ready);
    if (m_quit) CloseHandle(m_quit);
}

bool HelperProcess::WaitReady(DWORD timeoutMs)
{
    if (!m_info.hProcess) return false;
    // Waiting on the process as well returns at once when the helper dies before signalling; only
    // the ready event, index 0, counts as ready.
    HANDLE handles[2] = {m_ready, m_info.hProcess};
    return WaitForMultipleObjects(2, handles, FALSE, timeoutMs) == WAIT_OBJECT_0;
}

int HelperProcess::Quit(DWORD timeoutMs)
{
    SetEvent(m_quit);
    return WaitExit(timeoutMs);
}

int HelperProcess::WaitExit(DWORD timeoutMs)
{
    // -1 stands both for a helper never started and for a time-out.
    if (!m_info.hProcess || WaitForSingleObject(m_info.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(m_info.hProcess, &code);
    return static_cast<int>(code);
}

ForeignMapping::ForeignMapping(const std::string& name, DWORD size, DWORD headerSize, DWORD headerId)
{
    // The paging file backs the mapping; size is its low DWORD, and the prefix matches the one
    // MappingBytes and MappingExists open.
    m_mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, ("Global_mapfile_" + name).c_str());
    if (m_mapping) m_view = MapViewOfFile(m_mapping, FILE_MAP_ALL_ACCESS, 0, 0, size);
    if (m_view) {
        // The two header DWORDs go at offset 0, so size must be at least 8.
        const DWORD header[2] = {headerSize, headerId};
        std::memcpy(m_view, header, sizeof header);
    }
}

ForeignMapping::~ForeignMapping()
{
    if (m_view) UnmapViewOfFile(m_view);
    if (m_mapping) CloseHandle(m_mapping);
}

DWORD DeadProcessId()
{
    // The helper ends at once, and its destructor closes the process and thread handles before the
    // id is returned.
    HelperProcess helper({"exit"});
    EXPECT_EQ(0, helper.WaitExit()) << "the helper that ends at once";
    return helper.processId();
}

std::string MappingBytes(const std::string& name, DWORD size)
{
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, ("Global_mapfile_" + name).c_str());
    if (!mapping) return std::string();
    std::string bytes;
    // Exactly size bytes are copied, so the view must reach that far.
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
    static bool firstCount = true;
    if (firstCount) {
        // Taken before the first count, first-use handles show up in every count alike.
        TakeFirstUseHandles();
        // GoogleTest keeps a handle of the thread from its first scoped trace on.
        SCOPED_TRACE("counting handles");
        firstCount = false;
    }
    return CountOpenHandles();
}

} // namespace testsupport
