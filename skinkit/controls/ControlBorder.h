// The skinned border a control's edge styles leave room for, drawn in its window DC.
#pragma once

#include <windows.h>

class ControlSkinObject;

// Draws the object's frame image's border parts over the edges of the control's window (its
// client edge, modal frame and static edge; nothing without them), the inside left alone. False
// when there is no object or its image is empty: the control keeps its own border.
bool DrawSkinnedEdgeBorder(HWND hWnd, const ControlSkinObject* object);

// The object's frame image's border parts over the whole window, the margins being half the
// difference between the window and client sizes. False as above.
bool DrawSkinnedFrameMargins(HWND hWnd, const ControlSkinObject* object);
