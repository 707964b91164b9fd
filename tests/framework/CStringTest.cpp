// CString: the 8-bit string of the layer.
#include "Framework.h"
#include "StringArray.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(CString, ConstructionAndLength)
{
    // Each case pairs a constructed string with its expected text and length; a null pointer, a
    // zero count or a negative count all give an empty string.
    const struct {
        CString value;
        const char* text;
        int length;
    } cases[] = {
        {CString(), "", 0},
        {CString(nullptr), "", 0},
        {CString("abc"), "abc", 3},
        {CString("abcdef", 3), "abc", 3},
        {CString("abc", 0), "", 0},
        {CString("abc", -2), "", 0},
        {CString(nullptr, 4), "", 0},
        {CString("\xD6\xD0\xCE\xC4"), "\xD6\xD0\xCE\xC4", 4},  // two GBK characters, four bytes
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.text, static_cast<const char*>(c.value));
        EXPECT_EQ(c.length, c.value.GetLength()) << c.text;
        EXPECT_EQ(c.length == 0, c.value.IsEmpty()) << c.text;
    }
}

TEST(CString, CharactersOutsideTheStringAreZero)
{
    const CString s("xyz");
    // Any index outside 0 to length-1, negative or past the end, reads as '\0' and does not fail.
    const struct { int index; char expected; } cases[] = {{0, 'x'}, {2, 'z'}, {3, '\0'}, {-1, '\0'}, {100, '\0'}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, s.GetAt(c.index)) << c.index;
}

TEST(CString, AssignAppendCompare)
{
    CString s;
    s = "one";
    s += " two";
    s += '!';
    // Appending a null pointer leaves the string unchanged.
    s += static_cast<const char*>(nullptr);
    EXPECT_EQ("one two!", s);
    EXPECT_EQ(CString("a") + "b", "ab");
    EXPECT_EQ("a" + CString("b"), "ab");
    EXPECT_EQ(CString("a") + CString("b"), CString("ab"));
    // Assigning a null pointer empties the string.
    s = nullptr;
    EXPECT_TRUE(s.IsEmpty());
    s = "x";
    s.Empty();
    EXPECT_EQ(0, s.GetLength());

    EXPECT_EQ(0, CString("same").Compare("same"));
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_GT(CString("b").Compare("a"), 0);
    EXPECT_EQ(0, CString().Compare(nullptr));
    EXPECT_NE(CString("jump"), "JUMP") << "case matters";
    EXPECT_TRUE(CString("x") != CString("y"));
}

TEST(CString, BufferForWin32Calls)
{
    CString s("keep");
    // The buffer holds at least 10 characters; ReleaseBuffer without a length then takes the
    // length from the NUL that strcpy wrote, 7 here.
    char* p = s.GetBuffer(10);
    std::strcpy(p, "written");
    s.ReleaseBuffer();
    EXPECT_EQ("written", s);
    EXPECT_EQ(7, s.GetLength());

    s.GetBuffer(0);
    // With an explicit length the text is cut at that many characters, so "written" becomes "wri".
    s.ReleaseBuffer(3);
    EXPECT_EQ("wri", s);
}

TEST(CString, LoadStringReadsTheProgramsStringResources)
{
    CString s("unchanged");
    ASSERT_TRUE(s.LoadString(IDS_TEST_CHINESE));
    EXPECT_EQ("\xB9\xD8\xD3\xDA text", s) << "code page 936 bytes of the resource's text";
    ASSERT_TRUE(s.LoadString(IDS_TEST_LAST_IN_BLOCK));
    EXPECT_EQ("last of its block", s);

    s = "unchanged";
    // A failed load, whether the id is unknown or out of range, leaves the string's previous text
    // in place.
    EXPECT_FALSE(s.LoadString(IDS_TEST_MISSING));
    EXPECT_FALSE(s.LoadString(60000));
    EXPECT_EQ("unchanged", s);
}

TEST(CString, FormatFindAndParts)
{
    CString s;
    s.Format("DBQ=%s;%d", "a b", 42);
    EXPECT_EQ("DBQ=a b;42", s);
    // The formatted result is 3000 characters long and is kept whole.
    s.Format("%s", std::string(3000, 'x').c_str());
    EXPECT_EQ(3000, s.GetLength());

    const CString text("\"a\",;.?\"b\",;.?\"c\"");
    // In the text, the pattern first starts at index 2 and next at index 9, so a search from 3
    // finds 9 and a search from 10 finds nothing; an empty pattern matches at the start, and a
    // negative start or one past the end gives -1.
    const struct { const char* what; int start; int found; } finds[] = {
        {"\",;.?\"", 0, 2}, {"\",;.?\"", 3, 9}, {"\",;.?\"", 10, -1}, {"", 0, 0}, {"a", -1, -1}, {"a", 100, -1},
    };
    for (const auto& f : finds)
        EXPECT_EQ(f.found, text.Find(f.what, f.start)) << f.what << " from " << f.start;
    EXPECT_EQ(-1, text.Find(nullptr));

    const CString abc("abcdef");
    EXPECT_EQ("cdef", abc.Mid(2));
    EXPECT_EQ("cd", abc.Mid(2, 2));
    EXPECT_EQ("", abc.Mid(9));
    // A negative start counts as 0, so Mid(-3, 2) yields the first two characters.
    EXPECT_EQ("ab", abc.Mid(-3, 2));
    EXPECT_EQ("", abc.Mid(1, -1));
    EXPECT_EQ("abc", abc.Left(3));
    EXPECT_EQ("abcdef", abc.Left(99));
    EXPECT_EQ("def", abc.Right(3));
    EXPECT_EQ("abcdef", abc.Right(99));
    EXPECT_EQ("", abc.Right(-1));
}

TEST(CString, MakeLowerKeepsDoubleByteCharacters)
{
    // 0x81 0x41 is one GBK character whose second byte is the code of 'A'.
    CString s("PHONES.XLS \x81\x41Z");
    // Only single-byte letters are lowered; the trail byte 0x41 of the GBK character stays as it
    // is.
    EXPECT_EQ("phones.xls \x81\x41z", s.MakeLower());
}

TEST(CStringArray, AddReadAndEmpty)
{
    CStringArray a;
    EXPECT_EQ(0, a.GetSize());
    // Add returns the index of the element it appended.
    EXPECT_EQ(0, a.Add("one"));
    EXPECT_EQ(1, a.Add(CString("two")));
    a[0] = "first";
    EXPECT_EQ("first", a.GetAt(0));
    EXPECT_EQ("two", a[1]);
    a.RemoveAll();
    EXPECT_EQ(0, a.GetSize());
}
