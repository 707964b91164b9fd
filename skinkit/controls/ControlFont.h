// A control's own font (WM_GETFONT) selected into a DC for the object's lifetime.
#pragma once

#include <windows.h>

class ControlFont
{
public:
    ControlFont(HWND hControl, HDC hdc) : m_hdc(hdc), m_old(nullptr)
    {
        if (HFONT font = reinterpret_cast<HFONT>(SendMessageA(hControl, WM_GETFONT, 0, 0)))
            m_old = SelectObject(hdc, font);
    }
    ~ControlFont()
    {
        if (m_old)
            SelectObject(m_hdc, m_old);
    }
    ControlFont(const ControlFont&) = delete;
    ControlFont& operator=(const ControlFont&) = delete;

private:
    HDC m_hdc;
    HGDIOBJ m_old;
};
