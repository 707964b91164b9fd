// Loading a translation table from its XML file.
#include "autopTranslator.h"

#include <tinyxml.h>

#include <cassert>
#include <cstdio>
#include <new>

namespace {

// The file's top element must have this name, or nothing is loaded.
const char kRootName[] = "autopTranslator";

// The file's bytes up to the first NUL, every CR LF and lone CR made a LF: what TinyXML's own
// file loading hands to its parser.
bool read_table_text(const char* path, std::string& text)
{
    // Binary mode hands the loop below every CR byte as it is, so line ends are normalised here
    // and not by the platform.
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    std::string bytes;
    char block[16384];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return false;

    text.clear();
    text.reserve(bytes.size());
    // Stops at the first NUL. For example, "a\r\nb\rc" becomes "a\nb\nc".
    for (size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        if (bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            text += bytes[i];
        }
    }
    return true;
}

// A missing attribute reads as an empty string, so absent and empty cannot be told apart.
std::string attribute(const TiXmlElement* element, const char* name)
{
    return AttributeOrDefault(element, name, "");
}

} // namespace

// A null element or name gives the default, and a null default gives an empty string.
std::string AttributeOrDefault(const TiXmlElement* element, const char* name, const char* defaultText)
{
    const std::string* value = (element != nullptr && name != nullptr) ? element->Attribute(std::string(name)) : nullptr;
    if (value != nullptr) return *value;
    return defaultText != nullptr ? std::string(defaultText) : std::string();
}

// Fails on an unreadable file, a too deeply nested text, a parse error, a missing root or a failed
// allocation. An object that ParseObject refuses is only dropped, and the load still succeeds.
bool autopTranslator::LoadFile(const char* path)
{
    if (path == nullptr) return false;
    // Owns every object built here until the swap at the end, and frees them on failure.
    std::list<stAutopObj*> loaded;
    try {
        std::string text;
        if (!read_table_text(path, text)) {
            autopTrace("failed to load file [%s]! \n", path);
            return false;
        }
        // Refused before parsing: the parser itself recurses once per level.
        if (XmlElementDepth(text.c_str(), kAutopMaxXmlDepth) > kAutopMaxXmlDepth) {
            autopTrace("failed to load file [%s]! \n", path);
            return false;
        }
        TiXmlDocument document;
        // The parser reads a padded copy, so that a multi-byte character cut off at the end still
        // has room behind it.
        document.Parse(PaddedXmlText(text).c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        if (document.Error()) {
            autopTrace("failed to load file [%s]! \n", path);
            return false;
        }
        const TiXmlElement* root = document.FirstChildElement(kRootName);
        if (root == nullptr) {
            autopTrace("no root elem [%s]! \n", kRootName);
            return false;
        }

        // The new table is built aside, so that a failure leaves the one in memory as it was.
        m_bAllocFailed = false;
        // Every child element of the root is a group whose tag name becomes the group of its
        // objects. Only its "object" children are read.
        for (const TiXmlElement* group = root->FirstChildElement(); group; group = group->NextSiblingElement()) {
            if (group->ValueStr().empty()) continue;
            for (const TiXmlElement* element = group->FirstChildElement("object"); element;
                 element = element->NextSiblingElement("object")) {
                // A failed allocation leaves only this group's loop, but the flag discards the
                // whole load afterwards.
                stAutopObj* pstAutopObj = new (std::nothrow) stAutopObj;
                assert(pstAutopObj != NULL);
                if (pstAutopObj == nullptr) {
                    m_bAllocFailed = true;
                    break;
                }
                // Pushed before ParseObject, so a std::bad_alloc thrown while reading it still
                // leaves it in `loaded` to be freed.
                loaded.push_back(pstAutopObj);
                pstAutopObj->group = group->ValueStr();
                if (!ParseObject(pstAutopObj, element)) {
                    loaded.pop_back();
                    delete pstAutopObj;
                }
            }
        }
    } catch (const std::bad_alloc&) {
        // Allocation failures inside std::string or std::list growth land here and are treated
        // like a failed new.
        m_bAllocFailed = true;
    }
    if (m_bAllocFailed) {
        for (stAutopObj* object : loaded) delete object;
        autopTrace("failed to load file [%s]! \n", path);
        return false;
    }
    // The old table is freed only once the new one is complete. After the swap, `loaded` holds the
    // emptied old list.
    Clear();
    m_lstObjects.swap(loaded);
    return true;
}

// The caller must set `group` first, because children and items copy it. A failed allocation still
// answers true and is reported only through m_bAllocFailed.
bool autopTranslator::ParseObject(stAutopObj* pstAutopObj, const TiXmlElement* element)
{
    if (pstAutopObj == nullptr || element == nullptr) return false;
    pstAutopObj->name = attribute(element, "name");
    pstAutopObj->path = attribute(element, "path");
    pstAutopObj->section = attribute(element, "section");
    pstAutopObj->note = attribute(element, "note");
    pstAutopObj->indexMask = attribute(element, "indexMask");
    pstAutopObj->range = attribute(element, "range");
    pstAutopObj->action = attribute(element, "action");
    // Only the exact text "1" sets reboot. "true" or "yes" read as false.
    pstAutopObj->reboot = attribute(element, "reboot") == "1";

    // Child elements other than "object" and "item" are skipped. Recursion here follows the
    // element nesting that LoadFile has already limited.
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->ValueStr() == "object") {
            stAutopObj* pstChildObj = new (std::nothrow) stAutopObj;
            assert(pstChildObj != NULL);
            if (pstChildObj == nullptr) {
                m_bAllocFailed = true;
                // Returning here leaves the rest of this element unread, which is harmless since
                // LoadFile then discards everything.
                return true;
            }
            pstChildObj->group = pstAutopObj->group;
            // Owned at once, so that it is freed with the rest if a later step runs out of memory.
            pstAutopObj->children.push_back(pstChildObj);
            if (!ParseObject(pstChildObj, child)) {
                pstAutopObj->children.pop_back();
                delete pstChildObj;
            }
        } else if (child->ValueStr() == "item") {
            stAutopItem* pstChildItem = new (std::nothrow) stAutopItem;
            assert(pstChildItem != NULL);
            if (pstChildItem == nullptr) {
                m_bAllocFailed = true;
                return true;
            }
            // Owned by the object before its attributes are read, so an exception while reading
            // them still frees it with the object.
            pstAutopObj->items.push_back(pstChildItem);
            pstChildItem->group = pstAutopObj->group;
            pstChildItem->name = attribute(child, "name");
            pstChildItem->fileType = attribute(child, "fileType");
            pstChildItem->optType = attribute(child, "optType");
            pstChildItem->usage = attribute(child, "usage");
            pstChildItem->valueType = attribute(child, "valueType");
            pstChildItem->action = attribute(child, "action");
            pstChildItem->indexMask = attribute(child, "indexMask");
            pstChildItem->range = attribute(child, "range");
            pstChildItem->path = attribute(child, "path");
            pstChildItem->section = attribute(child, "section");
            pstChildItem->key = attribute(child, "key");
            pstChildItem->encrypt = attribute(child, "encrypt") == "1";
            pstChildItem->reboot = attribute(child, "reboot") == "1";
        }
    }
    return true;
}
