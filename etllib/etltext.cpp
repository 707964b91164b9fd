#include "etltext.h"

#include <cstdio>
#include <cstdlib>

namespace {

inline BOOL is_lead_byte(char ch)
{
    return IsDBCSLeadByte(static_cast<BYTE>(ch));
}

// No double-byte code page has NUL, CR or LF as a trail byte: a lead byte before one of them
// stands alone, so that a broken character never swallows the end of the text or of a line.
inline BOOL can_trail(char ch)
{
    return ch != '\0' && ch != '\r' && ch != '\n';
}

// Whether ch is one of the characters of the set; the set's own pairs count as one character.
BOOL is_in_set(LPCSTR lpszSet, WORD ch)
{
    for (LPCSTR p = lpszSet; *p != '\0'; p = textNext(p)) {
        if (textGetChar(p) == ch) return TRUE;
    }
    return FALSE;
}

} // namespace

int textLength(LPCSTR lpszText)
{
    if (!ETLASSERT(lpszText != NULL)) return 0;
    LPCSTR p = lpszText;
    while (*p != '\0') ++p;
    return static_cast<int>(p - lpszText);
}

int textWideLength(LPCWSTR lpszText)
{
    if (!ETLASSERT(lpszText != NULL)) return 0;
    LPCWSTR p = lpszText;
    while (*p != L'\0') ++p;
    return static_cast<int>(p - lpszText);
}

int textCopy(LPSTR lpszDes, LPCSTR lpszSrc, int nCount)
{
    if (!ETLASSERT(lpszSrc != NULL && lpszDes != NULL)) return 0;
    int nCopied = 0;
    while (nCopied < nCount && lpszSrc[nCopied] != '\0') {
        lpszDes[nCopied] = lpszSrc[nCopied];
        ++nCopied;
    }
    lpszDes[nCopied] = '\0';
    return nCopied;
}

void textCopyAll(LPSTR lpszDes, LPCSTR lpszSrc)
{
    if (!ETLASSERT(lpszSrc != NULL && lpszDes != NULL)) return;
    while ((*lpszDes++ = *lpszSrc++) != '\0') {
    }
}

BOOL textIsDoubleByte(LPCSTR szThis)
{
    if (!ETLASSERT(szThis != NULL)) return FALSE;
    return is_lead_byte(szThis[0]) && can_trail(szThis[1]);
}

WORD textGetChar(LPCSTR szText)
{
    if (!ETLASSERT(szText != NULL)) return 0;
    if (textIsDoubleByte(szText))
        return static_cast<WORD>(static_cast<BYTE>(szText[1]) * 256 + static_cast<BYTE>(szText[0]));
    return static_cast<WORD>(static_cast<signed char>(szText[0]));
}

LPCSTR textNext(LPCSTR szThis)
{
    if (!ETLASSERT(szThis != NULL)) return NULL;
    if (*szThis == '\0') return NULL;
    return szThis + (textIsDoubleByte(szThis) ? 2 : 1);
}

LPCSTR textPrev(LPCSTR szHead, LPCSTR szThis)
{
    if (!ETLASSERT(szThis != NULL && szHead != NULL && szThis >= szHead)) return NULL;
    if (szThis == szHead) return NULL;
    LPCSTR pLast = szThis - 1;
    // A byte that can't trail, or one without a lead byte before it, is a character of its own.
    if (pLast == szHead || !can_trail(*pLast) || !is_lead_byte(pLast[-1])) return pLast;
    // szThis starts a character (or ends the text), as the steps of a walk do: a lead byte in
    // front of it that could have paired with it didn't start a character, so it is the trail
    // of the pair led by the byte before. This keeps a walk back over a long run of lead bytes
    // linear without remembering anything between calls. The one cost: a position inside a
    // pair, which starts no character, may be answered 2 back instead of with the pair's lead.
    if (is_lead_byte(*pLast) && can_trail(*szThis)) return pLast - 1;
    // Otherwise the run of lead bytes in front of pLast decides. The byte before the run ends a
    // character and the run pairs off from its start, so an odd run makes its last byte the lead
    // of a pair with pLast. Each run is counted once per walk: the step that lands in it is
    // answered by the rule above.
    LPCSTR pRunStart = pLast - 1;
    while (pRunStart > szHead && is_lead_byte(pRunStart[-1])) --pRunStart;
    return (pLast - pRunStart) % 2 == 1 ? pLast - 1 : pLast;
}

LPCSTR textFindChar(LPCSTR lpszText, WORD ch)
{
    if (!ETLASSERT(lpszText != NULL && ch != '\0')) return NULL;
    for (LPCSTR p = lpszText; *p != '\0'; p = textNext(p)) {
        if (textGetChar(p) == ch) return p;
    }
    return NULL;
}

LPCSTR textFindOneOf(LPCSTR lpszText, LPCSTR lpszTarget)
{
    if (!ETLASSERT(lpszText != NULL && !textEMPTY(lpszTarget))) return NULL;
    if (lpszText == lpszTarget) return lpszText;
    for (LPCSTR p = lpszText; *p != '\0'; p = textNext(p)) {
        if (is_in_set(lpszTarget, textGetChar(p))) return p;
    }
    return NULL;
}

LPCSTR textSkip(LPCSTR lpszText, LPCSTR lpszSkip)
{
    if (!ETLASSERT(lpszText != NULL && !textEMPTY(lpszSkip))) return lpszText;
    LPCSTR p = lpszText;
    if (lpszText == lpszSkip) {
        while (*p != '\0') ++p;
        return p;
    }
    while (*p != '\0' && is_in_set(lpszSkip, textGetChar(p))) p = textNext(p);
    return p;
}

LPCSTR textSkipBack(LPCSTR lpszText, LPCSTR lpszEnding, LPCSTR lpszSkip)
{
    if (!ETLASSERT(lpszText != NULL && lpszEnding >= lpszText && !textEMPTY(lpszSkip)))
        return lpszText;
    // Walked forwards: the character boundaries of GBK text are only certain from its start,
    // and one forward pass keeps the cost linear however long the text is.
    LPCSTR pKept = lpszText;
    for (LPCSTR p = lpszText; p < lpszEnding && *p != '\0'; p = textNext(p)) {
        if (!is_in_set(lpszSkip, textGetChar(p))) pKept = textNext(p);
    }
    return pKept;
}

int textCompareNoCase(LPCSTR s1, LPCSTR s2)
{
    if (!ETLASSERT(s1 != NULL && s2 != NULL)) return 0;
    if (s1 == s2) return 0;
    for (;;) {
        if (*s1 == '\0' || *s2 == '\0')
            return static_cast<signed char>(*s1) - static_cast<signed char>(*s2);
        WORD ch1 = textToUpper(textGetChar(s1));
        WORD ch2 = textToUpper(textGetChar(s2));
        if (ch1 != ch2) return static_cast<int>(ch1) - static_cast<int>(ch2);
        s1 = textNext(s1);
        s2 = textNext(s2);
    }
}

BOOL textIsSpace(WORD ch)
{
    return ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t';
}

BOOL textIsDigit(WORD ch)
{
    return ch >= '0' && ch <= '9';
}

WORD textToUpper(WORD ch)
{
    return (ch >= 'a' && ch <= 'z') ? static_cast<WORD>(ch - 'a' + 'A') : ch;
}

LPCSTR textToLong(LPCSTR lpszText, long* plValue, int ibase)
{
    if (!ETLASSERT(lpszText != NULL && ibase >= 2 && ibase < 36)) {
        if (plValue != NULL) *plValue = 0;
        return lpszText;
    }
    char* pEnd = NULL;
    long lValue = std::strtol(lpszText, &pEnd, ibase);
    if (plValue != NULL) *plValue = lValue;
    return pEnd;
}

int textToInt(LPCSTR lpszText, int ibase)
{
    long lValue = 0;
    textToLong(lpszText, &lValue, ibase);
    return static_cast<int>(lValue);
}

int textPrintf(LPSTR lpszBuffer, int nCount, LPCSTR lpszFormat, va_list args)
{
    if (!ETLASSERT(lpszBuffer != NULL && nCount > 0 && lpszFormat != NULL)) return 0;
    int nWrite = std::vsnprintf(lpszBuffer, static_cast<size_t>(nCount), lpszFormat, args);
    if (nWrite < 0) {
        lpszBuffer[0] = '\0';
        return 0;
    }
    // The write is bounded: output that does not fit is cut at the buffer's end.
    if (!ETLASSERT(nWrite < nCount)) return nCount - 1;
    return nWrite;
}
