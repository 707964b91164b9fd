// Whole-file helpers for tests, written against Win32 so that they do not share code with the
// file routines under test.
#pragma once

#include <string>

namespace testsupport {

bool WriteBytes(const std::string& path, const std::string& bytes);
// The file's bytes; `ok` (when given) says whether the file could be read.
std::string ReadBytes(const std::string& path, bool* ok = nullptr);
bool FileExists(const std::string& path);
bool DirExists(const std::string& path);
// The names of the entries in a folder (not "." and ".."), sorted.
std::string ListDir(const std::string& path);
// The folder holding the running program, without a trailing backslash.
std::string ProgramDir();
// A path of the Unix side (a build or source path compiled in) as Wine shows it: on drive Z:.
std::string WindowsPath(std::string unixPath);
// The text as a text-mode write stores it: every "\n" preceded by "\r".
std::string WithCrLf(const std::string& text);
// Bytes as lower-case hexadecimal.
std::string ToHex(const std::string& bytes);

} // namespace testsupport
