// A real top-level window with both scroll bars for the custom scroll-bar tests: it stands at a
// known place on the screen, above everything, and records the scroll messages it receives.
#pragma once

#include <windows.h>

#include <vector>

namespace skintest {

struct ScrollMessage
{
    UINT message;  // WM_HSCROLL or WM_VSCROLL
    int code;      // SB_LINEDOWN, SB_THUMBTRACK, ...
    int position;  // the high word, signed
};

class ScrollTestWindow
{
public:
    // A bordered pop-up at (left, top) of the given outer size; WS_HSCROLL and WS_VSCROLL as asked.
    ScrollTestWindow(int left, int top, int width, int height, DWORD scrollStyle,
                     HWND hParent = nullptr, DWORD extraStyle = 0);
    ~ScrollTestWindow();
    ScrollTestWindow(const ScrollTestWindow&) = delete;
    ScrollTestWindow& operator=(const ScrollTestWindow&) = delete;

    HWND Handle() const { return m_hWnd; }
    const std::vector<ScrollMessage>& Scrolls() const { return m_scrolls; }
    void ClearScrolls() { m_scrolls.clear(); }
    // The codes of the recorded scroll messages, in order.
    std::vector<int> Codes() const;
    // How many recorded messages carry the code.
    int Count(int code) const;

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    std::vector<ScrollMessage> m_scrolls;
};

// Dispatches this thread's messages for the given time.
void PumpFor(DWORD milliseconds);

// The colour of a pixel of the window's non-client area, read through GetWindowDC.
COLORREF WindowPixel(HWND hWnd, int x, int y);

} // namespace skintest
