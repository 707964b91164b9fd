// Text helpers of the lookups: index masks, ranges, index numbers, replacing and splitting.
#include "autopTranslator.h"

#include <climits>
#include <cstring>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads a decimal number the way the C library does (leading blanks, a sign, then digits up to
// the first other character), but refuses one that does not fit an int instead of letting it
// wrap. `digits` tells whether any digit was read.
bool read_int(const char*& p, int& value, bool& digits)
{
    while (is_blank(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    long long magnitude = 0;
    bool fits = true;
    digits = false;
    for (; is_digit(*p); ++p) {
        digits = true;
        if (fits) {
            magnitude = magnitude * 10 + (*p - '0');
            if (magnitude > static_cast<long long>(INT_MAX) + 1) fits = false;
        }
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (!fits || signedValue > INT_MAX || signedValue < INT_MIN) return false;
    value = static_cast<int>(signedValue);
    return true;
}

} // namespace

bool ParseRange(const char* range, int& lo, int& hi)
{
    lo = hi = 0;
    if (range == nullptr || *range == '\0') return false;
    // "%d-%d": a number, a '-' right behind it, another number.
    const char* p = range;
    int first = 0, second = 0;
    bool digits = false;
    if (!read_int(p, first, digits) || !digits || *p != '-') return false;
    ++p;
    if (!read_int(p, second, digits) || !digits) return false;
    lo = first;
    hi = second;
    return true;
}

int ParseIndex(const char* text, const char* range)
{
    if (text == nullptr) return kAutopNoIndex;
    const char* p = text;
    int n = 0;
    bool digits = false;
    if (!read_int(p, n, digits)) return kAutopNoIndex;   // no digits reads as 0, as atoi does
    int lo = 0, hi = 0;
    if (!ParseRange(range, lo, hi)) return n;
    // The R7 index counts the range from 1.
    const long long count = static_cast<long long>(hi) - lo + 1;
    if (n < 1 || n > count) return kAutopNoIndex;
    return static_cast<int>(static_cast<long long>(lo) + n - 1);
}

bool MatchMask(const char* mask, const char* range, const char* pattern, const char* text, int& n,
               bool relative)
{
    if (mask == nullptr || pattern == nullptr || text == nullptr) return false;
    n = -1;
    const char* at = *mask ? std::strstr(pattern, mask) : nullptr;
    if (at == nullptr) return std::strcmp(pattern, text) == 0;

    const size_t prefix = static_cast<size_t>(at - pattern);
    if (std::strncmp(pattern, text, prefix) != 0) return false;
    const char* digits = text + prefix;
    size_t count = 0;
    while (count < 10 && is_digit(digits[count])) ++count;
    if (count == 0) return false;
    if (std::strcmp(digits + count, at + std::strlen(mask)) != 0) return false;

    long long value = 0;
    for (size_t i = 0; i < count; ++i) value = value * 10 + (digits[i] - '0');
    if (value > INT_MAX) return false;   // ten digits can exceed an int: no match

    int lo = 0, hi = 0;
    if (ParseRange(range, lo, hi)) {
        long long first = lo, last = hi;
        if (relative) {
            last = last - first + 1;
            first = 1;
        }
        if (value < first || value > last) return false;
    }
    n = static_cast<int>(value);
    return true;
}

std::string ReplaceAll(const std::string& text, const std::string& mask, const std::string& replacement)
{
    if (text.empty() || mask.empty() || mask == replacement) return text;
    std::string result = text;

    // A replacement that holds the mask would be found again for ever: replace each occurrence
    // of the original text once.
    if (replacement.find(mask) != std::string::npos) {
        for (size_t at = result.find(mask); at != std::string::npos;
             at = result.find(mask, at + replacement.size()))
            result.replace(at, mask.size(), replacement);
        return result;
    }

    // Otherwise search again from the start after each replacement, so that a mask formed across
    // the replaced text is replaced too. Nothing before the last replacement changed, so the
    // search can resume a mask's length before it. Each step removes a character that the
    // replacement lacks or shortens the text, so there are fewer steps than characters; only a
    // mask made of the replacement's own characters could go on (and grow) for much longer, and
    // there the count of steps is capped.
    size_t steps = text.size();
    for (size_t at = result.find(mask); at != std::string::npos && steps > 0; --steps) {
        result.replace(at, mask.size(), replacement);
        const size_t from = at + 1 >= mask.size() ? at + 1 - mask.size() : 0;
        at = result.find(mask, from);
    }
    return result;
}

std::string SplitAt(const std::string& text, char ch, std::string& head, bool fromEnd)
{
    const size_t at = fromEnd ? text.rfind(ch) : text.find(ch);
    if (at == std::string::npos) {
        head = text;
        return text;
    }
    head = text.substr(0, at);
    return text.substr(at + 1);
}
