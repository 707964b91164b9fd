// A real top-level window that hosts controls for the handler tests: it records the
// notifications its children and caption parts send (WM_COMMAND, WM_NOTIFY, WM_SYSCOMMAND,
// WM_DRAWITEM) and paints a known background colour whenever a handler asks it for the
// background under a control.
#pragma once

#include <windows.h>

#include <vector>

namespace skintest {

struct HostMessage
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DRAWITEMSTRUCT drawItem;  // a copy, for WM_DRAWITEM
};

class HostWindow
{
public:
    // The background colour painted for WM_SKIN_PAINTBACKGROUND.
    static constexpr COLORREF kBackground = RGB(0x20, 0x90, 0x40);

    // A visible pop-up at (left, top) of the given outer size, above everything, with `style`
    // added to WS_POPUP | WS_CLIPCHILDREN.
    HostWindow(int left, int top, int width, int height, DWORD style = 0);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    // A child control of the class at (x, y, width, height) of the client area, shown.
    HWND AddControl(const char* className, const char* text, DWORD style, int id, int x, int y, int width,
                    int height);

    const std::vector<HostMessage>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }
    // The recorded messages of that kind, in order.
    std::vector<HostMessage> Of(UINT message) const;
    // How many backgrounds were asked for.
    int BackgroundRequests() const { return m_backgroundRequests; }
    // The answer to WM_SKIN_LEAVEUNSKINNED (0: skin the control).
    void SetLeaveUnskinned(LRESULT answer) { m_leaveUnskinned = answer; }

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    std::vector<HostMessage> m_messages;
    int m_backgroundRequests;
    LRESULT m_leaveUnskinned;
};

} // namespace skintest
