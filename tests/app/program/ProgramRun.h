// The real program started as a user starts it, for tests that drive it from outside: its
// process, its dialog, and the real mouse and keyboard.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace programrun {

// The visible top-level windows of the process.
std::vector<HWND> VisibleWindowsOf(DWORD processId);
// The window's text, read across processes.
std::string Text(HWND hWnd);
// A key pressed and released on the real keyboard.
void PressKey(WORD key);
// A click of the real mouse at a point of the window's client area.
void ClickAt(HWND hWnd, int x, int y);

// One run of the program; a run that outlives its test is ended by force.
class ProgramRun
{
public:
    ProgramRun();
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    HWND Dialog() const { return m_hDialog; }
    bool Running() const;
    // Waits for the end; the exit code, or -1 when the program is still running.
    int ExitCode();
    DWORD ProcessId() const { return m_process.dwProcessId; }

private:
    PROCESS_INFORMATION m_process;
    HWND m_hDialog;
};

} // namespace programrun
