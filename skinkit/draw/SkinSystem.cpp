// Operating-system version, temporary files, resources, monitors and month-calendar buttons.
#include "draw/SkinSystem.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

int GetOsVersionCodeOf(const OSVERSIONINFOA& version)
{
    // The 9x platform branch: major version below 4 gives 0, 4.10 gives 3, 4.90 gives 4, and any
    // other gives 2.
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
    {
        if (version.dwMajorVersion < 4)
            return 0;
        if (version.dwMajorVersion == 4 && version.dwMinorVersion == 10)
            return 3;
        if (version.dwMajorVersion == 4 && version.dwMinorVersion == 90)
            return 4;
        return 2;
    }
    if (version.dwMajorVersion == 4)
        return 5;
    if (version.dwMajorVersion == 5 && version.dwMinorVersion == 0)
        return 6;
    if (version.dwMajorVersion == 5 && version.dwMinorVersion == 1)
        return 7;
    // On the NT platform, major 4 gives 5, 5.0 gives 6, 5.1 gives 7, and every other version,
    // including later ones, gives 1.
    return 1;
}

int GetOsVersionCode()
{
    OSVERSIONINFOA version;
    std::memset(&version, 0, sizeof(version));
    version.dwOSVersionInfoSize = sizeof(version);
    if (!GetVersionExA(&version))
        return (GetVersion() & 0x80000000u) != 0 ? 2 : 1;
    return GetOsVersionCodeOf(version);
}

int ExtractResourceToFile(const char* path, HMODULE module, const char* name, const char* type)
{
    HRSRC resource = FindResourceA(module, name, type);
    if (resource == nullptr)
        return 0;
    HGLOBAL loaded = LoadResource(module, resource);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr)
        return 0;
    const DWORD size = SizeofResource(module, resource);
    // "w+b" truncates any existing file. The result is 1 only when every byte was written and
    // flushed; on failure the file keeps whatever was written.
    FILE* file = std::fopen(path, "w+b");
    if (file == nullptr)
        return 0;
    const bool written = std::fwrite(bytes, 1, size, file) == size && std::fflush(file) == 0;
    std::fclose(file);
    return written ? 1 : 0;
}

bool MakeTempFileName(char* out, const char* name, const char* fallbackFolder, const char* extension)
{
    char folder[MAX_PATH];
    // out must hold MAX_PATH characters. When the temporary path is unavailable the fallback
    // folder is used, or an empty one.
    if (GetTempPathA(MAX_PATH, folder) == 0)
        lstrcpynA(folder, fallbackFolder != nullptr ? fallbackFolder : "", MAX_PATH);
    // GetTempFileNameA creates the file that reserves the name; it stays until the caller is done.
    const bool reserved = GetTempFileNameA(folder, "VK", 0, out) != 0;
    if (!reserved)
    {
        const size_t length = std::strlen(folder);
        const bool endsInBackslash = length > 0 && folder[length - 1] == '\\';
        // Without a reserved name, the result is the folder joined with `name`, adding a backslash
        // only when the folder lacks one.
        std::snprintf(out, MAX_PATH, endsInBackslash ? "%s%s" : "%s\\%s", folder, name != nullptr ? name : "");
    }
    if (extension != nullptr)
    {
        const size_t length = std::strlen(out);
        // The extension is appended in both cases, cut short at MAX_PATH.
        std::snprintf(out + length, MAX_PATH - length, ".%s", extension);
    }
    return reserved;
}

namespace
{
BOOL MonitorRectOf(HMONITOR monitor, RECT& rect, int workArea)
{
    MONITORINFO info;
    info.cbSize = sizeof(info);
    const BOOL ok = GetMonitorInfoA(monitor, &info);
    // A non-zero workArea picks the work area instead of the whole monitor. On failure, rect is
    // left unchanged.
    if (ok)
        rect = workArea != 0 ? info.rcWork : info.rcMonitor;
    return ok;
}

// Widens `found` by the hits of one row between x = from and x = to (step +1 or -1); returns
// whether the row had a hit.
bool ScanRow(HWND hMonthCal, int y, int from, int to, int step, UINT hitCode, RECT& found, bool& any)
{
    bool hit = false;
    // The loop runs toward `to` in either direction and includes `to` itself.
    for (int x = from; step > 0 ? x <= to : x >= to; x += step)
    {
        MCHITTESTINFO test;
        std::memset(&test, 0, sizeof(test));
        test.cbSize = sizeof(MCHITTESTINFO);
        test.pt.x = x;
        test.pt.y = y;
        if (SendMessageA(hMonthCal, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&test)) != static_cast<LRESULT>(hitCode))
        {
            // A miss after hits ends the scan, so only the first run of hits in a row counts.
            if (hit)
                break;
            continue;
        }
        if (!any)
        {
            // The first hit fixes the corner the scan starts from.
            ::SetRect(&found, x, y, x, y);
            any = true;
        }
        // Scanning rightwards only moves the right edge; scanning leftwards only moves the left
        // edge. The first hit already fixed the other edge and the top.
        if (step > 0)
            found.right = std::max<LONG>(found.right, x);
        else
            found.left = std::min<LONG>(found.left, x);
        found.bottom = y;
        hit = true;
    }
    return hit;
}

RECT FindTitleButton(HWND hMonthCal, const RECT& client, UINT hitCode, bool fromRight)
{
    RECT found = {0, 0, 0, 0};
    bool any = false;
    const int halfWidth = client.right / 2;
    // Only the top half is scanned, from the chosen edge to the middle, with one MCM_HITTEST per
    // pixel. The first row with no hit after earlier hits ends the button and grows it by 2 on
    // each side; a button never found gives the zero rectangle.
    for (int y = 0; y < client.bottom / 2; ++y)
    {
        const bool hit = fromRight ? ScanRow(hMonthCal, y, client.right, halfWidth, -1, hitCode, found, any)
                                   : ScanRow(hMonthCal, y, 0, halfWidth, 1, hitCode, found, any);
        if (any && !hit)
        {
            InflateRect(&found, 2, 2);
            break;
        }
    }
    return found;
}
}

BOOL GetMonitorRect(HWND hWnd, RECT& rect, int workArea)
{
    // A window on no monitor takes the nearest one.
    return MonitorRectOf(MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), rect, workArea);
}

BOOL GetMonitorRectOfPoint(int x, int y, RECT& rect, int workArea)
{
    const POINT point = {x, y};
    return MonitorRectOf(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), rect, workArea);
}

int GetMonthCalTitleButtons(HWND hMonthCal, RECT& previous, RECT& next)
{
    RECT client;
    GetClientRect(hMonthCal, &client);
    previous = FindTitleButton(hMonthCal, client, MCHT_TITLEBTNPREV, false);
    next = FindTitleButton(hMonthCal, client, MCHT_TITLEBTNNEXT, true);
    // Always returns 1. A button that was not found comes back as the zero rectangle.
    return 1;
}
