#include "AutoP.h"

// The target is replaced in one move rather than deleted first, so that a failed move keeps it.
bool ReplaceByRename(const std::string& from, const std::string& to)
{
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH) != 0;
}
