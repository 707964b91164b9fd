/*
 * Loads a worksheet whole into m_aRows in the constructor, through ODBC for .xls files and line by
 * line otherwise. It then serves rows by number from memory, with ReadRow splitting each row text
 * into values. Commit writes the rows back, as SQL statements for a workbook or as CRLF lines for
 * text, and the constructor uses it for an optional backup. m_nCurrentRow is shared by every path
 * that reads rows, so OpenText and CommitWorkbook move it. Failures leave one of the four messages
 * below in m_strLastError.
 */
#include "SpreadSheet.h"

#include "Database.h"
#include "InstalledDrivers.h"
#include "MessageBox.h"
#include "Recordset.h"
#include "TextLineReader.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

const char kErrorRow[] = "Desired row is greater than total number of rows in spreadsheet\n";
const char kErrorReading[] = "Error reading row\n";
const char kErrorOpening[] = "Error in opening file\n";
const char kErrorWriting[] = "Error writing file\n";

} // namespace

CSpreadSheet::CSpreadSheet(const CString& strFile, const CString& strSheetOrSeparator, bool bBackup)
    : m_bAppendable(false), m_bBackup(bBackup), m_bExcel(false), m_nCurrentRow(1), m_nTotalRows(0),
      m_nTotalColumns(0), m_strFileName(strFile), m_pDatabase(nullptr)
{
    CString strExtension = m_strFileName.Right(4);
    // MakeLower changes the copy only, so "Book.XLS" counts as a workbook while m_strFileName
    // keeps its case.
    if (strExtension.MakeLower() == ".xls") {
        m_bExcel = true;
        m_strSheetName = strSheetOrSeparator;
        m_strSeparator = ",;.?";
        // A failed allocation leaves m_pDatabase null; OpenWorkbook then fails without a message.
        m_pDatabase = new (std::nothrow) CDatabase;
        GetExcelDriver();
        m_strConnect.Format("DRIVER={%s};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"%s\";DBQ=%s",
                            static_cast<const char*>(m_strDriver), static_cast<const char*>(m_strFileName),
                            static_cast<const char*>(m_strFileName));
    }
    // A backup is made only when the file opened, a backup was asked for, and the file has columns
    // (m_bAppendable).
    if (!Open() || !m_bBackup || !m_bAppendable)
        return;

    // A backup copy: into the workbook as a sheet of its own, or beside the text file.
    if (m_bExcel) {
        const CString strSheet = m_strSheetName;
        // Clearing m_bAppendable makes CommitWorkbook issue a bare CREATE TABLE under the backup
        // name, with no DROP. Both fields are then restored, and the current row is reset because
        // CommitWorkbook reads every row through ReadRow.
        m_strSheetName = "CSpreadSheetBackup";
        m_bAppendable = false;
        if (!Commit())
            m_bBackup = false;
        m_bAppendable = true;
        m_strSheetName = strSheet;
        m_nCurrentRow = 1;
    } else {
        const CString strFile = m_strFileName;
        // CommitText writes to whatever m_strFileName holds, so "a.csv" is copied to "a.csv.bak"
        // before the name is restored.
        m_strFileName.Format("%s.bak", static_cast<const char*>(strFile));
        if (!Commit())
            m_bBackup = false;
        m_strFileName = strFile;
    }
}

CSpreadSheet::~CSpreadSheet()
{
    if (m_pDatabase)
        m_pDatabase->Close();
    delete m_pDatabase;
}

void CSpreadSheet::GetExcelDriver()
{
    char list[2000];
    WORD nBytes = 0;
    m_strDriver.Empty();
    if (!AfxGetInstalledDrivers(list, sizeof list, &nBytes))
        return;
    // Names end with NUL, the list with an empty name; a list without its end stops at the buffer's.
    for (size_t at = 0; at < nBytes && at < sizeof list && list[at]; ) {
        const size_t nLength = strnlen(list + at, sizeof list - at);
        // A name that reaches the buffer's end has no NUL inside it, so it is neither searched nor
        // kept.
        if (at + nLength >= sizeof list)
            return;
        if (std::strstr(list + at, "Excel")) {
            m_strDriver = list + at;
            return;
        }
        at += nLength + 1;
    }
}

bool CSpreadSheet::Open()
{
    return m_bExcel ? OpenWorkbook() : OpenText();
}

bool CSpreadSheet::OpenWorkbook()
{
    // The reader's reason for refusing a file goes to the user; the rows stay empty.
    auto fail = [this](const CString& strReason) {
        // Every failure of the workbook reader is reported as a reading error, whatever the real
        // step was.
        m_strLastError = kErrorReading;
        if (m_pDatabase)
            m_pDatabase->Close();
        if (!strReason.IsEmpty())
            AfxMessageBox(strReason);
        return false;
    };
    if (!m_pDatabase)
        return fail(CString());
    if (!m_pDatabase->OpenEx(m_strConnect, CDatabase::noOdbcDialog))
        return fail(m_pDatabase->GetErrorText());
    std::unique_ptr<CRecordset> pRecordset(new (std::nothrow) CRecordset(m_pDatabase));
    if (!pRecordset)
        return fail(CString());
    CString strQuery;
    // A1:IV65536 is the full grid of an .xls sheet: 256 columns by 65536 rows.
    strQuery.Format("SELECT * FROM [%s$A1:IV65536]", static_cast<const char*>(m_strSheetName));
    if (!pRecordset->Open(CRecordset::forwardOnly, strQuery, CRecordset::readOnly))
        return fail(pRecordset->GetErrorText());

    const short nColumns = pRecordset->GetODBCFieldCount();
    // A sheet with no columns opens successfully but leaves no rows and m_bAppendable false, so no
    // backup is made.
    if (nColumns == 0) {
        pRecordset->Close();
        m_pDatabase->Close();
        m_nCurrentRow = 1;
        return true;
    }
    m_aRows.RemoveAll();
    m_aFieldNames.RemoveAll();
    // Rows and names are cleared first, so only this read fills them.
    m_bAppendable = true;
    m_nTotalColumns = nColumns;

    // Each value in double quotes, the values joined by the separator.
    CString strRow;
    for (short i = 0; i < nColumns; ++i) {
        CODBCFieldInfo info;
        pRecordset->GetODBCFieldInfo(i, info);
        m_aFieldNames.Add(info.m_strName);
        // The header row is stored in the same quoted form as the data rows, so ReadRow(…, 1)
        // gives back the field names. For example, fields a and b give "a",;.?"b".
        strRow += i ? m_strSeparator + "\"" + info.m_strName + "\"" : "\"" + info.m_strName + "\"";
    }
    m_aRows.Add(strRow);
    // Row 1 is the header, and each record adds one, so m_nTotalRows counts the header too.
    m_nTotalRows = 1;
    for (; !pRecordset->IsEOF(); pRecordset->MoveNext()) {
        ++m_nTotalRows;
        strRow.Empty();
        for (short i = 0; i < nColumns; ++i) {
            CString strValue;
            pRecordset->GetFieldValue(i, strValue);
            strRow += i ? m_strSeparator + "\"" + strValue + "\"" : "\"" + strValue + "\"";
        }
        m_aRows.Add(strRow);
    }
    pRecordset->Close();
    m_pDatabase->Close();
    m_nCurrentRow = 1;
    return true;
}

bool CSpreadSheet::OpenText()
{
    TextLineReader reader;
    if (!reader.Open(m_strFileName)) {
        m_strLastError = kErrorOpening;
        return false;
    }
    std::string line;
    while (reader.ReadLine(line))
        m_aRows.Add(CString(line.data(), static_cast<int>(line.size())));
    m_nTotalRows = m_aRows.GetSize();

    // The field names are just row 1. With no lines in the file this read fails and sets the row
    // error, though Open still succeeds.
    ReadRow(m_aFieldNames, 1);
    CStringArray values;
    // Each text row reads back as exactly one value, so m_nTotalColumns becomes 1 when the file
    // has any line and stays 0 otherwise. The scan leaves the current row past the last one.
    for (long nRow = 1; nRow <= m_nTotalRows; ++nRow) {
        ReadRow(values, nRow);
        if (values.GetSize() > m_nTotalColumns)
            m_nTotalColumns = static_cast<short>(values.GetSize());
    }
    m_bAppendable = m_nTotalColumns != 0;
    return true;
}

bool CSpreadSheet::ReadRow(CStringArray& values, long nRow)
{
    // Checked before anything else, so a row number beyond the end also sets the error text. Row 0
    // past the end and negative rows fail silently.
    if (nRow > m_nTotalRows) {
        m_strLastError = kErrorRow;
        return false;
    }
    if ((nRow == 0 && m_nCurrentRow > m_nTotalRows) || nRow < 0)
        return false;
    values.RemoveAll();
    if (nRow != 0)
        m_nCurrentRow = nRow;
    // Rows are 1-based, while m_aRows is 0-based.
    CString strText = m_aRows[static_cast<int>(m_nCurrentRow - 1)];
    ++m_nCurrentRow;

    if (m_bExcel) {
        // Values stand in double quotes joined by the separator: split at each quoted
        // separator, then drop the quote before the first value and after the last.
        const CString strQuoted = "\"" + m_strSeparator + "\"";
        // When the quoted separator appears, the text is cut there. For example, "a",;.?"b" splits
        // into "a and b", and trimming the outer quotes gives a and b. Otherwise the row is cut at
        // the bare separator, and quotes stay.
        const bool bQuoted = strText.Find(strQuoted) >= 0;
        const CString strCut = bQuoted ? strQuoted : m_strSeparator;
        if (!strCut.IsEmpty() && strText.Find(strCut) >= 0) {
            int nStart = 0;
            for (int nAt; (nAt = strText.Find(strCut, nStart)) >= 0; nStart = nAt + strCut.GetLength())
                values.Add(strText.Mid(nStart, nAt - nStart));
            values.Add(strText.Mid(nStart));
            if (bQuoted) {
                values[0] = values[0].Mid(1);
                CString& strLast = values[values.GetSize() - 1];
                strLast = strLast.Left(strLast.GetLength() - 1);
            }
            return true;
        }
    }
    // One value: the whole text, without the double quotes around it. (Reported as a success:
    // the row exists and was read.)
    const int nLength = strText.GetLength();
    // A single quote character, or text of length 0 or 1, is left as it is.
    if (nLength >= 2 && strText.GetAt(0) == '"' && strText.GetAt(nLength - 1) == '"')
        strText = strText.Mid(1, nLength - 2);
    values.Add(strText);
    return true;
}

bool CSpreadSheet::Commit()
{
    return m_bExcel ? CommitWorkbook() : CommitText();
}

bool CSpreadSheet::CommitWorkbook()
{
    // The sheet is dropped and made anew with one text column per field, then filled row by
    // row. The layer's reader refuses every statement, so this ends at the first.
    std::vector<CString> statements;
    CString strStatement;
    CString strColumns, strNames;
    // For fields a and b this builds "[a], [b]" and "[a] char(255), [b] char(255)" after the
    // trailing ", " is cut off.
    for (int i = 0; i < m_aFieldNames.GetSize(); ++i) {
        CString strName;
        strName.Format("[%s], ", static_cast<const char*>(m_aFieldNames[i]));
        strNames += strName;
        strColumns += strName.Left(strName.GetLength() - 2) + " char(255), ";
    }
    strColumns = strColumns.Left(strColumns.GetLength() - 2);
    strNames = strNames.Left(strNames.GetLength() - 2);
    // An appendable sheet is dropped and recreated over the grid range. Otherwise a new table is
    // created under the bare name, as the backup path needs.
    if (m_bAppendable) {
        strStatement.Format("DROP TABLE %s", static_cast<const char*>(m_strSheetName));
        statements.push_back(strStatement);
        strStatement.Format("CREATE TABLE [%s$A1:IV65536] (", static_cast<const char*>(m_strSheetName));
    } else {
        strStatement.Format("CREATE TABLE [%s] (", static_cast<const char*>(m_strSheetName));
    }
    statements.push_back(strStatement + strColumns + ")");
    // The inserts start at row 2 because the header became the column names. The row number closes
    // each insert's range, e.g. A1:IV3 for row 3. Reading the rows here moves m_nCurrentRow.
    for (long nRow = 2; nRow <= m_nTotalRows; ++nRow) {
        CStringArray values;
        ReadRow(values, nRow);
        CString strValues;
        for (int i = 0; i < values.GetSize(); ++i) {
            CString strValue;
            strValue.Format("'%s', ", static_cast<const char*>(values[i]));
            strValues += strValue;
        }
        strStatement.Format("INSERT INTO [%s$A1:IV%ld] (", static_cast<const char*>(m_strSheetName), nRow);
        statements.push_back(strStatement + strNames + ") VALUES (" + strValues.Left(strValues.GetLength() - 2) + ")");
    }

    bool ok = m_pDatabase && m_pDatabase->OpenEx(m_strConnect, CDatabase::noOdbcDialog);
    // The statements run in order and stop at the first failure. The database is closed whether or
    // not they succeeded.
    for (size_t i = 0; ok && i < statements.size(); ++i)
        ok = m_pDatabase->ExecuteSQL(statements[i]) != FALSE;
    if (m_pDatabase)
        m_pDatabase->Close();
    if (!ok)
        m_strLastError = kErrorWriting;
    return ok;
}

bool CSpreadSheet::CommitText()
{
    // CREATE_ALWAYS truncates an existing file, so a failure partway leaves it shorter than
    // before.
    HANDLE hFile = CreateFileA(m_strFileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool ok = hFile != INVALID_HANDLE_VALUE;
    for (int i = 0; ok && i < m_aRows.GetSize(); ++i) {
        const CString strLine = m_aRows[i] + "\r\n";
        DWORD nWritten = 0;
        // A short write counts as a failure, just like an error.
        ok = WriteFile(hFile, static_cast<const char*>(strLine), static_cast<DWORD>(strLine.GetLength()), &nWritten,
                       nullptr) && nWritten == static_cast<DWORD>(strLine.GetLength());
    }
    if (hFile != INVALID_HANDLE_VALUE)
        ok = CloseHandle(hFile) && ok;
    if (!ok)
        m_strLastError = kErrorWriting;
    return ok;
}
