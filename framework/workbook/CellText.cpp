/*
 * Turns a workbook's stored numbers and error codes into the text a sheet shows. RkValue unpacks
 * the 4-byte numbers that NumberText then formats, and ErrorText maps error codes on its own.
 */
#include "CellText.h"

#include <charconv>
#include <cmath>
#include <cstring>

std::string NumberText(double value)
{
    if (!std::isfinite(value))
        return "#NUM!";
    if (value == 0)
        return "0";  // also -0
    char text[32];
    std::to_chars_result result;
    // Whole values under 1e15 go through long long, so 12.0 gives "12". From 1e15 on, the 15-digit
    // general form is used, giving "1e+15".
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        result = std::to_chars(text, text + sizeof text, static_cast<long long>(value));
    else
        result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

double RkValue(uint32_t rk)
{
    double value;
    // Example: rk 407 has bits 0 and 1 set, so 407 >> 2 = 101, and dividing by 100 gives 1.01.
    if (rk & 2) {
        value = static_cast<double>(static_cast<int32_t>(rk) >> 2);
    } else {
        const uint64_t bits = static_cast<uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 1) ? value / 100 : value;
}

const char* ErrorText(uint8_t code)
{
    switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    }
    return nullptr;
}
