// Moving a finished file into place, also between volumes.
#pragma once

#include <string>

// Moves `from` onto `to`, replacing `to` when it exists. Works across volumes (copy, then delete).
// On failure `from` is left where it was.
bool MoveFileReplacing(const std::string& from, const std::string& to);
