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

// As CallWhileHidden, then the control (when it still exists) is invalidated, with or without
// erasing, and repainted at once in its skinned look.
template <class Handling> LRESULT CallWhileHiddenThenRepaint(HWND hControl, Handling handling, BOOL bErase)
{
    const LRESULT result = CallWhileHidden(hControl, handling);
    if (IsWindow(hControl))
    {
        InvalidateRect(hControl, nullptr, bErase);
        UpdateWindow(hControl);
    }
    return result;
}
