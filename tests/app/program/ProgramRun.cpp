/*
 * Starts the real program as its own process and finds its dialog by the window text "Quilberon",
 * beside helpers that list a process's visible top-level windows, read a window's text and send
 * real keyboard and mouse input. The constructor polls up to 20 s for the dialog, then waits 300
 * ms more. The destructor ends a process that is still running with code 99. ExitCode waits up to
 * 10 s for the end.
 */
#include "ProgramRun.h"

#include "Files.h"

#include <gtest/gtest.h>

namespace programrun {

namespace {

const DWORD kStartTimeoutMs = 20000;
const DWORD kEndTimeoutMs = 10000;

struct WindowSearch
{
    DWORD processId;
    std::vector<HWND> windows;
};

// Always returns TRUE, so EnumWindows visits every top-level window; hidden windows and windows of
// other processes are skipped.
BOOL CALLBACK CollectProcessWindow(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(hWnd, &processId);
    if (processId == search->processId && IsWindowVisible(hWnd))
        search->windows.push_back(hWnd);
    return TRUE;
}

} // namespace

std::vector<HWND> VisibleWindowsOf(DWORD processId)
{
    WindowSearch search = {processId, {}};
    EnumWindows(&CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

std::string Text(HWND hWnd)
{
    char text[256] = "";
    // sizeof text limits the copy to 255 characters plus the terminator, so a longer text comes
    // back cut short.
    SendMessageA(hWnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));  // across processes
    return text;
}

void PressKey(WORD key)
{
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    // Down and up go in one SendInput call, so no other input can fall between them.
    SendInput(2, input, sizeof input[0]);
}

void ClickAt(HWND hWnd, int x, int y)
{
    POINT point = {x, y};
    ClientToScreen(hWnd, &point);
    SetCursorPos(point.x, point.y);
    Sleep(100);
    INPUT input[3] = {};
    for (INPUT& in : input)
        in.type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_MOVE;  // a move on the spot: the frame finds its control
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // Each event goes on its own, with 100 ms after it, so the program handles one before the next
    // arrives.
    for (INPUT& in : input) {
        SendInput(1, &in, sizeof in);
        Sleep(100);
    }
}

ProgramRun::ProgramRun() : m_process(), m_hDialog(nullptr)
{
    const std::string exe = testsupport::WindowsPath(DRAVOLT_EXE);
    std::string commandLine = "\"" + exe + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // m_process is value-initialised, so hProcess stays null when this fails; the destructor and
    // ExitCode rely on that.
    if (!CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &m_process)) {
        ADD_FAILURE() << "the program did not start: " << exe << ", error " << GetLastError();
        return;
    }
    const DWORD deadline = GetTickCount() + kStartTimeoutMs;
    // The signed difference stays right across a GetTickCount wrap: a deadline of 0x10 read at
    // 0xFFFFFFF0 gives 0x20, still ahead.
    while (!m_hDialog && static_cast<LONG>(deadline - GetTickCount()) > 0) {
        for (HWND hWnd : VisibleWindowsOf(m_process.dwProcessId)) {
            // When several windows carry the text, the last one listed is kept.
            if (Text(hWnd) == "Quilberon")
                m_hDialog = hWnd;
        }
        if (!m_hDialog)
            Sleep(50);
    }
    if (!m_hDialog)
        ADD_FAILURE() << "no window \"Quilberon\" within " << kStartTimeoutMs << " ms";
    Sleep(300);  // its first paint
}

ProgramRun::~ProgramRun()
{
    // Only a process still running is ended, with code 99, and then awaited for up to 10 s.
    if (m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process.hProcess, 99);
        WaitForSingleObject(m_process.hProcess, kEndTimeoutMs);
    }
    if (m_process.hProcess) {
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }
}

bool ProgramRun::Running() const
{
    return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

int ProgramRun::ExitCode()
{
    // -1 when there is no process or it has not ended within 10 s.
    if (!m_process.hProcess || WaitForSingleObject(m_process.hProcess, kEndTimeoutMs) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(m_process.hProcess, &code);
    return static_cast<int>(code);
}

} // namespace programrun
