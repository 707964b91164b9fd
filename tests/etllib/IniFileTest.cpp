/*
 * Checks _chIniFile's loading, replacing, lookup, editing and text output. describe flattens a
 * parsed tree into one line per node, so each test compares a whole tree with one expected string.
 * kFixtureTree is that form of kFixture, and the first test loads it with both LF and CR LF ends.
 * The last test looks at the reference count of a node's string to show the parser's buffer is
 * shared and outlives the tree.
 */
#include "AssertionRecorder.h"

#include "_chIniFile.h"

#include "Files.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

// One template holding every shape the converter meets. Written with LF ends; the tests also
// write it with CR LF ends. GBK: a section name whose last trail byte is ']' (0x81 0x5D) and a
// value ending in a double-byte character (0xD6 0xD0).
const char kFixture[] = R"(; written by hand
top1 = a
  top2=b = c
[Sec]
a=1
; inside Sec
A=2
#hash = yes
key  =  a = b
;
only_key
= no key
[ Net ] ignored after the bracket
url = http://host/path;x=1
[sec]
a = again
[)" "\xC3\xFB\x81\x5D" R"(]
name = value )" "\xD6\xD0" R"(
[unterminated
tail = 1
)";

// The tree as one line per node: the kind, then "name" or "key=value", sections' children
// indented by two blanks.
std::string describe(_chIniNodeList& list, const std::string& indent = "")
{
    std::string out;
    for (_chList::iterator it = list.begin(); it != list.end(); ++it) {
        _chIniNode* node = static_cast<_chIniNode*>(*it);
        switch (node->m_nType) {
        case ini_comment:
            out += indent + "comment " + static_cast<LPCSTR>(node->m_strName) + "\n";
            break;
        case ini_key_value:
            out += indent + "key " + static_cast<LPCSTR>(node->m_strName) + "=" +
                   static_cast<LPCSTR>(static_cast<_chIniKeyValue*>(node)->m_strValue) + "\n";
            break;
        case ini_section:
            out += indent + "section " + static_cast<LPCSTR>(node->m_strName) + "\n";
            // Children are described recursively with two more blanks of indent, so nesting shows
            // in the text.
            out += describe(static_cast<_chIniSection*>(node)->m_vNodeList, indent + "  ");
            break;
        // A node of any other kind is written out rather than skipped, so it makes the comparison
        // fail.
        default:
            out += indent + "unknown type " + std::to_string(node->m_nType) + "\n";
        }
    }
    return out;
}

// In Sec, "a=1" and "A=2" fold into one node named "a" with value 2. A lone ";" gives no node,
// text after "]" is dropped and ';' inside a value stays. "[Sec]" and "[sec]" stay two sections.
const std::string kFixtureTree =
    "comment written by hand\n"
    "key top1=a\n"
    "key top2=b = c\n"
    "section Sec\n"
    "  key a=2\n"
    "  comment inside Sec\n"
    "  key #hash=yes\n"
    "  key key=a = b\n"
    "  key only_key=\n"
    "  key =no key\n"
    "section Net\n"
    "  key url=http://host/path;x=1\n"
    "section sec\n"
    "  key a=again\n"
    "section \xC3\xFB\x81\x5D\n"
    "  key name=value \xD6\xD0\n"
    "section unterminated\n"
    "  key tail=1\n";

} // namespace

TEST(IniFile, LoadsTheTreeTheConverterWalks)
{
    TempDir dir;
    for (const std::string& text : {std::string(kFixture), WithCrLf(kFixture)}) {
        const std::string path = dir.file("template.cfg");
        ASSERT_TRUE(WriteBytes(path, text));
        // Built with nullptr, so nothing is loaded until Load is called.
        _chIniFile ini(nullptr);
        EXPECT_TRUE(ini.Load(path.c_str()));
        EXPECT_STREQ(path.c_str(), ini.m_strFileName);
        EXPECT_EQ(kFixtureTree, describe(ini));
        // Eight top-level nodes: the comment, top1, top2 and five sections.
        EXPECT_EQ(8, ini.size());
    }
}

TEST(IniFile, AKeySetAgainKeepsItsFirstNode)
{
    _chIniFile ini;
    ini.Parse("[s]\na=1\nb=x\nA=2\n");
    // The section is found as "S": lookups ignore case.
    _chIniSection* section = static_cast<_chIniSection*>(ini.FindNode(ini_section, "S"));
    ASSERT_NE(nullptr, section);
    EXPECT_EQ(2, section->m_vNodeList.size());
    _chIniNode* first = static_cast<_chIniNode*>(*section->m_vNodeList.begin());
    EXPECT_STREQ("a", first->m_strName);
    EXPECT_STREQ("2", static_cast<_chIniKeyValue*>(first)->m_strValue);
}

TEST(IniFile, ConstructorLoadsAndLoadReplaces)
{
    TempDir dir;
    ASSERT_TRUE(WriteBytes(dir.file("one.ini"), "[one]\nk=1\n"));
    ASSERT_TRUE(WriteBytes(dir.file("two.ini"), "k=2\n"));
    _chIniFile ini(dir.file("one.ini").c_str());
    EXPECT_EQ("section one\n  key k=1\n", describe(ini));
    ini.Load(dir.file("two.ini").c_str());
    EXPECT_EQ("key k=2\n", describe(ini));
    ini.Parse("; only a comment");
    EXPECT_EQ("comment only a comment\n", describe(ini));
    // Parse replaces the tree but keeps the file name of the last Load.
    EXPECT_STREQ(dir.file("two.ini").c_str(), ini.m_strFileName);
}

TEST(IniFile, AMissingOrEmptyFileGivesAnEmptyDocument)
{
    TempDir dir;
    ASSERT_TRUE(WriteBytes(dir.file("empty.ini"), ""));
    ASSERT_TRUE(WriteBytes(dir.file("blank.ini"), "\r\n  \n\t\n;\n"));
    for (const char* name : {"missing.ini", "empty.ini", "blank.ini"}) {
        _chIniFile ini;
        ini.Parse("[previous]\nk=v\n");
        // Load answers true even for a missing file and drops the previous tree; blank lines and a
        // lone ';' give no nodes.
        EXPECT_TRUE(ini.Load(dir.file(name).c_str())) << name;
        EXPECT_EQ(0, ini.size()) << name;
        EXPECT_TRUE(ini.begin() == ini.end()) << name;
    }
    _chIniFile constructed(dir.file("missing.ini").c_str());
    EXPECT_EQ(0, constructed.size());
}

TEST(IniFile, SetValueFindNodeAndAddSection)
{
    _chIniFile ini;
    ini.SetValue("Key", "1");
    ini.SetValue("other", "2");
    // "KEY" matches "Key" and overwrites its value in place, keeping the first spelling of the
    // name.
    ini.SetValue("KEY", "3");
    _chIniSection* section = ini.AddSection("Sec");
    section->m_vNodeList.SetValue("k", "v");
    // AddSection adds a new section even when one of the same name in other case exists.
    ini.AddSection("sec");
    EXPECT_EQ("key Key=3\nkey other=2\nsection Sec\n  key k=v\nsection sec\n", describe(ini));

    // FindNode answers the first node whose kind and name match, so "SEC" finds the first section,
    // "Sec".
    EXPECT_EQ(section, ini.FindNode(ini_section, "SEC"));
    EXPECT_EQ(nullptr, ini.FindNode(ini_key_value, "sec"));
    EXPECT_EQ(nullptr, ini.FindNode(ini_section, "Key"));
    _chIniNode* other = ini.FindNode(ini_key_value, "OTHER");
    ASSERT_NE(nullptr, other);
    EXPECT_STREQ("2", static_cast<_chIniKeyValue*>(other)->m_strValue);
    EXPECT_TRUE(ini.FindNodeIterator(ini_comment, "x") == ini.end());
    EXPECT_EQ(other, *ini.FindNodeIterator(ini_key_value, "other"));

    AssertionRecorder asserts;
    // A null name is reported by an assertion and answers nullptr.
    EXPECT_EQ(nullptr, ini.FindNode(ini_section, nullptr));
    EXPECT_EQ("lpszName != NULL", asserts.take());
}

TEST(IniFile, TextForms)
{
    _chIniFile ini;
    ini.Parse("; note\ntop = 1\n[Sec]\nk=v\n;inner\n[Empty]\n");
    // Blanks after ';' are dropped, keys are written as "k = v", sections as "[ name ]", lines end
    // with CR LF, and each section ends with an empty line.
    EXPECT_EQ(";note\r\ntop = 1\r\n[ Sec ]\r\nk = v\r\n;inner\r\n\r\n[ Empty ]\r\n\r\n",
              std::string(ini.GetText()));
    _chIniNode* section = ini.FindNode(ini_section, "sec");
    ASSERT_NE(nullptr, section);
    EXPECT_EQ("[ Sec ]\r\nk = v\r\n;inner\r\n", std::string(section->GetText()));

    // The text parses back into the same tree.
    _chIniFile again;
    again.Parse(ini.GetText());
    EXPECT_EQ(describe(ini), describe(again));
}

// Node strings share the parser's buffers when they are made, and own their reference.
TEST(IniFile, NodeStringsShareTheParsersBuffers)
{
    _chIniFile ini;
    ini.Parse("k = v\n");
    _chIniKeyValue* node = static_cast<_chIniKeyValue*>(*ini.begin());
    // The string data header sits just before the characters, so stepping back one header from the
    // character pointer reaches it.
    const type_string_data* header = reinterpret_cast<const type_string_data*>(static_cast<LPCSTR>(node->m_strValue)) - 1;
    // A count of 1 means only the node holds the buffer.
    EXPECT_EQ(1, header->m_nReferenceCount);
    _chString copy(node->m_strValue);
    EXPECT_EQ(2, header->m_nReferenceCount);
    ini.DeleteAll();
    EXPECT_EQ(0, ini.size());
    // The copy's reference keeps the characters alive after DeleteAll frees the nodes.
    EXPECT_STREQ("v", copy);
}
