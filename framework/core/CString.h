// CString: the layer's 8-bit string (code page 936 text, kept as bytes).
#pragma once

#include <windows.h>

#include <string>

class CString
{
public:
    CString() = default;
    CString(const char* psz);  // null is the empty string
    CString(const char* pch, int nLength);
    CString(const CString&) = default;
    CString& operator=(const CString&) = default;
    CString& operator=(const char* psz);

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    // The byte at nIndex; 0 outside the string.
    char GetAt(int nIndex) const;
    operator const char*() const { return m_str.c_str(); }

    CString& operator+=(const char* psz);
    CString& operator+=(char ch);
    // <0, 0 or >0 as the bytes compare; null compares as the empty string.
    int Compare(const char* psz) const;

    // The text made from a printf format and its arguments.
    void Format(const char* pszFormat, ...);
    // The position of the first occurrence of psz at or after nStart; -1 when there is none.
    int Find(const char* psz, int nStart = 0) const;
    // Parts of the text, clipped to it: nCount bytes from nFirst (or all from nFirst on), the
    // first or the last nCount bytes.
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    // Lowers the letters in the system's code page; the second bytes of double-byte characters
    // stay as they are.
    CString& MakeLower();

    // A buffer of at least nMinLength bytes plus a terminating zero; ReleaseBuffer then takes
    // the text up to its first zero, or nNewLength bytes when that is not negative.
    char* GetBuffer(int nMinLength);
    void ReleaseBuffer(int nNewLength = -1);

    // The string resource nID of the program; FALSE (and the string unchanged) when missing.
    BOOL LoadString(UINT nID);

private:
    std::string m_str;
};

CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, const CString& b);
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
