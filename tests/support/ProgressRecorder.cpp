#include "ProgressRecorder.h"

#include <commctrl.h>

namespace testsupport {

std::vector<int> ProgressRecorder::s_positions;

ProgressRecorder::ProgressRecorder()
{
    s_positions.clear();
    m_hook = SetWindowsHookExA(WH_CALLWNDPROC, &ProgressRecorder::Hook, nullptr, GetCurrentThreadId());
}

ProgressRecorder::~ProgressRecorder()
{
    UnhookWindowsHookEx(m_hook);
}

LRESULT CALLBACK ProgressRecorder::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && msg->message == PBM_SETPOS)
        s_positions.push_back(static_cast<int>(msg->wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace testsupport
