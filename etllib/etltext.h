// Text routines over 8-bit text in the active multibyte code page (GBK under code page 936).
//
// A byte that the code page calls a lead byte, followed by a byte other than NUL, is one
// double-byte character; every other byte is one character. Characters are handled as 16-bit
// values: trail byte * 256 + lead byte for a double-byte character, else the byte sign-extended.
#pragma once

#include "etltrace.h"

#include <cstdarg>

#define textEMPTY(lpszText) ((lpszText) == NULL || *(lpszText) == '\0')

int textLength(LPCSTR lpszText);
int textWideLength(LPCWSTR lpszText);

// Copies at most nCount bytes, stopping at the NUL, always writes a NUL; answers the bytes copied.
int textCopy(LPSTR lpszDes, LPCSTR lpszSrc, int nCount);
void textCopyAll(LPSTR lpszDes, LPCSTR lpszSrc);

BOOL textIsDoubleByte(LPCSTR szThis);
WORD textGetChar(LPCSTR szText);
// The next character, or NULL at the NUL.
LPCSTR textNext(LPCSTR szThis);
// The character before szThis, or NULL at the head. szThis starts a character or ends the text,
// as the positions that textNext and textPrev give do.
LPCSTR textPrev(LPCSTR szHead, LPCSTR szThis);

LPCSTR textFindChar(LPCSTR lpszText, WORD ch);
LPCSTR textFindOneOf(LPCSTR lpszText, LPCSTR lpszTarget);
// The first character not in the set (the NUL's position when every one is).
LPCSTR textSkip(LPCSTR lpszText, LPCSTR lpszSkip);
// The position after the last character before lpszEnding that is not in the set.
LPCSTR textSkipBack(LPCSTR lpszText, LPCSTR lpszEnding, LPCSTR lpszSkip);

// Compares case-insensitively in ASCII; a double-byte character compares as one unit.
int textCompareNoCase(LPCSTR s1, LPCSTR s2);

BOOL textIsSpace(WORD ch);
BOOL textIsDigit(WORD ch);
WORD textToUpper(WORD ch);

// strtol: stores the value when plValue is given and answers the end of the number.
LPCSTR textToLong(LPCSTR lpszText, long* plValue, int ibase);
int textToInt(LPCSTR lpszText, int ibase);

// Formats into a buffer of nCount bytes, never beyond it; answers the bytes written.
int textPrintf(LPSTR lpszBuffer, int nCount, LPCSTR lpszFormat, va_list args);
