// Answers a modal dialog or message box from inside its own loop. A thread timer, dispatched by
// whichever modal loop is waiting, finds the new dialog of this thread and takes the steps on
// it one per tick. Nothing hangs: past the time-out the test fails and the dialog is destroyed.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct ModalStep
{
    enum Kind { Click, Key, SystemClose, Look } kind;
    int value;                          // the button id or the virtual key
    std::function<void(HWND)> look;     // for Look
};

// Clicks the dialog's button with the id (BM_CLICK).
ModalStep ClickButton(int id);
// Posts the key's down and up to the focused control (else the dialog), so that the modal
// loop translates it: VK_RETURN, VK_ESCAPE, ...
ModalStep PressKey(int virtualKey);
// The system menu's Close, posted to the dialog.
ModalStep CloseBySystemMenu();
// Calls `look` with the dialog: read its texts or pixels while it is up.
ModalStep Look(std::function<void(HWND dialog)> look);

class ModalAnswerer
{
public:
    // Acts on the next dialog window (class "#32770") that this thread shows after now,
    // with the title when one is given. Without steps it is a guard: any such dialog fails the
    // test and is destroyed.
    explicit ModalAnswerer(std::vector<ModalStep> steps, std::string title = std::string(),
                           DWORD timeoutMs = 5000);
    // Fails the test when the steps were not all taken.
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // The dialog that was answered (its handle may be dead by now).
    HWND Dialog() const { return m_hDialog; }
    bool AllStepsTaken() const { return m_nNextStep == m_steps.size(); }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR idEvent, DWORD);
    void Tick();
    HWND FindDialog() const;
    void TakeStep(const ModalStep& step);
    // Fails the test and destroys every dialog that appeared since the answerer started.
    void GiveUp(const std::string& why);
    void Stop();

    std::vector<ModalStep> m_steps;
    std::string m_title;
    DWORD m_deadline;
    DWORD m_timeoutMs;
    std::vector<HWND> m_dialogsBefore;
    HWND m_hDialog;
    size_t m_nNextStep;
    UINT_PTR m_timer;
    bool m_bFailed;
};

// The dialog windows (class "#32770") of this thread, visible or not.
std::vector<HWND> ThreadDialogs();
// The window's text (8-bit).
std::string WindowText(HWND hWnd);

} // namespace testsupport
