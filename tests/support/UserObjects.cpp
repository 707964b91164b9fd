// Counting live USER objects.
#include "UserObjects.h"

namespace testsupport {

namespace {

BOOL CALLBACK CountOwnWindow(HWND hWnd, LPARAM count)
{
    DWORD process = 0;
    GetWindowThreadProcessId(hWnd, &process);
    if (process == GetCurrentProcessId())
    {
        ++*reinterpret_cast<DWORD*>(count);
        EnumChildWindows(hWnd, &CountOwnWindow, count);
    }
    return TRUE;
}

bool IsIconOrCursor(HANDLE handle)
{
    ICONINFO info = {};
    if (!GetIconInfo(static_cast<HICON>(handle), &info))
        return false;
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    return true;
}

} // namespace

DWORD UserObjectCount()
{
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    if (reported != 0)
        return reported;
    DWORD live = 0;
    EnumWindows(&CountOwnWindow, reinterpret_cast<LPARAM>(&live));
    // Wine's USER handles are 0x20 plus twice the table index in the low word, and accept a zero
    // high word for any generation.
    for (ULONG_PTR handle = 0x20; handle <= 0xFFEF; handle += 2)
    {
        const HANDLE probe = reinterpret_cast<HANDLE>(handle);
        if (IsMenu(static_cast<HMENU>(probe)) || IsIconOrCursor(probe))
            ++live;
    }
    return live;
}

} // namespace testsupport
