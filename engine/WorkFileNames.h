// Fixed names of the engine's files in its work folder; each begins with a backslash and is
// appended to the folder's path. One job runs at a time, so one name per role suffices.
#pragma once

namespace workfile {

const char kConvertTemp[] = "\\textjtbaxlxjsdixlbytmyajaaca.rse";  // R7 file under construction
const char kDeviceTemp[] = "\\jtbaxlxjsdixlbytmyajaaca.rse";       // per-device file, cipher text
const char kStripBom[] = "\\xxx_strip_utf8_flag.tmp";              // old template without its mark

} // namespace workfile
