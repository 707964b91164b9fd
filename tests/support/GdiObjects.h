// The live GDI objects of this process, for leak checks.
#pragma once

#include <windows.h>

namespace testsupport {

// GetGuiResources answers 0 under Wine whatever lives; there the objects are counted by probing
// the GDI handle table.
DWORD GdiObjectCount();

} // namespace testsupport
