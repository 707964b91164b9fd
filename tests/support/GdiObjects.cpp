// Counting live GDI objects.
#include "GdiObjects.h"

namespace testsupport {

DWORD GdiObjectCount()
{
    GdiFlush();
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (reported != 0)
        return reported;
    // Wine's GDI handles are the table index in the low word and accept a zero high word for any
    // generation, so every live object answers its type at one of these values.
    DWORD live = 0;
    for (ULONG_PTR handle = 1; handle <= 0xFFFF; ++handle)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0)
            ++live;
    return live;
}

} // namespace testsupport
