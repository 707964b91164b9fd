// Reading the drawer's markup: text runs, tags and their attributes.
#include "html/HtmlDrawer.h"
#include "html/HtmlText.h"

#include <cstring>

using htmltext::IsBlank;
using htmltext::IsWordStart;

namespace
{

// A value from pos: blanks skipped; in double quotes up to the closing one, else up to a blank.
std::string GetAttributeValue(const std::string& text, size_t& pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    if (pos < text.size() && text[pos] == '"') {
        size_t close = text.find('"', pos + 1);
        if (close == std::string::npos)
            close = text.size();
        std::string value = text.substr(pos + 1, close - pos - 1);
        pos = close < text.size() ? close + 1 : close;
        return value;
    }
    const size_t start = pos;
    while (pos < text.size() && !IsBlank(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}
} // namespace

// Call with pos on the tag's '<'. tag.text takes everything up to the next '>' (or the end of the
// text), lowercased, so attribute values come out lowercased too, and pos ends just past the '>'.
// For "<font size=3>" the text is "font size=3", the name "font" and attrStart 4.
void HtmlDrawer::ReadTag(const std::string& text, size_t& pos, Tag& tag)
{
    size_t end = text.find('>', pos + 1);
    if (end == std::string::npos)
        end = text.size();
    tag.present = true;
    tag.text = text.substr(pos + 1, end - pos - 1);
    htmltext::ToLower(tag.text);
    pos = end < text.size() ? end + 1 : end;
    size_t nameEnd = 0;
    while (nameEnd < tag.text.size() && !IsBlank(tag.text[nameEnd]) && tag.text[nameEnd] != '=')
        ++nameEnd;
    // A leading '/' marks a closing tag and is kept out of the name, so "</b>" gives the name "b"
    // and "</>" gives an empty name.
    tag.closing = nameEnd > 0 && tag.text[0] == '/';
    tag.name = tag.text.substr(tag.closing ? 1 : 0, nameEnd - (tag.closing ? 1 : 0));
    // attrStart is the offset in tag.text where NextAttribute and DirectValue begin reading.
    tag.attrStart = nameEnd;
}

// Yields either one run of plain text or one tag, never both. Pending text is returned first,
// leaving pos on the '<' so the next call reads the tag. Returns false only when the text is used
// up and nothing was collected.
bool HtmlDrawer::NextTextRun(const std::string& text, size_t& pos, std::string& run, Tag& tag,
                             bool newlineMode)
{
    run.clear();
    tag = Tag();
    while (pos < text.size()) {
        const char c = text[pos];
        // Tab, newline and carriage return end a run. Outside newlineMode they are dropped; in it
        // each becomes a bare pseudo-tag ("t", "br" or "\r") with no attributes.
        if (c == '\t' || c == '\n' || c == '\r') {
            if (!run.empty())
                return true;
            ++pos;
            if (!newlineMode)
                continue;
            tag.present = true;
            tag.name = c == '\t' ? "t" : c == '\n' ? "br" : "\r";
            tag.text = tag.name;
            tag.attrStart = tag.text.size();
            return true;
        }
        if (c == '<') {
            // "<<" and a '<' that ends the text are a literal '<'.
            if (pos + 1 >= text.size() || text[pos + 1] == '<') {
                run += '<';
                // pos steps by two even for a '<' that is the last character, which can leave it
                // one past the end; the check after the loop pulls it back to text.size().
                pos += 2;
                continue;
            }
            if (!run.empty())
                return true;
            ReadTag(text, pos, tag);
            return true;
        }
        run += c;
        ++pos;
    }
    if (pos > text.size())
        pos = text.size();
    return !run.empty();
}

// Start pos at tag.attrStart and pass it back for each further attribute. For "font size=3 color =
// red" this yields ("size","3") and then ("color","red"). A name with no '=' gets an empty value.
bool HtmlDrawer::NextAttribute(const Tag& tag, size_t& pos, std::string& name, std::string& value)
{
    const std::string& text = tag.text;
    while (pos < text.size() && !IsWordStart(text[pos]))
        ++pos;
    if (pos >= text.size())
        return false;
    const size_t start = pos;
    while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != '=')
        ++pos;
    name = text.substr(start, pos - start);
    value.clear();
    // look only peeks past the blanks, so a following word that is not '=' is left unread for the
    // next call.
    size_t look = pos;
    while (look < text.size() && IsBlank(text[look]))
        ++look;
    if (look < text.size() && text[look] == '=') {
        pos = look + 1;
        value = GetAttributeValue(text, pos);
    }
    return true;
}

// Reads a value written straight after the tag name: "<font=2>" gives "2". The result is empty
// when the name is followed by anything other than '='.
std::string HtmlDrawer::DirectValue(const Tag& tag)
{
    if (tag.attrStart >= tag.text.size() || tag.text[tag.attrStart] != '=')
        return std::string();
    size_t pos = tag.attrStart + 1;
    return GetAttributeValue(tag.text, pos);
}

// Returns the offset of the first '<' whose first word matches one of names, ignoring case, or
// npos. which receives the index of the matching name and after the offset just past its '>' (or
// the text's end). "<<" is skipped as a literal, and an unterminated tag ends the search.
size_t HtmlDrawer::FindTag(const std::string& text, size_t from,
                           std::initializer_list<const char*> names, int* which, size_t* after)
{
    size_t pos = from;
    while (pos < text.size()) {
        const size_t open = text.find('<', pos);
        if (open == std::string::npos || open + 1 >= text.size())
            return std::string::npos;
        if (text[open + 1] == '<') {
            pos = open + 2;
            continue;
        }
        // Only the tag's first word is needed: compare it without copying the tag.
        size_t end = open + 1;
        while (end < text.size() && text[end] != '>' && !IsBlank(text[end]) && text[end] != '=')
            ++end;
        int index = 0;
        for (const char* name : names) {
            const size_t length = strlen(name);
            if (end - open - 1 == length && _strnicmp(text.c_str() + open + 1, name, length) == 0) {
                if (which)
                    *which = index;
                if (after) {
                    const size_t close = text.find('>', end);
                    *after = close == std::string::npos ? text.size() : close + 1;
                }
                return open;
            }
            ++index;
        }
        // A tag that does not match is skipped whole, so nothing inside its brackets can match.
        const size_t close = text.find('>', end);
        if (close == std::string::npos)
            return std::string::npos;
        pos = close + 1;
    }
    return std::string::npos;
}

// start should lie inside the opening table tag. The search resumes after its '>' with depth 1;
// each nested "table" raises the depth and each "/table" lowers it. The result is the offset just
// past the matching "</table>", or text.size() if the tags never balance. For
// "<table><table></table></table>x" the result is the offset of 'x'.
size_t HtmlDrawer::FindTableEnd(const std::string& text, size_t start)
{
    size_t pos = text.find('>', start);
    if (pos == std::string::npos)
        return text.size();
    ++pos;
    int depth = 1;
    while (true) {
        int which = 0;
        size_t after = 0;
        if (FindTag(text, pos, {"table", "/table"}, &which, &after) == std::string::npos)
            return text.size();
        depth += which == 0 ? 1 : -1;
        pos = after;
        if (depth == 0)
            return pos;
    }
}
