/*
 * Serves a template's text from a single-entry cache. The cached text is reused only while
 * JobCache is active and the path, size and last-write time all match. Any failed look-up or read
 * drops the entry, and ForgetTemplateText empties it.
 */
#include "TemplateText.h"
#include "JobCache.h"
#include "OutputFile.h"

#include <windows.h>

namespace {

struct CachedText
{
    bool valid = false;
    std::string path;
    WIN32_FILE_ATTRIBUTE_DATA info{};
    std::string text;
};

CachedText g_cache;

bool same_file_state(const WIN32_FILE_ATTRIBUTE_DATA& a, const WIN32_FILE_ATTRIBUTE_DATA& b)
{
    return a.nFileSizeHigh == b.nFileSizeHigh && a.nFileSizeLow == b.nFileSizeLow &&
           CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) == 0;
}

} // namespace

void ForgetTemplateText()
{
    g_cache = CachedText();
}

const std::string* ReadTemplateText(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        g_cache.valid = false;
        return nullptr;
    }
    // Outside a job, or after the file's size or write time changed, the bytes are read and
    // converted again.
    if (JobCache::Active() && g_cache.valid && g_cache.path == path && same_file_state(g_cache.info, info))
        return &g_cache.text;
    std::string bytes;
    g_cache.valid = ReadFileBytes(path, bytes);
    if (!g_cache.valid) return nullptr;
    g_cache.text = TextFromFileBytes(bytes);
    g_cache.path = path;
    g_cache.info = info;
    return &g_cache.text;
}
