// Text functions over standard 8-bit strings (GBK text, code page 936) for the engine and the
// dialog application. Every operation works on bytes, never on characters, and answers counts
// outside the string with a fixed result instead of an exception.
#pragma once

#include <list>
#include <string>
#include <utility>

// A standard string with a few extra operations and no data of its own, so that it converts to
// and from std::string freely.
class StringEx : public std::string
{
public:
    using std::string::string;
    StringEx() = default;
    StringEx(const std::string& str) : std::string(str) {}
    StringEx(std::string&& str) : std::string(std::move(str)) {}
    using std::string::operator=;

    // The first n bytes; empty for n < 1, the whole string for n at or above the length.
    StringEx Left(int n) const;
    // The last n bytes; empty for n < 1, the whole string for n at or above the length.
    StringEx Right(int n) const;
    // The bytes from position n to the end; empty for any n outside 0 .. length - 1.
    StringEx Mid(int n) const;

    // Removes leading, then trailing blanks (0x20 only; tab, CR and LF stay).
    void Trim();
    // Lowers 'A' to 'Z' byte by byte, GBK trail bytes included.
    void MakeLower();
    // Erases every byte equal to ch; answers how many were erased.
    int Remove(char ch);

    // The content becomes the decimal text of n.
    void AssignInt(int n);
    void AssignIntLarge(int n);
    // The content becomes a copy of the NUL-terminated text; a null pointer gives an empty string.
    void AssignText(const char* lpsz);
};

// A standard list of standard strings with a membership test.
class StringListEx : public std::list<std::string>
{
public:
    using std::list<std::string>::list;
    StringListEx() = default;
    StringListEx(const std::list<std::string>& lst) : std::list<std::string>(lst) {}
    StringListEx(std::list<std::string>&& lst) : std::list<std::string>(std::move(lst)) {}
    using std::list<std::string>::operator=;

    // True when an element is byte-for-byte equal to lpsz; false for a null pointer.
    bool Contains(const char* lpsz) const;
};
