#include "ImportRows.h"

#include "StringEx.h"

#include <windows.h>

#include <cctype>
#include <cstring>

void SplitCsv(const std::string& row, std::list<std::string>& cells)
{
    std::string::size_type start = 0;
    while (start < row.size()) {
        const std::string::size_type comma = row.find(',', start);
        if (comma == std::string::npos) {
            cells.push_back(row.substr(start));
            return;
        }
        cells.push_back(row.substr(start, comma - start));
        start = comma + 1;
    }
}

void ListToArray(const std::list<std::string>& cells, std::string array[kImportColumns], int& count)
{
    count = 0;
    for (const std::string& cell : cells) {
        if (count == kImportColumns) break;
        array[count++] = cell;
    }
}

std::string LineKey(const std::string& line)
{
    const std::string::size_type equals = line.find('=');
    if (equals == std::string::npos) return std::string();
    StringEx key = line.substr(0, equals);
    key.MakeLower();
    key.Trim();
    return std::move(key);
}

bool ReplaceValue(std::string& line, std::string key, std::string value)
{
    StringEx trimmed = line;
    trimmed.Trim();
    line = trimmed;
    const std::string lineKey = LineKey(line);
    StringEx wanted = key;
    wanted.MakeLower();
    if (lineKey != wanted) return false;
    line = lineKey + "=" + value;
    return true;
}

namespace {

bool is_forbidden_in_name(unsigned char ch)
{
    return ch < 0x20 || ch == 0x7F || std::strchr("\\/:*?\"<>|", ch) != nullptr;
}

// A trail byte of the system's double-byte code page may equal '\' or '|'; it belongs to its
// character. Bytes that can't be a trail byte are taken on their own.
bool is_trail_byte(unsigned char ch)
{
    return ch >= 0x40 && ch != 0x7F && ch != 0xFF;
}

// The system's device names: "NUL.cfg" or "com1.x.cfg" opens the device, not a file in the
// folder. The name counts up to its first '.', trailing blanks ignored, in any letter case.
bool is_device_name(const std::string& name)
{
    std::string base = name.substr(0, name.find('.'));
    base.erase(base.find_last_not_of(' ') + 1);
    for (char& ch : base) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    if (base == "CONIN$" || base == "CONOUT$") return true;
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
           base[3] >= '1' && base[3] <= '9';
}

} // namespace

bool IsPlainFileName(const std::string& name)
{
    if (name.empty()) return false;
    for (std::string::size_type i = 0; i < name.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(name[i]);
        if (IsDBCSLeadByte(ch)) {
            // A lead byte without its trail byte is no character: the system would turn it, and
            // the byte after it (the '.' of ".cfg" at the end), into a '?'.
            if (i + 1 >= name.size() || !is_trail_byte(static_cast<unsigned char>(name[i + 1]))) return false;
            ++i;
            continue;
        }
        if (is_forbidden_in_name(ch)) return false;
    }
    return !is_device_name(name);
}
