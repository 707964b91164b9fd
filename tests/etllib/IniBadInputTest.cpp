/*
 * Feeds _chIniFile bad input and checks that parsing ends, keeps the tree shape the converter
 * relies on, and stays within a time bound. The inputs are pseudo-random binary text, a NUL byte
 * inside a file, lines of megabytes, hundreds of thousands of keys, and a lead byte before a line
 * break. binary_text makes repeatable input from a seed. check_tree walks the parsed tree section
 * by section, checking node kinds and that names and values are trimmed, and answers the node
 * count that the tests compare with a lower bound.
 */
#include "_chIniFile.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace testsupport;

namespace {

// Whether a name has no leading or trailing blank character (GBK pairs count as one character).
bool is_trimmed(LPCSTR text)
{
    // Empty text counts as trimmed.
    if (*text == '\0') return true;
    if (textIsSpace(textGetChar(text))) return false;
    LPCSTR last = text;
    // textNext steps over a whole double-byte pair, so last ends on the first byte of the final
    // character and textGetChar reads that character whole.
    for (LPCSTR p = text; *p != '\0'; p = textNext(p)) last = p;
    return !textIsSpace(textGetChar(last));
}

// Checks the invariants the converter relies on; answers the number of nodes.
int check_tree(_chIniNodeList& list, bool topLevel)
{
    int nodes = 0;
    for (_chList::iterator it = list.begin(); it != list.end(); ++it) {
        _chIniNode* node = static_cast<_chIniNode*>(*it);
        ++nodes;
        // Sections may only sit at the top level; inside a section only comments and key-value
        // nodes are allowed.
        EXPECT_TRUE(node->m_nType == ini_comment || node->m_nType == ini_key_value ||
                    (topLevel && node->m_nType == ini_section))
            << "type " << node->m_nType << (topLevel ? " at the top level" : " inside a section");
        EXPECT_TRUE(is_trimmed(node->m_strName)) << "[" << static_cast<LPCSTR>(node->m_strName) << "]";
        if (node->m_nType == ini_key_value) {
            EXPECT_TRUE(is_trimmed(static_cast<_chIniKeyValue*>(node)->m_strValue));
        }
        if (node->m_nType == ini_section) {
            // Adds every node inside the section to the count, so one section holding two keys
            // counts 3.
            nodes += check_tree(static_cast<_chIniSection*>(node)->m_vNodeList, false);
        }
    }
    return nodes;
}

// Deterministic bytes 1..255, with INI punctuation, blanks and GBK lead bytes well represented.
std::string binary_text(size_t size, std::uint32_t seed)
{
    static const char favourites[] = "[]=;\n\r\t #\\\x81\xD6\xFE";
    std::string text;
    text.reserve(size);
    while (text.size() < size) {
        // Linear congruential step, wrapping modulo 2^32 through unsigned arithmetic; the same
        // seed always gives the same text.
        seed = seed * 1664525u + 1013904223u;
        const unsigned pick = seed >> 24;
        // The top byte is 0..255, so picks below 96 (about three in eight) take a favourite;
        // sizeof favourites - 1 leaves out the terminating NUL, giving pick % 13.
        if (pick < 96) {
            text += favourites[pick % (sizeof favourites - 1)];
        } else {
            // pick is 96..255 here, so 1 + pick % 255 is 97..255, or 1 for pick 255; no byte is
            // ever 0, which would end the text early.
            text += static_cast<char>(1 + pick % 255);
        }
    }
    return text;
}

} // namespace

TEST(IniBadInput, BinaryData)
{
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        const std::string text = binary_text(1 << 20, seed);
        _chIniFile ini;
        ini.Parse(text.c_str());
        const int nodes = check_tree(ini, true);
        EXPECT_GT(nodes, 1000) << seed;
        // The text form of such a tree is itself bad input.
        _chIniFile again;
        // The text form of a tree built from garbage is reparsed to check it still yields a valid
        // tree.
        again.Parse(ini.GetText());
        EXPECT_GT(check_tree(again, true), 1000) << seed;
    }
}

TEST(IniBadInput, TextStopsAtANulByte)
{
    TempDir dir;
    // The explicit length of 20 keeps the bytes after the embedded NUL in the file. The parser
    // stops at it, so "b=2" is never read and the unterminated "[s" gives an empty section "s".
    ASSERT_TRUE(WriteBytes(dir.file("zero-byte.ini"), std::string("a=1\n[s\0ection]\nb=2\n", 20)));
    _chIniFile ini(dir.file("zero-byte.ini").c_str());
    ASSERT_EQ(2, ini.size());
    _chIniNode* section = ini.FindNode(ini_section, "s");
    ASSERT_NE(nullptr, section);
    EXPECT_EQ(0, static_cast<_chIniSection*>(section)->m_vNodeList.size());
}

TEST(IniBadInput, LinesOfMegabytesInLinearTime)
{
    const std::string mega(4 * 1024 * 1024, 'x');
    const std::string gbkMega = [] {
        std::string s;
        while (s.size() < 4 * 1024 * 1024) s += "\xD6\xD0\x81\x5D";
        return s;
    }();
    const DWORD start = GetTickCount();

    _chIniFile ini;
    // Four lines of 4 MiB each: a key, an unterminated section, a comment and a line of '=' only.
    // The last two land inside the section.
    ini.Parse(("k = " + mega + "\n[" + mega + "\n;" + mega + "\n" + std::string(mega.size(), '=')).c_str());
    ASSERT_EQ(1 + 1, ini.size());
    _chIniKeyValue* key = static_cast<_chIniKeyValue*>(*ini.begin());
    EXPECT_EQ(static_cast<int>(mega.size()), key->m_strValue.GetLength());
    _chIniSection* section = static_cast<_chIniSection*>(ini.FindNode(ini_section, mega.c_str()));
    ASSERT_NE(nullptr, section) << "an unterminated section takes the rest of its line";
    ASSERT_EQ(2, section->m_vNodeList.size());
    // The second child is the all-'=' line: the first '=' separates an empty key name from a value
    // of the remaining 4194303 '='.
    _chIniKeyValue* equals = static_cast<_chIniKeyValue*>(*++section->m_vNodeList.begin());
    EXPECT_STREQ("", equals->m_strName);
    EXPECT_EQ(static_cast<int>(mega.size()) - 1, equals->m_strValue.GetLength());

    _chIniFile gbk;
    gbk.Parse(("[" + gbkMega + "\n" + gbkMega + "=" + gbkMega).c_str());
    // Only the section sits at the top level, and its name is the whole run of pairs, because no
    // trail byte ']' ended it.
    ASSERT_EQ(1, gbk.size());
    EXPECT_EQ(static_cast<int>(gbkMega.size()), static_cast<_chIniNode*>(*gbk.begin())->m_strName.GetLength());

    // One bound covers both parses; work that grew with the square of the line length would exceed
    // it.
    EXPECT_LT(GetTickCount() - start, 15000u);
}

// Many keys in one section, every one new or every one the same: no walk over the list per key.
TEST(IniBadInput, ManyKeysInLinearTime)
{
    const int count = 200000;
    std::string distinct = "[many]\n", repeated = "[same]\n";
    for (int i = 0; i < count; ++i) {
        distinct += "key" + std::to_string(i) + " = " + std::to_string(i) + "\n";
        // Odd lines spell "KEY" and even ones "key". Names match without regard to case, so all
        // 200000 lines fold into one node. The node keeps the first name, "key", and takes the
        // last value, 199999.
        repeated += (i % 2 ? "KEY" : "key") + std::string(" = ") + std::to_string(i) + "\n";
    }
    const DWORD start = GetTickCount();
    _chIniFile ini;
    ini.Parse((distinct + repeated).c_str());
    const DWORD elapsed = GetTickCount() - start;

    ASSERT_EQ(2, ini.size());
    _chIniSection* many = static_cast<_chIniSection*>(ini.FindNode(ini_section, "many"));
    _chIniSection* same = static_cast<_chIniSection*>(ini.FindNode(ini_section, "same"));
    ASSERT_TRUE(many && same);
    EXPECT_EQ(count, many->m_vNodeList.size());
    ASSERT_EQ(1, same->m_vNodeList.size());
    _chIniKeyValue* only = static_cast<_chIniKeyValue*>(*same->m_vNodeList.begin());
    EXPECT_STREQ("key", only->m_strName);
    EXPECT_EQ(std::to_string(count - 1), static_cast<LPCSTR>(only->m_strValue));
    EXPECT_LT(elapsed, 15000u);
}

// A lead byte at the end of a value is a broken character: it must not swallow the line break
// and with it the next key.
TEST(IniBadInput, LeadByteBeforeALineBreakEndsTheValue)
{
    // The same text with LF and with CR LF line ends.
    for (const char* text : {"[s]\nk=v\xD6\nnext=1\n", "[s]\r\nk=v\xD6\r\nnext=1\r\n"}) {
        _chIniFile ini;
        ini.Parse(text);
        _chIniSection* section = static_cast<_chIniSection*>(ini.FindNode(ini_section, "s"));
        ASSERT_NE(nullptr, section);
        _chIniKeyValue* k = static_cast<_chIniKeyValue*>(section->m_vNodeList.FindNode(ini_key_value, "k"));
        _chIniKeyValue* next = static_cast<_chIniKeyValue*>(section->m_vNodeList.FindNode(ini_key_value, "next"));
        ASSERT_NE(nullptr, k);
        ASSERT_NE(nullptr, next) << "the key after the broken character was lost";
        EXPECT_STREQ("v\xD6", k->m_strValue);
        EXPECT_STREQ("1", next->m_strValue);
    }
}
