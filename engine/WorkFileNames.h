// Fixed names of the engine's files in its work folder; each begins with a backslash and is
// appended to the folder's path. One job runs at a time, so one name per role suffices. Outputs
// are made in memory and replaced through their own work file beside them (OutputFile.h).
#pragma once

namespace workfile {

const char kStripBom[] = "\\xxx_strip_utf8_flag.tmp";  // old template without its mark

} // namespace workfile
