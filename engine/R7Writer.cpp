/*
 * Builds an R7 file's text in memory: the header, then the parameter lines, with each run of one
 * group opened by that group's note as a comment.
 */
#include "R7Writer.h"

#include "autopTranslator.h"

namespace {

const char kHeader[] = "#!version:1.0.0.1\n"
                       "## the file header \"#!version:1.0.0.1\" can not be edited or deleted. ##\n"
                       "\n";
const char kUnsupportedNote[] = "The R7 configuration files do not support the following parameter(s).\n";

} // namespace

void R7Writer::WriteHeader()
{
    Put(kHeader);
}

void R7Writer::WriteLine(const std::string& line)
{
    // Lines keep the template's order: a group that comes back after another one gets its
    // comment again.
    const std::string group = R7LineGroup(line);
    if (group != m_strPreviousGroup) {
        // With the "\n" that opens the comment, every group comment gets two empty lines before
        // it; for the first group, the header's own empty line stands in for this one.
        if (!m_strPreviousGroup.empty()) Put("\n");
        Put("\n# ");
        // An unsupported line such as "# a.b = 1" has the group "# a", so it never shares a run
        // with supported lines and always gets the fixed note.
        if (!line.empty() && line[0] == '#') {
            Put(kUnsupportedNote);
        } else {
            std::string note;
            autopTranslator_GetNote(group.c_str(), note);
            Put(note + "\n");
        }
        m_strPreviousGroup = group;
    }
    Put(line + "\n");
}

std::string R7LineGroup(const std::string& line)
{
    const std::string::size_type dot = line.find('.');
    return dot == std::string::npos ? std::string() : line.substr(0, dot);
}
