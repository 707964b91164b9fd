// Text helpers of the lookups: index masks, ranges, index numbers, replacing and splitting.
#include "autopTranslator.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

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

// The first place of `needle` in `haystack`, or null: in time linear in both (a long mask over
// a long pattern would take their product with a plain search).
const char* find_text(const char* haystack, const char* needle)
{
    const std::string_view text(haystack), word(needle);
    if (word.size() <= 16) {
        const size_t at = text.find(word);
        return at == std::string_view::npos ? nullptr : haystack + at;
    }
    std::vector<size_t> border(word.size() + 1, 0);
    for (size_t i = 1, k = 0; i < word.size(); ++i) {
        while (k > 0 && word[i] != word[k]) k = border[k];
        if (word[i] == word[k]) ++k;
        border[i + 1] = k;
    }
    for (size_t i = 0, k = 0; i < text.size(); ++i) {
        while (k > 0 && text[i] != word[k]) k = border[k];
        if (text[i] == word[k]) ++k;
        if (k == word.size()) return haystack + i + 1 - word.size();
    }
    return nullptr;
}

bool MatchMask(const char* mask, const char* range, const char* pattern, const char* text, int& n,
               bool relative)
{
    if (mask == nullptr || pattern == nullptr || text == nullptr) return false;
    n = -1;
    const char* at = *mask ? find_text(pattern, mask) : nullptr;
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

    // A replacement that holds the mask would be found again for ever: replace each occurrence
    // of the original text once.
    if (replacement.find(mask) != std::string::npos) {
        std::string result;
        size_t from = 0;
        for (size_t at = text.find(mask); at != std::string::npos; at = text.find(mask, from)) {
            result.append(text, from, at - from);
            result += replacement;
            from = at + mask.size();
        }
        result.append(text, from, std::string::npos);
        return result;
    }

    // Otherwise a mask formed across the replaced text is replaced too, as if the search began
    // again at the start after each replacement. The text is read once, character by character,
    // onto the result; when the result ends in the mask, the mask is taken off and the
    // replacement is read next. (For a mask of fixed length the earliest match to end is also the
    // first to begin.) Each step removes a character that the replacement lacks or shortens the
    // text, so there are fewer steps than characters; only a mask made of the replacement's own
    // characters could go on (and grow) for much longer, and there the count of steps is capped.
    // Whether the result ends in the mask is told by a rolling hash of its prefixes and confirmed
    // byte by byte, so the whole takes time linear in the text.
    const size_t m = mask.size();
    const uint64_t base = 1000003u;
    uint64_t maskHash = 0, basePowM = 1;
    for (const char ch : mask) {
        maskHash = maskHash * base + static_cast<unsigned char>(ch);
        basePowM *= base;
    }
    std::string pending(text.rbegin(), text.rend());  // read from its back
    std::string result;
    std::vector<uint64_t> prefix(1, 0);
    result.reserve(text.size());
    prefix.reserve(text.size() + 1);
    size_t steps = text.size();
    while (!pending.empty()) {
        const char ch = pending.back();
        pending.pop_back();
        result += ch;
        prefix.push_back(prefix.back() * base + static_cast<unsigned char>(ch));
        const size_t n = result.size();
        if (steps == 0 || n < m || prefix[n] - prefix[n - m] * basePowM != maskHash) continue;
        if (result.compare(n - m, m, mask) != 0) continue;
        result.resize(n - m);
        prefix.resize(n - m + 1);
        pending.append(replacement.rbegin(), replacement.rend());
        --steps;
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
