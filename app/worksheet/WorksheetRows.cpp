#include "WorksheetRows.h"

#include "ImportRows.h"
#include "SpreadSheet.h"
#include "StringEx.h"

#include <windows.h>

namespace {

const int kMacLength = 12;

// One row as a text: a workbook's values joined by ',' (the first trimmed), a text line trimmed.
StringEx RowText(const CStringArray& values, WorksheetKind kind)
{
    StringEx text = values.GetSize() > 0 ? std::string(values[0]) : std::string();
    text.Trim();
    if (kind == WorksheetKind::Workbook)
        for (int i = 1; i < values.GetSize(); ++i)
            text += "," + std::string(values[i]);
    return text;
}

std::string FirstField(const std::string& text)
{
    return text.substr(0, text.find(','));
}

// A row without a comma is all first field: a worksheet of MAC addresses alone is kept too.
bool IsDataRow(const std::string& text)
{
    const std::string field = FirstField(text);
    return static_cast<int>(field.size()) == kMacLength && field.find_first_not_of(' ') != std::string::npos &&
           IsPlainFileName(field);
}

} // namespace

WorksheetKind WorksheetKindOf(const std::string& path)
{
    if (path.size() < 5)
        return WorksheetKind::None;
    const std::string extension = path.substr(path.size() - 4);
    if (lstrcmpiA(extension.c_str(), ".xls") == 0)
        return WorksheetKind::Workbook;
    if (lstrcmpiA(extension.c_str(), ".csv") == 0)
        return WorksheetKind::Text;
    return WorksheetKind::None;
}

bool KeepWorksheetRows(CSpreadSheet& sheet, WorksheetKind kind, std::list<std::string>& rows, int& nDataRows)
{
    std::list<std::string> kept;
    nDataRows = 0;
    for (long nRow = 1; nRow <= sheet.GetTotalRows(); ++nRow) {
        CStringArray values;
        sheet.ReadRow(values, nRow);
        StringEx text = RowText(values, kind);
        if (nRow == 1) {
            // A workbook's header cell is "MAC" itself; a text header's part before its comma.
            StringEx first = values.GetSize() > 0 ? std::string(values[0]) : std::string();
            first.Trim();
            if ((kind == WorksheetKind::Workbook ? first : FirstField(text)) != "MAC")
                return false;
            text.Remove(' ');
            text.MakeLower();
            kept.push_back(text);
        } else if (IsDataRow(text)) {
            kept.push_back(text);
            ++nDataRows;
        }
    }
    rows.splice(rows.end(), kept);
    return true;
}
