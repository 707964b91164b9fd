// The text helpers behind the translation lookups: masks, ranges, indexes, replacing, splitting.
#include "autopTranslator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

const int kNoMatch = -2;   // expected n when MatchMask refuses

} // namespace

TEST(TranslatorMatchMask, Cases)
{
    const struct Case {
        const char* mask;
        const char* range;
        const char* pattern;
        const char* text;
        bool relative;
        int n;   // kNoMatch: no match
    } cases[] = {
        {"$", "", "Account$", "Account0", false, 0},
        {"$", "", "Account$", "Account3", false, 3},
        {"$", "", "Account$", "Account", false, kNoMatch},           // at least one digit
        {"$", "", "Account$", "AccountX", false, kNoMatch},
        {"$", "", "Account$", "account3", false, kNoMatch},          // case-sensitive
        {"$", "", "Account$", "Account3x", false, kNoMatch},         // the rest must equal the suffix
        {"$", "1-4", "Account$", "Account2", false, 2},
        {"$", "1-4", "Account$", "Account4", false, 4},
        {"$", "1-4", "Account$", "Account5", false, kNoMatch},
        {"$", "1-4", "Account$", "Account0", false, kNoMatch},
        {"$", "0-3", "Account$", "Account0", false, 0},
        {"$", "3-5", "K$", "K2", true, 2},                            // relative: 1 to hi - lo + 1
        {"$", "3-5", "K$", "K4", true, kNoMatch},
        {"$", "3-5", "K$", "K2", false, kNoMatch},
        {"$", "bad", "K$", "K77", false, 77},                         // an invalid range accepts any n
        {"$", "", "/config/sip$.cfg", "/config/sip12.cfg", false, 12},
        {"$", "", "/config/sip$.cfg", "/config/sip12.cf", false, kNoMatch},
        {"{N}", "", "a{N}b{N}", "a3b{N}", false, 3},                  // only the first mask counts
        {"", "", "Label", "Label", false, -1},                        // no mask: plain comparison
        {"", "", "Label", "label", false, kNoMatch},
        {"$", "", "Label", "Label", false, -1},                       // mask not in the pattern
        {"$", "", "", "", false, -1},
        {"$", "", "P$", "P0000000007", false, 7},                     // leading zeros
        {"$", "", "P$", "P12345678901", false, kNoMatch},             // eleventh digit, empty suffix
        {"$", "", "P$1", "P12345678901", false, 1234567890},          // eleventh digit is the suffix
        {"$", "", "P$", "P2147483647", false, 2147483647},
        {"$", "", "P$", "P2147483648", false, kNoMatch},              // does not fit an int
        {"$", "", "P$", "P9999999999", false, kNoMatch},
    };
    for (const Case& c : cases) {
        int n = 12345;
        const bool matched = MatchMask(c.mask, c.range, c.pattern, c.text, n, c.relative);
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.text + " range " + c.range);
        EXPECT_EQ(c.n != kNoMatch, matched);
        if (c.n != kNoMatch) {
            EXPECT_EQ(c.n, n);
        }
    }
}

TEST(TranslatorMatchMask, NullArgumentsDoNotMatch)
{
    int n = 0;
    EXPECT_FALSE(MatchMask(nullptr, "", "a", "a", n, false));
    EXPECT_FALSE(MatchMask("$", "", nullptr, "a", n, false));
    EXPECT_FALSE(MatchMask("$", "", "a", nullptr, n, false));
    EXPECT_TRUE(MatchMask("$", nullptr, "a$", "a5", n, false));
    EXPECT_EQ(5, n);
}

TEST(TranslatorParseRange, Cases)
{
    const struct Case {
        const char* range;
        bool valid;
        int lo, hi;
    } cases[] = {
        {"1-4", true, 1, 4},
        {"0-3", true, 0, 3},
        {"  2-  9", true, 2, 9},          // blanks before each number
        {"-3--1", true, -3, -1},
        {"1-4x", true, 1, 4},             // the text after the second number is ignored
        {"+1-+2", true, 1, 2},
        {"5", false, 0, 0},
        {"5-", false, 0, 0},
        {"1 -4", false, 0, 0},            // the '-' must follow the first number
        {"a-b", false, 0, 0},
        {"", false, 0, 0},
        {nullptr, false, 0, 0},
        {"2147483647-2147483647", true, 2147483647, 2147483647},
        {"-2147483648-0", true, -2147483647 - 1, 0},
        {"1-2147483648", false, 0, 0},    // a number that does not fit an int
        {"99999999999-1", false, 0, 0},
    };
    for (const Case& c : cases) {
        int lo = 77, hi = 77;
        SCOPED_TRACE(c.range ? c.range : "(null)");
        EXPECT_EQ(c.valid, ParseRange(c.range, lo, hi));
        EXPECT_EQ(c.lo, lo);
        EXPECT_EQ(c.hi, hi);
    }
}

TEST(TranslatorParseIndex, Cases)
{
    const struct Case {
        const char* text;
        const char* range;
        int index;
    } cases[] = {
        {"2", "1-4", 2},
        {"1", "1-4", 1},
        {"4", "1-4", 4},
        {"0", "1-4", kAutopNoIndex},
        {"5", "1-4", kAutopNoIndex},
        {"1", "0-3", 0},
        {"4", "0-3", 3},
        {"5", "0-3", kAutopNoIndex},
        {"7", "", 7},                     // without a range the index is taken as it stands
        {"0", "", 0},
        {"-5", "", -5},
        {"abc", "", 0},                   // no digits read as 0
        {"abc", "1-4", kAutopNoIndex},
        {"3x", "", 3},
        {" 3", "", 3},
        {nullptr, "", kAutopNoIndex},
        {"2147483647", "", 2147483647},
        {"2147483648", "", kAutopNoIndex},     // does not fit an int: no match
        {"99999999999", "", kAutopNoIndex},
        {"4294967298", "1-4", kAutopNoIndex},  // would wrap to 2
        {"2147483647", "-2147483648-2147483647", -2},
        {"1", "-2147483648-2147483647", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " range " + c.range);
        EXPECT_EQ(c.index, ParseIndex(c.text, c.range));
    }
}

TEST(TranslatorReplaceAll, Cases)
{
    const struct Case {
        const char* text;
        const char* mask;
        const char* replacement;
        const char* result;
    } cases[] = {
        {"/config/sip{N}.cfg", "{N}", "3", "/config/sip3.cfg"},
        {"a{N}b{N}c{N}", "{N}", "12", "a12b12c12"},
        {"nothing here", "{N}", "3", "nothing here"},
        {"", "{N}", "3", ""},
        {"a{N}", "", "3", "a{N}"},
        {"a{N}", "{N}", "{N}", "a{N}"},
        {"{{N}N}", "{N}", "", ""},         // a mask formed across a replacement is replaced too
        {"aabb", "ab", "", ""},
        {"122", "12", "1", "1"},
        // A replacement that holds the mask: each occurrence of the text is replaced once.
        {"a1b1", "1", "11", "a11b11"},
        {"x12", "12", "123", "x123"},
        {"1", "1", "-1", "-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, ReplaceAll(c.text, c.mask, c.replacement))
            << "'" << c.text << "' '" << c.mask << "' -> '" << c.replacement << "'";
}

TEST(TranslatorReplaceAll, ManyMasksInALongTextFinishQuickly)
{
    std::string text, expected;
    for (int i = 0; i < 20000; ++i) {
        text += "/part{N}";
        expected += "/part42";
    }
    EXPECT_EQ(expected, ReplaceAll(text, "{N}", "42"));
}

TEST(TranslatorReplaceAll, ARewritingThatWouldGrowWithoutBoundStops)
{
    // "12" -> "2211" never contains the mask, yet every replacement makes a new mask in front of
    // it: left alone, twenty ones would grow to millions of characters.
    const std::string text = std::string(20, '1') + "2";
    const std::string result = ReplaceAll(text, "12", "2211");
    EXPECT_NE(text, result);
    EXPECT_LE(result.size(), text.size() * 3);
}

namespace {

// The definition, step by step: replace the first mask, search again from the start, at most as
// many replacements as the text has characters (or each original occurrence once when the
// replacement holds the mask).
std::string replace_by_definition(std::string text, const std::string& mask, const std::string& replacement)
{
    if (text.empty() || mask.empty() || mask == replacement) return text;
    if (replacement.find(mask) != std::string::npos) {
        std::string result;
        size_t from = 0;
        for (size_t at; (at = text.find(mask, from)) != std::string::npos; from = at + mask.size())
            result += text.substr(from, at - from) + replacement;
        return result + text.substr(from);
    }
    for (size_t steps = text.size(), at; steps > 0 && (at = text.find(mask)) != std::string::npos; --steps)
        text.replace(at, mask.size(), replacement);
    return text;
}

struct Random
{
    uint32_t seed;
    uint32_t operator()(uint32_t bound)
    {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    }
    std::string text(size_t maxLength, const char* alphabet)
    {
        std::string t(operator()(static_cast<uint32_t>(maxLength) + 1), ' ');
        for (char& ch : t) ch = alphabet[operator()(static_cast<uint32_t>(std::strlen(alphabet)))];
        return t;
    }
};

} // namespace

TEST(TranslatorReplaceAll, AgreesWithTheDefinitionOnGeneratedTexts)
{
    Random random{20261212u};
    for (int round = 0; round < 30000; ++round) {
        const std::string text = random.text(12, "ab1"), mask = random.text(3, "ab1"),
                          replacement = random.text(4, "ab1");
        ASSERT_EQ(replace_by_definition(text, mask, replacement), ReplaceAll(text, mask, replacement))
            << "'" << text << "' '" << mask << "' -> '" << replacement << "'";
    }
}

// Masks longer than a few characters are searched for otherwise than short ones.
TEST(TranslatorMatchMask, LongMasksAreFoundWhereAPlainSearchFindsThem)
{
    Random random{7u};
    for (int round = 0; round < 20000; ++round) {
        const std::string mask = random.text(24, "ab") + "#";
        const std::string pattern = random.text(40, "ab#") + mask + random.text(4, "ab#");
        const std::string text = pattern.substr(0, pattern.find(mask)) + "12" + pattern.substr(pattern.find(mask) + mask.size());
        int n = 0;
        ASSERT_TRUE(MatchMask(mask.c_str(), "", pattern.c_str(), text.c_str(), n, false)) << pattern << " / " << mask;
        EXPECT_EQ(12, n);
        const std::string other = text + "x";
        EXPECT_FALSE(MatchMask(mask.c_str(), "", pattern.c_str(), other.c_str(), n, false));
    }
}

TEST(TranslatorSplitAt, Cases)
{
    const struct Case {
        const char* text;
        bool fromEnd;
        const char* head;
        const char* rest;
    } cases[] = {
        {"account.1.label", false, "account", "1.label"},
        {"account.1.label", true, "account.1", "label"},
        {"label", false, "label", "label"},
        {"label", true, "label", "label"},
        {".x", false, "", "x"},
        {"x.", true, "x", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        std::string head = "stale";
        EXPECT_EQ(c.rest, SplitAt(c.text, '.', head, c.fromEnd)) << c.text;
        EXPECT_EQ(c.head, head) << c.text;
    }
}
