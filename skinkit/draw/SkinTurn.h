// Parts that stand on their side (vertical bars, side and bottom tabs, side-docked bars) are
// drawn with the horizontal images: lying in a memory DC, then turned into place.
#pragma once

#include <windows.h>

#include <functional>

// Draws through `drawLying` into a memory DC of the target's size (width and height swapped for
// 90 and 270 degrees; `lying` is that DC's whole area), turns the result clockwise by `angle`
// (90, 180 or 270) and draws it over `target`. With `transparent` set, pixels of that colour are
// left out.
void DrawTurned(HDC hdc, const RECT& target, int angle, const std::function<void(HDC dc, const RECT& lying)>& drawLying,
                const COLORREF* transparent = nullptr);
