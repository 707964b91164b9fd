// CDatabase: a connection to a data source. The layer's only source is an .xls workbook, read
// by its own reader: the connection string names the reader's driver (AFX_WORKBOOK_DRIVER) and
// the file (DBQ=...), with the first row as field names (FIRSTROWHASNAMES=1). The workbook is
// read when the connection opens and is never written.
#pragma once

#include "CString.h"

#include <windows.h>

#include <memory>

class Workbook;

class CDatabase
{
public:
    enum OpenOptions { openReadOnly = 0x0002, noOdbcDialog = 0x0008 };

    CDatabase();
    virtual ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Opens the workbook that the connection string names; FALSE, with GetErrorText telling
    // why, for another driver, a missing attribute, a file that can't be read or a damaged,
    // encrypted or oversized workbook. The options are accepted; no dialog is ever shown.
    BOOL OpenEx(LPCSTR lpszConnectString, DWORD dwOptions = 0);
    void Close();
    BOOL IsOpen() const;
    // Runs a statement that changes the source: always FALSE, the reader never writes.
    BOOL ExecuteSQL(LPCSTR lpszSQL);

    // Why the last operation failed.
    const CString& GetErrorText() const { return m_strError; }

private:
    friend class CRecordset;

    std::unique_ptr<Workbook> m_pWorkbook;
    CString m_strError;
};
