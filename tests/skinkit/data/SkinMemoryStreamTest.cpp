// The growable memory stream: reads, seeks and growth.
#include "data/SkinMemoryStream.h"

#include <gtest/gtest.h>

#include <vector>

// With no buffer, Read returns 0. After Assign, each Read copies the smaller of the request and
// what is left. From 10 bytes, 4 are read, then a request for 16 yields the remaining 6, so out[5]
// holds byte 4 + 5 = 9. A further read yields 0.
TEST(SkinMemoryStream, ReadCopiesWhatIsLeft)
{
    SkinMemoryStream stream;
    char byte = 0;
    EXPECT_EQ(0u, stream.Read(&byte, 1)) << "no buffer";
    const char data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_TRUE(stream.Assign(data, 10));
    char out[16] = {};
    EXPECT_EQ(4u, stream.Read(out, 4));
    EXPECT_EQ(3, out[3]);
    EXPECT_EQ(6u, stream.Read(out, 16));
    EXPECT_EQ(9, out[5]);
    EXPECT_EQ(0u, stream.Read(out, 1));
}

TEST(SkinMemoryStream, SeekClampsToTheLength)
{
    SkinMemoryStream stream;
    const std::vector<char> data(10, 'x');
    stream.Assign(data.data(), 10);
    // Origins 0, 1 and 2 count from the start, the current position and the end. Results past the
    // length stop at 10: end + 5 gives 10, and 50 from the start gives 10. Moving 20 back from
    // position 4 is also expected to give 10. An unknown origin such as 7 leaves the position at
    // 4.
    const struct { long offset; int origin; DWORD from; DWORD expected; } cases[] = {
        {5, 2, 0, 10}, {-20, 1, 4, 10}, {3, 0, 7, 3}, {2, 1, 4, 6}, {-4, 2, 0, 6}, {1, 7, 4, 4}, {50, 0, 0, 10}};
    for (const auto& c : cases)
    {
        // Each case first moves to its own starting position, so the cases do not depend on one
        // another.
        stream.Seek(static_cast<long>(c.from), 0);
        EXPECT_EQ(c.expected, stream.Seek(c.offset, c.origin)) << c.offset << " from origin " << c.origin;
        EXPECT_EQ(c.expected, stream.GetPosition());
    }
}

TEST(SkinMemoryStream, WriteGrowsByWholeSteps)
{
    // The growth step is 64. Allocate sets the capacity to exactly 100, so 100 bytes fit without
    // growing, and one more byte adds one step: 164.
    SkinMemoryStream stream(64);
    ASSERT_TRUE(stream.Allocate(100));
    const std::vector<char> hundred(100, 'a');
    EXPECT_EQ(100u, stream.Write(hundred.data(), 100));
    EXPECT_EQ(100u, stream.GetCapacity());
    const char one = 'b';
    EXPECT_EQ(1u, stream.Write(&one, 1));
    EXPECT_EQ(164u, stream.GetCapacity());
    EXPECT_EQ(101u, stream.GetLength());
    const std::vector<char> big(200, 'c');
    EXPECT_EQ(200u, stream.Write(big.data(), 200));
    // At length 101 with capacity 164, 63 bytes are free. Writing 200 needs (200 - 63) / 64 + 1 =
    // 3 whole steps, so the capacity becomes 164 + 192 = 356.
    EXPECT_EQ(164u + 192u, stream.GetCapacity()) << "(200 - 63) / 64 + 1 steps";

    // Writing inside the data keeps the length.
    stream.Seek(0, 0);
    // Overwriting byte 0 keeps the length at 301, because the write ends inside the existing data.
    EXPECT_EQ(1u, stream.Write(&one, 1));
    EXPECT_EQ(301u, stream.GetLength());
    EXPECT_EQ('b', stream.GetBuffer()[0]);

    SkinMemoryStream fresh(8);
    EXPECT_EQ(3u, fresh.Write("abc", 3)) << "a stream without a buffer allocates one";
    EXPECT_EQ(3u, fresh.GetLength());
}
