// CStringArray: a growing array of the layer's strings.
#pragma once

#include "CString.h"

#include <vector>

class CStringArray
{
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    // The element at nIndex, which must lie inside the array.
    const CString& GetAt(int nIndex) const { return m_items[static_cast<size_t>(nIndex)]; }
    CString& operator[](int nIndex) { return m_items[static_cast<size_t>(nIndex)]; }
    const CString& operator[](int nIndex) const { return GetAt(nIndex); }
    // Appends the text; returns its index.
    int Add(const CString& strItem)
    {
        m_items.push_back(strItem);
        return GetSize() - 1;
    }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<CString> m_items;
};
