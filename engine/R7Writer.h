// Writes the text of an R7 file: the fixed header, then one line per parameter, each run of lines
// of one group opened by a comment line.
#pragma once

#include <string>

class R7Writer
{
public:
    R7Writer() = default;

    // The three header lines: the version line, the note that guards it and an empty line.
    void WriteHeader();
    // One line ("key = value", or "# key = value" for a parameter R7 lacks), after the comment
    // of its group when the group differs from the previous line's.
    void WriteLine(const std::string& line);

    // The text so far, every line ended by "\n" (the file stores it as a text-mode write does).
    const std::string& Text() const { return m_strText; }

private:
    void Put(const std::string& text) { m_strText += text; }

    std::string m_strText;
    std::string m_strPreviousGroup;
};

// The group of an R7 line: its text before the first '.', empty when it has none.
std::string R7LineGroup(const std::string& line);
