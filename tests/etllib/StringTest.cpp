/*
 * Tests _chString's shared, reference-counted text blocks by reading the type_string_data header
 * placed in front of the text. Every empty string points at one sentinel text, and copies share a
 * block until one of them is written. Capacities are rounded up to multiples of 16 and the bytes
 * past the length are zero-filled. GetBuffer hands out a writable block whose length is measured
 * from the text later. Assign and Append honour counts and sources that lie inside the string's
 * own block. Failed preconditions are captured by AssertionRecorder and compared as text.
 */
#include "AssertionRecorder.h"

#include "_chString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The header in front of a non-empty string's text.
const type_string_data* header_of(const _chString& str)
{
    return reinterpret_cast<const type_string_data*>(static_cast<LPCSTR>(str)) - 1;
}

// Whether the text area is zero from `from` up to and including the byte at the capacity.
bool zero_from(const _chString& str, int from)
{
    // The loop runs to m_nAllocLength inclusive, so it also reads the byte one past the capacity,
    // where the block keeps its terminating NUL.
    const char* text = str;
    for (int i = from; i <= header_of(str)->m_nAllocLength; ++i)
        if (text[i] != '\0') return false;
    return true;
}

// A default-built string points at the shared empty text, so its pointer is the address every
// empty string must match.
LPCSTR sentinel()
{
    static const _chString empty;
    return empty;
}

} // namespace

TEST(ChString, EmptyStringsShareTheSentinel)
{
    // A count of 0 also yields an empty string, even though "abc" has text.
    _chString a, b("");
    _chString c(nullptr), d("abc", 0);
    for (const _chString* s : {&a, &b, &c, &d}) {
        EXPECT_EQ(sentinel(), static_cast<LPCSTR>(*s));
        EXPECT_TRUE(s->IsEmpty());
    }
    EXPECT_EQ(0, a.GetLength());
    _chString copy(a);
    copy = b;
    // Copying and emptying strings that use the sentinel must leave every one of them on it, with
    // no block made.
    a.Empty();
    EXPECT_EQ(sentinel(), static_cast<LPCSTR>(copy));
}

TEST(ChString, CopiesShareUntilOneIsWritten)
{
    _chString a("hello");
    _chString b(a);
    _chString c;
    c = a;
    EXPECT_EQ(static_cast<LPCSTR>(a), static_cast<LPCSTR>(b));
    EXPECT_EQ(static_cast<LPCSTR>(a), static_cast<LPCSTR>(c));
    // a, b and c all use one block, so its count is 3.
    EXPECT_EQ(3, header_of(a)->m_nReferenceCount);

    // Writing to b gives b a private block, and a's block drops to two owners.
    b += '!';
    EXPECT_NE(static_cast<LPCSTR>(a), static_cast<LPCSTR>(b));
    EXPECT_STREQ("hello", a);
    EXPECT_STREQ("hello!", b);
    EXPECT_EQ(2, header_of(a)->m_nReferenceCount);
    EXPECT_EQ(1, header_of(b)->m_nReferenceCount);

    // Assigning new text to c releases c's share, leaving a as the only owner.
    c = "world";
    EXPECT_STREQ("hello", a);
    EXPECT_STREQ("world", c);
    EXPECT_EQ(1, header_of(a)->m_nReferenceCount);

    // Self-assignment must not release the block before taking it again, or the count would fall
    // to zero.
    a = a;  // assigning an object to itself changes nothing
    EXPECT_EQ(1, header_of(a)->m_nReferenceCount);
    EXPECT_STREQ("hello", a);
}

TEST(ChString, EmptyOnASharedStringLeavesTheOtherOwner)
{
    _chString a("shared text");
    _chString b(a);
    b.Empty();
    EXPECT_EQ(sentinel(), static_cast<LPCSTR>(b));
    EXPECT_STREQ("shared text", a);
    EXPECT_EQ(1, header_of(a)->m_nReferenceCount);
}

TEST(ChString, EmptyOnAPrivateStringKeepsTheBlock)
{
    _chString a("private");
    LPCSTR before = a;
    // An unshared block is kept on Empty: the same pointer, length 0, every byte zero.
    a.Empty();
    EXPECT_EQ(before, static_cast<LPCSTR>(a));
    EXPECT_EQ(0, header_of(a)->m_nDataLength);
    EXPECT_TRUE(zero_from(a, 0));
    EXPECT_TRUE(a.IsEmpty());
}

TEST(ChString, CapacityIsWholeSixteensOfTheRequest)
{
    // Rounding up to 16: 100 gives 112 (7 × 16), and exact multiples such as 16 and 4096 stay as
    // they are.
    const struct { int length, capacity; } cases[] = {
        {1, 16}, {15, 16}, {16, 16}, {17, 32}, {32, 32}, {33, 48}, {100, 112}, {4096, 4096},
    };
    for (const auto& c : cases) {
        const std::string text(c.length, 'x');
        _chString s;
        s = text.c_str();
        EXPECT_EQ(c.capacity, header_of(s)->m_nAllocLength) << c.length;
        EXPECT_EQ(c.length, header_of(s)->m_nDataLength) << c.length;
        EXPECT_EQ(1, header_of(s)->m_nReferenceCount);
        EXPECT_TRUE(zero_from(s, c.length)) << c.length;
    }
    _chString fromNothing;
    // GetBuffer(0) on an empty string allocates a real 16-byte block rather than handing out the
    // sentinel.
    ASSERT_NE(nullptr, fromNothing.GetBuffer(0));
    EXPECT_EQ(16, header_of(fromNothing)->m_nAllocLength);
}

TEST(ChString, GrowingReallocatesAndZeroFillsTheNewBytes)
{
    _chString s("0123456789abcdef");
    ASSERT_EQ(16, header_of(s)->m_nAllocLength);
    s += 'g';
    EXPECT_EQ(32, header_of(s)->m_nAllocLength);
    EXPECT_EQ(17, s.GetLength());
    EXPECT_STREQ("0123456789abcdefg", s);
    EXPECT_TRUE(zero_from(s, 17));

    s += "hijklmnopqrstuvwxyz";
    EXPECT_EQ(48, header_of(s)->m_nAllocLength);
    EXPECT_STREQ("0123456789abcdefghijklmnopqrstuvwxyz", s);
    EXPECT_TRUE(zero_from(s, 36));
}

TEST(ChString, GetBufferThenLengthFromTheText)
{
    _chString s;
    // 260 rounds up to 272. A data length of -1 marks the length as unknown until GetLength
    // measures the written text and stores 3.
    char* buffer = s.GetBuffer(260);
    ASSERT_NE(nullptr, buffer);
    EXPECT_EQ(272, header_of(s)->m_nAllocLength);
    EXPECT_EQ(-1, header_of(s)->m_nDataLength);
    std::memcpy(buffer, "abc", 4);
    EXPECT_EQ(3, s.GetLength());
    EXPECT_EQ(3, header_of(s)->m_nDataLength);

    // A copy shares the written block; each owner releases its own reference.
    {
        _chString copy(s);
        EXPECT_EQ(2, header_of(s)->m_nReferenceCount);
    }
    EXPECT_EQ(1, header_of(s)->m_nReferenceCount);

    // Asking a shared string for its buffer gives it a private copy of the text.
    _chString other(s);
    // other shares s's block, so GetBuffer(-1) must copy the text first, and writes through own
    // then leave s unchanged.
    char* own = other.GetBuffer(-1);
    ASSERT_NE(nullptr, own);
    EXPECT_NE(static_cast<LPCSTR>(s), own);
    own[0] = 'X';
    EXPECT_STREQ("abc", s);
    EXPECT_STREQ("Xbc", other);
}

TEST(ChString, GetBufferOnALongerPrivateTextCutsIt)
{
    _chString s("abcdefghij");
    // A request for 4 on a 10-byte private text cuts it to 4 bytes and keeps the 16-byte block.
    char* buffer = s.GetBuffer(4);
    ASSERT_NE(nullptr, buffer);
    EXPECT_EQ(16, header_of(s)->m_nAllocLength);
    EXPECT_STREQ("abcd", buffer);
    EXPECT_EQ(4, s.GetLength());
}

TEST(ChString, AssignCopiesAtMostTheCountUpToTheNul)
{
    // Count -1 means up to the NUL, and a larger count still stops at the NUL. 0 and other
    // negative counts give the empty sentinel, marked by capacity 0. "ab" with 40 gets capacity
    // 48, because the block is sized from the count, not from the bytes copied.
    const struct { const char* text; int count; const char* expected; int capacity; } cases[] = {
        {"abcdef", -1, "abcdef", 16},
        {"abcdef", 3, "abc", 16},
        {"ab", 40, "ab", 48},
        {"abc", 0, "", 0},
        {"abc", -5, "", 0},  // at most -5 bytes: none
        {"", -1, "", 0},
        {nullptr, 5, "", 0},
    };
    for (const auto& c : cases) {
        _chString s("previous text");
        s.Assign(c.text, c.count);
        EXPECT_STREQ(c.expected, s) << c.count;
        EXPECT_EQ(static_cast<int>(std::strlen(c.expected)), s.GetLength());
        if (c.capacity == 0) {
            EXPECT_TRUE(s.IsEmpty());
        } else {
            // Capacity is checked on a fresh string, so it isn't the 16 already held by the block
            // of "previous text".
            _chString fresh;
            fresh.Assign(c.text, c.count);
            EXPECT_EQ(c.capacity, header_of(fresh)->m_nAllocLength) << c.count;
        }
    }
}

TEST(ChString, AppendTextWithCounts)
{
    // Append uses the same rules for counts as Assign: -1 means up to the NUL, larger counts stop
    // there, and 0, other negatives, "" and null add nothing.
    const struct { const char* text; int count; const char* expected; } cases[] = {
        {"xyz", -1, "abxyz"}, {"xyz", 2, "abxy"}, {"xyz", 9, "abxyz"},
        {"xyz", 0, "ab"}, {"xyz", -5, "ab"}, {"", -1, "ab"}, {nullptr, -1, "ab"},
    };
    for (const auto& c : cases) {
        _chString s("ab");
        s.Append(c.text, c.count);
        EXPECT_STREQ(c.expected, s) << c.count;
        EXPECT_EQ(static_cast<int>(std::strlen(c.expected)), s.GetLength());
    }
    _chString s("ab");
    // Appending a NUL character or an empty string leaves the text reading "ab".
    s += '\0';
    s += _chString();
    EXPECT_STREQ("ab", s);
    s += _chString("cd");
    EXPECT_STREQ("abcd", s);
}

// The string's own text with a count is taken like any other source.
TEST(ChString, AssignFromItsOwnTextHonoursTheCount)
{
    const struct {
        int count;
        const char* expected;
    } cases[] = {{2, "ab"}, {-5, ""}, {0, ""}, {6, "abcdef"}, {100, "abcdef"}, {-1, "abcdef"}};
    for (const auto& c : cases) {
        _chString s("abcdef");
        // The source is s's own text, and the count applies to it as to any other source: 2 gives
        // "ab", 100 stops at the NUL, and -5 empties it.
        s.Assign(s, c.count);
        EXPECT_STREQ(c.expected, s) << "count " << c.count;
        EXPECT_EQ(static_cast<int>(std::strlen(c.expected)), s.GetLength()) << "count " << c.count;
    }
}

// Large enough that growing the block moves it and gives the old one back to the system: a
// source that wasn't copied first would be read after it was freed.
TEST(ChString, AppendingItsOwnLargeTextCopiesItFirst)
{
    const std::string text(1 << 20, 'q');
    _chString s(text.c_str());
    s.Append(s);
    // This source starts at offset 1 MiB, inside the copy just appended, and takes 16 of its
    // bytes.
    s.Append(static_cast<LPCSTR>(s) + (1 << 20), 16);
    ASSERT_EQ((2 << 20) + 16, s.GetLength());
    EXPECT_EQ(text + text + std::string(16, 'q'), std::string(static_cast<LPCSTR>(s)));

    // Assigning a tail of its own text: shortening clears the bytes behind the new end first.
    _chString t("abcdefghijklmnopqrstuvwxyz");
    // Offset 20 is 'u', so the tail is "uvwxyz".
    t.Assign(static_cast<LPCSTR>(t) + 20);
    EXPECT_STREQ("uvwxyz", t);
}

// Sources inside the string's own block are copied before the block is grown or cleared.
TEST(ChString, AppendingOrAssigningFromItsOwnTextIsSafe)
{
    // 15 bytes plus 15 bytes need 30, which grows the block from 16 to 32 while s is its own
    // source.
    _chString s("0123456789abcde");  // capacity 16: appending grows the block
    s += s;
    EXPECT_STREQ("0123456789abcde0123456789abcde", s);
    EXPECT_EQ(30, s.GetLength());

    _chString t("abcdefghij");
    // t + 4 is "efghij", which makes a 16-byte text. t + 10 then points at the newly appended
    // "efghij", which makes 22 bytes.
    t += static_cast<LPCSTR>(t) + 4;
    t += static_cast<LPCSTR>(t) + 10;
    EXPECT_STREQ("abcdefghijefghijefghij", t);

    _chString u("abcdefghij");
    u.Assign(static_cast<LPCSTR>(u) + 6);
    EXPECT_STREQ("ghij", u);
    EXPECT_EQ(4, u.GetLength());
    u.Assign(static_cast<LPCSTR>(u) + 1, 2);
    EXPECT_STREQ("hi", u);
    // When the source is its own object, Assign leaves the text as it is.
    u.Assign(u);  // its own buffer: left alone
    EXPECT_STREQ("hi", u);

    _chString shared("xy");
    _chString owner(shared);
    // shared and owner use one block, so appending must detach shared first and leave owner's "xy"
    // intact.
    shared += owner;
    EXPECT_STREQ("xyxy", shared);
    EXPECT_STREQ("xy", owner);
}

TEST(ChString, CompareNoCase)
{
    _chString s("Key");
    // Letters compare without case, so "KEY" matches. 'Y' sorts after 'A' after folding, and the
    // empty string sorts before "a".
    EXPECT_EQ(0, s.CompareNoCase("KEY"));
    EXPECT_GT(s.CompareNoCase("KEA"), 0);
    EXPECT_LT(_chString().CompareNoCase("a"), 0);
    AssertionRecorder asserts;
    s.CompareNoCase(nullptr);
    EXPECT_EQ("lpszText != NULL", asserts.take());
}

TEST(ChString, BrokenPreconditionsAreReported)
{
    AssertionRecorder asserts;
    _chString s("abc");
    // An invalid length is reported, but a buffer still comes back and the text is unchanged.
    EXPECT_NE(nullptr, s.GetBuffer(-2));
    EXPECT_EQ("nMinLength >= 0 || nMinLength == -1", asserts.take());
    EXPECT_STREQ("abc", s);

    // Releasing null records no failed check.
    _chString::Release(nullptr);
    EXPECT_EQ("", asserts.take());

    // A header without owners is refused, not freed a second time.
    struct { type_string_data header; char text[20]; } block = {{16, 0, 3}, "abc"};
    // The one zero in this header is what the assertion treats as the reference count. Release
    // reports it and leaves the block, so "abc" is still readable.
    _chString::Release(&block.header);
    EXPECT_EQ("pStringData->m_nReferenceCount >= 1", asserts.take());
    EXPECT_STREQ("abc", block.text);
}

TEST(ChString, TooLargeARequestFailsLikeAnExhaustedHeap)
{
    AssertionRecorder asserts;
    _chString s("abc");
    // A request close to INT_MAX yields null and the recorded allocation check, and the old text
    // stays.
    EXPECT_EQ(nullptr, s.GetBuffer(0x7FFFFFF0));
    EXPECT_EQ("pNewStringData != NULL", asserts.take());
    EXPECT_STREQ("abc", s);
}
