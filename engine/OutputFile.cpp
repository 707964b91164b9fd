#include "OutputFile.h"

#include <windows.h>

#include <algorithm>

namespace {

// Writes everything through the handle and closes it; false when any step failed. Writes go
// straight to the file system (no runtime buffer), so a full volume shows in the write itself.
bool write_and_close(HANDLE file, const std::string& bytes)
{
    bool ok = true;
    size_t done = 0;
    while (ok && done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
        DWORD written = 0;
        ok = WriteFile(file, bytes.data() + done, chunk, &written, nullptr) && written == chunk;
        done += written;
    }
    const DWORD error = ok ? ERROR_SUCCESS : GetLastError();
    if (!CloseHandle(file)) ok = false;
    if (!ok && error != ERROR_SUCCESS) SetLastError(error);
    return ok;
}

bool write_file(const std::string& path, const std::string& bytes, DWORD disposition)
{
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    if (write_and_close(file, bytes)) return true;
    const DWORD error = GetLastError();
    DeleteFileA(path.c_str());
    SetLastError(error);
    return false;
}

// The work file of an output, left over from an earlier run that ended before it could move
// it: it goes, even read-only. A folder of that name is not the engine's and stays.
void remove_left_over_work_file(const std::string& path)
{
    const std::string work = OutputWorkFile(path);
    const DWORD attributes = GetFileAttributesA(work.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
    SetFileAttributesA(work.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(work.c_str());
}

} // namespace

std::string OutputWorkFile(const std::string& output)
{
    return output + "_bak";
}

bool ReadFileBytes(const std::string& path, std::string& bytes)
{
    bytes.clear();
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    LARGE_INTEGER size;
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < 0x40000000)
        bytes.reserve(static_cast<size_t>(size.QuadPart));
    char block[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, block, sizeof block, &got, nullptr)) {
            ok = false;
            break;
        }
        if (got == 0) break;
        bytes.append(block, got);
    }
    CloseHandle(file);
    if (!ok) bytes.clear();
    return ok;
}

std::string TextFromFileBytes(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        if (ch == '\x1A') break;
        if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text += ch;
    }
    return text;
}

std::string FileBytesFromText(const std::string& text)
{
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (const char ch : text) {
        if (ch == '\n') bytes += '\r';
        bytes += ch;
    }
    return bytes;
}

bool WriteWholeFileChecked(const std::string& path, const std::string& bytes)
{
    return write_file(path, bytes, CREATE_ALWAYS);
}

bool ReplaceFileBytes(const std::string& path, const std::string& bytes)
{
    const std::string work = OutputWorkFile(path);
    // The work file is the engine's own: one left over from an earlier run goes, even read-only.
    SetFileAttributesA(work.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!write_file(work, bytes, CREATE_ALWAYS)) return false;
    // Same folder, so one rename: the file has either its old bytes or the new ones.
    if (MoveFileExA(work.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    const DWORD error = GetLastError();
    DeleteFileA(work.c_str());
    SetLastError(error);
    return false;
}

bool PlaceOutput(const std::string& path, const std::string& bytes, int answer, bool bLookForWorkFile)
{
    if (answer == 1 || answer == 2) return ReplaceFileBytes(path, bytes);
    if (answer != 0) return true;
    if (!write_file(path, bytes, CREATE_NEW)) return false;
    if (bLookForWorkFile) remove_left_over_work_file(path);
    return true;
}

bool FolderHasWorkFiles(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(OutputWorkFile(folder + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        FindClose(search);
        return true;
    }
    // Only a search that surely found nothing lets the caller skip its looks.
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_NO_MORE_FILES;
}
