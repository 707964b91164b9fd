/*
 * Locates worksheet fixtures beside the test programs and splits a text file into lines, dropping
 * their LF or CR LF ends.
 */
#include "Worksheets.h"

#include "Files.h"

namespace testsupport {

std::string WorksheetFixture(const std::string& name)
{
    // Test programs live in build/tests/<program>/, the fixtures in build/tests/worksheets/.
    return ProgramDir() + "\\..\\worksheets\\" + name;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    const std::string bytes = ReadBytes(path);
    std::vector<std::string> lines;
    size_t start = 0;
    // A final newline adds no empty line: for "a\r\nb\n" start reaches the size right after "b",
    // giving {"a", "b"}, and an empty file gives no lines.
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

} // namespace testsupport
