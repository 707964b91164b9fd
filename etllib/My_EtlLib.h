// The INI line parser: tokens delimited by a set of bytes, and the kind of one INI line.
#pragma once

#include "_chString.h"

// What ParseLine found; also the node types of the INI document.
enum {
    ini_nothing = 0,
    ini_comment = 1,    // ";" and the comment text (in the key)
    ini_key_value = 2,  // key, "=", value
    ini_section = 3     // "[", the section name (in the key), "]"
};

// Skips blanks, then takes the text up to the first byte of the delimiter set, without its
// trailing blanks, into strToken and moves lpszText past that delimiter. Answers the
// delimiter's index in the set; the set's length when the text ended first (lpszText then stays
// on the NUL); -1 when only blanks were left (lpszText is not moved).
int GetNextToken(LPCSTR& lpszText, _chString& strToken, LPCSTR lpszToken);

// The kind of one line (ini_nothing .. ini_section), with its key or name and its value.
int ParseLine(LPCSTR lpszLineText, _chString& strKey, _chString& strValue);
