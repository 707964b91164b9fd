#include "OutputFile.h"
#include "AutoP.h"
#include "FileIdentity.h"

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

// A read-only file loses that attribute only on the way to being deleted: it gets it back when
// it can't be deleted after all.
void delete_file(const std::string& path, DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_READONLY)
        SetFileAttributesA(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if (!DeleteFileA(path.c_str()) && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesA(path.c_str(), attributes);
}

// A work file left over from an earlier run that ended before it could move it goes, even
// read-only: it may be a plain-text copy. False when the name is the kept file, which stays. A
// folder of that name is not the engine's and stays too.
bool clear_work_file(const std::string& work, const std::string& kept)
{
    const DWORD attributes = GetFileAttributesA(work.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return true;
    if (MayBeKeptFile(work, kept)) return false;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) delete_file(work, attributes);
    return true;
}

// Writes the bytes to a new work file beside `path` and names it in `work`.
bool write_work_file(const std::string& path, const std::string& bytes, const std::string& kept, std::string& work)
{
    work = OutputWorkFile(path);
    if (clear_work_file(work, kept)) return write_file(work, bytes, CREATE_ALWAYS);
    // Only names that are free are taken here: a file under one of them is not the engine's.
    const std::string base = work;
    for (int n = 1; n < 100; ++n) {
        work = base + std::to_string(n);
        if (write_file(work, bytes, CREATE_NEW)) return true;
        if (!LastErrorIsFileExists()) return false;
    }
    return false;
}

// Gives the existing file the bytes through its work file, as PlaceOutput says.
bool replace_file_bytes(const std::string& path, const std::string& bytes, const std::string& kept)
{
    std::string work;
    if (!write_work_file(path, bytes, kept, work)) return false;
    // Same folder, so one rename: the file has either its old bytes or the new ones.
    if (ReplaceByRename(work, path)) return true;
    const DWORD error = GetLastError();
    DeleteFileA(work.c_str());
    SetLastError(error);
    return false;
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

bool LastErrorIsFileExists()
{
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

bool WriteWholeFileChecked(const std::string& path, const std::string& bytes)
{
    return write_file(path, bytes, CREATE_ALWAYS);
}

bool PlaceOutput(const std::string& path, const std::string& bytes, int answer, const std::string& kept,
                 bool bLookForWorkFile)
{
    if (answer == 1 || answer == 2) return replace_file_bytes(path, bytes, kept);
    if (answer != 0) return true;
    if (!write_file(path, bytes, CREATE_NEW)) return false;
    if (bLookForWorkFile) clear_work_file(OutputWorkFile(path), kept);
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
