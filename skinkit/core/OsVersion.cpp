/*
 * Turns GetVersionExA's platform and version numbers into the toolkit's small system code, with 1
 * for a failed query and for any unlisted NT.
 */
#include "core/OsVersion.h"

#include <windows.h>

int CurrentOsVersionCode()
{
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExA(&info))
        return 1;
#pragma GCC diagnostic pop
    if (info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
    {
        if (info.dwMajorVersion < 4)
            return 0;
        // On the 9x platform, minor 90 and up gives 4, 10 to 89 gives 3, below 10 gives 2.
        if (info.dwMinorVersion >= 90)
            return 4;
        return info.dwMinorVersion >= 10 ? 3 : 2;
    }
    if (info.dwMajorVersion == 4)
        return 5;
    if (info.dwMajorVersion == 5)
        return info.dwMinorVersion == 0 ? 6 : info.dwMinorVersion == 1 ? 7 : 1;
    return 1;
}
