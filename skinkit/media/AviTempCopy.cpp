// The temporary copy of an AVI resource.
#include "media/AviTempCopy.h"

#include "draw/SkinSystem.h"

bool CopyAviResourceToTemp(HMODULE module, const char* name, char* path)
{
    MakeTempFileName(path, "VK$$TEMP", "C:", "AVI");
    if (ExtractResourceToFile(path, module, name, "AVI") != 0)
        return true;
    DeleteFileA(path);  // a partly written copy
    path[0] = '\0';
    return false;
}
