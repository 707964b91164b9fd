#include "StringEx.h"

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

void StringEx::Trim()
{
    while (!empty() && front() == ' ') erase(0, 1);
    while (!empty() && back() == ' ') pop_back();
}

void StringEx::MakeLower()
{
    for (char& ch : *this) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

int StringEx::Remove(char ch)
{
    int removed = 0;
    size_type pos = 0;
    while (pos < size()) {
        if ((*this)[pos] == ch) {
            erase(pos, 1);
            ++removed;
        } else {
            ++pos;
        }
    }
    return removed;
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
