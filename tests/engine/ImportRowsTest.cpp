/*
 * Checks the row and line helpers of ImportRows.h. SplitCsv cuts an import row at commas into a
 * list, and ListToArray copies that list into a fixed array with a cell count. LineKey and
 * ReplaceValue read and rewrite key=value lines. IsPlainFileName decides whether a name may serve
 * as an output file name inside the folder. Most tests loop over tables of cases and print the
 * failing input.
 */
#include "AutoP.h"
#include "ImportRows.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

namespace {

// Turns SplitCsv's list into a vector so that EXPECT_EQ can compare it with a braced list.
std::vector<std::string> split(const std::string& row)
{
    std::list<std::string> cells;
    SplitCsv(row, cells);
    return std::vector<std::string>(cells.begin(), cells.end());
}

} // namespace

TEST(SplitCsv, CellsBetweenCommas)
{
    // Empty cells are kept, except that a single trailing one is dropped: "a," gives {"a"},
    // "a,b,," gives {"a","b",""} and "," gives {""}. Cells keep their blanks, and quotes group
    // nothing.
    const struct {
        const char* row;
        std::vector<std::string> cells;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a"}},
        {"a,b,,", {"a", "b", ""}},
        {",", {""}},
        {",a", {"", "a"}},
        {" a , b ", {" a ", " b "}},
        {"\"x,y\"", {"\"x", "y\""}},  // no quoting
    };
    for (const auto& c : cases) EXPECT_EQ(c.cells, split(c.row)) << "row \"" << c.row << "\"";
}

// SplitCsv appends, so a caller that reuses the list must clear it between rows.
TEST(SplitCsv, AppendsToWhatTheListHolds)
{
    std::list<std::string> cells{"kept"};
    SplitCsv("a,b", cells);
    EXPECT_EQ((std::list<std::string>{"kept", "a", "b"}), cells);
}

// Cells past the new count keep their old values; only count says how many belong to the row. The
// starting count of -1 is simply overwritten.
TEST(ListToArray, CopiesInOrderAndOverwritesOnlyItsCells)
{
    std::string array[kImportColumns];
    int count = -1;
    ListToArray({"a", "b", "c"}, array, count);
    EXPECT_EQ(3, count);
    ListToArray({"x"}, array, count);
    EXPECT_EQ(1, count);
    EXPECT_EQ("x", array[0]);
    EXPECT_EQ("b", array[1]);  // the count, not the array, tells the row's cells
    ListToArray({}, array, count);
    EXPECT_EQ(0, count);
}

// From a 60-cell row, the first 50 cells are copied in order and the rest are dropped.
TEST(ListToArray, TakesTheFirstFiftyCellsOfALongerRow)
{
    std::list<std::string> cells;
    for (int i = 0; i < 60; ++i) cells.push_back("c" + std::to_string(i));
    std::string array[kImportColumns];
    int count = 0;
    ListToArray(cells, array, count);
    EXPECT_EQ(50, count);
    EXPECT_EQ("c0", array[0]);
    EXPECT_EQ("c49", array[49]);
}

// The key matches without regard to case against the blank-trimmed text before the first '='. On a
// match, the line becomes the lowercased key, '=' and the new value. A longer key or a "#" line
// doesn't match. Every line is trimmed of spaces, but tabs stay.
TEST(ReplaceValue, MatchingKeyGetsTheValueWithoutBlanks)
{
    const struct {
        const char* line;
        const char* key;
        bool replaced;
        const char* result;
    } cases[] = {
        {"account.1.user_name = old", "account.1.user_name", true, "account.1.user_name=new"},
        {"  Account.1.User_Name=old  ", "ACCOUNT.1.user_name", true, "account.1.user_name=new"},
        {"account.1.user_name", "account.1.user_name", false, "account.1.user_name"},  // no '='
        {"account.1.user_name.x = a", "account.1.user_name", false, "account.1.user_name.x = a"},
        {"account.1.user_name = a = b", "account.1.user_name", true, "account.1.user_name=new"},
        {"# account.1.user_name = a", "account.1.user_name", false, "# account.1.user_name = a"},
        {"  k = v  ", "other", false, "k = v"},  // the line is trimmed even when not replaced
        {"\tk = v", "k", false, "\tk = v"},      // only blanks are trimmed
    };
    for (const auto& c : cases) {
        std::string line = c.line;
        EXPECT_EQ(c.replaced, ReplaceValue(line, c.key, "new")) << c.line;
        EXPECT_EQ(c.result, line) << c.line;
    }
}

// LineKey gives the lowercased, trimmed text before the first '=', or an empty string when there
// is no '=' or nothing comes before it.
TEST(LineKey, TextBeforeTheFirstEqualsSign)
{
    EXPECT_EQ("a.b", LineKey("  A.B  = 1"));
    EXPECT_EQ("", LineKey("no equals sign"));
    EXPECT_EQ("", LineKey("= value"));
    EXPECT_EQ("x", LineKey("X=a=b"));
}

TEST(IsPlainFileName, RefusesWhatCouldLeadOutOfTheFolder)
{
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"001122aabbcc", true},
        {"phone one.x", true},
        {"..", true},  // stays in the folder: "...cfg"
        {"", false},
        {"..\\evil", false},
        {"sub/evil", false},
        {"C:evil", false},
        {"a*b", false},
        {"a?b", false},
        {"a\"b", false},
        {"a<b", false},
        {"a>b", false},
        {"a|b", false},
        {"a\tb", false},
        {"a\rb", false},
        {std::string("a\x1f", 2), false},
        {"a\x7f", false},
        // Device names: the file would be the device, whatever extension follows.
        {"NUL", false},
        {"con", false},
        {"Aux.1", false},
        {"prn ", false},
        {"COM1", false},
        {"lpt9.x", false},
        {"NULL", true},
        {"COM0", true},
        {"COM10", true},
        {"xNUL", true},
        // Double-byte characters whose trail byte is '\' or '|' (code page 936).
        {"\x81\x5c" "abc", true},
        {"\xb0\x7c", true},
        {"\xd6\xd0\xce\xc4", true},
        // A lead byte before a byte that can't trail it: that byte counts on its own.
        {"\x81/x", false},
        // A lead byte without its trail byte: with ".cfg" behind it the name would become "?cfg".
        {"\x81", false},
        {"abc\x81", false},
        {"\xd6\xd0\xce", false},
        {"\x81 x", false},
        // The console devices.
        {"CONOUT$", false},
        {"conin$.txt", false},
        {"CONOUT", true},
    };
    // Code page 936 decides which bytes are lead bytes. A '\' or '|' that trails a lead byte
    // belongs to the character and isn't a separator, while a lead byte with no valid trail byte
    // makes the name refused.
    ASSERT_EQ(936u, GetACP()) << "the tests run under code page 936";
    for (const auto& c : cases) EXPECT_EQ(c.plain, IsPlainFileName(c.name)) << "name \"" << c.name << "\"";
}
