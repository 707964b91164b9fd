/*
 * Reads one worksheet of the open database's workbook as forward-only rows. Open accepts only the
 * fixed SELECT form. It finds the sheet, reads it into a SheetTable, takes row 0 as field names
 * and loads row 1 as the current record. MoveNext advances m_nRow and refills m_values. Every
 * failure goes through Fail, which closes the set and records the reason.
 */
#include "Recordset.h"

#include "Database.h"
#include "SheetTable.h"
#include "Workbook.h"

#include <cstring>
#include <new>

namespace {

// Takes the sheet name out of "SELECT * FROM [<sheet>$A1:IV65536]" (keywords in any case,
// blanks around them free); false for any other query.
bool ParseQuery(std::string query, std::string& sheet)
{
    auto skipBlanks = [&query](size_t at) { return query.find_first_not_of(" \t\r\n", at); };
    // word skips blanks, matches the keyword without case and moves past it; it fails at the end
    // of the text.
    auto word = [&query, &skipBlanks](size_t& at, const char* text) {
        at = skipBlanks(at);
        const size_t n = std::strlen(text);
        if (at == std::string::npos || query.size() - at < n || _strnicmp(query.c_str() + at, text, n) != 0)
            return false;
        at += n;
        return true;
    };
    size_t at = 0;
    if (!word(at, "SELECT") || !word(at, "*") || !word(at, "FROM") || !word(at, "["))
        return false;
    // The last ']' must end the query, with only blanks after it.
    const size_t close = query.rfind(']');
    if (close == std::string::npos || close < at || skipBlanks(close + 1) != std::string::npos)
        return false;
    const std::string range = "$A1:IV65536";
    const std::string inside = query.substr(at, close - at);
    // Example: '[Phones$A1:IV65536]' gives inside 'Phones$A1:IV65536' and sheet 'Phones'; the
    // range may be in any case.
    if (inside.size() < range.size() || _stricmp(inside.c_str() + inside.size() - range.size(), range.c_str()) != 0)
        return false;
    sheet = inside.substr(0, inside.size() - range.size());
    return true;
}

} // namespace

CRecordset::CRecordset(CDatabase* pDatabase) : m_pDatabase(pDatabase), m_nRow(0)
{
}

CRecordset::~CRecordset() = default;

BOOL CRecordset::Fail(const char* pszError)
{
    Close();
    m_strError = pszError;
    return FALSE;
}

BOOL CRecordset::Open(UINT nOpenType, LPCSTR lpszSQL, DWORD)
{
    Close();
    m_strError.Empty();
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        return Fail("The database is not open.");
    std::string sheet;
    // Any open type other than forwardOnly is refused, as is any other SQL.
    if (nOpenType != forwardOnly || !ParseQuery(lpszSQL ? lpszSQL : "", sheet))
        return Fail("The workbook reader answers only SELECT * FROM [sheet$A1:IV65536], read forward.");
    // IsOpen was checked above, so the database's workbook pointer is set here.
    const Workbook& workbook = *m_pDatabase->m_pWorkbook;
    const int nSheet = workbook.FindWorksheet(sheet);
    if (nSheet < 0)
        return Fail(WorkbookErrorText(WorkbookError::NoSheet));
    std::unique_ptr<SheetTable> pTable(new (std::nothrow) SheetTable);
    if (!pTable)
        return Fail(WorkbookErrorText(WorkbookError::TooLarge));
    if (WorkbookError error = workbook.ReadSheet(nSheet, *pTable); error != WorkbookError::None)
        return Fail(WorkbookErrorText(error));

    m_pTable = std::move(pTable);
    std::vector<std::string> names;
    m_pTable->RowValues(0, names);
    for (const std::string& name : names)
        m_fieldNames.emplace_back(name.c_str(), static_cast<int>(name.size()));
    // Row 0 holds the names, so records start at row 1; a sheet with only a names row is at EOF at
    // once.
    m_nRow = 1;
    m_pTable->RowValues(m_nRow, m_values);
    return TRUE;
}

void CRecordset::Close()
{
    m_pTable.reset();
    m_fieldNames.clear();
    m_values.clear();
    m_nRow = 0;
}

BOOL CRecordset::IsOpen() const
{
    return m_pTable != nullptr;
}

short CRecordset::GetODBCFieldCount() const
{
    return static_cast<short>(m_fieldNames.size());
}

void CRecordset::GetODBCFieldInfo(short nIndex, CODBCFieldInfo& fieldInfo) const
{
    fieldInfo.m_strName = nIndex >= 0 && static_cast<size_t>(nIndex) < m_fieldNames.size()
        ? m_fieldNames[static_cast<size_t>(nIndex)] : CString();
}

BOOL CRecordset::IsEOF() const
{
    // The set is at EOF once m_nRow reaches the table's Rows().
    return !m_pTable || m_nRow >= m_pTable->Rows();
}

void CRecordset::MoveNext()
{
    // At EOF MoveNext does nothing, so m_nRow stops at the row count.
    if (IsEOF())
        return;
    m_pTable->RowValues(++m_nRow, m_values);
}

void CRecordset::GetFieldValue(short nIndex, CString& strValue) const
{
    // Past the end, or beyond the current row's values, the value reads as empty.
    if (IsEOF() || nIndex < 0 || static_cast<size_t>(nIndex) >= m_values.size()) {
        strValue.Empty();
        return;
    }
    const std::string& value = m_values[static_cast<size_t>(nIndex)];
    strValue = CString(value.c_str(), static_cast<int>(value.size()));
}
