// The font a control had before a skin font replaced it, given back when the skin goes.
#pragma once

#include <windows.h>

class PreSkinFont
{
public:
    PreSkinFont() : m_recorded(false), m_hFont(nullptr) {}

    // Records the control's current font (WM_GETFONT).
    void Record(HWND hControl);
    bool IsRecorded() const { return m_recorded; }
    HFONT GetFont() const { return m_hFont; }
    // Sends the recorded font back (WM_SETFONT) and forgets it; false when none was recorded.
    //
    // Whether a font was recorded is kept apart from the handle: a control that had no font of
    // its own (0) gets 0 back, rather than keeping the skin's font for good.
    bool Restore(HWND hControl, BOOL redraw);

private:
    bool m_recorded;
    HFONT m_hFont;
};
