#include "CString.h"

#include "Module.h"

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

char* CString::GetBuffer(int nMinLength)
{
    if (nMinLength > GetLength())
        m_str.resize(static_cast<size_t>(nMinLength));
    return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = static_cast<int>(std::strlen(m_str.c_str()));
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
    for (UINT i = 0; i < nID % 16; ++i)
        pEntry += 1 + *pEntry;
    const int nWide = *pEntry;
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
