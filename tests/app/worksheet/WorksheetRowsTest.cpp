// What File Import keeps of a worksheet: the header check, the keep test and the header's
// normalisation, for workbooks and text files alike.
#include "WorksheetRows.h"

#include "Files.h"
#include "SpreadSheet.h"
#include "TempDir.h"
#include "Worksheets.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

using testsupport::TempDir;
using testsupport::WorksheetFixture;
using testsupport::WriteBytes;

namespace {

// What Keep hands back for one file: the header verdict, the rows kept (header included) and the
// count of data rows.
struct Kept
{
    bool bHeaderOk = false;
    std::list<std::string> rows;
    // Starts at -1; every test expects 0 or more back, so a count left unwritten fails them.
    int nDataRows = -1;
};

// The same path serves workbooks and text files alike: WorksheetKindOf picks the kind from the
// extension, so a .xls and a .csv fixture go through one call.
Kept Keep(const std::string& path)
{
    Kept kept;
    CSpreadSheet sheet(path.c_str(), "", false);
    kept.bHeaderOk = KeepWorksheetRows(sheet, WorksheetKindOf(path), kept.rows, kept.nDataRows);
    return kept;
}

// The bytes become rows.csv in a fresh temporary folder, so they take the text path; the folder
// lasts until Keep has returned its result.
Kept KeepText(const std::string& bytes)
{
    TempDir dir;
    const std::string path = dir.file("rows.csv");
    // A failed write is reported, yet the read still runs, so the case also fails on its rows.
    EXPECT_TRUE(WriteBytes(path, bytes));
    return Keep(path);
}

// The first row where two lists differ, or "" when they are equal: a long list is not printed.
std::string FirstDifference(const std::list<std::string>& expected, const std::list<std::string>& actual)
{
    auto e = expected.begin();
    auto a = actual.begin();
    // Counting from 1, the first row is reported as "row 1".
    for (size_t i = 1; e != expected.end() && a != actual.end(); ++e, ++a, ++i)
        if (*e != *a)
            return "row " + std::to_string(i) + ": expected \"" + *e + "\", got \"" + *a + "\"";
    // Reached only when the shared rows match; then a length gap is the difference, e.g. "expected
    // 3 rows, got 2".
    if (expected.size() != actual.size())
        return "expected " + std::to_string(expected.size()) + " rows, got " + std::to_string(actual.size());
    return "";
}

} // namespace

// Each fixture exists as a workbook and a text file; both must keep the same rows, one by one, and
// the same count from the table, e.g. 0 for "header-only".
TEST(WorksheetRows, EveryWorkbookKeepsTheRowsOfItsCsvTwin)
{
    const struct { const char* name; int nDataRows; } cases[] = {
        {"phones", 4}, {"accounts", 2}, {"mac-only", 2}, {"header-only", 0}, {"many", 4000}, {"mini", 3},
    };
    for (const auto& c : cases) {
        const Kept workbook = Keep(WorksheetFixture(std::string(c.name) + ".xls"));
        const Kept text = Keep(WorksheetFixture(std::string(c.name) + ".csv"));
        EXPECT_TRUE(workbook.bHeaderOk) << c.name;
        EXPECT_EQ("", FirstDifference(text.rows, workbook.rows)) << c.name;
        EXPECT_EQ(c.nDataRows, workbook.nDataRows) << c.name;
        EXPECT_EQ(c.nDataRows, text.nDataRows) << c.name;
    }
    // The header comes back lowercased with its blanks removed ("Display Name" to "displayname"),
    // numbers as typed ("2.5", "-3") and double-byte bytes unchanged.
    const Kept phones = Keep(WorksheetFixture("phones.xls"));
    EXPECT_EQ((std::list<std::string>{"mac,account,displayname,extension", "001122334455,alice,Alice Smith,1001",
                                      "001122334456,bob,\xD5\xC5\xC8\xFD,1002", "112233445566,numeric,MAC typed as a number,2.5",
                                      "001122334457,\xC0\xEE\xCB\xC4,\xD6\xD0\xCE\xC4\xC3\xFB\xD7\xD6,-3"}),
              phones.rows);
}

TEST(WorksheetRows, TheHeaderMustBeMac)
{
    // A wrong header keeps nothing, not even the header line, and counts 0 data rows.
    for (const char* path : {"wrong-header.xls", "wrong-header.csv"}) {
        const Kept kept = Keep(WorksheetFixture(path));
        EXPECT_FALSE(kept.bHeaderOk) << path;
        EXPECT_TRUE(kept.rows.empty()) << path;
        EXPECT_EQ(0, kept.nDataRows) << path;
    }
    // Only "MAC" in capitals passes, with or without further columns; blanks before it pass,
    // blanks after it fail, and so does a blank first line.
    const struct { const char* bytes; bool bOk; } headers[] = {
        {"MAC,Account\n", true}, {"  MAC ,Account\n", false}, {"  MAC,Account\n", true}, {"MAC\n", true},
        {"Mac,Account\n", false}, {"MACS\n", false}, {"\n001122334455\n", false},
    };
    for (const auto& h : headers)
        EXPECT_EQ(h.bOk, KeepText(h.bytes).bHeaderOk) << h.bytes;
}

TEST(WorksheetRows, TextRules)
{
    const struct { std::string bytes; std::list<std::string> rows; } cases[] = {
        // Line ends, a missing last one, blank lines, blanks around the line.
        {"MAC,Account,Display Name\r\n001122334455,a,b\r\n", {"mac,account,displayname", "001122334455,a,b"}},
        {"MAC,A\n001122334455,a\n\n\n001122334456,b", {"mac,a", "001122334455,a", "001122334456,b"}},
        {"MAC,A\n  001122334455,a  \n", {"mac,a", "001122334455,a"}},
        // First fields of 11 and 13 characters, of blanks only, a line of "aaa", header only.
        {"MAC,A\n00112233445,a\n0011223344556,b\n            ,c\naaa\n", {"mac,a"}},
        {"MAC,A", {"mac,a"}},
        {"", {}},
        // A line read whole, commas and all.
        {"MAC,A\n001122334455,aaa,,x\n", {"mac,a", "001122334455,aaa,,x"}},
    };
    for (const auto& c : cases) {
        // Every case, even the empty file, passes the header check.
        const Kept kept = KeepText(c.bytes);
        EXPECT_TRUE(kept.bHeaderOk) << c.bytes;
        EXPECT_EQ(c.rows, kept.rows) << c.bytes;
        // The header row is not counted: three rows give 3 - 1 = 2, and an empty list gives 0.
        EXPECT_EQ(static_cast<int>(c.rows.size()) - (c.rows.empty() ? 0 : 1), kept.nDataRows) << c.bytes;
    }
}

TEST(WorksheetRows, AColumnOfMacAddressesAloneIsKept)
{
    // A header of "MAC" alone, with CRLF line ends, keeps each address line whole.
    const Kept kept = KeepText("MAC\r\n001122334455\r\n001122334456\r\n");
    EXPECT_EQ((std::list<std::string>{"mac", "001122334455", "001122334456"}), kept.rows);
    EXPECT_EQ(2, kept.nDataRows);
}

TEST(WorksheetRows, FirstFieldsThatCantNameAFileAreDropped)
{
    // Each dropped line's first field holds a path separator, a drive colon, a wildcard, a tab, or
    // a device name before a dot; the last first field is 6 double-byte bytes plus 6 digits, 12
    // bytes in all.
    const Kept kept = KeepText("MAC,A\n"
                               "0011/2233445,path\n"
                               "0011\\2233445,path\n"
                               "C:1122334455,drive\n"
                               "00112233*455,wildcard\n"
                               "0011\t2233445,control\n"
                               "NUL.11223344,device\n"
                               "com1.1223344,device\n"
                               "001122334455,kept\n"
                               "\xD5\xC5\xC8\xFD\xB7\xE1" "001122,kept\n");  // double-byte characters are fine
    EXPECT_EQ((std::list<std::string>{"mac,a", "001122334455,kept", "\xD5\xC5\xC8\xFD\xB7\xE1" "001122,kept"}), kept.rows);
    EXPECT_EQ(2, kept.nDataRows);
}

TEST(WorksheetRows, TheExtensionInAnyCase)
{
    // The extension matches in any case; a bare ".xls", ".xlsx", ".txt" and an empty path are all
    // None.
    const struct { const char* path; WorksheetKind kind; } cases[] = {
        {"C:\\a\\phones.xls", WorksheetKind::Workbook}, {"C:\\a\\PHONES.XLS", WorksheetKind::Workbook},
        {"a.Xls", WorksheetKind::Workbook}, {"C:\\a\\phones.csv", WorksheetKind::Text}, {"b.CSV", WorksheetKind::Text},
        {".xls", WorksheetKind::None}, {"phones.xlsx", WorksheetKind::None}, {"phones.txt", WorksheetKind::None},
        {"", WorksheetKind::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(c.kind), static_cast<int>(WorksheetKindOf(c.path))) << c.path;
}
