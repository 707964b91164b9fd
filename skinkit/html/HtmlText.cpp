/*
 * Provides integer helpers for the markup code: arithmetic that saturates at kLimit either way
 * instead of wrapping, ASCII case mapping that steps over double-byte characters, and lenient
 * number reading. The saturating functions compute in 64 bits and then clamp. The readers skip
 * leading blanks, stop at the first character they cannot use and cap values as they read, so any
 * text yields a number.
 */
#include "html/HtmlText.h"

#include <windows.h>

#include <algorithm>

namespace htmltext {

int Clamp(int64_t value)
{
    return int(std::max<int64_t>(-kLimit, std::min<int64_t>(kLimit, value)));
}

int SatAdd(int a, int b)
{
    return Clamp(int64_t(a) + b);
}

int SatMul(int a, int b)
{
    const int64_t limit = kLimit;
    const int64_t product = int64_t(std::max<int64_t>(-limit, std::min<int64_t>(limit, a))) *
                            std::max<int64_t>(-limit, std::min<int64_t>(limit, b));
    return Clamp(product);
}

// A zero divisor gives -1. A negative divisor is flipped with the numerator, so the quotient
// rounds half away from zero: 7/2 gives 4 and -7/2 gives -4.
int SatMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    int64_t numerator = int64_t(a) * b;
    int64_t divisor = c;
    if (divisor < 0) {
        numerator = -numerator;
        divisor = -divisor;
    }
    const int64_t half = divisor / 2;
    const int64_t result = numerator >= 0 ? (numerator + half) / divisor : (numerator - half) / divisor;
    return Clamp(result);
}

namespace {
template <typename Map> void MapSingleBytes(std::string& text, Map map)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const BYTE ch = static_cast<BYTE>(text[i]);
        // A lead byte of the ANSI code page skips itself and the next byte, so a trail byte that
        // looks like a letter stays; a lead byte at the end is mapped alone.
        if (IsDBCSLeadByte(ch) && i + 1 < text.size()) {
            ++i;  // the trail byte may look like a letter
            continue;
        }
        text[i] = map(text[i]);
    }
}
} // namespace

void ToLower(std::string& text)
{
    MapSingleBytes(text, [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
}

void ToUpper(std::string& text)
{
    MapSingleBytes(text, [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; });
}

void Capitalize(std::string& text)
{
    ToLower(text);
    for (size_t i = 0; i < text.size(); ++i) {
        const BYTE ch = static_cast<BYTE>(text[i]);
        if (IsDBCSLeadByte(ch) && i + 1 < text.size()) {
            ++i;
            continue;
        }
        // "hELLO wORLD" becomes "Hello World"; a tab does not start a word.
        if (ch >= 'a' && ch <= 'z' && (i == 0 || text[i - 1] == ' '))
            text[i] = char(ch - 'a' + 'A');
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int ReadDecimal(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int64_t value = 0;
    // Values are capped at kLimit as digits come in; "  -42px" reads as -42, and text without
    // digits as 0.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(kLimit, value * 10 + (text[i] - '0'));
    return int(negative ? -value : value);
}

namespace {
// Digits with C base detection; `limit` caps the value as it is read.
uint64_t ReadWithBase(const std::string& text, uint64_t limit)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    int base = 10;
    // Examples: "0x1F" is 31, "017" is 15, and "09" stops at the 9, giving 0.
    if (i < text.size() && text[i] == '0') {
        if (i + 2 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
            HexDigit(text[i + 2]) >= 0) {
            base = 16;
            i += 2;
        } else {
            base = 8;
        }
    }
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0 || digit >= base)
            break;
        value = std::min<uint64_t>(limit, value * base + digit);
    }
    return value;
}
} // namespace

int ReadUnsigned(const std::string& text)
{
    return int(ReadWithBase(text, kLimit));
}

uint32_t ReadUnsigned32(const std::string& text)
{
    return uint32_t(ReadWithBase(text, 0xFFFFFFFFu));
}

} // namespace htmltext
