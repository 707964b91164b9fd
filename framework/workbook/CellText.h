// Cell values as the text a worksheet shows for them in its general format.
#pragma once

#include <cstdint>
#include <string>

// Whole numbers without a decimal point ("12", not "12.0"), others with up to 15 significant
// digits; "#NUM!" for what is no number.
std::string NumberText(double value);
// The number packed in 4 bytes: bit 0 = divided by 100, bit 1 = a 30-bit integer, else the
// upper 30 bits of a double.
double RkValue(uint32_t rk);
// The text of an error code ("#DIV/0!", ...); null for a code that names no error.
const char* ErrorText(uint8_t code);
