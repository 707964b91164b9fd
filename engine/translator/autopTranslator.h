// The translation table: for every R7 dotted key, where the older file generations kept the
// parameter (file path, section, key, with index masks for numbered parameters) and what kind of
// value it holds. One table at a time is held by the `autopTranslator` singleton, loaded from XML
// and searched forwards (R7 key to item) and in reverse (old path, section and key to R7 key).
#pragma once

#include <list>
#include <string>

class TiXmlElement;

// The index of an object when none was chosen, and the answer of a failed index lookup.
const int kAutopNoIndex = -9999;

// An element with more attributes than this refuses the whole table: the XML parser compares
// every attribute's name with all earlier ones, and no real element has more than a dozen.
const int kAutopMaxXmlAttributes = 1024;

// Elements nested deeper than this refuse the whole table: the XML parser and the lookups both
// recurse once per level, and no real table comes anywhere near it.
const int kAutopMaxXmlDepth = 256;

// One parameter of the table; also the result of a forward lookup.
struct stAutopItem
{
    std::string name;       // last component of the R7 dotted key
    std::string group;      // the group of the top-level object that holds the item
    std::string fileType;
    std::string optType;
    std::string usage;
    std::string valueType;  // the kind of value ("!boolean" values are inverted by the converter)
    std::string indexMask;  // placeholder for an index inside key, path and section
    std::string range;      // "lo-hi", or empty
    std::string action;
    std::string path;       // old-generation file path
    std::string section;    // old-generation section
    std::string key;        // old-generation key
    std::string value;      // always empty in a lookup result
    bool encrypt = false;
    bool reboot = false;
};

// One node of the object tree. It owns its items and children.
struct stAutopObj
{
    stAutopObj();
    ~stAutopObj();
    stAutopObj(const stAutopObj&) = delete;
    stAutopObj& operator=(const stAutopObj&) = delete;

    std::string group;
    std::list<stAutopItem*> items;
    std::list<stAutopObj*> children;
    std::string action;
    std::string indexMask;
    std::string range;
    std::string name;
    std::string path;
    std::string section;
    std::string note;
    bool reboot;
    int index;              // chosen by the forward lookup; kAutopNoIndex when none
    stAutopObj* parent;     // the enclosing object, set while the reverse lookup searches

    // Forward lookup below this object; `rest` is the key after this object's name.
    bool Translate(const std::string& rest, stAutopItem& result);
    // -1: an indexed item refused its index; 0: no item has this name; 1: found.
    int MatchItem(const std::string& text, stAutopItem& result);
    void ApplyToResult(stAutopItem& result);

    // Reverse lookup in this object's items, then its children: the R7 key or empty.
    std::string Reverse(const char* path, const char* section, const char* key);
    std::string ReverseItem(const stAutopItem* item, const char* path, const char* section, const char* key);
    int MatchPath(std::string& result, const stAutopItem* item, const char* givenPath);
    int MatchSection(std::string& result, const stAutopItem* item, const char* givenSection);
    void SetParent(stAutopObj* enclosing) { parent = enclosing; }
};

class autopTranslator
{
public:
    static autopTranslator* Instance();
    static void DestroyInstance();
    // Whether the singleton exists now (it is made on first use and deleted on release).
    static bool HasInstance() { return m_pInst != nullptr; }

    virtual ~autopTranslator();

    // Replaces the table by the one in the file; on failure the table is left as it was.
    bool LoadFile(const char* path);
    bool ParseObject(stAutopObj* pstAutopObj, const TiXmlElement* element);
    void Clear();

    bool Translate(const char* key, stAutopItem& result);
    std::string Reverse(const char* path, const char* section, const char* key);
    std::string GetNote(const char* name);

    // The top-level objects, in document order.
    const std::list<stAutopObj*>& Objects() const { return m_lstObjects; }

private:
    autopTranslator() = default;
    autopTranslator(const autopTranslator&) = delete;
    autopTranslator& operator=(const autopTranslator&) = delete;

    std::list<stAutopObj*> m_lstObjects;
    bool m_bAllocFailed = false;
    static autopTranslator* m_pInst;
};

// Fixed-size form of a forward lookup result; every text is cut to its field and terminated.
struct stAutopItemC
{
    char name[128];
    char group[10];
    char fileType[10];
    char usage[30];
    char valueType[20];
    char action[256];
    char path[512];
    char section[32];
    char key[32];
    char value[513];
    bool encrypt;
    bool reserved;          // always false
    bool reboot;
};

// The flat interface used by the engine.
bool autopTranslator_Load(const char* path);
bool autopTranslator_Release();
bool autopTranslator_Translate(const char* key, stAutopItem& result);
// `out` holds 128 characters; at most 127 of the R7 key are copied, and the text is terminated.
bool autopTranslator_Reverse(const char* path, const char* section, const char* key, char* out);
bool autopTranslator_GetNote(const char* name, std::string& note);
bool autopTranslator_TranslateC(const char* key, stAutopItemC* record);
// `note` holds 256 characters; false when the note is empty.
bool autopTranslator_GetNoteC(const char* name, char* note);

// Text helpers of the lookups.
// Compares `text` with `pattern`, where the first `mask` in the pattern stands for up to ten
// decimal digits; `n` gets their value (-1 when the pattern holds no mask).
bool MatchMask(const char* mask, const char* range, const char* pattern, const char* text, int& n,
               bool relative);
// The table index for an R7 index text, or kAutopNoIndex.
int ParseIndex(const char* text, const char* range);
// Reads "lo-hi"; lo and hi are 0 when the range is not valid.
bool ParseRange(const char* range, int& lo, int& hi);
std::string ReplaceAll(const std::string& text, const std::string& mask, const std::string& replacement);
// Splits at the first (or last) `ch`: `head` gets the text before it and the text after it is
// returned. Without `ch`, head and the answer are both the whole text.
std::string SplitAt(const std::string& text, char ch, std::string& head, bool fromEnd);

// The attribute's value, or `defaultText` when the element is null or lacks the attribute.
std::string AttributeOrDefault(const TiXmlElement* element, const char* name, const char* defaultText);

// The deepest element nesting that the XML parser reaches in `text` (the root is 1). Stops
// counting once `limit` is passed, and then answers a value above it; so it does for an element
// with more than kAutopMaxXmlAttributes attributes.
int XmlElementDepth(const char* text, int limit);
// NUL bytes behind a text handed to TinyXML: it steps over a multi-byte character whole (up to
// four bytes) even when the text ends inside it, so it must find more NULs there, not memory
// beyond the text.
const size_t kXmlTextPadding = 8;
// The text up to its first NUL, followed by kXmlTextPadding NUL bytes.
std::string PaddedXmlText(const std::string& text);

// Diagnostic line on the standard output stream, cut to 515 characters.
void autopTrace(const char* format, ...);
