/*
 * Creates a bordered window, top-level or child, whose procedure records every WM_HSCROLL and
 * WM_VSCROLL in m_scrolls; Codes and Count read that record. The constructor registers the class
 * once and creates the window with the default procedure. It then stores `this` and swaps in
 * WndProc, which clears m_hWnd on WM_NCDESTROY. PumpFor and WindowPixel are free helpers. They let
 * queued messages run and read back painted pixels.
 */
#include "harness/ScrollTestWindow.h"

namespace skintest {

namespace {
const char kClassName[] = "SkinkitScrollTestWindow";

void RegisterOnce()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;  // replaced per window by the recording procedure
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);
    registered = true;
}
} // namespace

ScrollTestWindow::ScrollTestWindow(int left, int top, int width, int height, DWORD scrollStyle,
                                   HWND hParent, DWORD extraStyle)
    : m_hWnd(nullptr)
{
    RegisterOnce();
    // A parent makes it a child; without one it is a pop-up.
    const DWORD style = (hParent ? WS_CHILD : WS_POPUP) | WS_BORDER | scrollStyle | extraStyle;
    m_hWnd = CreateWindowExA(0, kClassName, "", style, left, top, width, height, hParent,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!m_hWnd)
        return;
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WndProc));
    // Shown without activation in both branches, so focus stays where it was.
    if (!hParent)
        SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    else
        ShowWindow(m_hWnd, SW_SHOWNA);
    UpdateWindow(m_hWnd);
}

ScrollTestWindow::~ScrollTestWindow()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    PumpFor(0);
}

std::vector<int> ScrollTestWindow::Codes() const
{
    std::vector<int> codes;
    for (const ScrollMessage& m : m_scrolls)
        codes.push_back(m.code);
    return codes;
}

int ScrollTestWindow::Count(int code) const
{
    int n = 0;
    for (const ScrollMessage& m : m_scrolls)
        n += m.code == code;
    return n;
}

LRESULT CALLBACK ScrollTestWindow::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<ScrollTestWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (self && (message == WM_HSCROLL || message == WM_VSCROLL))
    {
        // The high word is cast to short, so a position word of 0xFFFF reads as -1.
        self->m_scrolls.push_back(
            ScrollMessage{message, LOWORD(wParam), static_cast<short>(HIWORD(wParam))});
        // Handled here without the default procedure.
        return 0;
    }
    if (message == WM_NCDESTROY && self)
        self->m_hWnd = nullptr;
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

void PumpFor(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    // A do-while, so even PumpFor(0) empties the queue once.
    do
    {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // Waits at most 5 ms for new input before the next pass instead of spinning; the unsigned
        // subtraction keeps the elapsed time right across a tick-count wrap.
        if (milliseconds)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

COLORREF WindowPixel(HWND hWnd, int x, int y)
{
    // Coordinates are relative to the window's outer top-left corner; GetPixel gives CLR_INVALID
    // for a point outside the clip region.
    HDC hdc = GetWindowDC(hWnd);
    const COLORREF colour = GetPixel(hdc, x, y);
    ReleaseDC(hWnd, hdc);
    return colour;
}

} // namespace skintest
