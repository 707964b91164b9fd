#include "TempDir.h"

#include <windows.h>

#include <atomic>
#include <cstdio>

namespace testsupport {

namespace {

std::string system_temp()
{
    char buf[MAX_PATH + 1] = {0};
    DWORD n = GetTempPathA(MAX_PATH, buf);
    std::string path(buf, n);
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

} // namespace

TempDir::TempDir(const std::string& parent)
{
    static std::atomic<unsigned> counter{0};
    std::string base = parent.empty() ? system_temp() : parent;
    while (!base.empty() && base.back() == '\\') base.pop_back();
    for (;;) {
        char name[64];
        std::snprintf(name, sizeof name, "\\tt-%lu-%u", GetCurrentProcessId(), counter++);
        m_path = base + name;
        if (CreateDirectoryA(m_path.c_str(), nullptr)) break;
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
}

TempDir::~TempDir()
{
    RemoveTree(m_path);
}

void RemoveTree(const std::string& path)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((path + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            std::string child = path + "\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(child.c_str());
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryA(path.c_str());
}

std::string SecondVolumeRoot()
{
    const char* root = "S:\\";
    return GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR ? std::string() : std::string(root);
}

std::string SmallVolumeRoot()
{
    const char* root = "T:\\";
    return GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR ? std::string() : std::string(root);
}

} // namespace testsupport
