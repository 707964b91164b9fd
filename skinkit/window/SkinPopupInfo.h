// What a host gives a skinned popup menu for its commands: an image index per command id and the
// three image lists the index points into. None of it is set unless a host sets it.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <map>

struct SkinPopupInfo
{
    std::map<UINT, int> imageOfCommand;
    HIMAGELIST normal = nullptr;
    HIMAGELIST hot = nullptr;
    HIMAGELIST disabled = nullptr;
};
