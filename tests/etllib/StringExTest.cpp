/*
 * Tests StringEx and StringListEx, two types the same size as std::string and
 * std::list<std::string>, through tables of cases fed to each method. Left, Right and Mid share
 * check_counts, which builds a fresh StringEx for each case and checks both the extracted bytes
 * and that the source is unchanged. Trim, MakeLower and Remove change the string in place, and
 * Remove also returns how many bytes it dropped. Two timing checks put a 5-second bound on 4 MiB
 * inputs, so a method that does quadratic work fails.
 */
#include "StringEx.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <string>

namespace {

// One extracting call: the text, the count and the bytes it must answer.
struct CountCase {
    std::string text;
    int n;
    std::string expected;
};

// "中文" in GBK: two double-byte characters, four bytes.
const std::string kGbk = "\xD6\xD0\xCE\xC4";

// Extract is any callable taking (const StringEx&, int) whose result compares with std::string.
// Because each case gets its own StringEx, no case can see what an earlier one left behind.
template <typename Extract>
void check_counts(const CountCase* begin, const CountCase* end, Extract extract)
{
    for (const CountCase* c = begin; c != end; ++c) {
        SCOPED_TRACE("text '" + c->text + "', n = " + std::to_string(c->n));
        const StringEx text(c->text);
        EXPECT_EQ(c->expected, extract(text, c->n));
        EXPECT_EQ(c->text, text) << "the source string must not change";
    }
}

} // namespace

TEST(StringEx, LeftAnswersEveryCount)
{
    // Left clamps its count: every negative count, INT_MIN included, gives "", and a count past
    // the length gives the whole text. Counts are in bytes, so on kGbk a count of 1 splits the
    // first character and returns its lead byte alone.
    const CountCase cases[] = {
        {"abc", INT_MIN, ""}, {"abc", -5, ""},  {"abc", 0, ""},      {"abc", 1, "a"},
        {"abc", 2, "ab"},     {"abc", 3, "abc"}, {"abc", 100, "abc"}, {"abc", INT_MAX, "abc"},
        {"", 0, ""},          {"", 1, ""},       {kGbk, 1, "\xD6"},   {kGbk, 2, "\xD6\xD0"},
        {"0015650a1b2c", 6, "001565"},
    };
    check_counts(std::begin(cases), std::end(cases), [](const StringEx& s, int n) { return s.Left(n); });
}

TEST(StringEx, RightAnswersEveryCount)
{
    // Right clamps the same way from the end. The path cases count bytes:
    // "D:\out\Deploy_Generation\" is 25 bytes long, so Right(19) starts at the backslash before
    // "Deploy" and keeps the trailing one.
    const CountCase cases[] = {
        {"abc", INT_MIN, ""},  {"abc", -1, ""},   {"abc", 0, ""},        {"abc", 1, "c"},
        {"abc", 2, "bc"},      {"abc", 3, "abc"}, {"abc", 100, "abc"},   {"abc", INT_MAX, "abc"},
        {"", 1, ""},           {"", 0, ""},       {kGbk, 1, "\xC4"},     {kGbk, 3, "\xD0\xCE\xC4"},
        {"0015650a1b2c", 6, "0a1b2c"},
        {"D:\\out\\Deploy_Generation\\", 19, "\\Deploy_Generation\\"},
        {"D:\\out\\Deploy_Generation", 18, "\\Deploy_Generation"},
    };
    check_counts(std::begin(cases), std::end(cases), [](const StringEx& s, int n) { return s.Right(n); });
}

TEST(StringEx, MidAnswersEveryStart)
{
    // Mid takes everything from the start index to the end. A start at or past the length gives
    // "", and a negative start also gives "", not the whole text.
    const CountCase cases[] = {
        {"abc", 0, "abc"}, {"abc", 1, "bc"}, {"abc", 2, "c"},    {"abc", 3, ""},
        {"abc", 4, ""},    {"abc", -1, ""},  {"abc", INT_MIN, ""}, {"abc", INT_MAX, ""},
        {"", 0, ""},       {"", -1, ""},     {kGbk, 1, "\xD0\xCE\xC4"},
    };
    check_counts(std::begin(cases), std::end(cases), [](const StringEx& s, int n) { return s.Mid(n); });
}

// The callers' own idioms: dropping a three-byte UTF-8 mark and taking the name behind the last
// backslash, which is the whole string when there is no backslash (p = npos, length - p - 1 = length).
TEST(StringEx, RightServesTheCallersIdioms)
{
    // The marked text is 20 bytes, so Right(17) keeps everything after the 3-byte mark.
    const StringEx marked("\xEF\xBB\xBF#!version:1.0.0.1");
    EXPECT_EQ("#!version:1.0.0.1", marked.Right(static_cast<int>(marked.size()) - 3));

    const struct { const char* path; const char* name; } cases[] = {
        {"C:\\dir\\sub\\file.cfg", "file.cfg"}, {"file.cfg", "file.cfg"}, {"C:\\dir\\", ""},
    };
    for (const auto& c : cases) {
        const StringEx path(c.path);
        // For "C:\dir\sub\file.cfg", which has 19 bytes, the last backslash is at 10 and Right(19
        // - 10 - 1 = 8) gives "file.cfg". For "C:\dir\", p = 6 and the count is 0, which gives "".
        const int p = static_cast<int>(path.rfind('\\'));
        EXPECT_EQ(c.name, path.Right(static_cast<int>(path.size()) - p - 1)) << c.path;
    }
}

TEST(StringEx, TrimRemovesOnlyOuterBlanks)
{
    // Only spaces count as blanks here: tab, CR and LF stay at either end, and so do high bytes
    // such as "\xA1\xA1".
    const struct { std::string text, expected; } cases[] = {
        {"  a b  ", "a b"}, {"\ta ", "\ta"},   {"   ", ""},       {"", ""},
        {"a", "a"},         {" \r\n", "\r\n"}, {"x\t", "x\t"},   {"\xA1\xA1x", "\xA1\xA1x"},
    };
    for (const auto& c : cases) {
        StringEx s(c.text);
        s.Trim();
        EXPECT_EQ(c.expected, s) << "'" << c.text << "'";
    }
}

TEST(StringEx, MakeLowerLowersAsciiLettersByteByByte)
{
    // '@', '[', '`' and '{' sit right next to the letter ranges, so they check that only 'A'..'Z'
    // are lowered.
    const struct { std::string text, expected; } cases[] = {
        {"ABC-xyz", "abc-xyz"}, {"", ""}, {"@[`{", "@[`{"}, {"Z9A", "z9a"},
        // GBK trail bytes in 'A'..'Z' are lowered too; lead bytes above 0x7F stay.
        {"\x81\x41\x95\x5A", "\x81\x61\x95\x7A"}, {kGbk, kGbk},
    };
    for (const auto& c : cases) {
        StringEx s(c.text);
        s.MakeLower();
        EXPECT_EQ(c.expected, s) << "'" << c.text << "'";
    }
}

TEST(StringEx, RemoveErasesEveryMatchAndCountsThem)
{
    // Remove matches exact bytes, so 'a' does not match 'A'. The NUL case needs the three-argument
    // std::string constructor, because a literal would end at the NUL.
    const struct { std::string text; char ch; std::string expected; int removed; } cases[] = {
        {"aabaa", 'a', "b", 4}, {"", 'a', "", 0},   {"xyz", 'a', "xyz", 0}, {"aaaa", 'a', "", 4},
        {"a-b-c", '-', "abc", 2}, {"AbA", 'a', "AbA", 0}, {std::string("a\0b", 3), '\0', "ab", 1},
    };
    for (const auto& c : cases) {
        StringEx s(c.text);
        EXPECT_EQ(c.removed, s.Remove(c.ch)) << "'" << c.text << "'";
        EXPECT_EQ(c.expected, s) << "'" << c.text << "'";
    }
}

// Long runs of blanks or of matches (a worksheet cell, a pasted text) cost time in proportion
// to the text, not to its square.
TEST(StringEx, TrimAndRemoveInLinearTime)
{
    // 4 MiB of the same byte with one odd byte inside: if Trim or Remove did work for each removed
    // byte in proportion to the rest of the text, it could not finish within the bound below.
    const size_t size = 4 * 1024 * 1024;
    const DWORD start = GetTickCount();

    StringEx blanks(size, ' ');
    blanks[size / 2] = 'x';
    blanks.Trim();
    EXPECT_EQ("x", blanks);

    StringEx matches(size, 'a');
    matches[size / 3] = 'b';
    // Every byte but the single 'b' is an 'a', so size - 1 bytes are removed.
    EXPECT_EQ(static_cast<int>(size) - 1, matches.Remove('a'));
    EXPECT_EQ("b", matches);

    // The DWORD subtraction gives the elapsed ticks even if GetTickCount wraps between the two
    // reads.
    EXPECT_LT(GetTickCount() - start, 5000u);
}

TEST(StringEx, AssignIntReplacesTheContentWithDecimalText)
{
    // INT_MIN has no positive counterpart in int, so it tests the sign handling of both
    // conversions at their edge.
    const struct { int n; const char* expected; } cases[] = {
        {-17, "-17"}, {0, "0"}, {5000, "5000"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases) {
        // Both AssignInt and AssignIntLarge must give the same text, and it must replace the old
        // 13-byte text rather than add to it.
        StringEx small("previous text");
        small.AssignInt(c.n);
        EXPECT_EQ(c.expected, small);
        StringEx large("previous text");
        large.AssignIntLarge(c.n);
        EXPECT_EQ(c.expected, large);
    }
}

TEST(StringEx, AssignTextCopiesUpToTheNul)
{
    StringEx s("old");
    // The literal holds an embedded NUL, and AssignText stops at the first one.
    s.AssignText("new\0ignored");
    EXPECT_EQ("new", s);
    s.AssignText("");
    EXPECT_EQ("", s);
    const char gbk[] = "\xD6\xD0\xCE\xC4";
    s.AssignText(gbk);
    EXPECT_EQ(kGbk, s);
    // A null pointer leaves an empty string rather than reading through it.
    s.AssignText(nullptr);
    EXPECT_EQ("", s);
}

TEST(StringEx, ConvertsToAndFromStandardStrings)
{
    std::string plain = "  text  ";
    // StringEx converts implicitly in both directions, so a trimmed StringEx can be assigned back
    // to a plain std::string and passed where one is expected.
    StringEx ex = plain;
    ex.Trim();
    plain = ex;
    EXPECT_EQ("text", plain);
    const auto take_standard = [](const std::string& s) { return s.size(); };
    EXPECT_EQ(4u, take_standard(ex.Left(10)));
    // Equal sizes mean neither type adds data members, so its objects hold only the standard
    // container.
    static_assert(sizeof(StringEx) == sizeof(std::string), "StringEx adds no data");
    static_assert(sizeof(StringListEx) == sizeof(std::list<std::string>), "StringListEx adds no data");
}

TEST(StringListEx, ContainsIsAnExactByteComparison)
{
    // Contains compares whole strings byte for byte: "ABC" and "abc " do not match "abc". A null
    // pointer never matches, and "" matches only after an empty entry is stored.
    StringListEx list;
    list.push_back("ABC");
    list.push_back("abc ");
    EXPECT_FALSE(list.Contains("abc"));
    list.push_back("abc");
    EXPECT_TRUE(list.Contains("abc"));
    EXPECT_TRUE(list.Contains("abc "));
    EXPECT_FALSE(list.Contains(""));
    EXPECT_FALSE(list.Contains(nullptr));
    EXPECT_FALSE(StringListEx().Contains("abc"));

    // A StringListEx can also be built by copying a std::list<std::string>, and it keeps the empty
    // and the double-byte entries.
    const std::list<std::string> plain = {"", kGbk};
    const StringListEx copy = plain;
    EXPECT_TRUE(copy.Contains(""));
    EXPECT_TRUE(copy.Contains(kGbk.c_str()));
}
