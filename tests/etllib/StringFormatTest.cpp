/*
 * Checks _chString's printf-style formatting against the C library's snprintf, both through the
 * constructor that takes an output buffer and a format, and through FormatV on a string that
 * already holds text. expect_like_c formats each case three ways: with snprintf, with the
 * constructor, and with format_into on a reused string. For non-empty results it also reads the
 * block header in front of the text to check the stored length and a capacity rounded up to 16.
 * Other cases cover arguments that point into the string's own text, a null format, binary bytes,
 * and 8 MiB arguments under a time limit.
 */
#include "AssertionRecorder.h"

#include "_chString.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The text of a string that has a block sits right after its type_string_data header, so stepping
// back one header from the text reaches that header. Callers use it only when the text is
// non-empty.
const type_string_data* header_of(const _chString& str)
{
    return reinterpret_cast<const type_string_data*>(static_cast<LPCSTR>(str)) - 1;
}

// What the C library's snprintf makes of the same format and arguments.
template <class... Args>
std::string c_format(const char* format, Args... args)
{
    // A call with a null buffer and size 0 returns the needed length without the NUL. The buffer
    // gets one extra byte for the NUL, which resize then drops.
    int n = std::snprintf(nullptr, 0, format, args...);
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&out[0], out.size(), format, args...);
    out.resize(static_cast<size_t>(n));
    return out;
}

// Collects the variadic arguments into a va_list, since FormatV takes one.
BOOL format_into(_chString& str, LPCSTR format, ...)
{
    va_list args;
    va_start(args, format);
    BOOL result = str.FormatV(format, args);
    va_end(args);
    return result;
}

template <class... Args>
void expect_like_c(const char* format, Args... args)
{
    const std::string expected = c_format(format, args...);
    // With nullptr as the first argument, only the string itself receives the text.
    _chString formatted(nullptr, format, args...);
    EXPECT_EQ(expected, static_cast<LPCSTR>(formatted)) << format;
    const int length = static_cast<int>(expected.size());
    if (length > 0) {
        EXPECT_EQ(length, header_of(formatted)->m_nDataLength) << format;
        // The capacity is the length rounded up to a multiple of 16, so a 17-byte result gets 32
        // and a 70000-byte result stays at 70000.
        EXPECT_EQ((length + 15) / 16 * 16, header_of(formatted)->m_nAllocLength) << format;
    }

    // This text is longer than many of the results, so the check shows that FormatV replaces the
    // old content and GetLength agrees with it.
    _chString reused("some earlier text of the string");
    EXPECT_TRUE(format_into(reused, format, args...));
    EXPECT_EQ(expected, static_cast<LPCSTR>(reused)) << format;
    EXPECT_EQ(length, reused.GetLength()) << format;
}

} // namespace

TEST(ChStringFormat, MatchesTheCLibrary)
{
    // The 70000-byte argument, and the widths and precisions in the hundreds, give results far
    // longer than the short cases.
    const std::string longText(70000, 'L');
    const std::string gbkText = "\xD6\xD0\xCE\xC4 text \xB1\xED";
    expect_like_c("%s", longText.c_str());
    expect_like_c("[%s] and [%.5s] and [%-12s]", "abc", longText.c_str(), "left");
    expect_like_c("%*d|%-*d|", 300, 42, 20, -7);
    expect_like_c("%.3s|%10.2s|%5s", "abcdef", "xyz", "toolongtext");
    expect_like_c("%c%c%5c%-3c|", 'a', '\\', 'b', 'c');
    expect_like_c("%I64d %I64u %I64x", -1234567890123LL, 18446744073709551615ULL, 0x1234567890ABCDEFULL);
    // Whatever the C library prints for a null %s, with or without a width, is what _chString must
    // print too.
    expect_like_c("%s|%10s|", static_cast<const char*>(nullptr), static_cast<const char*>(nullptr));
    expect_like_c("%d %i %u %o %x %X %#x %#o %+d % d %05d", 1, -2, 3u, 8, 255, 255, 255, 8, 5, 6, 7);
    expect_like_c("%f|%.0f|%400.2f|%.320f", 1e300, 2.5, -3.25, 1.0 / 3);
    expect_like_c("%e|%G|%60.40g|%#.3e", 12345.678, 1e-300, 2.0 / 3, 0.0);
    expect_like_c("100%% of %s", gbkText.c_str());
    expect_like_c("%ls|%5ls", L"wide", L"ab");
    expect_like_c("%hd %ld %lld", static_cast<short>(-3), 123456789L, -9876543210LL);
    expect_like_c("");
    expect_like_c("%p", reinterpret_cast<void*>(0x1234));
}

TEST(ChStringFormat, FormatConstructorAlsoFillsTheOutputBuffer)
{
    char output[64];
    std::memset(output, '#', sizeof output);
    // The formatted text goes both into the string and into output, written over the '#' fill.
    _chString s(output, "%s-%04d", "id", 7);
    EXPECT_STREQ("id-0007", s);
    EXPECT_STREQ("id-0007", output);
    _chString noOutput(nullptr, "%d", 5);
    EXPECT_STREQ("5", noOutput);
}

// An argument may be the string's own text: the result is built in a block of its own.
TEST(ChStringFormat, ArgumentsFromTheStringItself)
{
    // The arguments point into s's own block, and +10 gives "klmn". The test passes only if those
    // arguments stay readable while the new text is built.
    _chString s("abcdefghijklmn");
    EXPECT_TRUE(format_into(s, "%s+%s+%s", static_cast<LPCSTR>(s), static_cast<LPCSTR>(s) + 10,
                            static_cast<LPCSTR>(s)));
    EXPECT_STREQ("abcdefghijklmn+klmn+abcdefghijklmn", s);

    // shared and owner use one block, so formatting into shared must leave owner's "shared" as it
    // was.
    _chString shared("shared");
    _chString owner(shared);
    EXPECT_TRUE(format_into(shared, "<%s>", static_cast<LPCSTR>(shared)));
    EXPECT_STREQ("<shared>", shared);
    EXPECT_STREQ("shared", owner);
}

TEST(ChStringFormat, ANullFormatIsReported)
{
    AssertionRecorder asserts;
    _chString s("keep");
    EXPECT_FALSE(format_into(s, nullptr));
    _chString fromNull(nullptr, nullptr);
    // Both null formats are recorded as failed checks, joined by " | ". The existing string keeps
    // its text and the constructed one ends up empty.
    EXPECT_EQ("lpszFormat != NULL | lpszFormat != NULL", asserts.take());
    EXPECT_STREQ("keep", s);
    EXPECT_TRUE(fromNull.IsEmpty());
}

// Text of every byte value, NUL excepted, and a lead byte right before the end.
TEST(ChStringFormat, BinaryTextArguments)
{
    // 64 rounds of bytes 1..255 make 16320 bytes, and 0x81 comes last.
    std::string binary;
    for (int round = 0; round < 64; ++round)
        for (int b = 1; b < 256; ++b) binary += static_cast<char>(b);
    binary += '\x81';
    expect_like_c("%s", binary.c_str());
    expect_like_c("<%s>%c", binary.c_str(), '\xFE');
    expect_like_c("%.100s", binary.c_str());
}

TEST(ChStringFormat, MegabyteTextsInLinearTime)
{
    // 8 MiB through "%s|%s" gives a length of size + 4, with "|end" right after the big text.
    const std::string big(8 * 1024 * 1024, 'M');
    const DWORD start = GetTickCount();
    for (int i = 0; i < 4; ++i) {
        _chString s(nullptr, "%s|%s", big.c_str(), "end");
        ASSERT_EQ(static_cast<int>(big.size()) + 4, s.GetLength());
        ASSERT_EQ(0, std::strcmp(static_cast<LPCSTR>(s) + big.size(), "|end"));
    }
    EXPECT_LT(GetTickCount() - start, 5000u);
}
