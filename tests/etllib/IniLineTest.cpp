/*
 * Table tests for the line-level helpers GetNextToken and ParseLine, with the null-argument
 * reports caught by AssertionRecorder. Double-byte characters whose trail byte equals ']' or '\'
 * check that delimiters and brackets are matched per character, not per byte. Each case presets
 * the output strings, so a call that leaves them untouched fails.
 */
#include "AssertionRecorder.h"

#include "My_EtlLib.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// GBK characters whose trail byte is ']' and '\'.
const std::string kTrailBracket = "\x81\x5D";
const std::string kTrailBackslash = "\x81\x5C";
const std::string kZhong = "\xD6\xD0";

} // namespace

TEST(IniLine, GetNextToken)
{
    // result is the index of the delimiter that ended the token, the number of delimiters when the
    // text ran out, or -1 when only blanks remain. The token is trimmed. For example, "a;b=c" with
    // "=;" stops at ';', index 1, token "a", pointer 2 bytes on.
    const struct {
        std::string text, delimiters;
        int result;
        std::string token;
        int consumed;  // bytes of the text behind the pointer afterwards
    } cases[] = {
        {"  a b  ,c", ",", 0, "a b", 8},
        {"abc", ",;", 2, "abc", 3},
        {"a;b=c", "=;", 1, "a", 2},
        {"  \t\r\n", ",", -1, "", 0},
        {"", "", -1, "", 0},
        {" ,x", ",", 0, "", 2},
        {"  rest of it \r\n ", "", 0, "rest of it", 16},
        {"line one\r\nline two", "\n", 0, "line one", 10},
        {kTrailBracket + "]tail", "]", 0, kTrailBracket, 3},
        {"name" + kTrailBracket, "]", 1, "name" + kTrailBracket, 6},
        {"ab" + kZhong + "  =v", "=", 0, "ab" + kZhong, 7},
        {kTrailBackslash + " \\", "\\", 0, kTrailBackslash, 4},
    };
    for (const auto& c : cases) {
        const char* p = c.text.c_str();
        // Preset so that each case, including -1 ones that expect an empty token, shows the call
        // overwrote it.
        _chString token("scratch");
        EXPECT_EQ(c.result, GetNextToken(p, token, c.delimiters.c_str())) << c.text;
        EXPECT_EQ(c.token, static_cast<LPCSTR>(token)) << c.text;
        EXPECT_EQ(c.consumed, p - c.text.c_str()) << c.text;
    }
}

TEST(IniLine, ParseLine)
{
    // The first '=' splits key from value. A value keeps ';' (no inline comments) and a lone ';'
    // is nothing. "[" with no name is a comment, but "[]" is a section with an empty name.
    const struct { std::string line; int kind; std::string key, value; } cases[] = {
        {"key  =  a = b", ini_key_value, "key", "a = b"},
        {"key", ini_key_value, "key", ""},
        {"key =", ini_key_value, "key", ""},
        {"= x", ini_key_value, "", "x"},
        {"  k=v\r", ini_key_value, "k", "v"},
        {"k = v ; not a comment", ini_key_value, "k", "v ; not a comment"},
        {"\"q\" = \"v\"", ini_key_value, "\"q\"", "\"v\""},
        {"#c", ini_key_value, "#c", ""},
        {"# c = d", ini_key_value, "# c", "d"},
        {"k = v" + kZhong, ini_key_value, "k", "v" + kZhong},
        {kZhong + " = " + kTrailBackslash, ini_key_value, kZhong, kTrailBackslash},
        {";", ini_nothing, "", ""},
        {"; ", ini_nothing, "", ""},
        {";c", ini_comment, "c", ""},
        {"  ;  a comment ; with = signs  ", ini_comment, "a comment ; with = signs", ""},
        {"[ sec ] tail", ini_section, "sec", ""},
        {"[sec", ini_section, "sec", ""},
        {"[]", ini_section, "", ""},
        {"[ ]", ini_section, "", ""},
        {"[", ini_comment, "", ""},
        {"[   ", ini_comment, "", ""},
        {"[a" + kTrailBracket + "]", ini_section, "a" + kTrailBracket, ""},
        {"[" + kTrailBracket + "] x]", ini_section, kTrailBracket, ""},
        {"", ini_nothing, "", ""},
        {" \t\r\n", ini_nothing, "", ""},
    };
    for (const auto& c : cases) {
        _chString key("old key"), value("old value");
        EXPECT_EQ(c.kind, ParseLine(c.line.c_str(), key, value)) << c.line;
        EXPECT_EQ(c.key, static_cast<LPCSTR>(key)) << c.line;
        EXPECT_EQ(c.value, static_cast<LPCSTR>(value)) << c.line;
    }
}

TEST(IniLine, NullTextIsReported)
{
    AssertionRecorder asserts;
    _chString key, value;
    // A null line asserts and answers ini_nothing.
    EXPECT_EQ(ini_nothing, ParseLine(nullptr, key, value));
    EXPECT_EQ("lpszLineText != NULL", asserts.take());
    const char* text = nullptr;
    EXPECT_EQ(-1, GetNextToken(text, key, ","));
    const char* some = "x";
    EXPECT_EQ(-1, GetNextToken(some, key, nullptr));
    // Both null-argument calls answer -1 and report the same condition, and the recorder gives
    // back both reports joined by " | ".
    EXPECT_EQ("lpszText != NULL && lpszToken != NULL | lpszText != NULL && lpszToken != NULL", asserts.take());
}
