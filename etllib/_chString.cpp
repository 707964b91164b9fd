/*
 * Implements the copy-on-write string: every writer first calls PrepareBuffer, which gives an
 * empty string a new block, splits a shared block into a private copy, or grows or trims a private
 * block in place. Copies share a block by raising its reference count, and Release frees the block
 * when its last owner drops it. Text that may lie inside the string's own block is first copied
 * into a temporary string, because preparing the buffer can move or wipe it. After GetBuffer the
 * length is -1, and GetLength measures the text on its next call.
 */
#include "_chString.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The empty sentinel: shared by every empty string, never written, never counted.
const char g_chEmptySentinel = '\0';

// Longest text a block may hold; larger requests fail like an allocation that ran out.
const int max_string_length = 0x7FFFFF00;

LPSTR empty_sentinel()
{
    return const_cast<LPSTR>(&g_chEmptySentinel);
}

// Capacity for a request of n bytes: whole multiples of 16, at least 16.
int capacity_for(int n)
{
    if (n < 1) return 16;
    if (n > max_string_length) return max_string_length + 1;  // refused by the allocation
    // Rounds up to a multiple of 16: 1 and 16 give 16, 17 gives 32.
    return (n + 15) / 16 * 16;
}

// A new zero-filled block with one owner and length 0; NULL when memory ran out.
type_string_data* new_block(int nCapacity)
{
    if (nCapacity > max_string_length) return NULL;
    // A NULL pointer makes realloc allocate; the 16 extra bytes hold the 12-byte header, the
    // terminator and 3 spare bytes.
    void* pBlock = std::realloc(NULL, static_cast<size_t>(nCapacity) + 16);
    if (pBlock == NULL) return NULL;
    // Zero-filling leaves the text terminated at every length the caller writes up to the
    // capacity.
    std::memset(pBlock, 0, static_cast<size_t>(nCapacity) + 16);
    type_string_data* pData = static_cast<type_string_data*>(pBlock);
    pData->m_nAllocLength = nCapacity;
    pData->m_nReferenceCount = 1;
    pData->m_nDataLength = 0;
    return pData;
}

// Sum of two lengths; beyond the limit it stays beyond it instead of wrapping.
int add_lengths(int nLength, int nMore)
{
    // Comparing against the room left keeps the int sum from overflowing: 0x7FFFFF00 plus 1 gives
    // max_string_length + 1, which new_block refuses.
    return (nMore > max_string_length - nLength) ? max_string_length + 1 : nLength + nMore;
}

} // namespace

_chString::_chString()
    : m_pchData(empty_sentinel())
{
}

_chString::_chString(const _chString& strSrc)
    : m_pchData(strSrc.m_pchData)
{
    // The sentinel has no header, so there is no count to raise.
    if (!IsSentinel()) ++GetData()->m_nReferenceCount;
}

_chString::_chString(LPCSTR lpszText, int nCount)
    : m_pchData(empty_sentinel())
{
    Assign(lpszText, nCount);
}

_chString::_chString(LPSTR lpszOutput, LPCSTR lpszFormat, ...)
    : m_pchData(empty_sentinel())
{
    if (!ETLASSERT(lpszFormat != NULL)) return;
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
    // When formatting fails the string stays empty, so an empty text is copied.
    if (lpszOutput != NULL) textCopyAll(lpszOutput, m_pchData);
}

_chString::~_chString()
{
    if (!IsSentinel()) Release(GetData());
}

_chString& _chString::operator=(const _chString& strSrc)
{
    if (this == &strSrc || m_pchData == strSrc.m_pchData) return *this;
    if (!strSrc.IsSentinel()) ++strSrc.GetData()->m_nReferenceCount;
    type_string_data* pOldData = IsSentinel() ? NULL : GetData();
    m_pchData = strSrc.m_pchData;
    // A sentinel gives NULL here, which Release ignores.
    Release(pOldData);
    return *this;
}

_chString& _chString::operator=(LPCSTR lpszText)
{
    Assign(lpszText, -1);
    return *this;
}

void _chString::Assign(LPCSTR lpszText, int nCount)
{
    if (textEMPTY(lpszText) || nCount == 0) {
        Empty();
        return;
    }
    if (nCount == -1) nCount = textLength(lpszText);
    if (nCount < 0) {
        // At most a negative number of bytes: none are copied.
        Empty();
        return;
    }
    // The string's own text (or a part of it) is copied first, and then taken with its count like
    // any other source.
    if (IsInOwnBlock(lpszText)) {
        // Assigning its own whole text (or more) leaves the string as it is.
        if (lpszText == m_pchData && nCount >= GetLength()) return;
        _chString strSource(lpszText, nCount);
        // The temporary's text lies outside this block, so the call takes the ordinary path: s =
        // "abcdef", Assign(s + 2, 3) gives "cde".
        Assign(strSource, nCount);
        return;
    }
    if (!PrepareBuffer(nCount)) return;
    // textCopy stops at a NUL, so the length may be below nCount: Assign("ab", 5) gives length 2.
    GetData()->m_nDataLength = textCopy(m_pchData, lpszText, nCount);
}

_chString& _chString::operator+=(const _chString& strSrc)
{
    if (strSrc.IsEmpty()) return *this;
    // Appending a string to itself goes through a copy: growing the block would free the source.
    if (this == &strSrc || m_pchData == strSrc.m_pchData) {
        // Built from the text, so the copy takes everything up to the NUL into a block of its own.
        _chString strSource(strSrc.m_pchData);
        return *this += strSource;
    }
    int nLength = strSrc.GetData()->m_nDataLength;
    // A length left unset by GetBuffer (-1) is measured from the text.
    Append(strSrc.m_pchData, nLength >= 0 ? nLength : textLength(strSrc.m_pchData));
    return *this;
}

_chString& _chString::operator+=(LPCSTR lpszText)
{
    Append(lpszText, -1);
    return *this;
}

_chString& _chString::operator+=(char ch)
{
    if (ch == '\0') return *this;
    int nLength = GetLength();
    // At the limit the request exceeds the maximum, PrepareBuffer fails and the string keeps its
    // text.
    if (!PrepareBuffer(add_lengths(nLength, 1))) return *this;
    m_pchData[nLength] = ch;
    m_pchData[nLength + 1] = '\0';
    GetData()->m_nDataLength = nLength + 1;
    return *this;
}

void _chString::Append(LPCSTR lpszText, int nCount)
{
    if (textEMPTY(lpszText)) return;
    if (nCount == -1) nCount = textLength(lpszText);
    if (nCount < 1) return;
    if (IsInOwnBlock(lpszText)) {
        _chString strSource(lpszText, nCount);
        Append(strSource, nCount);
        return;
    }
    int nLength = GetLength();
    if (!PrepareBuffer(add_lengths(nLength, nCount))) return;
    // Example: "ab" with Append("xyz", 2) prepares 4 bytes, copies "xy" and sets the length to 4.
    GetData()->m_nDataLength = nLength + textCopy(m_pchData + nLength, lpszText, nCount);
}

int _chString::GetLength()
{
    if (IsSentinel()) return 0;
    type_string_data* pData = GetData();
    // The length is measured once and then kept until the next GetBuffer.
    if (pData->m_nDataLength == -1) pData->m_nDataLength = textLength(m_pchData);
    return pData->m_nDataLength;
}

LPSTR _chString::GetBuffer(int nMinLength)
{
    // An invalid size turns into -1, which keeps the present capacity.
    if (!ETLASSERT(nMinLength >= 0 || nMinLength == -1)) nMinLength = -1;
    if (!PrepareBuffer(nMinLength)) return NULL;
    // Unset so that GetLength measures whatever the caller writes.
    GetData()->m_nDataLength = -1;
    return m_pchData;
}

void _chString::Empty()
{
    if (IsSentinel()) return;
    type_string_data* pData = GetData();
    // Shared: this string falls back to the sentinel, and the other owners keep the text.
    if (pData->m_nReferenceCount > 1) {
        m_pchData = empty_sentinel();
        Release(pData);
        return;
    }
    // With an unset length the text's end is unknown, so the whole capacity is zeroed; the private
    // block stays for reuse.
    int nUsed = pData->m_nDataLength >= 0 ? pData->m_nDataLength : pData->m_nAllocLength;
    std::memset(m_pchData, 0, static_cast<size_t>(nUsed));
    pData->m_nDataLength = 0;
}

int _chString::CompareNoCase(LPCSTR lpszText) const
{
    // NULL is answered with 1, as though this string were greater.
    if (!ETLASSERT(lpszText != NULL)) return 1;
    return textCompareNoCase(m_pchData, lpszText);
}

BOOL _chString::FormatV(LPCSTR lpszFormat, va_list args)
{
    if (!ETLASSERT(lpszFormat != NULL)) return FALSE;

    // The exact length first, so that the block holds the whole output; the write itself is
    // bounded by the block all the same.
    va_list argsMeasure;
    va_copy(argsMeasure, args);
    // With a NULL buffer and size 0, vsnprintf answers the output length without the terminator;
    // the copy of args is needed because the measure consumes it and textPrintf reads it again.
    int nMaxLen = std::vsnprintf(NULL, 0, lpszFormat, argsMeasure);
    va_end(argsMeasure);
    // A negative answer is an encoding error: the string is emptied.
    if (nMaxLen < 0) {
        Empty();
        return FALSE;
    }

    // Formatted into a block of its own: an argument may point into this string's text.
    _chString strResult;
    if (!strResult.PrepareBuffer(nMaxLen)) return FALSE;
    // Example: "%d" with 12345 measures 5, gets a 16-byte block and lets textPrintf write 6 bytes
    // with the terminator.
    int nActualSize = textPrintf(strResult.m_pchData, nMaxLen + 1, lpszFormat, args);
    ETLASSERT(nActualSize <= nMaxLen && nActualSize >= 0);
    // Trims the text if fewer bytes were written than measured.
    strResult.PrepareBuffer(nActualSize);
    strResult.GetData()->m_nDataLength = nActualSize;
    *this = strResult;
    return TRUE;
}

void _chString::Release(type_string_data* pStringData)
{
    if (pStringData == NULL) return;
    // A count below 1 is refused without freeing anything.
    if (!ETLASSERT(pStringData->m_nReferenceCount >= 1)) return;
    if (--pStringData->m_nReferenceCount > 0) return;
    // The text area is overwritten before the block goes back to the heap.
    std::memset(pStringData->data(), 0xDD, static_cast<size_t>(pStringData->m_nAllocLength));
    std::free(pStringData);
}

type_string_data* _chString::GetData() const
{
    // The header lies directly in front of the text; only a string that is not the sentinel has
    // one.
    return reinterpret_cast<type_string_data*>(m_pchData) - 1;
}

BOOL _chString::IsSentinel() const
{
    // Decided by address, not content: an emptied heap block is not the sentinel.
    return m_pchData == &g_chEmptySentinel;
}

BOOL _chString::IsInOwnBlock(LPCSTR lpszText) const
{
    if (IsSentinel()) return FALSE;
    std::uintptr_t uText = reinterpret_cast<std::uintptr_t>(lpszText);
    std::uintptr_t uBegin = reinterpret_cast<std::uintptr_t>(m_pchData);
    // The range includes the byte at the capacity, the terminator's last possible place.
    return uText >= uBegin && uText <= uBegin + static_cast<std::uintptr_t>(GetData()->m_nAllocLength);
}

BOOL _chString::PrepareBuffer(int nLength)
{
    type_string_data* pNewStringData = NULL;

    if (IsSentinel()) {
        // An empty string gets a new block: -1 and 0 give 16 bytes.
        pNewStringData = new_block(capacity_for(nLength));
        if (!ETLASSERT(pNewStringData != NULL)) return FALSE;
        m_pchData = pNewStringData->data();
        return TRUE;
    }

    type_string_data* pOldData = GetData();
    if (pOldData->m_nReferenceCount > 1) {
        const int nOldCapacity = pOldData->m_nAllocLength;
        const int nOldLength = pOldData->m_nDataLength;
        int nNewCapacity;
        // For a shared block the capacity follows the request; -1 keeps the old capacity when the
        // length is unset, else fits the old length, e.g. "hello" gives 16.
        if (nLength >= 1) nNewCapacity = capacity_for(nLength);
        else if (nLength == 0) nNewCapacity = 16;
        else nNewCapacity = (nOldLength == -1) ? nOldCapacity : capacity_for(nOldLength);

        pNewStringData = new_block(nNewCapacity);
        if (!ETLASSERT(pNewStringData != NULL)) return FALSE;
        if (nNewCapacity <= nOldCapacity) {
            // A smaller block takes only its capacity and a terminator: old capacity 32 and length
            // 20 with a request of 5 give capacity 16 and length 16.
            std::memcpy(pNewStringData->data(), pOldData->data(), static_cast<size_t>(nNewCapacity));
            pNewStringData->data()[nNewCapacity] = '\0';
            if (nOldLength == -1) pNewStringData->m_nDataLength = -1;
            else pNewStringData->m_nDataLength = nOldLength < nNewCapacity ? nOldLength : nNewCapacity;
        } else {
            // The bytes behind the old capacity are zero from new_block, so even text that filled
            // the old block ends in a terminator.
            std::memcpy(pNewStringData->data(), pOldData->data(), static_cast<size_t>(nOldCapacity));
            pNewStringData->m_nDataLength = nOldLength;
        }
        m_pchData = pNewStringData->data();
        // Released only after the switch: the other owners go on using the old block.
        Release(pOldData);
        return TRUE;
    }

    pNewStringData = pOldData;
    if (nLength > pOldData->m_nAllocLength) {
        const int nOldCapacity = pOldData->m_nAllocLength;
        const int nNewCapacity = capacity_for(nLength);
        if (nNewCapacity <= max_string_length)
            pNewStringData = static_cast<type_string_data*>(
                std::realloc(pOldData, static_cast<size_t>(nNewCapacity) + 16));
        else
            pNewStringData = NULL;
        // A failed realloc leaves the old block in place, so the string keeps its text.
        if (!ETLASSERT(pNewStringData != NULL)) return FALSE;
        // The old terminator stays; everything behind it up to the new block's end is zeroed.
        std::memset(pNewStringData->data() + nOldCapacity + 1, 0,
                    static_cast<size_t>(nNewCapacity - nOldCapacity) + 3);
        // Example: growing from 16 to 32 zeroes text bytes 17 to 35, the three spare bytes
        // included.
        pNewStringData->m_nAllocLength = nNewCapacity;
        m_pchData = pNewStringData->data();
    } else if (nLength >= 0) {
        if (pOldData->m_nDataLength == -1) {
            // The caller may have written anywhere, so everything from nLength to the capacity's
            // end is zeroed.
            std::memset(m_pchData + nLength, 0, static_cast<size_t>(pOldData->m_nAllocLength - nLength));
        } else if (nLength < pOldData->m_nDataLength) {
            // A shorter request cuts the text; a request of at least the length changes nothing.
            std::memset(m_pchData + nLength, 0, static_cast<size_t>(pOldData->m_nDataLength - nLength));
            pOldData->m_nDataLength = nLength;
        }
    }
    return TRUE;
}
