/*
 * Splits text into tokens at a set of delimiter bytes and sorts one INI line into a kind.
 * ParseLine calls GetNextToken once for a comment or a section, and twice for a key and its value:
 * first with "=" as the delimiter, then with no delimiters.
 */
#include "My_EtlLib.h"

namespace {

const char blanks[] = " \t\r\n";

} // namespace

int GetNextToken(LPCSTR& lpszText, _chString& strToken, LPCSTR lpszToken)
{
    strToken.Empty();
    if (!ETLASSERT(lpszText != NULL && lpszToken != NULL)) return -1;

    LPCSTR pStart = textSkip(lpszText, blanks);
    if (*pStart == '\0') return -1;

    const int nDelimiters = textLength(lpszToken);
    LPCSTR pKeptEnd = pStart;  // behind the last character that is not a blank
    LPCSTR p = pStart;
    while (*p != '\0') {
        for (int i = 0; i < nDelimiters; ++i) {
            if (*p == lpszToken[i]) {
                strToken.Assign(pStart, static_cast<int>(pKeptEnd - pStart));
                lpszText = p + 1;
                return i;
            }
        }
        // The scan steps with textNext, so delimiters are compared only at the positions it lands
        // on. Blanks never move pKeptEnd, which trims them: "  key = v" with "=" gives "key",
        // answers 0 and leaves lpszText on " v".
        LPCSTR pNext = textNext(p);
        if (!textIsSpace(textGetChar(p))) pKeptEnd = pNext;
        p = pNext;
    }
    strToken.Assign(pStart, static_cast<int>(pKeptEnd - pStart));
    lpszText = p;
    return nDelimiters;
}

int ParseLine(LPCSTR lpszLineText, _chString& strKey, _chString& strValue)
{
    strKey.Empty();
    strValue.Empty();
    if (!ETLASSERT(lpszLineText != NULL)) return ini_nothing;

    LPCSTR p = textSkip(lpszLineText, blanks);
    if (*p == '\0') return ini_nothing;

    if (*p == ';') {
        ++p;
        return GetNextToken(p, strKey, "") == -1 ? ini_nothing : ini_comment;
    }
    if (*p == '[') {
        ++p;
        // An unclosed "[abc" still counts as a section, because the text ends first and the call
        // answers 1 rather than -1.
        return GetNextToken(p, strKey, "]") == -1 ? ini_comment : ini_section;
    }
    GetNextToken(p, strKey, "=");
    GetNextToken(p, strValue, "");
    return ini_key_value;
}
