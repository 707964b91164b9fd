// How deeply TinyXML would nest the elements of a text, found without recursion.
//
// TinyXML parses an element's content by recursing into each child element, so a text nested
// deeply enough overflows the stack, and every level also costs a walk up to the document. This
// walk follows the parser's own steps (same node kinds, same start and end tag rules, and the
// parser's own routines for attributes, text, comments and declarations, which decide where
// entities and multi-byte characters end) with an explicit list of open elements instead.
#include "autopTranslator.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Derived from TinyXML's base class only to reach its protected text routines.
class DepthProbe : public TiXmlBase
{
public:
    static int Measure(const char* p, int limit);

    void Print(FILE*, int) const override {}
    const char* Parse(const char*, TiXmlParsingData*, TiXmlEncoding) override { return nullptr; }

private:
    enum NodeKind { Nothing, Declaration, Comment, CData, Unknown, Element };

    static NodeKind Identify(const char* p, TiXmlEncoding encoding);
    static const char* StartTag(const char* p, TiXmlEncoding encoding, std::string& endTag, bool& hasContent,
                                bool& tooManyAttributes);
    static TiXmlEncoding DeclaredEncoding(const TiXmlDeclaration& declaration);
};

DepthProbe::NodeKind DepthProbe::Identify(const char* p, TiXmlEncoding encoding)
{
    p = SkipWhiteSpace(p, encoding);
    if (!p || *p != '<') return Nothing;
    if (StringEqual(p, "<?xml", true, encoding)) return Declaration;
    if (StringEqual(p, "<!--", false, encoding)) return Comment;
    if (StringEqual(p, "<![CDATA[", false, encoding)) return CData;
    if (StringEqual(p, "<!", false, encoding)) return Unknown;
    if (IsAlpha(static_cast<unsigned char>(p[1]), encoding) || p[1] == '_') return Element;
    return Unknown;
}

// Reads a start tag with its attributes. Answers the position behind it, or null where the
// parser stops with an error.
const char* DepthProbe::StartTag(const char* p, TiXmlEncoding encoding, std::string& endTag, bool& hasContent,
                                 bool& tooManyAttributes)
{
    p = SkipWhiteSpace(p, encoding);
    if (!p || *p != '<') return nullptr;
    p = SkipWhiteSpace(p + 1, encoding);
    if (!p) return nullptr;
    std::string name;
    p = ReadName(p, &name, encoding);
    if (!p || !*p) return nullptr;
    endTag = "</" + name;

    std::unordered_set<std::string> attributeNames;
    while (p && *p) {
        p = SkipWhiteSpace(p, encoding);
        if (!p || !*p) return nullptr;
        if (*p == '/') {
            if (p[1] != '>') return nullptr;
            hasContent = false;
            return p + 2;
        }
        if (*p == '>') {
            hasContent = true;
            return p + 1;
        }
        TiXmlAttribute attribute;
        p = attribute.Parse(p, nullptr, encoding);
        if (!p || !*p) return nullptr;
        // The parser refuses an attribute given twice.
        if (!attributeNames.insert(attribute.NameTStr()).second) return nullptr;
        // The parser's own search for a name given twice runs over all earlier ones.
        if (attributeNames.size() > static_cast<size_t>(kAutopMaxXmlAttributes)) {
            tooManyAttributes = true;
            return nullptr;
        }
    }
    return nullptr;
}

TiXmlEncoding DepthProbe::DeclaredEncoding(const TiXmlDeclaration& declaration)
{
    const char* name = declaration.Encoding();
    if (*name == '\0' || StringEqual(name, "UTF-8", true, TIXML_ENCODING_UNKNOWN)
        || StringEqual(name, "UTF8", true, TIXML_ENCODING_UNKNOWN))
        return TIXML_ENCODING_UTF8;
    return TIXML_ENCODING_LEGACY;
}

int DepthProbe::Measure(const char* p, int limit)
{
    if (!p || !*p) return 0;
    TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING;
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    if (u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF)   // the parser's test for a byte-order mark
        encoding = TIXML_ENCODING_UTF8;

    std::vector<std::string> open;   // end tags of the elements whose content is being read
    int deepest = 0;
    p = SkipWhiteSpace(p, encoding);
    const char* withWhiteSpace = p;
    while (p && *p) {
        if (!open.empty() && *p != '<') {
            TiXmlText text("");
            p = text.Parse(IsWhiteSpaceCondensed() ? p : withWhiteSpace, nullptr, encoding);
        } else if (!open.empty() && StringEqual(p, "</", false, encoding)) {
            const std::string& endTag = open.back();
            if (!StringEqual(p, endTag.c_str(), false, encoding)) break;
            p = SkipWhiteSpace(p + endTag.size(), encoding);
            if (!p || *p != '>') break;
            ++p;
            open.pop_back();
        } else {
            switch (Identify(p, encoding)) {
            case Nothing:
                return deepest;   // text outside the root ends the document
            case Element: {
                deepest = std::max(deepest, static_cast<int>(open.size()) + 1);
                if (deepest > limit) return deepest;
                std::string endTag;
                bool hasContent = false, tooManyAttributes = false;
                p = StartTag(p, encoding, endTag, hasContent, tooManyAttributes);
                if (tooManyAttributes) return limit + 1;
                if (p && hasContent) open.push_back(endTag);
                break;
            }
            case Declaration: {
                TiXmlDeclaration declaration;
                p = declaration.Parse(p, nullptr, encoding);
                if (open.empty() && encoding == TIXML_ENCODING_UNKNOWN)
                    encoding = DeclaredEncoding(declaration);
                break;
            }
            case Comment: {
                TiXmlComment comment;
                p = comment.Parse(p, nullptr, encoding);
                break;
            }
            case CData: {
                TiXmlText text("");
                text.SetCDATA(true);
                p = text.Parse(p, nullptr, encoding);
                break;
            }
            case Unknown: {
                TiXmlUnknown unknown;
                p = unknown.Parse(p, nullptr, encoding);
                break;
            }
            }
        }
        withWhiteSpace = p;
        p = SkipWhiteSpace(p, encoding);
    }
    return deepest;
}

} // namespace

int XmlElementDepth(const char* text, int limit)
{
    if (text == nullptr) return 0;
    // TinyXML's routines step over a whole multi-byte character as its first byte announces it,
    // past the terminating NUL when the text ends inside one: they walk a copy with room behind it.
    return DepthProbe::Measure(PaddedXmlText(text).c_str(), limit);
}

std::string PaddedXmlText(const std::string& text)
{
    std::string padded = text.substr(0, std::strlen(text.c_str()));
    padded.append(kXmlTextPadding, '\0');
    return padded;
}
