// The skinned progress bar's own progress state: taken from the control once, answered from then
// on by the handler, and handed back to the control when the handler lets it go.
#pragma once

#include <windows.h>

class ProgressState
{
public:
    ProgressState();

    // Takes range, position and step from the control (which keeps all three); from now on the
    // state answers the control's messages.
    void Initialise(HWND hBar);
    bool IsInitialised() const { return m_initialised; }
    // Gives range, position and step back to the control.
    void RestoreTo(HWND hBar) const;

    // Answers a progress-bar message while initialised. `handled` is false for messages that are
    // not the state's (and for all while not initialised); `redraw` says the bar must be redrawn.
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam, bool& handled, bool& redraw);

    // The filled part of a bar `length` long: length x (position - low) / (high - low), within
    // 0 .. length; 0 when low equals high.
    int FilledLength(int length) const;

    int Low() const { return m_low; }
    int High() const { return m_high; }
    int Position() const { return m_position; }
    int Step() const { return m_step; }

private:
    void PullIntoRange();

    bool m_initialised;
    int m_step;
    int m_position;
    int m_low;
    int m_high;
};
