// Objects written and read back at version 16: every type, children, image library entries and
// tooltip texts come back field by field and write the same bytes again; every prefix of a
// stream loads; no GDI object is left behind.
#include "data/SkinDataStore.h"
#include "data/SkinMemoryStream.h"
#include "data/SkinObjectFactory.h"
#include "data/types/FramedSkinObject.h"
#include "data/types/ImageLibraryObject.h"
#include "GdiObjects.h"
#include "harness/DibCanvas.h"
#include "harness/SkinBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

using skintest::LoadObject;
using skintest::SaveObject;

namespace
{
// The codes that the factory makes an object for, matching the made rows of the types table.
const int kTypeCodes[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 23, 24, 25, 26, 27, 28, 29, 30, 31, 33,
                          35, 36, 37, 38, 40, 42, 44, 100};

// Gives every property a value of its own (texts terminated as the readers force them).
void Pattern(SkinObject& object, int seed)
{
    // Byte i of property n is seed × 31 + n × 7 + i + 1, truncated to a byte. For seed 4, property
    // 0 starts at 125.
    int n = 0;
    for (const auto& entry : object.Properties())
    {
        SkinProperty& property = *entry.second;
        BYTE* value = static_cast<BYTE*>(property.value);
        for (DWORD i = 0; i < property.size; ++i)
            value[i] = static_cast<BYTE>(seed * 31 + n * 7 + i + 1);
        switch (property.kind)
        {
        case SkinPropertyString: value[50] = 0; break;
        case SkinPropertyImage:
        case SkinPropertyFrameImage: value[50] = 0; break;
        // For a font, byte 28 + 31 is the last byte of the face name in the logical-font layout.
        case SkinPropertyFont: value[28 + 31] = 0; break;
        default: break;
        }
        ++n;
    }
    object.m_color3 = 0x00ABCDEF + seed;
    CopySkinText(object.m_text, sizeof(object.m_text), ("text " + std::to_string(seed)).c_str());
    object.m_extra = 0x1000 + seed;
    ::SetRect(&object.m_rect, seed, 2, 3, 4);
}

// Besides the pattern, each object gets a seeded name. Tooltips get a tip text. Libraries get
// three entries: one with 5 data bytes (including a zero), a text and a second name; one empty;
// and one with 2 bytes.
std::unique_ptr<SkinObject> MakePatterned(int code, int seed)
{
    std::unique_ptr<SkinObject> object = CreateSkinObject(code);
    Pattern(*object, seed);
    object->SetName(("object " + std::to_string(seed)).c_str());
    if (code == SkinTypeTooltip)
        static_cast<TooltipSkinObject&>(*object).SetTipText("a tip <b>text</b>");
    if (code == SkinTypeImageLibrary)
    {
        ImageLibraryObject& library = static_cast<ImageLibraryObject&>(*object);
        const BYTE data[5] = {1, 2, 0, 4, 5};
        ImageLibraryEntry* first = library.AddEntry("first");
        first->SetData(data, 5);
        first->SetText("abc");
        CopySkinText(first->defaultText, sizeof(first->defaultText), "second name");
        library.AddEntry("empty");
        ImageLibraryEntry* third = library.AddEntry("third");
        third->SetData(data, 2);
    }
    return object;
}

// Compares every property's raw bytes, the shared fields, and children matched by name,
// recursively. The path grows with each child name.
void ExpectSameProperties(SkinObject& expected, SkinObject& actual, const std::string& what)
{
    ASSERT_EQ(expected.Properties().size(), actual.Properties().size()) << what;
    for (const auto& entry : expected.Properties())
    {
        const SkinProperty& a = *entry.second;
        const SkinProperty& b = *actual.Properties().at(entry.first);
        ASSERT_EQ(a.size, b.size) << what << " " << entry.first;
        EXPECT_EQ(0, std::memcmp(a.value, b.value, a.size)) << what << " " << entry.first;
    }
    EXPECT_EQ(expected.m_color3, actual.m_color3) << what;
    EXPECT_STREQ(expected.m_text, actual.m_text) << what;
    EXPECT_EQ(expected.m_extra, actual.m_extra) << what;
    EXPECT_TRUE(EqualRect(&expected.m_rect, &actual.m_rect)) << what;
    ASSERT_EQ(expected.Children().size(), actual.Children().size()) << what;
    for (const auto& child : expected.Children())
        ExpectSameProperties(*child.second, *actual.Children().at(child.first), what + "/" + child.first);
}

class SkinStreamRoundTrip : public ::testing::Test
{
protected:
    // Each test writes and reads at stream version 1.16.
    void SetUp() override { skintest::SetStreamVersion(1, 16); }
};
}

TEST_F(SkinStreamRoundTrip, EveryTypeSavesLoadsAndSavesTheSameBytes)
{
    for (int code : kTypeCodes)
    {
        const std::string what = "type " + std::to_string(code);
        std::unique_ptr<SkinObject> original = MakePatterned(code, code);
        // Save, load and save again. The two saved streams must be identical byte for byte.
        // Libraries skip the property comparison.
        const std::vector<uint8_t> first = SaveObject(*original);
        size_t consumed = 0;
        std::unique_ptr<SkinObject> loaded = LoadObject(first, &consumed);
        ASSERT_NE(nullptr, loaded) << what;
        EXPECT_EQ(first.size(), consumed) << what << ": the reader takes the whole record";
        EXPECT_EQ(code, loaded->GetType()) << what;
        const std::vector<uint8_t> second = SaveObject(*loaded);
        EXPECT_EQ(first.size(), second.size()) << what;
        const auto differ = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
        EXPECT_TRUE(differ.first == first.end()) << what << ": first difference at byte " << (differ.first - first.begin());
        if (code != SkinTypeImageLibrary)
            ExpectSameProperties(*original, *loaded, what);
    }
}

TEST_F(SkinStreamRoundTrip, ChildrenComeBackInNameOrder)
{
    std::unique_ptr<SkinObject> root = MakePatterned(SkinTypeApplication, 1);
    for (int code : kTypeCodes)
    {
        std::unique_ptr<SkinObject> child = MakePatterned(code, 100 + code);
        if (code == SkinTypeButton)
        {
            std::unique_ptr<SkinObject> grandchild = MakePatterned(SkinTypeStatic, 7);
            child->AddChild(grandchild);
        }
        // Seeded names differ, so every AddChild returns 1, and no two children collide.
        ASSERT_EQ(1, root->AddChild(child));
    }
    const std::vector<uint8_t> bytes = SaveObject(*root);
    std::unique_ptr<SkinObject> loaded = LoadObject(bytes);
    ASSERT_NE(nullptr, loaded);
    ExpectSameProperties(*root, *loaded, "tree");
    EXPECT_EQ(bytes, SaveObject(*loaded));

    const ImageLibraryObject* library = nullptr;
    for (const auto& child : loaded->Children())
        if (child.second->GetType() == SkinTypeImageLibrary)
            library = static_cast<const ImageLibraryObject*>(child.second.get());
    ASSERT_NE(nullptr, library);
    ASSERT_EQ(3u, library->Entries().size());
    const ImageLibraryEntry& first = *library->Entries()[0];
    EXPECT_STREQ("first", first.key);
    EXPECT_STREQ("second name", first.defaultText);
    ASSERT_EQ(5u, first.size);
    EXPECT_EQ(4, static_cast<const BYTE*>(first.value)[3]);
    EXPECT_STREQ("abc", first.cachedText);
    EXPECT_EQ(nullptr, library->Entries()[1]->cachedText);
    EXPECT_EQ(0u, library->Entries()[1]->size);
    // A library returns its entry through FindProperty. FindEntry compares names case-sensitively.
    EXPECT_EQ(&first, const_cast<ImageLibraryObject*>(library)->FindProperty("first")) << "entries in place of keys";
    EXPECT_EQ(nullptr, const_cast<ImageLibraryObject*>(library)->FindEntry("FIRST")) << "plain byte comparison";
}

TEST_F(SkinStreamRoundTrip, ImageLibraryTextIsStoredWithItsTerminator)
{
    ImageLibraryObject library;
    library.AddEntry("e")->SetText("abc");
    const std::vector<uint8_t> bytes = SaveObject(library);
    // The entry closes the record: kind, name 31, second name 51, data length 0, text length, text.
    ASSERT_GE(bytes.size(), 8u);
    // The record ends with the text, so its last 4 bytes are "abc" plus its terminator. The 4
    // bytes before them hold the length, 4, which counts the terminator.
    const size_t textAt = bytes.size() - 4;
    uint32_t length = 0;
    std::memcpy(&length, &bytes[textAt - 4], 4);
    EXPECT_EQ(4u, length);
    EXPECT_EQ(0, std::memcmp("abc", &bytes[textAt], 4));
}

TEST_F(SkinStreamRoundTrip, EveryPrefixLoadsAndLeavesNoGdiObject)
{
    SkinDataStore store;
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    for (int code : kTypeCodes)
    {
        std::unique_ptr<SkinObject> original = MakePatterned(code, code);
        std::unique_ptr<SkinObject> child = MakePatterned(SkinTypeTooltip, 3);
        original->AddChild(child);
        const std::vector<uint8_t> bytes = SaveObject(*original);
        // Every prefix from 0 bytes to the whole stream must load, provided it has at least 4
        // bytes, and must report all its bytes consumed.
        for (size_t length = 0; length <= bytes.size(); ++length)
        {
            const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + length);
            size_t consumed = 0;
            std::unique_ptr<SkinObject> loaded = LoadObject(prefix, &consumed);
            ASSERT_EQ(length >= 4, loaded != nullptr) << "type " << code << ", prefix " << length;
            EXPECT_EQ(length, consumed) << "type " << code << ", prefix " << length;
            // Every 97th prefix also builds and frees GDI objects, so partially loaded objects are
            // checked for leaks too.
            if (loaded && length % 97 == 0)
            {
                loaded->CreateGdiObjects(&store);
                loaded->FreeGdiObjects();
                loaded->CreateGdiObjects(&store);  // the destructor frees these
            }
        }
    }
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount()) << "GDI objects leaked";
}
