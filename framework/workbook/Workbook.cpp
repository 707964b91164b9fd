/*
 * Reads an .xls workbook. Load opens the container, copies out the stream named Workbook and reads
 * its global records for the sheet list and the shared strings. ReadSheet then parses one sheet's
 * records from the offset the sheet list gave, turning each kind of cell record into text in a
 * SheetTable. Load must succeed before FindWorksheet or ReadSheet give anything, and the tables
 * ReadSheet fills hold the shared strings through a shared pointer.
 */
#include "Workbook.h"

#include "BiffRecords.h"
#include "CellText.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace {

const uint16_t kBiff8 = 0x0600;
const uint16_t kGlobalsBof = 0x0005;
const uint16_t kWorksheetBof = 0x0010;

enum RecordType : uint16_t {
    kFilePass = 0x002F,
    kBoundSheet = 0x0085,
    kSharedStrings = 0x00FC,
    kLabelSst = 0x00FD,
    kLabel = 0x0204,
    kRichString = 0x00D6,
    kNumber = 0x0203,
    kRk = 0x027E,
    kMulRk = 0x00BD,
    kBoolErr = 0x0205,
    kFormula = 0x0006,
    kFormulaString = 0x0207,
};

// Reads a record's BOF: the format version and the kind of substream it opens.
bool ReadBof(const std::string& stream, const biff::Record& record, uint16_t& version, uint16_t& kind)
{
    // Returns false for a record that isn't a BOF or is too short to hold both fields.
    biff::RecordReader reader(stream, record);
    return record.type == biff::kBof && reader.U16(version) && reader.U16(kind);
}

} // namespace

WorkbookError Workbook::Load(const std::string& fileBytes)
{
    m_stream.clear();
    m_sheets.clear();
    // Each Load makes a fresh vector, so tables read earlier keep the earlier strings through
    // their own pointer.
    m_pSharedStrings = std::make_shared<std::vector<std::string>>();
    // The container is local and only the copied stream is kept, so fileBytes need not outlive
    // Load.
    CompoundFile container;
    if (WorkbookError error = container.Open(fileBytes); error != WorkbookError::None)
        return error;
    if (WorkbookError error = container.ReadStream("Workbook", m_stream); error != WorkbookError::None)
        return error;
    return ReadGlobals();
}

WorkbookError Workbook::ReadGlobals()
{
    biff::RecordStream records(m_stream);
    biff::Record record;
    WorkbookError error = WorkbookError::None;
    uint16_t version = 0, kind = 0;
    // An empty stream gives no record and no error, and counts as cut short.
    if (!records.Next(record, error))
        return error == WorkbookError::None ? WorkbookError::Truncated : error;
    // Only BIFF8 globals are accepted; any other version or substream kind reports NotWorkbook.
    if (!ReadBof(m_stream, record, version, kind) || version != kBiff8 || kind != kGlobalsBof)
        return WorkbookError::NotWorkbook;

    // Reading stops at the globals' EOF. ReadSheet reaches the sheets' records later through their
    // offsets.
    while (records.Next(record, error)) {
        biff::RecordReader reader(m_stream, record);
        switch (record.type) {
        case biff::kEof:
            return WorkbookError::None;
        case kFilePass:
            // What follows is encrypted: nothing of it can be read without the password.
            return WorkbookError::Password;
        case kBoundSheet: {
            uint32_t offset = 0;
            uint8_t visibility = 0, type = 0, nChars = 0, flags = 0;
            std::wstring name;
            if (!reader.U32(offset) || !reader.U8(visibility) || !reader.U8(type) || !reader.U8(nChars) ||
                !reader.U8(flags) || !reader.Chars(nChars, flags, name))
                return WorkbookError::Damaged;
            // Type 0 marks a worksheet. Other types stay in the list, but FindWorksheet skips
            // them.
            m_sheets.push_back({biff::Narrow(name), offset, type == 0});
            break;
        }
        case kSharedStrings:
            if (WorkbookError failed = ReadSharedStrings(record); failed != WorkbookError::None)
                return failed;
            break;
        default:
            break;
        }
    }
    return error == WorkbookError::None ? WorkbookError::Truncated : error;
}

WorkbookError Workbook::ReadSharedStrings(const biff::Record& record)
{
    biff::RecordReader reader(m_stream, record);
    std::vector<std::string>& strings = *m_pSharedStrings;
    uint32_t nTotal = 0, nUnique = 0;
    if (!reader.U32(nTotal) || !reader.U32(nUnique))
        return WorkbookError::Damaged;
    // The count is the file's word; each string takes at least 3 bytes of the record.
    strings.reserve(std::min<size_t>(nUnique, reader.Remaining() / 3));
    // The narrowed bytes of all strings share one sheet's text budget, so an oversized table fails
    // as TooLarge as soon as it passes that budget.
    uint64_t nBytes = 0;
    for (uint32_t i = 0; i < nUnique; ++i) {
        std::wstring text;
        if (!reader.UnicodeString(text))
            return WorkbookError::Damaged;
        strings.push_back(biff::Narrow(text));
        nBytes += strings.back().size();
        if (nBytes > SheetTable::kMaxTextBytes)
            return WorkbookError::TooLarge;
    }
    return WorkbookError::None;
}

int Workbook::FindWorksheet(const std::string& name) const
{
    for (size_t i = 0; i < m_sheets.size(); ++i)
        if (m_sheets[i].bWorksheet && (name.empty() || lstrcmpiA(m_sheets[i].name.c_str(), name.c_str()) == 0))
            return static_cast<int>(i);
    return -1;
}

WorkbookError Workbook::ReadSheet(int index, SheetTable& table) const
{
    // Reset comes first, so even a failed read leaves an empty table bound to this workbook's
    // strings.
    table.Reset(m_pSharedStrings);
    if (index < 0 || static_cast<size_t>(index) >= m_sheets.size())
        return WorkbookError::NoSheet;
    const uint32_t offset = m_sheets[static_cast<size_t>(index)].offset;
    if (offset >= m_stream.size())
        return WorkbookError::Damaged;

    biff::RecordStream records(m_stream, offset);
    biff::Record record;
    WorkbookError error = WorkbookError::None;
    uint16_t version = 0, kind = 0;
    if (!records.Next(record, error))
        return error == WorkbookError::None ? WorkbookError::Truncated : error;
    // Only the kind is checked here; the version was checked once, on the globals.
    if (!ReadBof(m_stream, record, version, kind) || kind != kWorksheetBof)
        return WorkbookError::Damaged;

    int nDepth = 0;  // of substreams (charts) embedded in the sheet
    bool bStringPending = false;  // a formula's text result follows in its own record
    uint16_t nPendingRow = 0, nPendingColumn = 0;
    while (records.Next(record, error)) {
        biff::RecordReader reader(m_stream, record);
        // A BOF inside the sheet opens an embedded substream, and its records are skipped up to
        // the matching EOF.
        if (record.type == biff::kBof) {
            ++nDepth;
            continue;
        }
        if (record.type == biff::kEof) {
            // The comparison happens before the decrement, so only an EOF at depth 0 closes the
            // sheet. Example: the EOF of an embedded chart takes depth 1 back to 0, and reading
            // goes on.
            if (nDepth-- == 0)
                return table.Finish();
            continue;
        }
        if (nDepth > 0)
            continue;

        uint16_t row = 0, column = 0, xf = 0;
        // These records start with row and column, and all but MULRK follow with a format index.
        // Each of them also cancels a pending formula text, so a STRING record counts only
        // directly after its FORMULA.
        const bool bCell = record.type == kLabelSst || record.type == kLabel || record.type == kRichString ||
                           record.type == kNumber || record.type == kRk || record.type == kMulRk ||
                           record.type == kBoolErr || record.type == kFormula;
        if (bCell) {
            bStringPending = false;
            if (!reader.U16(row) || !reader.U16(column))
                return WorkbookError::Damaged;
            if (record.type != kMulRk && !reader.U16(xf))
                return WorkbookError::Damaged;
        }

        WorkbookError failed = WorkbookError::None;
        switch (record.type) {
        case kLabelSst: {
            uint32_t index = 0;
            failed = reader.U32(index) ? table.SetShared(row, column, index) : WorkbookError::Damaged;
            break;
        }
        case kLabel:
        case kRichString:
        case kFormulaString: {
            uint16_t nChars = 0;
            uint8_t flags = 0;
            std::wstring text;
            if (!reader.U16(nChars) || !reader.U8(flags) || !reader.Chars(nChars, flags, text))
                return WorkbookError::Damaged;
            // A STRING record with no formula waiting for it is read and then dropped.
            if (record.type != kFormulaString)
                failed = table.SetText(row, column, biff::Narrow(text));
            else if (bStringPending)
                failed = table.SetText(nPendingRow, nPendingColumn, biff::Narrow(text));
            bStringPending = false;
            break;
        }
        case kNumber: {
            double value = 0;
            failed = reader.Double(value) ? table.SetText(row, column, NumberText(value)) : WorkbookError::Damaged;
            break;
        }
        case kRk: {
            uint32_t rk = 0;
            failed = reader.U32(rk) ? table.SetText(row, column, NumberText(RkValue(rk))) : WorkbookError::Damaged;
            break;
        }
        case kMulRk: {
            // (format, value) pairs for the columns from `column` on, then the last column.
            if (reader.Remaining() < 2 || (reader.Remaining() - 2) % 6 != 0)
                return WorkbookError::Damaged;
            const size_t nCells = (reader.Remaining() - 2) / 6;
            // A failure ends the loop, but the last column is still checked before the failure is
            // returned below.
            for (size_t i = 0; i < nCells && failed == WorkbookError::None; ++i) {
                uint32_t rk = 0;
                if (!reader.U16(xf) || !reader.U32(rk))
                    return WorkbookError::Damaged;
                const size_t nColumn = column + i;
                // Columns past 65535 don't fit the uint16_t parameter and are skipped; SetText
                // ignores those past IV anyway.
                if (nColumn <= 0xFFFF)
                    failed = table.SetText(row, static_cast<uint16_t>(nColumn), NumberText(RkValue(rk)));
            }
            uint16_t nLast = 0;
            if (!reader.U16(nLast) || nLast + 1u != column + nCells)
                return WorkbookError::Damaged;
            break;
        }
        case kBoolErr: {
            uint8_t value = 0, bError = 0;
            // The error flag must be 0 or 1, and an error code that ErrorText doesn't know counts
            // as damage.
            if (!reader.U8(value) || !reader.U8(bError) || bError > 1)
                return WorkbookError::Damaged;
            const char* text = bError ? ErrorText(value) : (value ? "TRUE" : "FALSE");
            if (!text)
                return WorkbookError::Damaged;
            failed = table.SetText(row, column, text);
            break;
        }
        case kFormula: {
            // The cached result: a number, or a marker 0xFFFF in its last two bytes and a kind
            // in its first: 0 text (in the next STRING record), 1 boolean, 2 error, 3 empty.
            unsigned char result[8];
            for (unsigned char& b : result)
                if (!reader.U8(b))
                    return WorkbookError::Damaged;
            // Without the 0xFFFF marker in the last two bytes, all eight bytes are the result as a
            // double. With it, kind 1 and result[2] = 1 give "TRUE".
            if (result[6] != 0xFF || result[7] != 0xFF) {
                double value = 0;
                std::memcpy(&value, result, sizeof value);
                failed = table.SetText(row, column, NumberText(value));
            } else if (result[0] == 0) {
                // The text comes in a later STRING record, so the formula's row and column are
                // kept for it.
                bStringPending = true;
                nPendingRow = row;
                nPendingColumn = column;
            } else if (result[0] == 1) {
                failed = table.SetText(row, column, result[2] ? "TRUE" : "FALSE");
            } else if (result[0] == 2) {
                const char* text = ErrorText(result[2]);
                failed = text ? table.SetText(row, column, text) : WorkbookError::Damaged;
            } else if (result[0] != 3) {
                return WorkbookError::Damaged;
            }
            break;
        }
        default:
            break;
        }
        if (failed != WorkbookError::None)
            return failed;
    }
    // The records ran out before the sheet's EOF.
    return error == WorkbookError::None ? WorkbookError::Truncated : error;
}
