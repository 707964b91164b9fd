/*
 * Keeps the text as bytes in a std::string and treats null pointers as the empty string. The
 * part-taking methods clip their arguments to the text instead of failing. GetBuffer and
 * ReleaseBuffer let Windows calls write straight into the bytes. LoadString finds the entry in the
 * program's string table and converts it from UTF-16 to the system code page.
 */
#include "CString.h"

#include "Module.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

CString::CString(const char* psz) : m_str(psz ? psz : "")
{
}

CString::CString(const char* pch, int nLength)
{
    if (pch && nLength > 0)
        m_str.assign(pch, static_cast<size_t>(nLength));
}

CString& CString::operator=(const char* psz)
{
    m_str = psz ? psz : "";
    return *this;
}

char CString::GetAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetLength() ? m_str[static_cast<size_t>(nIndex)] : '\0';
}

CString& CString::operator+=(const char* psz)
{
    if (psz)
        m_str += psz;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_str += ch;
    return *this;
}

int CString::Compare(const char* psz) const
{
    return std::strcmp(m_str.c_str(), psz ? psz : "");
}

void CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    va_list again;
    // vsnprintf consumes its va_list, so the second, writing pass needs its own copy.
    va_copy(again, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat ? pszFormat : "", args);
    va_end(args);
    // The extra byte leaves room for vsnprintf's terminating zero, which the final resize drops. A
    // negative length from a format error gives the empty string.
    m_str.assign(static_cast<size_t>(std::max(nLength, 0)) + 1, '\0');
    if (nLength > 0)
        std::vsnprintf(&m_str[0], m_str.size(), pszFormat, again);
    va_end(again);
    m_str.resize(static_cast<size_t>(std::max(nLength, 0)));
}

int CString::Find(const char* psz, int nStart) const
{
    if (!psz || nStart < 0 || nStart > GetLength())
        return -1;
    const size_t at = m_str.find(psz, static_cast<size_t>(nStart));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    // Example: for a length of 5, Mid(3, 10) clamps nCount to 2 and gives the last two bytes, and
    // Mid(-1, 2) starts at 0.
    nFirst = std::clamp(nFirst, 0, GetLength());
    nCount = std::clamp(nCount, 0, GetLength() - nFirst);
    return CString(m_str.data() + nFirst, nCount);
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    nCount = std::clamp(nCount, 0, GetLength());
    return Mid(GetLength() - nCount, nCount);
}

CString& CString::MakeLower()
{
    if (!m_str.empty())
        CharLowerBuffA(&m_str[0], static_cast<DWORD>(m_str.size()));
    return *this;
}

char* CString::GetBuffer(int nMinLength)
{
    // The buffer only grows; a shorter request keeps the current bytes and length.
    if (nMinLength > GetLength())
        m_str.resize(static_cast<size_t>(nMinLength));
    return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = static_cast<int>(std::strlen(m_str.c_str()));
    // This only shortens; a larger nNewLength keeps the length GetBuffer set.
    if (nNewLength < GetLength())
        m_str.resize(static_cast<size_t>(nNewLength));
}

BOOL CString::LoadString(UINT nID)
{
    // String resources are stored in blocks of 16; read the block to get the exact length.
    HINSTANCE hInstance = AfxGetResourceHandle();
    HRSRC hBlock = FindResourceA(hInstance, MAKEINTRESOURCEA(nID / 16 + 1), RT_STRING);
    if (!hBlock)
        return FALSE;
    const WCHAR* pEntry = static_cast<const WCHAR*>(LockResource(LoadResource(hInstance, hBlock)));
    if (!pEntry)
        return FALSE;
    // Each entry is a length word followed by that many UTF-16 units, so each skipped entry
    // advances 1 + length. Example: nID 35 reads block 3 and skips 3 entries.
    for (UINT i = 0; i < nID % 16; ++i)
        pEntry += 1 + *pEntry;
    const int nWide = *pEntry;
    // An empty entry counts as missing, and the string stays as it was.
    if (nWide == 0)
        return FALSE;
    int nBytes = WideCharToMultiByte(CP_ACP, 0, pEntry + 1, nWide, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(nBytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, pEntry + 1, nWide, &text[0], nBytes, nullptr, nullptr);
    m_str = text;
    return TRUE;
}

CString operator+(const CString& a, const char* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}
