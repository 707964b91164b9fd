// Streams that lie: lengths and counts beyond the data, deep nesting and unterminated texts. The
// readers take only what the stream holds and end.
#include "data/SkinMemoryStream.h"
#include "data/types/AppSkinObjects.h"
#include "data/types/FramedSkinObject.h"
#include "data/types/ImageLibraryObject.h"
#include "harness/SkinBytes.h"

#include <gtest/gtest.h>

#include <cstring>

using skintest::SkinBytes;

namespace
{
// Zero bytes covering the framed part of a tooltip record: 1716 in all.
const size_t kFramed = 1296 + 144 + 64 + 8 + 12 + 16 + 176;

// Sets stream version 1.16 before every load. It casts the loaded object to T without checking its
// type.
template <class T> std::unique_ptr<T> Load16(const SkinBytes& bytes, size_t* consumed = nullptr)
{
    skintest::SetStreamVersion(1, 16);
    std::unique_ptr<SkinObject> object = skintest::LoadObject(bytes.Data(), consumed);
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

// A header for an image library (code 100) that claims count entries. The caller appends the
// entries.
SkinBytes LibraryStart(uint32_t count)
{
    SkinBytes bytes;
    bytes.Int(100).Common("library", 16).Control(16).Text("", 51).Dword(count);
    return bytes;
}

// Tree height counted in objects, so a lone object has depth 1.
int Depth(const SkinObject& object)
{
    int deepest = 0;
    for (const auto& child : object.Children())
        deepest = std::max(deepest, Depth(*child.second));
    return deepest + 1;
}
}

TEST(SkinStreamHostile, TooltipTextLengthBeyondTheData)
{
    // Each length claims more than the 3 bytes present. The tip text must still come back as
    // exactly those bytes.
    for (uint32_t length : {0xFFFFFFFFu, 0x80000000u, 100u})
    {
        SkinBytes bytes;
        bytes.Int(42).Common("tip", 16).Zeros(kFramed).Int(1).Int(2).Int(3).Dword(length).Raw("abc", 3);
        auto tooltip = Load16<TooltipSkinObject>(bytes);
        ASSERT_TRUE(tooltip);
        ASSERT_NE(nullptr, tooltip->GetTipText()) << "length " << length;
        EXPECT_STREQ("abc", tooltip->GetTipText()) << "length " << length;
    }
}

TEST(SkinStreamHostile, ImageLibraryCountsAndLengthsBeyondTheData)
{
    // A count of four billion with one entry present.
    SkinBytes one = LibraryStart(0xFFFFFFFFu);
    // One whole entry (3 data bytes, text length 0) follows the huge count. Loading must stop at
    // the end of the data with that single entry.
    one.Int(4).Text("only", 31).Text("", 51).Dword(3).Raw("xyz", 3).Dword(0);
    auto library = Load16<ImageLibraryObject>(one);
    ASSERT_TRUE(library);
    ASSERT_EQ(1u, library->Entries().size());
    EXPECT_EQ(3u, library->Entries()[0]->size);

    // A data length far beyond the data: only what was read is recorded.
    SkinBytes big = LibraryStart(2);
    // The claimed length is almost 2 GB, but only 10 bytes follow. The entry keeps those 10, and
    // the reader still reports the whole buffer as consumed.
    big.Int(4).Text("big", 31).Text("", 51).Dword(0x7FFFFFF0u).Raw("0123456789", 10);
    size_t consumed = 0;
    library = Load16<ImageLibraryObject>(big, &consumed);
    ASSERT_EQ(1u, library->Entries().size());
    EXPECT_EQ(10u, library->Entries()[0]->size);
    EXPECT_EQ(0, std::memcmp("0123456789", library->Entries()[0]->value, 10));
    EXPECT_EQ(nullptr, library->Entries()[0]->cachedText);
    EXPECT_EQ(big.Size(), consumed);

    // A text length beyond the data, unterminated: cut and terminated.
    SkinBytes text = LibraryStart(1);
    // A text of 5 bytes read against a huge length is kept as a 5-byte buffer whose last byte
    // becomes zero, leaving "hell".
    text.Int(4).Text("t", 31).Text("", 51).Dword(0).Dword(0xFFFFFFFFu).Raw("hello", 5);
    library = Load16<ImageLibraryObject>(text);
    ASSERT_EQ(1u, library->Entries().size());
    EXPECT_STREQ("hell", library->Entries()[0]->cachedText) << "the last byte is forced to zero";

    // An entry cut inside its fixed fields is not recorded.
    SkinBytes cut = LibraryStart(3);
    // The second entry breaks off after 20 of its 31 name bytes. Only the first entry, of the
    // three claimed, survives.
    cut.Int(4).Text("whole", 31).Text("", 51).Dword(0).Dword(0).Int(4).Text("cut", 20);
    library = Load16<ImageLibraryObject>(cut);
    ASSERT_EQ(1u, library->Entries().size());
    EXPECT_STREQ("whole", library->Entries()[0]->key);
}

TEST(SkinStreamHostile, ChildCountBeyondTheData)
{
    SkinBytes bytes;
    // The root claims about four billion children, but one child record (code 44 plus 400 zero
    // bytes) is present. The time check fails if the loop runs on past the data.
    bytes.Int(25).Common("root", 16, 0xFFFFFFFFu).Int(44).Common("colours", 16).Zeros(400);
    const DWORD start = GetTickCount();
    auto root = Load16<ApplicationSkinObject>(bytes);
    EXPECT_LT(GetTickCount() - start, 1000u) << "the loop ends with the data";
    ASSERT_TRUE(root);
    EXPECT_EQ(1u, root->Children().size());
}

TEST(SkinStreamHostile, DeepNestingIsCut)
{
    // 20000 objects each holding the next: deep enough to exhaust the stack if followed.
    const int levels = 20000;
    SkinBytes bytes;
    for (int i = 0; i < levels; ++i)
        bytes.Int(25).Common("n", 16, 1);
    size_t consumed = 0;
    auto root = Load16<ApplicationSkinObject>(bytes, &consumed);
    ASSERT_TRUE(root);
    const int depth = Depth(*root);
    // Nesting is cut at MaxLoadDepth, allowing for one extra level.
    EXPECT_LE(depth, SkinMemoryStream::MaxLoadDepth + 1);
    EXPECT_GE(depth, SkinMemoryStream::MaxLoadDepth);
    EXPECT_EQ(bytes.Size(), consumed) << "the rest of the stream is not read";

    // A tree within the limit is read whole.
    SkinBytes shallow;
    for (int i = 0; i < 10; ++i)
        shallow.Int(25).Common("n", 16, i < 9 ? 1 : 0);
    // Each object's tail is five 51-byte texts and an integer, as in the application layout below.
    // Ten tails follow the ten headers.
    for (int i = 0; i < 10; ++i)
        shallow.Zeros(5 * 51 + 4);
    consumed = 0;
    root = Load16<ApplicationSkinObject>(shallow, &consumed);
    EXPECT_EQ(10, Depth(*root));
    EXPECT_EQ(shallow.Size(), consumed);
}

TEST(SkinStreamHostile, FixedTextsAreTerminated)
{
    SkinBytes bytes;
    // Every fixed text is filled with no zero byte. The reader forces the last byte of each to
    // zero, so a 51-byte field reads as 50 characters.
    bytes.Int(25).Fill('N', 51).Dword(1).Dword(2).Dword(3).Fill('T', 51).Dword(0).Zeros(20).Dword(0);
    bytes.Fill('A', 51).Fill('D', 51).Fill('P', 51).Int(1).Fill('E', 51).Fill('H', 51);
    auto application = Load16<ApplicationSkinObject>(bytes);
    ASSERT_TRUE(application);
    EXPECT_EQ(50u, std::strlen(application->GetName()));
    EXPECT_EQ(50u, std::strlen(application->m_text));
    EXPECT_EQ(50u, std::strlen(application->m_author));
    EXPECT_EQ(50u, std::strlen(application->m_homepage));

    SkinBytes library = LibraryStart(1);
    // The key and second name (31 and 51 bytes) come back as 30 and 50 characters for the same
    // reason.
    library.Int(4).Fill('K', 31).Fill('S', 51).Dword(0).Dword(0);
    auto loaded = Load16<ImageLibraryObject>(library);
    ASSERT_EQ(1u, loaded->Entries().size());
    EXPECT_EQ(30u, std::strlen(loaded->Entries()[0]->key));
    EXPECT_EQ(50u, std::strlen(loaded->Entries()[0]->defaultText));
}
