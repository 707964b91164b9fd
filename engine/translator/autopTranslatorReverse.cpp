// Reverse lookup: from an old (path, section, key) to the R7 dotted key, numbering indexed
// parameters from 1 within their range.
#include "autopTranslator.h"

#include <climits>
#include <cstring>

namespace {

// Where a pattern comes from: the item, its object or the object's parent.
struct Pattern
{
    const std::string* text;
    const std::string* mask;
    const std::string* range;
};

bool starts_with(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Appends "." and the R7 index of the table index n (n - lo + 1). False when that number does
// not fit an index: the parameter then has no R7 key.
bool append_index(std::string& result, int n, const std::string& range)
{
    int lo = 0, hi = 0;
    ParseRange(range.c_str(), lo, hi);
    const long long r7Index = static_cast<long long>(n) - lo + 1;
    if (r7Index > INT_MAX || r7Index < INT_MIN) return false;
    result += "." + std::to_string(r7Index);
    return true;
}

} // namespace

std::string autopTranslator::Reverse(const char* path, const char* section, const char* key)
{
    if (path == nullptr) return std::string();
    for (stAutopObj* object : m_lstObjects) {
        std::string found = object->Reverse(path, section, key);
        if (!found.empty()) return found;
    }
    return std::string();
}

std::string stAutopObj::Reverse(const char* path, const char* section, const char* key)
{
    if (path == nullptr) return std::string();
    for (const stAutopItem* item : items) {
        std::string found = ReverseItem(item, path, section, key);
        if (!found.empty()) return found;
    }
    for (stAutopObj* child : children) {
        child->SetParent(this);
        std::string found = child->Reverse(path, section, key);
        if (!found.empty()) return found;
    }
    return std::string();
}

std::string stAutopObj::ReverseItem(const stAutopItem* item, const char* path, const char* section, const char* key)
{
    if (item == nullptr || path == nullptr) return std::string();
    std::string result;
    if (MatchPath(result, item, path) == -1) return std::string();
    const int sectionMatch = MatchSection(result, item, section);
    if (sectionMatch == -1) return std::string();
    if (sectionMatch == 1) return result;

    if (key != nullptr && *key != '\0') {
        int n = -1;
        if (!MatchMask(item->indexMask.c_str(), item->range.c_str(), item->key.c_str(), key, n, false))
            return std::string();
        result += "." + item->name;
        if (n != -1 && !append_index(result, n, item->range)) return std::string();
        return result;
    }
    result += "." + item->name;
    return result;
}

int stAutopObj::MatchPath(std::string& result, const stAutopItem* item, const char* givenPath)
{
    if (item == nullptr) return -1;
    Pattern pattern;
    if (!item->path.empty())
        pattern = {&item->path, &item->indexMask, &item->range};
    else if (!path.empty())
        pattern = {&path, &indexMask, &range};
    else if (parent != nullptr)
        pattern = {&parent->path, &parent->indexMask, &parent->range};
    else
        return -1;

    std::string given = givenPath;
    // A pattern that names a folder compares only the folder of the given path.
    if (!pattern.text->empty() && pattern.text->back() == '/') {
        const size_t slash = given.rfind('/');
        given = slash == std::string::npos ? std::string() : given.substr(0, slash + 1);
    }
    if (starts_with(*pattern.text, "/vantoro") && !starts_with(given, "/vantoro")) given = "/vantoro" + given;
    if (starts_with(*pattern.text, "/phone") && !starts_with(given, "/phone")) given = "/phone" + given;

    int n = -1;
    // Firmware and resource files are found by section and key wherever they lie.
    const bool anyPath = (group == "bin" || group == "rom") && !item->key.empty();
    if (!anyPath && !MatchMask(pattern.mask->c_str(), pattern.range->c_str(), pattern.text->c_str(), given.c_str(), n, false))
        return -1;

    result = parent != nullptr ? parent->name : name;
    if (n != -1 && !append_index(result, n, *pattern.range)) return -1;
    return 0;
}

int stAutopObj::MatchSection(std::string& result, const stAutopItem* item, const char* givenSection)
{
    if (item == nullptr) return -1;
    // Without a section the key is not compared: the item is the first one on the path.
    if (givenSection == nullptr || *givenSection == '\0') {
        result += "." + item->name;
        return 1;
    }

    Pattern pattern;
    if (!item->section.empty())
        pattern = {&item->section, &item->indexMask, &item->range};
    else if (!section.empty())
        pattern = {&section, &indexMask, &range};
    else if (parent != nullptr)
        pattern = {&parent->section, &parent->indexMask, &parent->range};
    else
        return -1;

    int n = -1;
    if (!MatchMask(pattern.mask->c_str(), pattern.range->c_str(), pattern.text->c_str(), givenSection, n, false))
        return -1;
    if (parent != nullptr) result += "." + name;
    if (n != -1 && !append_index(result, n, *pattern.range)) return -1;
    return 0;
}
