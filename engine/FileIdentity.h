// Whether two paths name one file. A file can be reached under many spellings (letter case,
// short names, "..", another drive letter for the same folder), so files are compared as files:
// by their volume and their index on it, not by their names.
#pragma once

#include <string>

// True when `path` names the file `kept`, or may: a file under `path` that exists but can't be
// looked at counts as `kept`, so that nothing that may be it is touched. False when `kept` is
// empty or names no file.
bool MayBeKeptFile(const std::string& path, const std::string& kept);

// `name`, or where that names the file `kept`, the first of name + "1", name + "2", ... that
// does not: a work file of a fixed name that is written and deleted must never be the file that
// a job reads.
std::string NameOtherThan(const std::string& name, const std::string& kept);
