// Templates and translation tables shared by the engine's and the dialog's tests: an R1 and an
// R2 table, an R1 and an R2 template that use every rule of their generation, the R7 files
// they convert into (with "\n" line ends: the files hold CR LF), and a template of one
// parameter. A test places a table beside its program as "autopTranslator-R1.xml" or
// "autopTranslator-R2.xml".
#pragma once

#include <string>

namespace testsupport {

// The name of an R1 item whose R7 key is longer than a lookup answers.
extern const std::string kLongItemName;

extern const std::string kR1Table;
extern const std::string kR2Table;

extern const char kR1Template[];
extern const char kR1Expected[];
extern const std::string kR2Template;
extern const std::string kR2Expected;

extern const char kSmallR1Template[];
extern const char kSmallR1Expected[];

} // namespace testsupport
