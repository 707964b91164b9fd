#include "ModalAnswer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace testsupport {

namespace {

const UINT kTickMs = 30;

std::map<UINT_PTR, ModalAnswerer*>& Answerers()
{
    static std::map<UINT_PTR, ModalAnswerer*> answerers;
    return answerers;
}

bool IsDialogClass(HWND hWnd)
{
    char name[16] = "";
    GetClassNameA(hWnd, name, sizeof name);
    return lstrcmpA(name, "#32770") == 0;
}

BOOL CALLBACK CollectDialog(HWND hWnd, LPARAM lParam)
{
    if (IsDialogClass(hWnd))
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

} // namespace

std::vector<HWND> ThreadDialogs()
{
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), &CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

std::string WindowText(HWND hWnd)
{
    std::string text(static_cast<size_t>(GetWindowTextLengthA(hWnd)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

ModalStep ClickButton(int id)
{
    return {ModalStep::Click, id, nullptr};
}

ModalStep PressKey(int virtualKey)
{
    return {ModalStep::Key, virtualKey, nullptr};
}

ModalStep CloseBySystemMenu()
{
    return {ModalStep::SystemClose, 0, nullptr};
}

ModalStep Look(std::function<void(HWND)> look)
{
    return {ModalStep::Look, 0, std::move(look)};
}

ModalAnswerer::ModalAnswerer(std::vector<ModalStep> steps, std::string title, DWORD timeoutMs)
    : m_steps(std::move(steps)), m_title(std::move(title)), m_deadline(GetTickCount() + timeoutMs),
      m_timeoutMs(timeoutMs), m_dialogsBefore(ThreadDialogs()), m_hDialog(nullptr), m_nNextStep(0),
      m_timer(SetTimer(nullptr, 0, kTickMs, &ModalAnswerer::OnTimer)), m_bFailed(false)
{
    if (m_timer)
        Answerers()[m_timer] = this;
    else
        ADD_FAILURE() << "no timer for the modal answerer";
}

ModalAnswerer::~ModalAnswerer()
{
    Stop();
    if (!m_bFailed && !AllStepsTaken()) {
        ADD_FAILURE() << (m_hDialog ? "the dialog closed before every step was taken"
                                    : "no dialog" + (m_title.empty() ? std::string() : " \"" + m_title + "\"") +
                                          " appeared");
    }
}

void CALLBACK ModalAnswerer::OnTimer(HWND, UINT, UINT_PTR idEvent, DWORD)
{
    auto it = Answerers().find(idEvent);
    if (it != Answerers().end())
        it->second->Tick();
}

HWND ModalAnswerer::FindDialog() const
{
    for (HWND hWnd : ThreadDialogs()) {
        if (std::find(m_dialogsBefore.begin(), m_dialogsBefore.end(), hWnd) != m_dialogsBefore.end())
            continue;
        if (!IsWindowVisible(hWnd) || !IsWindowEnabled(hWnd))
            continue;  // not up yet, or waiting for a box of its own
        if (!m_title.empty() && WindowText(hWnd) != m_title)
            continue;
        return hWnd;
    }
    return nullptr;
}

void ModalAnswerer::Tick()
{
    if (m_steps.empty()) {
        // A guard: no dialog should run at all.
        if (HWND hFound = FindDialog()) {
            m_hDialog = hFound;
            GiveUp("a dialog \"" + WindowText(hFound) + "\" appeared where none should");
        }
        return;
    }
    if (AllStepsTaken()) {
        if (!IsWindow(m_hDialog) || !IsWindowVisible(m_hDialog))
            Stop();  // answered and gone
        else if (static_cast<LONG>(GetTickCount() - m_deadline) > 0)
            GiveUp("the dialog was still open after every step");
        return;
    }
    if (static_cast<LONG>(GetTickCount() - m_deadline) > 0) {
        GiveUp(m_hDialog ? "not every step was taken in time" : "no dialog appeared");
        return;
    }
    if (!m_hDialog) {
        m_hDialog = FindDialog();
        if (!m_hDialog)
            return;
    } else if (!IsWindow(m_hDialog)) {
        GiveUp("the dialog went before every step was taken");
        return;
    }
    if (!IsWindowEnabled(m_hDialog))
        return;  // busy with a box of its own
    TakeStep(m_steps[m_nNextStep++]);
}

void ModalAnswerer::TakeStep(const ModalStep& step)
{
    switch (step.kind) {
    case ModalStep::Click: {
        HWND hButton = GetDlgItem(m_hDialog, step.value);
        if (!hButton) {
            GiveUp("the dialog has no button " + std::to_string(step.value));
            return;
        }
        SendMessageA(hButton, BM_CLICK, 0, 0);
        break;
    }
    case ModalStep::Key: {
        HWND hTarget = GetFocus();
        if (!hTarget || (hTarget != m_hDialog && !IsChild(m_hDialog, hTarget)))
            hTarget = m_hDialog;
        const UINT scan = MapVirtualKeyA(static_cast<UINT>(step.value), MAPVK_VK_TO_VSC);
        PostMessageA(hTarget, WM_KEYDOWN, static_cast<WPARAM>(step.value), 1 | (scan << 16));
        PostMessageA(hTarget, WM_KEYUP, static_cast<WPARAM>(step.value), 1 | (scan << 16) | 0xC0000000u);
        break;
    }
    case ModalStep::SystemClose:
        PostMessageA(m_hDialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case ModalStep::Look:
        step.look(m_hDialog);
        break;
    }
}

void ModalAnswerer::GiveUp(const std::string& why)
{
    m_bFailed = true;
    Stop();
    ADD_FAILURE() << why << " (time-out " << m_timeoutMs << " ms" << (m_title.empty() ? "" : ", title \"" + m_title + "\"")
                  << ")";
    for (HWND hWnd : ThreadDialogs()) {
        if (std::find(m_dialogsBefore.begin(), m_dialogsBefore.end(), hWnd) == m_dialogsBefore.end())
            DestroyWindow(hWnd);  // ends the framework's loop and the system's dialog loop alike
    }
}

void ModalAnswerer::Stop()
{
    if (m_timer) {
        KillTimer(nullptr, m_timer);
        Answerers().erase(m_timer);
        m_timer = 0;
    }
}

} // namespace testsupport
