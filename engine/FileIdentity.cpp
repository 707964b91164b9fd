/*
 * Compares files by volume serial number and file index, read through a handle opened without
 * access rights, so that two spellings of one file match. MayBeKeptFile compares a path with the
 * kept file, and NameOtherThan appends 1, 2, ... to a name until MayBeKeptFile is false.
 */
#include "FileIdentity.h"

#include <windows.h>

namespace {

struct FileIdentity
{
    DWORD volume, indexHigh, indexLow;
};

// Opened without access rights, so that no sharing mode of another handle is in the way.
bool identity_of(const std::string& path, FileIdentity& id)
{
    const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (ok) id = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    return ok;
}

} // namespace

bool MayBeKeptFile(const std::string& path, const std::string& kept)
{
    FileIdentity keptId, pathId;
    if (kept.empty() || !identity_of(kept, keptId)) return false;
    // A path that exists but yields no identity counts as the kept file; a path that doesn't exist
    // does not.
    if (!identity_of(path, pathId)) return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    return pathId.volume == keptId.volume && pathId.indexHigh == keptId.indexHigh &&
           pathId.indexLow == keptId.indexLow;
}

std::string NameOtherThan(const std::string& name, const std::string& kept)
{
    std::string other = name;
    // Where "a_bak" names the kept file, "a_bak1" is tried next, then "a_bak2".
    for (int n = 1; MayBeKeptFile(other, kept); ++n) other = name + std::to_string(n);
    return other;
}
