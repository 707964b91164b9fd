// Text helpers of the rich-text drawer: case mapping that leaves double-byte characters whole,
// number reading with C base detection, and arithmetic that saturates instead of overflowing.
#pragma once

#include <cstdint>
#include <string>

namespace htmltext {

// Lengths and positions are kept within +-kLimit, far beyond any device coordinate, so that
// sums of them never overflow an int.
const int kLimit = 1 << 30;

int Clamp(int64_t value);
int SatAdd(int a, int b);
int SatMul(int a, int b);
// a * b / c rounded half away from zero (as MulDiv), saturated; -1 when c is 0.
int SatMulDiv(int a, int b, int c);

// Blanks separate words of the markup and the style sheet.
inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Names of selectors, properties and attributes start with a letter, a digit or '.'.
inline bool IsWordStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
}

// Lower- or upper-cases the single-byte letters; the two bytes of a double-byte character of
// the ANSI code page are left as they are.
void ToLower(std::string& text);
void ToUpper(std::string& text);
// Lower-cases everything, then upper-cases each letter that starts the text or follows a blank.
void Capitalize(std::string& text);

// The value of a hexadecimal digit, or -1.
int HexDigit(char c);

// The decimal number at the start of the text (leading blanks and a sign allowed), saturated at
// +-kLimit; 0 without digits.
int ReadDecimal(const std::string& text);
// The unsigned number at the start of the text with C base detection ("0x" hexadecimal, a
// leading 0 octal, else decimal), saturated at kLimit.
int ReadUnsigned(const std::string& text);
// As ReadUnsigned but without the saturation: the full 32-bit value (a colour).
uint32_t ReadUnsigned32(const std::string& text);

} // namespace htmltext
