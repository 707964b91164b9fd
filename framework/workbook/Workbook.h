// An .xls workbook (the binary format of Excel 97 and later), read for the values of its
// worksheets' cells: the container, the workbook's list of sheets and its shared strings, and
// the cells of one sheet as text. It never writes.
#pragma once

#include "BiffRecords.h"
#include "CompoundFile.h"
#include "SheetTable.h"
#include "WorkbookError.h"

#include <memory>
#include <string>
#include <vector>

class Workbook
{
public:
    struct Sheet
    {
        std::string name;   // in the program's 8-bit text
        uint32_t offset;    // of the sheet's first record in the workbook stream
        bool bWorksheet;    // not a chart or macro sheet
    };

    // Reads the file's container, the sheet list and the shared strings.
    WorkbookError Load(const std::string& fileBytes);
    const std::vector<Sheet>& Sheets() const { return m_sheets; }
    // The index of the first worksheet when name is empty, else of the worksheet of that name
    // (letter case ignored); -1 when there is none.
    int FindWorksheet(const std::string& name) const;
    // The cells of sheet `index` as text.
    WorkbookError ReadSheet(int index, SheetTable& table) const;

private:
    WorkbookError ReadGlobals();
    WorkbookError ReadSharedStrings(const biff::Record& record);

    std::string m_stream;
    std::vector<Sheet> m_sheets;
    std::shared_ptr<std::vector<std::string>> m_pSharedStrings;
};
