// What File Import keeps of a worksheet: its header, normalised, and the rows whose first field
// is a 12-character MAC address that can name a file.
#pragma once

#include <list>
#include <string>

class CSpreadSheet;

// Which reader a worksheet path takes, by its extension in any letter case (the file dialog
// offers "PHONES.XLS" as readily as "phones.xls"); None for another extension or a path of
// fewer than 5 characters.
enum class WorksheetKind { None, Workbook, Text };
WorksheetKind WorksheetKindOf(const std::string& path);

// Appends the rows to keep from the worksheet that `sheet` has read: first the header row with
// its blanks removed and lower-cased, then each data row as it stands (a text row trimmed of
// blanks at both ends). A data row's first field (its text up to the first comma, or all of it)
// has 12 characters, not all blanks, and is a plain file name as the engine requires of it.
// nDataRows = the data rows kept. False, with nothing appended, when the first field of the
// header isn't exactly "MAC".
bool KeepWorksheetRows(CSpreadSheet& sheet, WorksheetKind kind, std::list<std::string>& rows, int& nDataRows);
