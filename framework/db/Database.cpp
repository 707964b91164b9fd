/*
 * Opens a workbook connection: it parses the connection string, checks its driver, file and
 * first-row attributes, reads the whole file into memory and hands the bytes to Workbook::Load.
 * Each failure leaves a reason in m_strError and the database closed, because OpenEx closes any
 * earlier workbook first. The loaded Workbook sits in m_pWorkbook, which CRecordset reads
 * directly.
 */
#include "Database.h"

#include "InstalledDrivers.h"
#include "Workbook.h"

#include <map>
#include <new>
#include <string>

namespace {

// The largest workbook file read: far above any list of phones, far below what the process
// can hold.
const DWORD kMaxFileBytes = 64u << 20;

std::string Upper(std::string text)
{
    // CharUpperBuffA upper-cases in the system code page, so key matching ignores case.
    CharUpperBuffA(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

// The connection string's attributes, keys upper-cased: KEY=value pairs separated by ';', a
// value in braces taken whole. A part without '=' belongs to the value before it, so that a
// file name with ';' in it stays whole.
std::map<std::string, std::string> ParseAttributes(const std::string& text)
{
    std::map<std::string, std::string> attributes;
    std::string* pLast = nullptr;
    size_t at = 0;
    while (at < text.size()) {
        const size_t equals = text.find('=', at);
        const size_t semicolon = text.find(';', at);
        // A part without '=' before the next ';' continues the previous value. Example:
        // 'DBQ=a;b.xls' first gives DBQ the value 'a', then appends ';b.xls'.
        if (equals == std::string::npos || (semicolon != std::string::npos && semicolon < equals)) {
            const size_t end = semicolon == std::string::npos ? text.size() : semicolon;
            if (pLast)
                *pLast += ";" + text.substr(at, end - at);
            at = end + 1;
            continue;
        }
        // A repeated key overwrites its earlier value.
        std::string& value = attributes[Upper(text.substr(at, equals - at))];
        pLast = &value;
        at = equals + 1;
        // A brace takes the value whole up to '}', with any ';' inside it. Parsing resumes after
        // the next ';' past the brace.
        if (at < text.size() && text[at] == '{') {
            const size_t close = text.find('}', at);
            const size_t end = close == std::string::npos ? text.size() : close;
            value = text.substr(at + 1, end - at - 1);
            at = text.find(';', end);
            at = at == std::string::npos ? text.size() : at + 1;
        } else {
            const size_t end = semicolon == std::string::npos ? text.size() : semicolon;
            value = text.substr(at, end - at);
            at = end + 1;
        }
    }
    return attributes;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, const char*& pszError)
{
    HANDLE hFile = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        pszError = "The workbook file can't be opened.";
        return false;
    }
    DWORD nHigh = 0;
    const DWORD nSize = GetFileSize(hFile, &nHigh);
    bool ok = false;
    // A nonzero high part means the file is 4 GB or larger; in either case the file is refused
    // before any allocation.
    if (nHigh != 0 || nSize > kMaxFileBytes) {
        pszError = "The workbook file is too large to read.";
    } else {
        bytes.resize(nSize);
        DWORD nRead = 0;
        // An empty file skips ReadFile and passes with empty bytes, leaving Load to judge it.
        ok = nSize == 0 || (ReadFile(hFile, &bytes[0], nSize, &nRead, nullptr) && nRead == nSize);
        if (!ok)
            pszError = "The workbook file can't be read.";
    }
    CloseHandle(hFile);
    return ok;
}

} // namespace

CDatabase::CDatabase() = default;

CDatabase::~CDatabase() = default;

BOOL CDatabase::OpenEx(LPCSTR lpszConnectString, DWORD)
{
    Close();
    m_strError.Empty();
    std::map<std::string, std::string> attributes = ParseAttributes(lpszConnectString ? lpszConnectString : "");
    // lstrcmpiA ignores case. A missing DRIVER reads as empty through operator[] and fails this
    // check.
    if (lstrcmpiA(attributes["DRIVER"].c_str(), AFX_WORKBOOK_DRIVER) != 0) {
        m_strError = "No such database driver is installed.";
        return FALSE;
    }
    const std::string path = attributes["DBQ"];
    if (path.empty()) {
        m_strError = "The connection names no workbook file (DBQ).";
        return FALSE;
    }
    const auto names = attributes.find("FIRSTROWHASNAMES");
    // Only the exact value '1' passes.
    if (names == attributes.end() || names->second != "1") {
        m_strError = "The workbook reader takes the field names from the first row only (FIRSTROWHASNAMES=1).";
        return FALSE;
    }

    std::string bytes;
    const char* pszError = nullptr;
    if (!ReadWholeFile(path, bytes, pszError)) {
        m_strError = pszError;
        return FALSE;
    }
    // The nothrow form of new turns an allocation failure into the TooLarge error instead of an
    // exception.
    std::unique_ptr<Workbook> pWorkbook(new (std::nothrow) Workbook);
    if (!pWorkbook) {
        m_strError = WorkbookErrorText(WorkbookError::TooLarge);
        return FALSE;
    }
    if (WorkbookError error = pWorkbook->Load(bytes); error != WorkbookError::None) {
        m_strError = WorkbookErrorText(error);
        return FALSE;
    }
    // The workbook is stored only after Load succeeds, so IsOpen stays false on every failure.
    m_pWorkbook = std::move(pWorkbook);
    return TRUE;
}

void CDatabase::Close()
{
    m_pWorkbook.reset();
}

BOOL CDatabase::IsOpen() const
{
    return m_pWorkbook != nullptr;
}

BOOL CDatabase::ExecuteSQL(LPCSTR)
{
    m_strError = IsOpen() ? "The workbook reader is read-only: the workbook can't be changed."
                          : "The database is not open.";
    return FALSE;
}
