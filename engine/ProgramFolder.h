#pragma once

#include <string>

// The folder holding the program file, without the trailing backslash; empty when the program's
// path holds no backslash.
std::string ProgramFolder();
