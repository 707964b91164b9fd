// Attaches a CWnd to the next window this thread creates, from that window's first message on:
// a CBT hook subclasses the window before it receives WM_NCCREATE and WM_CREATE.
#pragma once

#include <windows.h>

class CWnd;

class WindowCreationScope
{
public:
    explicit WindowCreationScope(CWnd* pWnd);
    ~WindowCreationScope();
    WindowCreationScope(const WindowCreationScope&) = delete;
    WindowCreationScope& operator=(const WindowCreationScope&) = delete;

private:
    static LRESULT CALLBACK CbtHook(int nCode, WPARAM wParam, LPARAM lParam);

    CWnd* m_pPreviousPending;
};
