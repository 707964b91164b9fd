// CString: the 8-bit string of the layer.
#include "Framework.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CString, ConstructionAndLength)
{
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
    s += static_cast<const char*>(nullptr);
    EXPECT_EQ("one two!", s);
    EXPECT_EQ(CString("a") + "b", "ab");
    EXPECT_EQ("a" + CString("b"), "ab");
    EXPECT_EQ(CString("a") + CString("b"), CString("ab"));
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
    char* p = s.GetBuffer(10);
    std::strcpy(p, "written");
    s.ReleaseBuffer();
    EXPECT_EQ("written", s);
    EXPECT_EQ(7, s.GetLength());

    s.GetBuffer(0);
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
    EXPECT_FALSE(s.LoadString(IDS_TEST_MISSING));
    EXPECT_FALSE(s.LoadString(60000));
    EXPECT_EQ("unchanged", s);
}
