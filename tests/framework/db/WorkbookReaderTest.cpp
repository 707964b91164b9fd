// The database classes over the layer's own .xls reader: every good workbook gives exactly the
// cells of its .csv twin, and every damaged one a clear refusal.
#include "CellText.h"
#include "Database.h"
#include "Files.h"
#include "InstalledDrivers.h"
#include "Recordset.h"
#include "TempDir.h"
#include "Worksheets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

using testsupport::ReadLines;
using testsupport::WorksheetFixture;

namespace {

// The only query form the reader answers, as OnlyTheWholeSheetQueryIsAnswered checks. Columns A to
// IV and rows 1 to 65536 cover the whole grid of an Excel 97 sheet, which is 256 columns by 65536
// rows. Nothing stands before the '$', so no sheet is named here, unlike the [other$...] query
// further down.
const char kWholeSheet[] = "SELECT * FROM [$A1:IV65536]";

// The connection string that the worksheet reader of the dialog builds.
std::string Connection(const std::string& path, const char* driver = AFX_WORKBOOK_DRIVER)
{
    // The path appears twice: quoted after CREATE_DB and bare after DBQ. The bare DBQ value is
    // what AFileNameWithASemicolonStaysWhole puts a ';' into. FIRSTROWHASNAMES=1 is the only value
    // the reader accepts, as TheConnectionNamesTheReaderAndAFile shows.
    return std::string("DRIVER={") + driver + "};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"" +
           path + "\";DBQ=" + path;
}

// The query's result as lines: the field names, then each record, values joined by ','.
// Empty with `error` set when the workbook or the query is refused.
std::vector<std::string> ReadAll(const std::string& path, const char* query, std::string& error)
{
    std::vector<std::string> lines;
    CDatabase database;
    // noOdbcDialog keeps a failed open from waiting on a connection prompt. The failure becomes
    // the error text instead.
    if (!database.OpenEx(Connection(path).c_str(), CDatabase::noOdbcDialog)) {
        // On refusal the vector stays empty. Callers therefore check rows.empty() together with
        // the message. `error` is written only on refusal, so a successful call leaves whatever
        // text it held before.
        error = database.GetErrorText();
        return lines;
    }
    CRecordset recordset(&database);
    if (!recordset.Open(CRecordset::forwardOnly, query, CRecordset::readOnly)) {
        error = recordset.GetErrorText();
        return lines;
    }
    // The field count is read once and used for both the header line and every record, so each
    // line has exactly nFields values.
    const short nFields = recordset.GetODBCFieldCount();
    std::string line;
    for (short i = 0; i < nFields; ++i) {
        CODBCFieldInfo info;
        recordset.GetODBCFieldInfo(i, info);
        // The separator goes before every value except the first. Field names MAC and name give
        // "MAC,name". Values are joined as they are, without quoting.
        line += (i ? "," : "") + std::string(info.m_strName);
    }
    lines.push_back(line);
    // IsEOF is tested before the first value is read. A sheet with field names but no records,
    // like the header-only fixture, therefore yields just the header line.
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
        // The same string is reused for each record, so it must be emptied first. Otherwise each
        // record would carry the one before it.
        line.clear();
        for (short i = 0; i < nFields; ++i) {
            CString value;
            recordset.GetFieldValue(i, value);
            line += (i ? "," : "") + std::string(value);
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(WorkbookReader, EveryWorkbookGivesTheCellsOfItsCsvTwin)
{
    // phones: xlwt's shared strings, RK and NUMBER cells, Chinese text and a second sheet;
    // many: shared strings over many CONTINUE records; mini: a stream under 4096 bytes in the
    // mini stream, with LABEL, RSTRING, MULRK, BOOLERR, FORMULA and STRING records.
    for (const char* name : {"phones", "accounts", "mac-only", "header-only", "wrong-header", "many", "mini"}) {
        std::string error;
        const std::vector<std::string> rows = ReadAll(WorksheetFixture(std::string(name) + ".xls"), kWholeSheet, error);
        const std::vector<std::string> twin = ReadLines(WorksheetFixture(std::string(name) + ".csv"));
        // Guards against a missing or empty .csv fixture. Without it, a reader that returned
        // nothing would match an empty twin and pass.
        ASSERT_FALSE(twin.empty()) << name;
        EXPECT_EQ("", error) << name;
        // The sizes are compared separately. The loop below stops at the shorter vector, so a
        // short or long result still reports every row that does exist on both sides.
        EXPECT_EQ(twin.size(), rows.size()) << name;
        for (size_t i = 0; i < std::min(twin.size(), rows.size()); ++i)
            EXPECT_EQ(twin[i], rows[i]) << name << " row " << i + 1;
    }
}

TEST(WorkbookReader, ChineseTextArrivesInCodePage936)
{
    std::string error;
    const std::vector<std::string> rows = ReadAll(WorksheetFixture("phones.xls"), kWholeSheet, error);
    // rows[0] is the header, so three lines are needed before rows[2], the second record, can be
    // read. The reader's error is shown if the sheet came back short.
    ASSERT_GE(rows.size(), 3u) << error;
    EXPECT_EQ("001122334456,bob,\xD5\xC5\xC8\xFD,1002", rows[2]);  // 张三 in GBK
}

TEST(WorkbookReader, ANamedSheetIsFoundAndAMissingOneRefused)
{
    std::string error;
    // The keyword is lowercase here, so the named form is matched regardless of the case of
    // SELECT. The expected result is the second sheet's header plus one record.
    std::vector<std::string> rows = ReadAll(WorksheetFixture("phones.xls"), "select * from [other$A1:IV65536]", error);
    EXPECT_EQ((std::vector<std::string>{"Not,this,sheet", "AABBCCDDEEFF,x,y"}), rows) << error;

    // `error` is reused from the call above. That is harmless because the refusal overwrites it.
    rows = ReadAll(WorksheetFixture("phones.xls"), "SELECT * FROM [Nowhere$A1:IV65536]", error);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ("The workbook has no such worksheet.", error);
}

TEST(WorkbookReader, OnlyTheWholeSheetQueryIsAnswered)
{
    // Each query varies one thing from the accepted form: a column list, a smaller range, a WHERE
    // clause, a different statement, an empty string and a missing closing bracket.
    for (const char* query : {"SELECT MAC FROM [$A1:IV65536]", "SELECT * FROM [$A1:B10]", "SELECT * FROM [$A1:IV65536] WHERE 1",
                              "DROP TABLE Phones", "", "SELECT * FROM [$A1:IV65536"}) {
        std::string error;
        EXPECT_TRUE(ReadAll(WorksheetFixture("phones.xls"), query, error).empty()) << query;
        // Only the phrase "answers only" is fixed, not the whole message. The message may
        // therefore name the accepted form in any wording.
        EXPECT_NE(std::string::npos, error.find("answers only")) << query << ": " << error;
    }
}

TEST(WorkbookReader, TheConnectionNamesTheReaderAndAFile)
{
    const std::string path = WorksheetFixture("phones.xls");
    const struct { std::string connection; const char* error; } cases[] = {
        {Connection(path, "Some Other Driver (*.xls)"), "No such database driver is installed."},
        {"DRIVER={" + std::string(AFX_WORKBOOK_DRIVER) + "};FIRSTROWHASNAMES=1", "The connection names no workbook file (DBQ)."},
        {"DRIVER={" + std::string(AFX_WORKBOOK_DRIVER) + "};FIRSTROWHASNAMES=0;DBQ=" + path,
         "The workbook reader takes the field names from the first row only (FIRSTROWHASNAMES=1)."},
        {Connection(WorksheetFixture("missing.xls")), "The workbook file can't be opened."},
    };
    for (const auto& c : cases) {
        CDatabase database;
        // The default OpenEx options are used here, so each refusal must come back as a failed
        // call with a message rather than as a prompt.
        EXPECT_FALSE(database.OpenEx(c.connection.c_str())) << c.connection;
        // A failed OpenEx must not leave the database half open.
        EXPECT_FALSE(database.IsOpen());
        EXPECT_EQ(std::string(c.error), std::string(database.GetErrorText())) << c.connection;
    }
}

TEST(WorkbookReader, AFileNameWithASemicolonStaysWhole)
{
    testsupport::TempDir dir;
    // The file name holds a ';', which is also the separator between connection-string keys.
    const std::string path = dir.file("a;b.xls");
    ASSERT_TRUE(testsupport::WriteBytes(path, testsupport::ReadBytes(WorksheetFixture("mac-only.xls"))));
    std::string error;
    // The copied mac-only workbook gives four lines: its header and three records. An empty result
    // would mean the path was not kept whole as one file name.
    EXPECT_EQ(4u, ReadAll(path, kWholeSheet, error).size()) << error;
}

TEST(WorkbookReader, NothingIsEverWritten)
{
    testsupport::TempDir dir;
    // A temporary copy is used so that any write could only touch the copy and never the shared
    // fixture.
    const std::string path = dir.file("phones.xls");
    const std::string before = testsupport::ReadBytes(WorksheetFixture("phones.xls"));
    ASSERT_TRUE(testsupport::WriteBytes(path, before));
    CDatabase database;
    // ExecuteSQL is also refused before any OpenEx, while the database is still closed.
    EXPECT_FALSE(database.ExecuteSQL("DROP TABLE Phones"));
    ASSERT_TRUE(database.OpenEx(Connection(path).c_str())) << database.GetErrorText();
    for (const char* statement : {"DROP TABLE Phones", "CREATE TABLE [Phones$A1:IV65536] (MAC char(255))",
                                  "INSERT INTO [Phones$A1:IV2] (MAC) VALUES ('x')"}) {
        EXPECT_FALSE(database.ExecuteSQL(statement)) << statement;
        EXPECT_EQ(std::string("The workbook reader is read-only: the workbook can't be changed."),
                  std::string(database.GetErrorText()));
    }
    // The file is closed before it is compared, so anything written at close would also show up as
    // a difference.
    database.Close();
    EXPECT_EQ(before, testsupport::ReadBytes(path));
}

TEST(WorkbookReader, DamagedWorkbooksAreRefusedWithAClearMessage)
{
    // bad-fat-count below gets this truncation message rather than kDamaged, so the grouping of
    // the table is by message, not by the fixture's name.
    const char* const kTruncated = "The workbook file is incomplete: its data ends too early.";
    const char* const kDamaged = "The workbook file is damaged.";
    const char* const kNotWorkbook = "The file is not an Excel 97 (.xls) workbook.";
    const struct { const char* name; const char* error; } cases[] = {
        {"bad-cut-header", kTruncated},
        {"bad-cut-half", kTruncated},
        {"bad-cut-last-sector", kTruncated},
        {"bad-cut-mini", kTruncated},
        {"bad-cut-record", kTruncated},
        {"bad-fat-cycle", kDamaged},
        {"bad-fat-free-in-chain", kDamaged},
        {"bad-directory-cycle", kDamaged},
        {"bad-difat-cycle", kDamaged},
        {"bad-mini-fat-cycle", kDamaged},
        {"bad-sector-shift", kDamaged},
        {"bad-fat-count", kTruncated},
        {"bad-sst-count", kDamaged},
        {"bad-sst-index", kDamaged},
        {"bad-sheet-offset", kDamaged},
        {"bad-record-length", kDamaged},
        {"bad-not-compound", kNotWorkbook},
        {"bad-no-workbook-stream", kNotWorkbook},
        {"bad-old-version", kNotWorkbook},
        {"bad-password", "The workbook is protected by a password."},
        {"bad-password-mini", "The workbook is protected by a password."},
        {"bad-too-large", "The worksheet is too large to read."},
    };
    for (const auto& c : cases) {
        std::string error;
        // Every damaged file must yield no lines at all, not a partial sheet, as well as its exact
        // message.
        EXPECT_TRUE(ReadAll(WorksheetFixture(std::string(c.name) + ".xls"), kWholeSheet, error).empty()) << c.name;
        EXPECT_EQ(std::string(c.error), error) << c.name;
    }
}

TEST(WorkbookReader, TheDriverListNamesTheReader)
{
    char list[2000];
    // The buffer is pre-filled with 'x' so that any terminator found afterwards must have been
    // written by the call.
    std::memset(list, 'x', sizeof list);
    WORD nBytes = 0;
    ASSERT_TRUE(AfxGetInstalledDrivers(list, sizeof list, &nBytes));
    // EXPECT_STREQ compares up to the first NUL, so the first name in the list must be exactly the
    // reader's driver.
    EXPECT_STREQ(AFX_WORKBOOK_DRIVER, list);
    EXPECT_NE(nullptr, std::strstr(list, "Excel"));
    // The byte count is the name, its NUL and the empty name that ends the list. A 20-character
    // name would give 22.
    EXPECT_EQ(std::strlen(AFX_WORKBOOK_DRIVER) + 2, nBytes);
    EXPECT_EQ('\0', list[std::strlen(list) + 1]) << "the list ends with an empty name";
    // The same call with a 10-byte buffer is expected to report failure.
    EXPECT_FALSE(AfxGetInstalledDrivers(list, 10, &nBytes));
}

TEST(CellText, NumbersAsAWorksheetShowsThem)
{
    // The expected texts match 15 significant digits. 1/3 keeps fifteen 3s, 0.1 + 0.2 rounds to
    // 0.3, and 1e15, which needs 16 digits, switches to exponent form, while the 12-digit
    // 112233445566 stays whole. Negative zero prints as "0", and infinity prints as the #NUM!
    // error.
    const struct { double value; const char* text; } cases[] = {
        {12.0, "12"}, {-3, "-3"}, {2.5, "2.5"}, {0.1 + 0.2, "0.3"}, {-0.0, "0"}, {112233445566.0, "112233445566"},
        {1e15, "1e+15"}, {1.0 / 3, "0.333333333333333"}, {std::numeric_limits<double>::infinity(), "#NUM!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, NumberText(c.value)) << c.value;
}

TEST(CellText, PackedNumbers)
{
    // These are RK values. Bit 1 set means the upper 30 bits are a signed integer; otherwise they
    // are the top of an IEEE double's high word. Bit 0 set means divide by 100. So (150 << 2) | 3
    // is 150 / 100 = 1.5, and 0x3FF00000 is the high word of 1.0, which with bit 0 set becomes
    // 0.01. -5 * 4 | 2 checks that the shift keeps the sign.
    const struct { uint32_t rk; double value; } cases[] = {
        {(42u << 2) | 2, 42}, {(150u << 2) | 3, 1.5}, {static_cast<uint32_t>(-5 * 4) | 2, -5}, {0x3FF00000u, 1.0},
        {0x3FF00000u | 1, 0.01},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.value, RkValue(c.rk)) << std::hex << c.rk;
    // 0x07 is the #DIV/0! code. A byte that is no error code gives nullptr rather than text.
    EXPECT_STREQ("#DIV/0!", ErrorText(0x07));
    EXPECT_EQ(nullptr, ErrorText(0x08));
}
