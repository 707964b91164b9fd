// CRecordset: the rows that a query gives on an open CDatabase, read forward one at a time.
// The workbook reader answers one query: SELECT * FROM [<sheet>$A1:IV65536], the whole used
// range of a worksheet (the first one when the sheet name is empty), its first row giving the
// field names. Every value arrives as the text the worksheet shows for it.
#pragma once

#include "CString.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class CDatabase;
class SheetTable;

// One field of a record set's result.
struct CODBCFieldInfo
{
    CString m_strName;
};

class CRecordset
{
public:
    enum OpenType { forwardOnly = 3 };
    enum OpenOptions { none = 0, readOnly = 0x0004 };

    explicit CRecordset(CDatabase* pDatabase);
    virtual ~CRecordset();
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;

    // Runs the query on the open database and stands on the first record. FALSE, with
    // GetErrorText telling why, for another query or open type, a closed database, or a sheet
    // that is missing, damaged or too large.
    BOOL Open(UINT nOpenType, LPCSTR lpszSQL, DWORD dwOptions = none);
    void Close();
    BOOL IsOpen() const;

    // The number of fields (columns) of the result; 0 for a sheet without values.
    short GetODBCFieldCount() const;
    void GetODBCFieldInfo(short nIndex, CODBCFieldInfo& fieldInfo) const;
    // TRUE past the last record (at once for a result without records).
    BOOL IsEOF() const;
    void MoveNext();
    // The field's text in the current record; empty for an empty cell or outside the record.
    void GetFieldValue(short nIndex, CString& strValue) const;

    const CString& GetErrorText() const { return m_strError; }

private:
    BOOL Fail(const char* pszError);

    CDatabase* m_pDatabase;
    std::unique_ptr<SheetTable> m_pTable;
    std::vector<CString> m_fieldNames;
    std::vector<std::string> m_values;  // of the current record
    int m_nRow;                         // the current record's sheet row
    CString m_strError;
};
