/*
 * Finds the folder of the running program's executable by cutting its full path at the last
 * backslash.
 */
#include "ProgramFolder.h"

#include <windows.h>

std::string ProgramFolder()
{
    char module[MAX_PATH + 1] = {0};
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    std::string path(module);
    const std::string::size_type slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
