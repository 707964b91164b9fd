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
    // A byte outside the lead range always ends a character, so the pairs before szThis - 1 are
    // fixed by the run of lead-range bytes in front of it: an odd run makes its last byte the
    // lead of a pair with szThis - 1.
    //
    // A walk back over a long run would count the run again at every step. The run found last
    // is kept (per thread) and used by the next step of the same walk only: the same head, the
    // position the last call answered, and the byte before it still inside that run. A text that
    // is changed in the middle of a walk must be walked again from its end.
    struct type_lead_run
    {
        LPCSTR pHead;
        LPCSTR pStart;   // first byte of the run
        LPCSTR pEnd;     // one past the last byte known to belong to it
        LPCSTR pAnswer;  // what the last call answered
    };
    static thread_local type_lead_run s_run = {NULL, NULL, NULL, NULL};

    LPCSTR pLast = szThis - 1;
    LPCSTR pAnswer = pLast;
    if (can_trail(*pLast) && pLast > szHead && is_lead_byte(pLast[-1])) {
        LPCSTR pRunStart = pLast;
        const BOOL bSameWalk = s_run.pHead == szHead && s_run.pAnswer == szThis && s_run.pStart < pLast &&
                               pLast <= s_run.pEnd;
        if (bSameWalk) {
            pRunStart = s_run.pStart;
        } else {
            while (pRunStart > szHead && is_lead_byte(pRunStart[-1])) --pRunStart;
            s_run.pHead = szHead;
            s_run.pStart = pRunStart;
            s_run.pEnd = pLast;
        }
        if ((pLast - pRunStart) % 2 == 1) pAnswer = pLast - 1;
    }
    s_run.pAnswer = pAnswer;
    return pAnswer;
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
