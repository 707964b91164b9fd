// The text of an R7 template as the per-device files read it, kept between calls while the file
// stays the same: a job that makes thousands of files opens its template once.
#pragma once

#include <string>

// The file's text as read in text mode (CR LF as "\n"; the C library's text mode also ends the
// text at a Ctrl-Z); null when the file can't be read. The text stays valid until the next call.
// A file whose size or last-write time has changed since the last call is read again.
const std::string* ReadTemplateText(const std::string& path);
