// The live USER objects of this process (windows, menus, icons and cursors), for leak checks.
#pragma once

#include <windows.h>

namespace testsupport {

// GetGuiResources answers 0 under Wine whatever lives; there the process's windows are
// enumerated and its menus, icons and cursors found by probing the USER handle table.
DWORD UserObjectCount();

} // namespace testsupport
