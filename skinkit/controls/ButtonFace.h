// Drawing skinned button faces: a push button's record with its text, icon or bitmap, the mark
// and text of check boxes and radio buttons, and the push button's shape.
#pragma once

#include <windows.h>

#include "controls/ButtonStates.h"
#include "data/SkinValues.h"

class ButtonSkinObject;

// A new region of the pixels of `image`, drawn as a nine-part frame over width x height
// (COLOR_BTNFACE where it is missing), that are not 0xFF00FF. Null when it can't be made.
HRGN CreateButtonRegion(const SkinFrameImageProperty& image, int width, int height);

// A push button's face in `client`: the record's image without the transparent colour, then the
// button's icon (BS_ICON), bitmap (BS_BITMAP) or text in its font with the record's text effect,
// placed by the button's alignment bits.
void DrawPushButtonFace(HWND hButton, HDC hdc, const RECT& client, const ButtonSkinObject& object, int record,
                        COLORREF transparent);

// A check box's or radio button's face in `area`: the background (painted by `backgroundOwner`
// through WM_SKIN_PAINTBACKGROUND when one is given, else the state's background image), the mark
// placed by the button's style without the transparent colour, and the window text beside it.
void DrawMarkAndText(HWND hButton, HDC hdc, const CheckFace& face, const RECT& area, HWND backgroundOwner,
                     COLORREF transparent);
