#include "TemplateText.h"

#include <windows.h>

#include <cstdio>

namespace {

struct CachedText
{
    bool valid = false;
    std::string path;
    WIN32_FILE_ATTRIBUTE_DATA info{};
    std::string text;
};

bool same_file_state(const WIN32_FILE_ATTRIBUTE_DATA& a, const WIN32_FILE_ATTRIBUTE_DATA& b)
{
    return a.nFileSizeHigh == b.nFileSizeHigh && a.nFileSizeLow == b.nFileSizeLow &&
           CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) == 0;
}

bool read_text(const std::string& path, std::string& text)
{
    FILE* in = std::fopen(path.c_str(), "rt");
    if (!in) return false;
    text.clear();
    char buffer[16384];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    return !failed;
}

} // namespace

const std::string* ReadTemplateText(const std::string& path)
{
    static CachedText cache;
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        cache.valid = false;
        return nullptr;
    }
    if (cache.valid && cache.path == path && same_file_state(cache.info, info)) return &cache.text;
    cache.valid = read_text(path, cache.text);
    if (!cache.valid) return nullptr;
    cache.path = path;
    cache.info = info;
    return &cache.text;
}
