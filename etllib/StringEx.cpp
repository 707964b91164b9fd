#include "StringEx.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Integer text through the C library's radix conversion, as both AssignInt variants share it.
template <size_t BufferSize>
void assign_decimal(std::string& str, int n)
{
    char buffer[BufferSize] = {0};
    str.clear();
    _itoa(n, buffer, 10);
    str.append(buffer);
}

} // namespace

// The count tests come first so that a count below 1 never reaches substr.
StringEx StringEx::Left(int n) const
{
    if (n < 1) return StringEx();
    if (static_cast<size_type>(n) >= size()) return *this;
    return substr(0, static_cast<size_type>(n));
}

StringEx StringEx::Right(int n) const
{
    if (n < 1) return StringEx();
    if (static_cast<size_type>(n) >= size()) return *this;
    return substr(size() - static_cast<size_type>(n));
}

StringEx StringEx::Mid(int n) const
{
    if (n < 0 || static_cast<size_type>(n) >= size()) return StringEx();
    return substr(static_cast<size_type>(n));
}

// The blanks are counted first and erased at once: erasing them one by one moves the rest of
// the string each time.
void StringEx::Trim()
{
    const size_type first = find_first_not_of(' ');
    if (first == npos) {
        clear();
        return;
    }
    erase(find_last_not_of(' ') + 1);
    erase(0, first);
}

void StringEx::MakeLower()
{
    for (char& ch : *this) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

// One pass that keeps the other bytes in order, then one cut at the end.
int StringEx::Remove(char ch)
{
    const size_type before = size();
    erase(std::remove(begin(), end(), ch), end());
    return static_cast<int>(before - size());
}

void StringEx::AssignInt(int n)
{
    assign_decimal<100>(*this, n);
}

void StringEx::AssignIntLarge(int n)
{
    assign_decimal<1000>(*this, n);
}

void StringEx::AssignText(const char* lpsz)
{
    clear();
    if (lpsz) append(lpsz);
}

bool StringListEx::Contains(const char* lpsz) const
{
    if (!lpsz) return false;
    for (const std::string& item : *this)
        if (item == lpsz) return true;
    return false;
}
