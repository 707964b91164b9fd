// CSpreadSheet: workbooks through the database classes and text files through the line reader,
// each read whole into row texts; rows by number or in turn; the write-back.
#include "SpreadSheet.h"

#include "Files.h"
#include "MessageBox.h"
#include "TempDir.h"
#include "Worksheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::ReadBytes;
using testsupport::ReadLines;
using testsupport::TempDir;
using testsupport::WorksheetFixture;
using testsupport::WriteBytes;

namespace {

// Records the framework boxes shown while it lives, answering each with OK.
class BoxRecorder
{
public:
    // Each recorder installs its hook on construction and puts the previous one back on
    // destruction. A recorder made inside another's lifetime restores the outer one when it goes.
    BoxRecorder()
    {
        m_previous = AfxSetMessageBoxShow([this](HWND, LPCSTR text, LPCSTR, UINT) {
            m_texts.push_back(text);
            return IDOK;
        });
    }
    ~BoxRecorder() { AfxSetMessageBoxShow(m_previous); }
    std::vector<std::string> m_texts;

private:
    AfxMessageBoxShow m_previous;
};

// Rows are numbered from 1, and each CString cell is copied into a std::string in column order.
std::vector<std::string> Values(CSpreadSheet& sheet, long nRow)
{
    CStringArray values;
    sheet.ReadRow(values, nRow);
    std::vector<std::string> result;
    for (int i = 0; i < values.GetSize(); ++i)
        result.push_back(std::string(values[i]));
    return result;
}

std::string Joined(const std::vector<std::string>& values)
{
    std::string text;
    // Cells are joined with bare commas and no quoting, so a row matches its csv line only when no
    // cell holds a comma or a quote.
    for (size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + values[i];
    return text;
}

} // namespace

TEST(SpreadSheet, AWorkbookRowGivesTheCellsOfItsCsvTwin)
{
    BoxRecorder boxes;
    for (const char* name : {"phones", "accounts", "mac-only", "header-only", "many", "mini"}) {
        CSpreadSheet sheet(WorksheetFixture(std::string(name) + ".xls").c_str(), "", false);
        const std::vector<std::string> twin = ReadLines(WorksheetFixture(std::string(name) + ".csv"));
        // The workbook must have as many rows as its csv twin has lines. Row nRow compares with
        // twin[nRow - 1], and the reader's last error is printed to explain a mismatch.
        ASSERT_EQ(static_cast<long>(twin.size()), sheet.GetTotalRows()) << name << ": " << sheet.GetLastError();
        for (long nRow = 1; nRow <= sheet.GetTotalRows(); ++nRow)
            EXPECT_EQ(twin[static_cast<size_t>(nRow - 1)], Joined(Values(sheet, nRow))) << name << " row " << nRow;
    }
    EXPECT_TRUE(boxes.m_texts.empty());
}

TEST(SpreadSheet, WorkbookShapeAndTheExtensionInAnyCase)
{
    TempDir dir;
    const std::string path = dir.file("PHONES.XLS");
    ASSERT_TRUE(WriteBytes(path, ReadBytes(WorksheetFixture("phones.xls"))));
    CSpreadSheet sheet(path.c_str(), "", false);
    EXPECT_EQ(7, sheet.GetTotalRows());
    EXPECT_EQ(4, sheet.GetTotalColumns());
    EXPECT_EQ((std::vector<std::string>{"001122334455", "alice", "Alice Smith", "1001"}), Values(sheet, 2));
    // The named second sheet, read instead of the first.
    CSpreadSheet other(path.c_str(), "Other", false);
    EXPECT_EQ((std::vector<std::string>{"AABBCCDDEEFF", "x", "y"}), Values(other, 2));
}

TEST(SpreadSheet, ABadWorkbookGivesNoRowsAndTheReadersReason)
{
    const struct { const char* name; const char* reason; } cases[] = {
        {"bad-password.xls", "The workbook is protected by a password."},
        {"bad-cut-half.xls", "The workbook file is incomplete: its data ends too early."},
        {"bad-fat-cycle.xls", "The workbook file is damaged."},
        {"bad-sst-index.xls", "The workbook file is damaged."},
        {"bad-too-large.xls", "The worksheet is too large to read."},
        {"bad-not-compound.xls", "The file is not an Excel 97 (.xls) workbook."},
    };
    for (const auto& c : cases) {
        // Each case gets its own recorder, so each reason is checked alone. The reason arrives as
        // a box, while GetLastError keeps the general "Error reading row" text.
        BoxRecorder boxes;
        CSpreadSheet sheet(WorksheetFixture(c.name).c_str(), "", false);
        EXPECT_EQ(0, sheet.GetTotalRows()) << c.name;
        EXPECT_EQ(std::string("Error reading row\n"), std::string(sheet.GetLastError())) << c.name;
        EXPECT_EQ(std::vector<std::string>{c.reason}, boxes.m_texts) << c.name;
    }
}

TEST(SpreadSheet, TextLinesAsTheyStand)
{
    TempDir dir;
    const std::string longLine(5000, 'x');  // longer than the reader's buffer
    const std::string crAtBufferEnd(4095, 'y');  // its CR ends the first 4096 bytes, LF starts the next
    // CR LF and LF both end a line, and a last line without one still counts. Blank lines stay as
    // empty rows, while a lone CR stays inside its row. A quoted line loses its outer quotes, but
    // a lone quote stays. A line longer than the read buffer, or a CR LF split across the buffer's
    // edge, still gives whole rows. An empty file gives no rows and 0 columns.
    const struct { std::string bytes; std::vector<std::string> rows; } cases[] = {
        {"MAC,A\r\n001122334455,a\r\n", {"MAC,A", "001122334455,a"}},
        {"MAC,A\n001122334455,a\n", {"MAC,A", "001122334455,a"}},
        {"MAC,A\r\n001122334455,a", {"MAC,A", "001122334455,a"}},
        {"MAC\r\n\r\n\n001122334455\r\n", {"MAC", "", "", "001122334455"}},
        {"MAC\rA\n", {"MAC\rA"}},
        {"\"MAC,A\"\n\"\n", {"MAC,A", "\""}},
        {longLine + "\n" + longLine, {longLine, longLine}},
        {crAtBufferEnd + "\r\nz", {crAtBufferEnd, "z"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const std::string path = dir.file("rows.csv");
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        CSpreadSheet sheet(path.c_str(), "", false);
        std::vector<std::string> rows;
        for (long nRow = 1; nRow <= sheet.GetTotalRows(); ++nRow) {
            const std::vector<std::string> values = Values(sheet, nRow);
            EXPECT_EQ(1u, values.size()) << "a text row is one value";
            rows.push_back(values.empty() ? "?" : values[0]);
        }
        EXPECT_EQ(c.rows, rows) << c.bytes.substr(0, 40);
        EXPECT_EQ(c.rows.empty() ? 0 : 1, sheet.GetTotalColumns());
    }
}

TEST(SpreadSheet, RowsByNumberAndInTurn)
{
    TempDir dir;
    const std::string path = dir.file("rows.csv");
    ASSERT_TRUE(WriteBytes(path, "MAC\none\ntwo\n"));
    CSpreadSheet sheet(path.c_str(), "", false);
    CStringArray values;
    // Row 2 is "one", because row 1 is the header. ReadRow without a number goes on to the next
    // row, leaving GetCurrentRow at 4 after row 3 has been read.
    EXPECT_TRUE(sheet.ReadRow(values, 2));
    EXPECT_EQ("one", values[0]);
    EXPECT_TRUE(sheet.ReadRow(values));
    EXPECT_EQ("two", values[0]);
    EXPECT_EQ(4, sheet.GetCurrentRow());
    EXPECT_EQ("", sheet.GetLastError()) << "a row that was read is no failure";
    // A read past row 3, at row -1 or at row 4 of a 3-row file fails. Only the numbered request
    // for row 4 is checked for its message.
    EXPECT_FALSE(sheet.ReadRow(values)) << "past the last row";
    EXPECT_FALSE(sheet.ReadRow(values, -1));
    EXPECT_FALSE(sheet.ReadRow(values, 4));
    EXPECT_EQ(std::string("Desired row is greater than total number of rows in spreadsheet\n"),
              std::string(sheet.GetLastError()));
}

TEST(SpreadSheet, AMissingTextFileGivesNoRows)
{
    TempDir dir;
    // An unopenable text file gives 0 rows and the opening error, and the test expects no box from
    // it.
    CSpreadSheet sheet(dir.file("missing.csv").c_str(), "", false);
    EXPECT_EQ(0, sheet.GetTotalRows());
    EXPECT_EQ(std::string("Error in opening file\n"), std::string(sheet.GetLastError()));
}

TEST(SpreadSheet, TheWriteBack)
{
    TempDir dir;
    // A text file is written line by line with CR LF; the backup goes beside it.
    const std::string csv = dir.file("rows.csv");
    ASSERT_TRUE(WriteBytes(csv, "MAC,A\n001122334455,a"));
    // With write-back on, the constructor writes a .bak beside the file, with every line ending in
    // CR LF. The file itself changes only on Commit.
    CSpreadSheet text(csv.c_str(), "", true);
    EXPECT_EQ("MAC,A\r\n001122334455,a\r\n", ReadBytes(csv + ".bak"));
    EXPECT_EQ("MAC,A\n001122334455,a", ReadBytes(csv)) << "the file itself stays";
    EXPECT_TRUE(text.Commit());
    EXPECT_EQ("MAC,A\r\n001122334455,a\r\n", ReadBytes(csv));

    // A workbook can't be written: the backup fails quietly, a write-back with the error.
    const std::string xls = dir.file("phones.xls");
    const std::string before = ReadBytes(WorksheetFixture("phones.xls"));
    ASSERT_TRUE(WriteBytes(xls, before));
    BoxRecorder boxes;
    // The workbook still reads its 7 rows. Commit fails with "Error writing file", leaves the
    // bytes as they were, and shows no box.
    CSpreadSheet workbook(xls.c_str(), "", true);
    EXPECT_EQ(7, workbook.GetTotalRows());
    EXPECT_FALSE(workbook.Commit());
    EXPECT_EQ(std::string("Error writing file\n"), std::string(workbook.GetLastError()));
    EXPECT_EQ(before, ReadBytes(xls));
    EXPECT_TRUE(boxes.m_texts.empty());
}
