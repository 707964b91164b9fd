// Icons made by the tests: a known shape of opaque and transparent pixels.
#pragma once

#include <windows.h>

namespace skintest {

// A 16 x 16 icon whose left half (columns 0 to 7) is opaque in `colour` and whose right half is
// transparent. The caller destroys it.
HICON MakeLeftHalfIcon(COLORREF colour);

} // namespace skintest
