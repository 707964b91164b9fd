// Whole files as the jobs read and write them: read in one piece, made in memory and written
// once with every write checked, and put in place so that a failure never leaves a half-written
// output or costs the user's existing file its bytes.
#pragma once

#include <string>

// The work file beside an output while its replacement is written: the output's name + "_bak".
std::string OutputWorkFile(const std::string& output);

// The file's bytes; false when it can't be opened or read completely.
bool ReadFileBytes(const std::string& path, std::string& bytes);
// The bytes as a text-mode read gives them, on every C runtime alike: CR LF becomes LF and a
// Ctrl-Z ends the text.
std::string TextFromFileBytes(const std::string& bytes);
// The text as a text-mode write stores it: every LF preceded by CR.
std::string FileBytesFromText(const std::string& text);

// Whether the last failure was that a file of the name exists already.
bool LastErrorIsFileExists();

// Creates or truncates the file and writes the bytes; on failure the file is removed.
bool WriteWholeFileChecked(const std::string& path, const std::string& bytes);
// Puts a job's output in place under the overwrite answer (AutoP::AskOverwrite); every output of
// every job goes this way, so none leaves a work file beside it. `kept` is the file the job reads:
// never removed or written over, whatever its name.
// - 0 (no such file): creates the file, which must not exist yet; on failure nothing is left under
//   the path, and GetLastError() tells ERROR_FILE_EXISTS when the file was there after all. Once
//   the file is written, a work file of its name left over from an earlier run goes, unless it
//   is the kept file.
// - 1 or 2 (Yes, Yes to all): the bytes are written whole to a work file in the same folder,
//   "<path>_bak", which is then moved onto the file in one step (ReplaceByRename). On failure the
//   file keeps its old bytes and no work file stays. A left-over work file goes first, whatever
//   its attributes; where that name is the kept file, the bytes go through the first free name
//   of "<path>_bak1", "<path>_bak2", ... instead.
// - -1, -2 and 4: leaves it as it is and succeeds.
// bLookForWorkFile false skips the look for a left-over work file after a new output: for a caller
// that knows from FolderHasWorkFiles that its folder holds none.
bool PlaceOutput(const std::string& path, const std::string& bytes, int answer, const std::string& kept,
                 bool bLookForWorkFile = true);
// Whether the folder (ending in a separator) holds any work file "*_bak": one look at the whole
// folder. Under Wine every look-up of a name that doesn't exist scans the folder, so a job making
// thousands of new outputs asks this once instead of looking for each output's work file.
bool FolderHasWorkFiles(const std::string& folder);
