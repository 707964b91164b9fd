/*
 * Creates a real topmost pop-up and runs its messages through a recording procedure. The
 * constructor registers a shared window class once and creates the window with the default
 * procedure. It then stores `this` in the user data and swaps in WndProc. WndProc appends the
 * child notifications it sees to m_messages, paints kBackground when a skin handler asks for a
 * background, and answers WM_SKIN_LEAVEUNSKINNED with the value the test set. It clears m_hWnd on
 * WM_NCDESTROY so the destructor does not destroy the window twice.
 */
#include "harness/HostWindow.h"

#include "harness/ScrollTestWindow.h"

#include "controls/SkinCtrlMessages.h"

namespace skintest {

namespace {
const char kClassName[] = "SkinkitHostWindow";

void RegisterOnce()
{
    // The class is registered on the first call only; later windows share it.
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;  // replaced per window by the recording procedure
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);
    registered = true;
}
} // namespace

HostWindow::HostWindow(int left, int top, int width, int height, DWORD style)
    : m_hWnd(nullptr), m_backgroundRequests(0), m_leaveUnskinned(0)
{
    RegisterOnce();
    m_hWnd = CreateWindowExA(0, kClassName, "host", WS_POPUP | WS_CLIPCHILDREN | style, left, top, width, height,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!m_hWnd)
        return;
    // The user data is set before the procedure is swapped, so the first message WndProc receives
    // already finds its HostWindow.
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WndProc));
    SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(m_hWnd);
    UpdateWindow(m_hWnd);
}

HostWindow::~HostWindow()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    // Dispatches whatever the destruction left queued, once, without waiting.
    PumpFor(0);
}

HWND HostWindow::AddControl(const char* className, const char* text, DWORD style, int id, int x, int y,
                            int width, int height)
{
    // The id travels in the menu parameter, as Windows expects for child windows; the handle is
    // null when creation fails.
    HWND hControl = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, m_hWnd,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                    nullptr);
    UpdateWindow(hControl);
    return hControl;
}

std::vector<HostMessage> HostWindow::Of(UINT message) const
{
    std::vector<HostMessage> found;
    for (const HostMessage& m : m_messages)
        if (m.message == message)
            found.push_back(m);
    return found;
}

LRESULT CALLBACK HostWindow::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null until the constructor stores `this`; such early messages get default handling.
    auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_SYSCOMMAND:
    case WM_DRAWITEM:
    {
        HostMessage m = {message, wParam, lParam, {}};
        // The structure lives only for the call, so it is copied; a null lParam leaves drawItem
        // zeroed.
        if (message == WM_DRAWITEM && lParam != 0)
            m.drawItem = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        self->m_messages.push_back(m);
        return message == WM_DRAWITEM ? TRUE : 0;  // a system command is recorded, not carried out
    }
    case WM_SKIN_PAINTBACKGROUND:
    {
        ++self->m_backgroundRequests;
        RECT area{};
        // When lParam names a window, its client rectangle is filled; otherwise the whole clip box
        // of the device context in wParam is filled.
        if (IsWindow(reinterpret_cast<HWND>(lParam)))
            GetClientRect(reinterpret_cast<HWND>(lParam), &area);
        else
            GetClipBox(reinterpret_cast<HDC>(wParam), &area);
        HBRUSH brush = CreateSolidBrush(kBackground);
        FillRect(reinterpret_cast<HDC>(wParam), &area, brush);
        DeleteObject(brush);
        return 1;
    }
    case WM_SKIN_LEAVEUNSKINNED:
        // 0 unless the test set another answer, as the constructor starts it at 0.
        return self->m_leaveUnskinned;
    case WM_NCDESTROY:
        self->m_hWnd = nullptr;
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

} // namespace skintest
