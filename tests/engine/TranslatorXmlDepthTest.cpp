// The nesting depth measured before a table is parsed must be the depth TinyXML itself reaches,
// also where entities, quotes, multi-byte characters and errors decide where things end.
#include "autopTranslator.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <string>

namespace {

// The deepest element below `node` as TinyXML built it (only for small test documents).
int element_depth(const TiXmlNode* node, int depth)
{
    int deepest = depth;
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling())
        if (child->ToElement()) deepest = std::max(deepest, element_depth(child, depth + 1));
    return deepest;
}

// The parser gets the padded text the loader gives it: a text cut inside a multi-byte character
// would otherwise make it read whatever lies behind the text.
int parsed_depth(const std::string& text)
{
    TiXmlDocument document;
    document.Parse(PaddedXmlText(text).c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return element_depth(&document, 0);
}

} // namespace

TEST(TranslatorXmlDepth, AgreesWithTheParserOnTrickyTexts)
{
    const char* const texts[] = {
        "",
        "<a/>",
        "<a><b><c/></b></a>",
        "<a><b></b><b><c><d/></c></b></a>",
        "<a>text<b>more</b>tail</a>",
        "<a x=\"/>\"><b/></a>",                              // '/>' inside a value
        "<a x='>'><b y=\"'\"><c/></b></a>",
        "<a x=\"&#x\" y=\"/>x;\" ><b/></a>",                 // an entity that runs past a quote
        "<a>&#x <b> x;<c/></a>",                              // ... and past a tag in text
        "<a>&#12 <b>;<c/></a>",
        "<a><!-- <b><c> --><d/></a>",
        "<a><![CDATA[<b><c>]]><d/></a>",
        "<a><!DOCTYPE <b>><c/></a>",
        "<a><?pi <b>?><c/></a>",
        "<a></ab><b/></a>",                                   // end tag with a longer name
        "<a></a ><b/>",
        "<a><b/ ></a>",
        "<a><b x=1><c/></b></a>",                             // unquoted value
        "<a><b x=1/><c/></a>",
        "<a><b x=\"1\" x=\"2\"><c/></b></a>",                 // attribute given twice
        "<a>< b><c/></a>",
        "<a><_b><c/></_b></a>",
        "<a><1b><c/></a>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xE4\xBD<b><c/></b></a>",   // a lead byte eats the '<'
        "<?xml version=\"1.0\" encoding=\"GBK\"?><a>\xE4\xBD<b><c/></b></a>",
        "\xEF\xBB\xBF<a>\xE4<b><c/></b></a>",
        "<a>\xE4<b><c/></b></a>",
        "<a><\xE4><c/></\xE4></a>",
        "  <a>  <b>  </b>  </a>  ",
        "<a></a><b><c/></b>",                                 // a second top-level element
        "<a></a>text<b><c/></b>",
        "</a><b><c/></b>",
        "<a><b>",
        "<a x=\"1\"",
    };
    for (const char* text : texts) EXPECT_EQ(parsed_depth(text), XmlElementDepth(text, 1000)) << text;
}

TEST(TranslatorXmlDepth, AgreesWithTheParserOnGeneratedTexts)
{
    // Fragments that change how the parser reads what follows them.
    const char* const pieces[] = {
        "<a>", "</a>", "<b>", "</b>", "<a/>", "<b x=\"1\">", "<b x='", "'>", "\"", "'", " ", "\n",
        "&#x", "&#", "x;", ";", "1", "<!--", "-->", "<![CDATA[", "]]>", "<?xml version=\"1.0\"?>",
        "<?xml encoding=\"UTF-8\"?>", "<?xml encoding=\"GBK\"?>", "<!DOCTYPE x>", "\xE4", "\xEF\xBB\xBF",
        "/>", ">", "<", "</", "text", "&amp;", "<_u>", "</_u>", "x=", "=", "<a y=z>", "<a a=\"1\" a=\"2\">",
    };
    const size_t count = sizeof pieces / sizeof pieces[0];
    uint32_t seed = 20240611u;
    auto next = [&seed](uint32_t bound) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const uint32_t length = 1 + next(24);
        for (uint32_t i = 0; i < length; ++i) text += pieces[next(count)];
        ASSERT_EQ(parsed_depth(text), XmlElementDepth(text.c_str(), 1000)) << text;
    }
}

TEST(TranslatorXmlDepth, StopsCountingPastTheLimit)
{
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "<a>";
    EXPECT_EQ(11, XmlElementDepth(text.c_str(), 10));
    EXPECT_EQ(0, XmlElementDepth(nullptr, 10));
}

// A table cut inside a multi-byte character, placed so that its terminating NUL is the last
// readable byte before memory that may not be read: the measure stays within the text.
TEST(TranslatorXmlDepth, TextCutInsideAMultiByteCharacterIsNotReadPastItsEnd)
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    const size_t page = info.dwPageSize;
    char* pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    ASSERT_NE(nullptr, pages);
    DWORD old = 0;
    ASSERT_TRUE(VirtualProtect(pages + page, page, PAGE_NOACCESS, &old));
    const char* const cuts[] = {
        "\xEF\xBB\xBF<a b=\"\xE4",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a b=\"x\xF0\x9F",
        "\xEF\xBB\xBF<a>\xE4",
        "\xEF\xBB\xBF<a><!-- \xF0",
        "\xEF\xBB\xBF<\xE4",
    };
    for (const char* cut : cuts) {
        const size_t length = std::strlen(cut) + 1;
        char* text = pages + page - length;
        std::memcpy(text, cut, length);
        EXPECT_EQ(parsed_depth(cut), XmlElementDepth(text, 1000)) << cut;
    }
    VirtualFree(pages, 0, MEM_RELEASE);
}

// TinyXML compares every attribute's name with all earlier ones: an element with absurdly many
// is refused before it sees it, one with many but not absurdly many is measured as usual.
TEST(TranslatorXmlDepth, ElementWithAbsurdlyManyAttributesIsRefused)
{
    for (int count : {kAutopMaxXmlAttributes, kAutopMaxXmlAttributes + 1, 100000}) {
        std::string text = "<a><b";
        for (int i = 0; i < count; ++i) text += " n" + std::to_string(i) + "='v'";
        text += "/></a>";
        const int depth = XmlElementDepth(text.c_str(), 10);
        if (count <= kAutopMaxXmlAttributes) {
            EXPECT_EQ(2, depth) << count << " attributes";
        } else {
            EXPECT_GT(depth, 10) << count << " attributes";
        }
    }
}
