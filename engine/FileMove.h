// Moving a finished work file into place, also between volumes (the work folder lies beside the
// program, the output usually on another drive). Replacing an existing output is
// ReplaceByRename (AutoP.h).
#pragma once

#include <string>

// Moves `from` to `to`, which must not exist yet; copies and deletes across volumes.
bool MoveToNewFile(const std::string& from, const std::string& to);
