// The worksheet fixtures that make_worksheets.py writes into the build folder: .xls workbooks,
// their .csv twins with the same cells, and damaged workbooks named "bad-...".
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The full path of a fixture ("phones.xls"), in the folder beside the test programs' own.
std::string WorksheetFixture(const std::string& name);
// The lines of a text file without their CR LF or LF ends.
std::vector<std::string> ReadLines(const std::string& path);

} // namespace testsupport
