// Text helpers for the per-device files made from imported worksheet rows: splitting a row into
// cells, the column arrays, the key of a template line and its value replacement, and the test
// that a row's first cell can serve as a file name.
#pragma once

#include <list>
#include <string>

// The column arrays hold this many cells; further cells of a row take no part.
const int kImportColumns = 50;

// Appends the row's cells, split at every ','. Empty cells between commas are kept; a comma at
// the very end adds no empty cell; an empty row adds nothing.
void SplitCsv(const std::string& row, std::list<std::string>& cells);

// Copies the cells in order into the array; count = the number copied (at most 50). Entries
// past the last copied cell keep what they held.
void ListToArray(const std::list<std::string>& cells, std::string array[kImportColumns], int& count);

// The key of a template line: the text before its first '=', trimmed of blanks and lower-cased;
// empty when the line has no '='.
std::string LineKey(const std::string& line);

// Trims the line; when its key equals `key` (case-insensitive) the line becomes key + "=" +
// value, its key lower-cased and without blanks around '=', and the answer is true.
bool ReplaceValue(std::string& line, std::string key, std::string value);

// True when the text names a file inside a folder and nothing else: not empty, and free of path
// separators, drive colons, wildcards, quotes, '<', '>', '|', control characters and lead bytes
// without their trail byte, and not a device name such as "NUL", "COM1" or "CONOUT$". Trail
// bytes of double-byte characters are not taken for such characters. Whether the full path fits
// depends on the folder: the caller checks that where it makes the path.
bool IsPlainFileName(const std::string& name);
