// Records the messages a window receives, through a subclass put in front of its procedure, so
// that a test can compare the sequence with the expected one as a list of names.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

struct RecordedMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class MessageRecorder
{
public:
    // Records every message, or only those in `only` when it is not empty.
    explicit MessageRecorder(HWND hWnd, std::vector<UINT> only = {});
    // Takes the subclass out again when it is still in front.
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<RecordedMessage>& Messages() const { return m_messages; }
    // The recorded messages by name ("WM_PAINT"; unknown ones as hexadecimal numbers).
    std::vector<std::string> Names() const;
    void Clear() { m_messages.clear(); }

private:
    static LRESULT CALLBACK RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    WNDPROC m_pfnPrevious;
    std::vector<UINT> m_only;
    std::vector<RecordedMessage> m_messages;
};

// The message's name, "WM_KEYDOWN", or its number as "0x0123".
std::string MessageName(UINT message);

} // namespace testsupport
