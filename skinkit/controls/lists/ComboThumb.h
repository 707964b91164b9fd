// The skinned combo box's thumb: its rectangle inside the frame and the image for its state.
#pragma once

#include "data/types/ListSkinObjects.h"

#include <windows.h>

enum ComboThumbState
{
    COMBOTHUMB_NORMAL = 0,
    COMBOTHUMB_HOVER = 1,
    COMBOTHUMB_PRESSED = 2
};

// The client's right part, SM_CYHSCROLL wide, inset by the frame image's top, right and bottom
// margins.
RECT ComboThumbRect(const RECT& client, const RECT& frameMargins);
// Disabled: THUMB.DISABLED; hover: THUMB.HOVERED; pressed: THUMB.PRESSED; else THUMB.NORMAL;
// each empty image falling back to THUMB.NORMAL.
const SkinFrameImageProperty& ComboThumbImage(const ComboBoxSkinObject& object, int state, bool enabled);
