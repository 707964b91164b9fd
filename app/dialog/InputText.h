// Text tests of the main dialog's inputs: hexadecimal digits, MAC addresses and key characters.
#pragma once

#include <string>

// 0-9, a-f or A-F.
bool IsHexDigit(char ch);
// Exactly 12 characters, each a hexadecimal digit.
bool IsHexMac(const std::string& text);
// The text read as hexadecimal; a character that is no digit counts as 0 (the value is still
// multiplied by 16 for it).
int HexToInt(const std::string& text);
// A copy of the text with only its hexadecimal digits, in their order.
std::string FilterHexChars(const std::string& text);
// The characters an AES key may hold: letters, digits and # $ % * + , - . : = ? @ [ ] ^ _ { } ~
bool IsKeyChar(char ch);
