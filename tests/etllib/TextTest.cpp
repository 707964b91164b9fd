#include "AssertionRecorder.h"

#include "etltext.h"

#include "Files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// GBK characters whose trail byte is an ASCII character that matters to a parser.
const char kTrailBackslash[] = "\x81\x5C";  // trail byte '\'
const char kTrailBracket[] = "\x81\x5D";    // trail byte ']'
const char kZhong[] = "\xD6\xD0";            // an ordinary GBK character

// The number of UTF-16 characters that code page 936 makes of the bytes.
int characters_in_936(const std::string& bytes)
{
    return MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                               nullptr, 0);
}

} // namespace

TEST(Text, RunsUnderCodePage936)
{
    EXPECT_EQ(936u, GetACP());
    for (const char* c : {kTrailBackslash, kTrailBracket, kZhong})
        EXPECT_EQ(1, characters_in_936(c)) << "not one GBK character: " << c;
}

TEST(Text, LengthsAndCopies)
{
    EXPECT_EQ(0, textLength(""));
    EXPECT_EQ(5, textLength("ab\xD6\xD0z"));
    EXPECT_EQ(3, textWideLength(L"abc"));
    EXPECT_EQ(0, textWideLength(L""));

    const struct { const char* src; int count; const char* expected; int copied; } cases[] = {
        {"abcdef", 3, "abc", 3}, {"ab", 10, "ab", 2}, {"abc", 0, "", 0}, {"", 4, "", 0},
    };
    for (const auto& c : cases) {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(c.copied, textCopy(buffer, c.src, c.count)) << c.src;
        EXPECT_STREQ(c.expected, buffer);
    }
    char all[16];
    textCopyAll(all, "whole");
    EXPECT_STREQ("whole", all);
}

// Stepping over "a" + GBK(trail '\') + "\" + GBK(trail ']') + "]" + lead byte at the end.
TEST(Text, GbkSteppingOverTrailBytesThatLookLikeAscii)
{
    const std::string text = std::string("a") + kTrailBackslash + "\\" + kTrailBracket + "]" + "\x81";
    const char* head = text.c_str();
    const int starts[] = {0, 1, 3, 4, 6, 7};

    int i = 0;
    for (const char* p = head; *p != '\0'; p = textNext(p), ++i) {
        ASSERT_LT(i, 6);
        EXPECT_EQ(starts[i], p - head);
    }
    EXPECT_EQ(6, i);
    EXPECT_EQ(nullptr, textNext(head + text.size()));

    const char* p = head + text.size();
    for (int k = 5; k >= 0; --k) {
        p = textPrev(head, p);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(starts[k], p - head) << k;
    }
    EXPECT_EQ(nullptr, textPrev(head, head));

    EXPECT_TRUE(textIsDoubleByte(head + 1));
    EXPECT_FALSE(textIsDoubleByte(head + 3));
    EXPECT_FALSE(textIsDoubleByte(head + 7));  // a lead byte before the NUL stands alone
    for (const char* broken : {"\xD6\n", "\xD6\r"}) {
        EXPECT_FALSE(textIsDoubleByte(broken)) << "a line break is never a trail byte";
        EXPECT_EQ(broken + 1, textNext(broken));
        EXPECT_EQ(broken + 1, textPrev(broken, broken + 2));
    }
    EXPECT_EQ(0x5C81, textGetChar(head + 1));
    EXPECT_EQ(0x5D81, textGetChar(head + 4));
    EXPECT_EQ('\\', textGetChar(head + 3));
    EXPECT_EQ(0xFF81, textGetChar(head + 7));  // sign-extended

    EXPECT_EQ(head + 3, textFindChar(head, '\\'));
    EXPECT_EQ(head + 6, textFindChar(head, ']'));
    EXPECT_EQ(head + 4, textFindChar(head, 0x5D81));
    EXPECT_EQ(nullptr, textFindChar(head, 'z'));
    EXPECT_EQ(head + 3, textFindOneOf(head, "]\\"));
    EXPECT_EQ(head + 1, textFindOneOf(head, kTrailBackslash));
    EXPECT_EQ(head, textFindOneOf(head, head));
    EXPECT_EQ(nullptr, textFindOneOf(head, "xyz"));
}

TEST(Text, SkipAndSkipBack)
{
    const std::string text = std::string(" \t") + kZhong + "x  \t";
    const char* head = text.c_str();
    EXPECT_EQ(head + 2, textSkip(head, " \t"));
    EXPECT_EQ(head + text.size(), textSkip(head, head));
    EXPECT_EQ(head + 5, textSkipBack(head, head + text.size(), " \t"));
    EXPECT_EQ(head, textSkipBack(head, head + 2, " \t"));
    EXPECT_EQ(head + 4, textSkipBack(head, head + 5, "x"));

    // A GBK character whose trail byte is in the set is not cut.
    const std::string gbk = std::string("a") + kTrailBackslash;
    EXPECT_EQ(gbk.c_str() + 3, textSkipBack(gbk.c_str(), gbk.c_str() + 3, "\\"));
    EXPECT_EQ(gbk.c_str() + 1, textSkip(gbk.c_str(), "a\\"));
}

TEST(Text, CompareNoCase)
{
    const std::string zhong = kZhong;
    const std::string other = "\xD6\xD1";
    const struct { std::string a, b; int sign; } cases[] = {
        {"Key", "KEY", 0}, {"key", "kez", -1}, {"a", "", 1}, {"", "a", -1}, {"", "", 0},
        {"ABC", "abd", -1}, {"[x]", "[X]", 0},
        {zhong, zhong, 0}, {zhong, other, -1}, {"a" + zhong, "A" + zhong, 0},
        // Units compare as trail * 256 + lead against the sign-extended lone byte 0xFFD6.
        {zhong, "\xD6", -1},
    };
    for (const auto& c : cases) {
        const int result = textCompareNoCase(c.a.c_str(), c.b.c_str());
        EXPECT_EQ(c.sign, (result > 0) - (result < 0)) << "'" << c.a << "' vs '" << c.b << "'";
    }
    // A double-byte character is never folded, even when its trail byte is a letter.
    const std::string lowerTrail = "\x81\x61", upperTrail = "\x81\x41";
    EXPECT_NE(0, textCompareNoCase(lowerTrail.c_str(), upperTrail.c_str()));
    // Letters fold to upper case: '[' lies between 'Z' and 'a'.
    EXPECT_EQ('[' - 'A', textCompareNoCase("[", "a"));
    EXPECT_EQ(-1, textCompareNoCase("a", "B"));
}

TEST(Text, CharacterClasses)
{
    for (WORD ch : {' ', '\n', '\r', '\t'}) EXPECT_TRUE(textIsSpace(ch)) << ch;
    for (WORD ch : {WORD('\v'), WORD('\f'), WORD('a'), WORD(0), WORD(0xA1A1)}) EXPECT_FALSE(textIsSpace(ch)) << ch;
    for (WORD ch = '0'; ch <= '9'; ++ch) EXPECT_TRUE(textIsDigit(ch));
    for (WORD ch : {WORD('/'), WORD(':'), WORD('a'), WORD(0xB3A3)}) EXPECT_FALSE(textIsDigit(ch));
    EXPECT_EQ('A', textToUpper('a'));
    EXPECT_EQ('Z', textToUpper('z'));
    EXPECT_EQ('[', textToUpper('['));
    EXPECT_EQ(0x6181, textToUpper(0x6181));
    EXPECT_EQ(0xFFE1, textToUpper(0xFFE1));
}

TEST(Text, NumbersAndPrintf)
{
    long value = 0;
    const char* text = "  -42xyz";
    EXPECT_EQ(text + 5, textToLong(text, &value, 10));
    EXPECT_EQ(-42, value);
    EXPECT_EQ(255, textToInt("ff", 16));
    EXPECT_EQ(7, textToInt("111", 2));
    EXPECT_EQ(0, textToInt("zz", 10));
    EXPECT_EQ(text + 5, textToLong(text, nullptr, 10));

    char buffer[8];
    auto print = [&](int count, const char* format, ...) {
        va_list args;
        va_start(args, format);
        int n = textPrintf(buffer, count, format, args);
        va_end(args);
        return n;
    };
    EXPECT_EQ(5, print(8, "%d-%s", 12, "ab"));
    EXPECT_STREQ("12-ab", buffer);

    AssertionRecorder asserts;
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(3, print(4, "%s", "overlong"));
    EXPECT_STREQ("ove", buffer);
    EXPECT_EQ('#', buffer[4]) << "the write went past the count";
    EXPECT_EQ("nWrite < nCount", asserts.take());
}

TEST(Text, NullArgumentsAreReported)
{
    AssertionRecorder asserts;
    const struct { std::string expected; void (*call)(); } cases[] = {
        {"lpszText != NULL", [] { EXPECT_EQ(0, textLength(nullptr)); }},
        {"lpszText != NULL", [] { EXPECT_EQ(0, textWideLength(nullptr)); }},
        {"lpszSrc != NULL && lpszDes != NULL", [] { EXPECT_EQ(0, textCopy(nullptr, "a", 1)); }},
        {"lpszSrc != NULL && lpszDes != NULL", [] { textCopyAll(nullptr, "a"); }},
        {"szThis != NULL", [] { EXPECT_FALSE(textIsDoubleByte(nullptr)); }},
        {"szText != NULL", [] { EXPECT_EQ(0, textGetChar(nullptr)); }},
        {"szThis != NULL && szHead != NULL && szThis >= szHead",
         [] { const char* t = "ab"; EXPECT_EQ(nullptr, textPrev(t + 1, t)); }},
        {"lpszText != NULL && ch != '\\0'", [] { EXPECT_EQ(nullptr, textFindChar("abc", 0)); }},
        {"lpszText != NULL && !textEMPTY(lpszTarget)", [] { EXPECT_EQ(nullptr, textFindOneOf("abc", "")); }},
        {"lpszText != NULL && !textEMPTY(lpszSkip)", [] { textSkip("abc", nullptr); }},
        {"lpszText != NULL && lpszEnding >= lpszText && !textEMPTY(lpszSkip)",
         [] { const char* t = "ab"; textSkipBack(t + 1, t, " "); }},
        {"s1 != NULL && s2 != NULL", [] { EXPECT_EQ(0, textCompareNoCase("a", nullptr)); }},
        {"lpszText != NULL && ibase >= 2 && ibase < 36", [] { textToInt("10", 36); }},
        {"lpszText != NULL && ibase >= 2 && ibase < 36", [] { textToInt("10", 0); }},
    };
    for (const auto& c : cases) {
        c.call();
        EXPECT_EQ(c.expected, asserts.take());
    }
}

// Walking back agrees with walking forwards, over runs of lead-range bytes of every length and
// when another text is walked in the same buffer, also one stopped half-way.
TEST(Text, StepsBackWhereStepsForwardBegin)
{
    ASSERT_EQ(936u, GetACP()) << "the tests run under code page 936";
    const std::string texts[] = {
        "\xB0\xB0\xB0\xB0\xB0\xB0\xB0", "a\xB0\xB0\xB0\xB0\xB0\xB0", "\xB0\xB0" "a\xB0\xB0\xB0", "\xB0\xB0\xB0\xB0\n\xB0\xB0",
        "ab\xB0\xB0\xB0\xB0x", "\xB0" "a\xB0" "a\xB0" "a\xB0", std::string(1001, '\xB0') + "a", "a" + std::string(1000, '\xB0'),
    };
    std::vector<char> buffer(2048, '\0');
    for (int half = 0; half < 2; ++half) {
        for (const std::string& text : texts) {
            std::fill(buffer.begin(), buffer.end(), '\0');
            std::copy(text.begin(), text.end(), buffer.begin());
            const char* head = buffer.data();
            std::vector<const char*> starts;
            for (const char* p = head; *p != '\0'; p = textNext(p)) starts.push_back(p);
            const char* p = head + text.size();
            const size_t stop = half ? starts.size() / 2 : 0;
            for (size_t k = starts.size(); k-- > stop;) {
                p = textPrev(head, p);
                ASSERT_EQ(starts[k], p) << "character " << k << " of a text of " << text.size() << " bytes";
            }
        }
    }
}

// A step back answers for the text the buffer holds now, whatever was walked in it before.
TEST(Text, StepBackAnswersForTheTextInTheBufferNow)
{
    char buffer[8] = "\xB0\xB0\xB0\xB0" "a";
    EXPECT_EQ(buffer + 4, textPrev(buffer, buffer + 5));
    std::strcpy(buffer, "a\xB0\xB0x");
    EXPECT_EQ(buffer + 3, textPrev(buffer, buffer + 4)) << "\"\\xB0\\xB0\" is one character, 'x' another";
}

// From every character start, asked in any order, the step back lands on the start before it
// that the walk forwards from the head finds: runs of lead bytes of both parities, trail bytes
// outside the lead range and ones that look like ASCII, a lead byte before NUL, CR or LF.
TEST(Text, StepBackFromEveryStartMatchesTheWalkFromTheHead)
{
    ASSERT_EQ(936u, GetACP()) << "the tests run under code page 936";
    const std::string texts[] = {
        "\xB0\xB0\xB0\xB0" "a", "a\xB0\xB0x", "\xB0", "\xB0\xB0\xB0", "\xB0\xB0" "a", "\xB0\xB0\xB0" "a",
        "\xB0\n\xB0\xB0\r\xB0", "\xB0\xB0\xB0\r\n\xB0\xB0\n", std::string("a") + kTrailBackslash + "\\" + kTrailBracket + "]\x81",
        "\xD6\xD0\xB0\x40\x81\x80x\xFE\xFE", "a\x80\xFF\x80", "\xB0\x5C\xB0\xB0\x5C\xB0\xB0\xB0\x5C",
        std::string(9, '\xB0') + "x" + std::string(8, '\xB0') + "\n" + std::string(7, '\xB0'),
    };
    for (const std::string& text : texts) {
        const char* head = text.c_str();
        std::vector<const char*> starts;
        for (const char* p = head; p != nullptr; p = textNext(p)) starts.push_back(p);  // the end too
        const std::string shown = testsupport::ToHex(text);
        EXPECT_EQ(nullptr, textPrev(head, head)) << shown;
        for (size_t k = 1; k < starts.size(); ++k)
            EXPECT_EQ(starts[k - 1] - head, textPrev(head, starts[k]) - head) << "forwards, " << shown;
        for (size_t k = starts.size() - 1; k > 0; --k)
            EXPECT_EQ(starts[k - 1] - head, textPrev(head, starts[k]) - head) << "backwards, " << shown;
    }
}

// Walking back over a long run of lead bytes costs a few bytes per step: a step that counted the
// run again would take minutes here.
TEST(Text, WalkBackOverALongRunOfLeadBytesIsLinear)
{
    const std::string text(1 << 18, '\xB0');
    const char* head = text.c_str();
    const DWORD started = GetTickCount();
    size_t steps = 0;
    for (const char* p = head + text.size(); p != nullptr; p = textPrev(head, p)) {
        ++steps;
        if (steps % 1024 == 0 && GetTickCount() - started > 2000) break;
    }
    EXPECT_EQ(text.size() / 2 + 1, steps) << "the walk back was stopped after 2 s";
}
