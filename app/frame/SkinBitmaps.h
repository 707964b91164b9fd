// The skin's resource bitmaps, shared by every skinned window of the process. The frame's
// controls and the bitmap combo boxes draw the same few pictures on every paint; loading one,
// or stretching it with halftone, costs more than all the rest of a control's drawing. So each
// is loaded once, and stretched once for each size it is drawn at, and kept with the other kept
// drawing objects (KeptDrawings.h): callers never delete or change them.
#pragma once

#include <windows.h>

// The program's resource bitmap of the id, loaded on its first use; null for id 0 or a
// missing bitmap.
HBITMAP SharedSkinBitmap(UINT nID);

// A memory DC holding a bitmap of SharedSkinBitmap stretched whole to cx x cy, pixel for pixel
// as StretchBlt draws it with HALFTONE (a screen-compatible bitmap), made on the first use of
// that size; null for a null bitmap or an empty or mirrored size. Only to copy from. (Shared
// bitmaps are kept until the process ends, so a handle never comes back for another picture.)
HDC SharedStretchedDC(HBITMAP hBitmap, int cx, int cy);
