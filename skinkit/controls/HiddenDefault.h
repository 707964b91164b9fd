// Runs a control's own handling of a message with WS_VISIBLE cleared, so that the system control
// paints nothing of its own look; the style is put back when the window still exists.
#pragma once

#include <windows.h>

template <class Handling> LRESULT CallWhileHidden(HWND hControl, Handling handling)
{
    const LONG style = GetWindowLongA(hControl, GWL_STYLE);
    const bool visible = (style & WS_VISIBLE) != 0;
    if (visible)
        SetWindowLongA(hControl, GWL_STYLE, style & ~WS_VISIBLE);
    const LRESULT result = handling();
    if (visible && IsWindow(hControl))
        SetWindowLongA(hControl, GWL_STYLE, GetWindowLongA(hControl, GWL_STYLE) | WS_VISIBLE);
    return result;
}
