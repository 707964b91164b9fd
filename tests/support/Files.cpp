/*
 * Whole-file and folder helpers built directly on Win32 calls, plus small text transforms that
 * tests use to build expected values; each call opens and closes its own handles.
 */
#include "Files.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace testsupport {

bool WriteBytes(const std::string& path, const std::string& bytes)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    // An empty string skips WriteFile; written stays 0 and equals the size, so an empty file
    // counts as written.
    BOOL ok = bytes.empty() || WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
    // A short write reports false.
    return ok && written == bytes.size();
}

std::string ReadBytes(const std::string& path, bool* ok)
{
    if (ok) *ok = false;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::string();
    std::string bytes;
    char buf[65536];
    DWORD n = 0;
    while (ReadFile(h, buf, sizeof buf, &n, nullptr) && n > 0) bytes.append(buf, n);
    CloseHandle(h);
    if (ok) *ok = true;
    return bytes;
}

bool FileExists(const std::string& path)
{
    DWORD a = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES covers a path that does not exist.
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirExists(const std::string& path)
{
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ListDir(const std::string& path)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((path + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::string name = fd.cFileName;
            if (name != "." && name != "..") names.push_back(name);
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    // Sorting makes the answer independent of the file system's order: entries "b" and "a" give "a
    // b".
    std::sort(names.begin(), names.end());
    std::string joined;
    // Names are joined by single spaces with none leading; an empty folder gives "".
    for (const std::string& n : names) joined += (joined.empty() ? "" : " ") + n;
    return joined;
}

std::string ProgramDir()
{
    char buf[MAX_PATH + 1] = {0};
    GetModuleFileNameA(nullptr, buf, MAX_PATH);
    std::string path(buf);
    // "C:\t\run.exe" gives "C:\t".
    return path.substr(0, path.rfind('\\'));
}

std::string WindowsPath(std::string unixPath)
{
    std::replace(unixPath.begin(), unixPath.end(), '/', '\\');
    // "/home/x" gives "Z:\home\x".
    return "Z:" + unixPath;
}

std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // "a\nb" gives "a\r\nb"; an existing "\r\n" becomes "\r\r\n".
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string ToHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        // The high nibble comes first: byte 0xA5 gives "a5".
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

} // namespace testsupport
