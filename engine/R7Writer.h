// Writes the text of an R7 file: the fixed header, then one line per parameter, each run of lines
// of one group opened by a comment line.
#pragma once

#include <cstdio>
#include <string>

class R7Writer
{
public:
    // Writes into an open stream; the caller opens it in text mode and closes it.
    explicit R7Writer(FILE* file);

    // The three header lines: the version line, the note that guards it and an empty line.
    void WriteHeader();
    // One line ("key = value", or "# key = value" for a parameter R7 lacks), after the comment
    // of its group when the group differs from the previous line's.
    void WriteLine(const std::string& line);

    // True once any write has failed.
    bool Failed() const { return m_bFailed; }

private:
    void Put(const std::string& text);

    FILE* m_pFile;
    std::string m_strPreviousGroup;
    bool m_bFailed;
};

// The group of an R7 line: its text before the first '.', empty when it has none.
std::string R7LineGroup(const std::string& line);
