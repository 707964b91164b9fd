// The shape of a skinned push button: a window region of its NORMAL image drawn at the button's
// size, without the image's magenta pixels.
#pragma once

#include <windows.h>

#include "data/SkinValues.h"

// A new region of the pixels of `image`, drawn as a nine-part frame over width x height
// (COLOR_BTNFACE where it is missing), that are not 0xFF00FF. Null when it can't be made.
HRGN CreateButtonRegion(const SkinFrameImageProperty& image, int width, int height);
