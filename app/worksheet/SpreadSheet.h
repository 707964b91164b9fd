// CSpreadSheet: one worksheet file read whole into row texts, header row first: an .xls
// workbook through the database classes (each row's values in double quotes, joined by the
// separator ",;.?"), or a text file such as .csv, one row text per line. One object per load.
#pragma once

#include "CString.h"
#include "StringArray.h"

class CDatabase;

class CSpreadSheet
{
public:
    // Reads the file at once. For a workbook (a name ending in ".xls" in any case) the second
    // argument names the sheet (empty: the first one); a text file doesn't use it. With
    // bBackup a copy is written beside the file (text) or into the workbook (which the reader
    // refuses).
    CSpreadSheet(const CString& strFile, const CString& strSheetOrSeparator, bool bBackup);
    ~CSpreadSheet();
    CSpreadSheet(const CSpreadSheet&) = delete;
    CSpreadSheet& operator=(const CSpreadSheet&) = delete;

    // The values of row nRow (1 = the header), or of the current row for 0; the row after it
    // becomes the current one. A workbook row gives its cells; a text row is one value, the
    // whole line without surrounding double quotes. False for a row that doesn't exist.
    bool ReadRow(CStringArray& values, long nRow = 0);
    // Writes the row texts back: a text file line by line; a workbook can't be written.
    bool Commit();

    long GetTotalRows() const { return m_nTotalRows; }
    short GetTotalColumns() const { return m_nTotalColumns; }
    long GetCurrentRow() const { return m_nCurrentRow; }
    // The text of the last failure.
    const CString& GetLastError() const { return m_strLastError; }

private:
    bool Open();
    bool OpenWorkbook();
    bool OpenText();
    void GetExcelDriver();
    bool CommitWorkbook();
    bool CommitText();

    bool m_bAppendable;
    bool m_bBackup;
    bool m_bExcel;
    long m_nCurrentRow;
    long m_nTotalRows;
    short m_nTotalColumns;
    CString m_strConnect;
    CString m_strSheetName;
    CString m_strDriver;
    CString m_strFileName;
    CString m_strSeparator;
    CString m_strLastError;
    CStringArray m_aFieldNames;
    CStringArray m_aRows;
    CDatabase* m_pDatabase;
};
