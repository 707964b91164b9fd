// Forward lookup: from an R7 dotted key to the item that describes it, with the indexes filled in.
#include "autopTranslator.h"

#include <cstring>

// Only the text before the first dot selects top-level objects by name, and the rest goes down
// into them. For "net.2.ip", head is "net" and rest is "2.ip".
bool autopTranslator::Translate(const char* key, stAutopItem& result)
{
    if (key == nullptr) return false;
    // Keys are held in a 128-character buffer: a longer key is cut.
    const std::string text(key, strnlen(key, 127));
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return false;
    const std::string head = text.substr(0, dot);
    const std::string rest = text.substr(dot + 1);
    // Several objects may share a name; a failing one passes the key to the next.
    for (stAutopObj* object : m_lstObjects)
        if (object->name == head && object->Translate(rest, result)) return true;
    return false;
}

// Sets `index` on this object, which ApplyToResult then reads on the way back, so the two must run
// on the same path. Items are tried before child objects.
bool stAutopObj::Translate(const std::string& rest, stAutopItem& result)
{
    if (rest.empty()) return false;
    std::string remaining = rest;
    const size_t dot = rest.find('.');
    // Only an indexed object whose rest still holds a dot reads its first part as an index.
    // Otherwise `index` is reset, so that an earlier lookup leaves no number behind. With range
    // "0-3", the part "2" gives 0 + 2 - 1 = 1.
    if (dot != std::string::npos && !indexMask.empty()) {
        const int n = ParseIndex(rest.substr(0, dot).c_str(), range.c_str());
        if (n == kAutopNoIndex) return false;
        index = n;
        remaining = rest.substr(dot + 1);
    } else {
        index = kAutopNoIndex;
    }

    if (!items.empty()) {
        const int found = MatchItem(remaining, result);
        // -1 means an indexed item had the name but refused the index, so the lookup stops instead
        // of trying the children.
        if (found == -1) return false;
        if (found == 1) {
            ApplyToResult(result);
            return true;
        }
    }
    if (!children.empty()) {
        std::string childName;
        // Splits at the first dot. With no dot, both the child name and the child rest are the
        // whole remaining text.
        const std::string childRest = SplitAt(remaining, '.', childName, false);
        for (stAutopObj* child : children) {
            if (child->name == childName && child->Translate(childRest, result)) {
                ApplyToResult(result);
                return true;
            }
        }
    }
    return false;
}

// Answers 1 on a match, 0 when no item has the name, and -1 on a refused index, with items tried
// in file order. An indexed item "line" with range "1-4" matches "line.2": index 2 replaces its
// mask in key, path and section.
int stAutopObj::MatchItem(const std::string& text, stAutopItem& result)
{
    const size_t dot = text.rfind('.');
    const bool hasTail = dot != std::string::npos;
    const std::string head = hasTail ? text.substr(0, dot) : text;
    const std::string tail = hasTail ? text.substr(dot + 1) : std::string();

    for (const stAutopItem* item : items) {
        if (item->indexMask.empty()) {
            if (item->name == text) {
                result = *item;
                return 1;
            }
        } else if (hasTail && item->name == head) {
            const int n = ParseIndex(tail.c_str(), item->range.c_str());
            if (n == kAutopNoIndex) return -1;
            result = *item;
            const std::string digits = std::to_string(n);
            result.key = ReplaceAll(result.key, item->indexMask, digits);
            result.path = ReplaceAll(result.path, item->indexMask, digits);
            result.section = ReplaceAll(result.section, item->indexMask, digits);
            return 1;
        }
    }
    return 0;
}

// Runs on the matching object and then on each enclosing one, innermost first.
void stAutopObj::ApplyToResult(stAutopItem& result)
{
    // The result's fields are substituted too, since an inner item may still carry this object's
    // mask.
    std::string ownAction = action, ownPath = path, ownSection = section;
    if (index != kAutopNoIndex) {
        const std::string digits = std::to_string(index);
        ownAction = ReplaceAll(ownAction, indexMask, digits);
        ownPath = ReplaceAll(ownPath, indexMask, digits);
        ownSection = ReplaceAll(ownSection, indexMask, digits);
        result.action = ReplaceAll(result.action, indexMask, digits);
        result.path = ReplaceAll(result.path, indexMask, digits);
        result.section = ReplaceAll(result.section, indexMask, digits);
    }
    // Actions are prefixed: an item action "x" under objects with "B" and then "A" becomes "ABx".
    // The other fields keep the innermost non-empty value, and reboot is set if any level asks.
    result.action = ownAction + result.action;
    if (result.group.empty()) result.group = group;
    if (result.path.empty()) result.path = ownPath;
    if (result.section.empty()) result.section = ownSection;
    if (reboot) result.reboot = true;
}
