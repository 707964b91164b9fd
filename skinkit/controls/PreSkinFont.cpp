/*
 * Records a control's font once and sends it back on request; the recorded flag, not the handle,
 * decides whether Restore acts.
 */
#include "controls/PreSkinFont.h"

void PreSkinFont::Record(HWND hControl)
{
    m_hFont = reinterpret_cast<HFONT>(SendMessageA(hControl, WM_GETFONT, 0, 0));
    m_recorded = true;
}

bool PreSkinFont::Restore(HWND hControl, BOOL redraw)
{
    if (!m_recorded)
        return false;
    SendMessageA(hControl, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), redraw);
    m_recorded = false;
    m_hFont = nullptr;
    return true;
}
