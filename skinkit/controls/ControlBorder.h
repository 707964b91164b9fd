// The skinned border a control's edge styles leave room for, drawn in its window DC.
#pragma once

#include <windows.h>

#include <functional>

class ControlSkinObject;

// Draws the object's frame image's border parts over the edges of the control's window (its
// client edge, modal frame and static edge; nothing without them), the inside left alone. False
// when there is no object or its image is empty: the control keeps its own border.
bool DrawSkinnedEdgeBorder(HWND hWnd, const ControlSkinObject* object);

// WM_NCPAINT of a control with a skinned border: the control's own non-client painting
// (`ownNcPaint`, given the region to paint) inside the edges first, then the skinned border over
// the edges. Without an object or image `ownNcPaint` paints the whole `region` alone. Its result.
LRESULT PaintSkinnedNonClient(HWND hWnd, const ControlSkinObject* object, HRGN region,
                              const std::function<LRESULT(HRGN region)>& ownNcPaint);

// The object's frame image's border parts over the whole window, the margins being half the
// difference between the window and client sizes. False as above.
bool DrawSkinnedFrameMargins(HWND hWnd, const ControlSkinObject* object);
