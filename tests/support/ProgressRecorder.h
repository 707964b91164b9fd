// Records the positions set on any progress bar of this thread while it lives.
#pragma once

#include <windows.h>

#include <vector>

namespace testsupport {

class ProgressRecorder
{
public:
    ProgressRecorder();
    ~ProgressRecorder();
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;

    const std::vector<int>& Positions() const { return s_positions; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static std::vector<int> s_positions;
    HHOOK m_hook;
};

} // namespace testsupport
