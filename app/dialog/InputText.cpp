/*
 * Tests and converts the dialog's input characters: IsHexMac and FilterHexChars build on
 * IsHexDigit, and HexToInt sums digit values from the private HexDigitValue.
 */
#include "InputText.h"

#include <cstring>

namespace {

int HexDigitValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return 0;
}

} // namespace

bool IsHexDigit(char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

bool IsHexMac(const std::string& text)
{
    if (text.size() != 12)
        return false;
    for (char ch : text) {
        if (!IsHexDigit(ch))
            return false;
    }
    return true;
}

int HexToInt(const std::string& text)
{
    // Unsigned arithmetic: a long text wraps instead of overflowing.
    unsigned int value = 0;
    for (char ch : text)
        value = value * 16 + static_cast<unsigned int>(HexDigitValue(ch));
    return static_cast<int>(value);
}

std::string FilterHexChars(const std::string& text)
{
    std::string kept;
    for (char ch : text) {
        if (IsHexDigit(ch))
            kept += ch;
    }
    return kept;
}

bool IsKeyChar(char ch)
{
    if ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))
        return true;
    // The '\0' test is needed because strchr also finds the string's terminator, which would
    // otherwise accept a zero character.
    return ch != '\0' && std::strchr("#$%*+,-.:=?@[]^_{}~", ch) != nullptr;
}
