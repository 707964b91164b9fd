// Records of older stream versions, built byte by byte: each reader takes exactly the fields its
// version carries and fills the rest with defaults or the documented replacements.
#include "data/types/AppSkinObjects.h"
#include "data/types/BarSkinObjects.h"
#include "data/types/ButtonSkinObjects.h"
#include "data/types/CaptionPartObject.h"
#include "data/types/FramedSkinObject.h"
#include "data/types/ListSkinObjects.h"
#include "data/types/RangeSkinObjects.h"
#include "harness/SkinBytes.h"

#include <gtest/gtest.h>

#include <cstring>

using skintest::SkinBytes;

namespace
{
// Loads `bytes` at the version and checks that the reader took all of them.
template <class T> std::unique_ptr<T> LoadAt(int flag, int version, const SkinBytes& bytes)
{
    // Sets the global stream version before the load, because every reader decides which fields
    // exist from it.
    skintest::SetStreamVersion(flag, version);
    size_t consumed = 0;
    std::unique_ptr<SkinObject> object = skintest::LoadObject(bytes.Data(), &consumed);
    // Puts the version back to flag 1, version 16 before any check runs, so an old layout does not
    // carry over into later loads or tests even when a check below fails.
    skintest::SetStreamVersion(1, 16);
    // A reader that takes too few or too many bytes for its version fails here. The row checks in
    // RecordsThatGrewOverTime rest on this check.
    EXPECT_EQ(bytes.Size(), consumed) << "flag " << flag << ", version " << version;
    // The cast does not check the type, so T must be the class that the leading code in the bytes
    // selects. A failed load gives an empty pointer, which the tests' ASSERT_TRUE catches.
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

SkinBytes Start(int code, int version, const char* name = "obj")
{
    SkinBytes bytes;
    // The type code comes first because the loader picks the reader from it. The common record
    // follows, written in the given version's layout.
    bytes.Int(code).Common(name, version);
    return bytes;
}
}

TEST(SkinStreamVersions, CommonAndControlRecords)
{
    // Version 7: no placement in the common record; an old placement after the control image is
    // thrown away; no spare word and no AUTOSKINFONT.
    auto v7 = LoadAt<ScrollControlSkinObject>(1, 7, Start(7, 7).Control(7).Zeros(72));
    // Stops the test before the dereferences below if the load failed.
    ASSERT_TRUE(v7);
    EXPECT_STREQ("obj", v7->GetName());
    // The placement, control id and font height come from the control record, since version 7 has
    // no placement in the common record.
    EXPECT_EQ(60, v7->m_rect.right);
    EXPECT_EQ(77, v7->m_controlId);
    EXPECT_EQ(0u, v7->m_spare);
    EXPECT_EQ(0, v7->m_autoSkinFont);
    EXPECT_EQ(-20, v7->m_font.logFont.lfHeight);
    // The expected value is read from the running system, so this check holds whatever colour
    // scheme is active.
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), v7->m_color1) << "before version 11 the colours are the system's";

    auto v6 = LoadAt<ScrollControlSkinObject>(1, 6, Start(7, 6).Control(6).Zeros(72));
    EXPECT_EQ(0, v6->m_controlId) << "a version 6 control id reads as 0";
    auto v5 = LoadAt<ScrollControlSkinObject>(1, 5, Start(7, 5).Control(5).Zeros(72));
    EXPECT_EQ(0, v5->m_controlId);
    EXPECT_EQ(0, v5->m_rect.left);
    EXPECT_EQ(30, v5->m_rect.bottom);
    auto v3 = LoadAt<ScrollControlSkinObject>(1, 3, Start(7, 3).Control(3).Zeros(72));
    EXPECT_EQ(0, v3->m_controlId) << "no old placement before version 4";

    // Version 10 carries the placement flag, the spare word 0x5A5A and AUTOSKINFONT, but its
    // colours are still replaced.
    auto v10 = LoadAt<ScrollControlSkinObject>(1, 10, Start(7, 10).Control(10).Zeros(72));
    EXPECT_EQ(6, v10->m_rect.top);
    EXPECT_EQ(1, v10->m_autoPlace);
    EXPECT_EQ(0x5A5Au, v10->m_spare);
    EXPECT_EQ(1, v10->m_autoSkinFont);
    auto v11 = LoadAt<ScrollControlSkinObject>(1, 11, Start(7, 11).Control(11).Zeros(72));
    EXPECT_EQ(0x010203u, v11->m_color1) << "from version 11 the stored colours stay";

    // Flag 0: every "v >= n" rule is off.
    auto flag0 = LoadAt<ScrollControlSkinObject>(0, 16, Start(7, 0).Control(0).Zeros(72));
    // Start and Control write version 0 layouts, which match the reader once flag 0 turns the
    // version rules off, even though version 16 is set.
    EXPECT_EQ(0, flag0->m_controlId);
}

TEST(SkinStreamVersions, ButtonRecords)
{
    // Version 6: the plain common record, then the states, the block, a word, the font, the last
    // word and one more; the text effects are reset in the font's colour.
    SkinBytes v6 = Start(4, 6);
    // Six states of 120 bytes each: an 88-byte image block of 0x11, a 16-byte text effect of 0x22
    // and 16 zero bytes.
    for (int i = 0; i < 6; ++i)
        v6.Fill(0x11, 88).Fill(0x22, 16).Zeros(16);
    LOGFONTA font = {};
    font.lfHeight = -30;
    // A 50-byte block, then word 5, the LOGFONTA, the font colour RGB(9, 8, 7), the last word 6
    // and one more int, 99, which the reader must also take.
    v6.Zeros(50).Int(5).Raw(&font, sizeof(font)).Dword(RGB(9, 8, 7)).Int(6).Int(99);
    auto button = LoadAt<ButtonSkinObject>(1, 6, v6);
    ASSERT_TRUE(button);
    EXPECT_EQ(-30, button->m_font.logFont.lfHeight);
    EXPECT_EQ(5u, button->m_word1);
    EXPECT_EQ(6u, button->m_word2);
    EXPECT_EQ(0, button->m_controlId);
    for (const auto& state : button->m_states)
    {
        // The reset effect takes the font colour: red 9 and blue 7 from RGB(9, 8, 7), not the 0x22
        // bytes that were written.
        EXPECT_EQ(9, state.effect.textRed);
        EXPECT_EQ(7, state.effect.textBlue);
        EXPECT_EQ(255, state.effect.reserved2) << "the default effect under the font colour";
        EXPECT_EQ(0x11, state.image.margins.left & 0xFF);
    }

    // Flag 0: the plain common record and the rest as written; nothing is reset.
    SkinBytes flag0 = Start(4, 0);
    for (int i = 0; i < 6; ++i)
        flag0.Fill(0x11, 88).Fill(0x22, 16).Zeros(16);
    // Under flag 0 no font or font colour follows the block, only the two words.
    flag0.Zeros(50).Int(5).Int(6);
    auto plain = LoadAt<ButtonSkinObject>(0, 16, flag0);
    EXPECT_EQ(0x22, plain->m_states[5].effect.textRed);

    // Version 8: the control record; effects reset (before 9).
    SkinBytes v8 = Start(4, 8).Control(8);
    for (int i = 0; i < 6; ++i)
        v8.Fill(0x11, 88).Fill(0x22, 16).Zeros(16);
    // At version 8 the font comes from the control record, so only the two words follow the block.
    v8.Zeros(50).Int(5).Int(6);
    auto v8Button = LoadAt<ButtonSkinObject>(1, 8, v8);
    EXPECT_EQ(0x11, v8Button->m_states[0].effect.textRed) << "the font colour 0x332211";
    EXPECT_EQ(77, v8Button->m_controlId);
}

TEST(SkinStreamVersions, ComboBoxRecords)
{
    auto v10 = LoadAt<ComboBoxSkinObject>(1, 10, Start(6, 10).Control(10).Zeros(4 * 88).Dword(0xF0C5));
    ASSERT_TRUE(v10);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), v10->m_color1);
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), v10->m_color2);
    EXPECT_EQ(0x010203u, v10->m_disabledBackground);
    EXPECT_EQ(0x040506u, v10->m_disabledText);
    EXPECT_EQ(0xF0C5u, v10->m_focus);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), v10->m_focusText);

    auto v8 = LoadAt<ComboBoxSkinObject>(1, 8, Start(6, 8).Control(8).Zeros(4 * 88).Dword(0xF0C5));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), v8->m_disabledBackground);
    EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), v8->m_disabledText);

    // At version 11 four colour dwords follow the images: the second goes to the disabled
    // background and the fourth to the focus text. The colours in the control record are kept.
    auto v11 = LoadAt<ComboBoxSkinObject>(1, 11, Start(6, 11).Control(11).Zeros(4 * 88).Dword(1).Dword(2).Dword(3).Dword(4));
    EXPECT_EQ(0x010203u, v11->m_color1);
    EXPECT_EQ(2u, v11->m_disabledBackground);
    EXPECT_EQ(4u, v11->m_focusText);
}

TEST(SkinStreamVersions, RecordsThatGrewOverTime)
{
    // Each row: a record as the version wrote it; the reader must take exactly these bytes.
    auto control = [](int code, int version) { return Start(code, version).Control(version); };
    // A scroll bar grows from four to eight 320-byte images at version 12.
    EXPECT_TRUE(LoadAt<ScrollBarSkinObject>(1, 11, control(12, 11).Zeros(4 * 320 + 72 + 20)));
    EXPECT_TRUE(LoadAt<ScrollBarSkinObject>(1, 12, control(12, 12).Zeros(8 * 320 + 72 + 20)));
    // A slider gains 4 + 88 bytes at version 9.
    EXPECT_TRUE(LoadAt<SliderSkinObject>(1, 8, control(13, 8).Zeros(88 + 20 + 88)));
    EXPECT_TRUE(LoadAt<SliderSkinObject>(1, 9, control(13, 9).Zeros(88 + 20 + 88 + 4 + 88)));
    // A tab gains one 4-byte field at version 9.
    EXPECT_TRUE(LoadAt<TabSkinObject>(1, 8, control(16, 8).Zeros(4 * 120 + 88)));
    EXPECT_TRUE(LoadAt<TabSkinObject>(1, 9, control(16, 9).Zeros(4 * 120 + 88 + 4)));
    // A spin control grows from four to eight 144-byte images at version 13.
    EXPECT_TRUE(LoadAt<SpinSkinObject>(1, 12, control(27, 12).Zeros(4 * 144)));
    EXPECT_TRUE(LoadAt<SpinSkinObject>(1, 13, control(27, 13).Zeros(8 * 144)));
    // A tree view adds 176 + 8 + 32 bytes at version 12 and another 288 + 4 at version 15. Flag 0
    // reads the shortest form.
    EXPECT_TRUE(LoadAt<TreeViewSkinObject>(1, 11, control(29, 11).Zeros(72)));
    EXPECT_TRUE(LoadAt<TreeViewSkinObject>(1, 12, control(29, 12).Zeros(72 + 176 + 8 + 32)));
    EXPECT_TRUE(LoadAt<TreeViewSkinObject>(1, 15, control(29, 15).Zeros(72 + 176 + 8 + 32 + 288 + 4)));
    EXPECT_TRUE(LoadAt<TreeViewSkinObject>(0, 16, control(29, 0).Zeros(72)));
    // A static control gains 16 bytes at version 16. Flag 2 at version 16 reads without them.
    EXPECT_TRUE(LoadAt<StaticSkinObject>(1, 15, control(14, 15).Zeros(4 + 16 + 51)));
    EXPECT_TRUE(LoadAt<StaticSkinObject>(1, 16, control(14, 16).Zeros(4 + 16 + 51 + 16)));
    EXPECT_TRUE(LoadAt<StaticSkinObject>(2, 16, control(14, 16).Zeros(4 + 16 + 51)));
    // An application record has three 51-byte strings at version 3 and five from version 4, each
    // followed by 4 bytes.
    EXPECT_TRUE(LoadAt<ApplicationSkinObject>(1, 3, Start(25, 3).Zeros(3 * 51 + 4)));
    EXPECT_TRUE(LoadAt<ApplicationSkinObject>(1, 4, Start(25, 4).Zeros(5 * 51 + 4)));
    // A caption button carries a 16-byte placement at version 7 that is gone by version 10.
    // Version 11 adds 4 + 51 bytes.
    EXPECT_TRUE(LoadAt<CaptionButtonSkinObject>(1, 7, Start(3, 7).Zeros(72 + 16 + 8).Zeros(3 * 72 + 8)));
    EXPECT_TRUE(LoadAt<CaptionButtonSkinObject>(1, 10, Start(3, 10).Zeros(72 + 8).Zeros(3 * 72 + 8)));
    EXPECT_TRUE(LoadAt<CaptionButtonSkinObject>(1, 11, Start(3, 11).Zeros(72 + 8 + 4 + 51).Zeros(3 * 72 + 8)));

    // 1296 + 144 + 64 + 8 + 12 = 1524 bytes of framed body. From version 12 the 16-byte caption
    // effect follows, and from 13 another 176 bytes.
    const size_t framed = 1296 + 144 + 64 + 8 + 12;
    EXPECT_TRUE(LoadAt<PopupMenuSkinObject>(0, 16, Start(17, 0).Zeros(framed).Zeros(48 + 8 + 176 + 72)));
    EXPECT_TRUE(LoadAt<PopupMenuSkinObject>(1, 2, Start(17, 2).Zeros(framed).Zeros(48 + 8 + 176 + 72)));
    EXPECT_TRUE(LoadAt<PopupMenuSkinObject>(1, 12, Start(17, 12).Zeros(framed + 16).Zeros(48 + 8 + 176 + 144)));
    EXPECT_TRUE(LoadAt<PopupMenuSkinObject>(1, 13, Start(17, 13).Zeros(framed + 16 + 176).Zeros(48 + 8 + 176 + 144)));
}

TEST(SkinStreamVersions, ResetsOfOlderRecords)
{
    // Seven 192-byte states filled with 0x33. At version 8 the trailing int 1 does not become the
    // transparent flag, and the effects are reset while the box rectangles are kept.
    auto v8 = LoadAt<CheckBoxSkinObject>(1, 8, Start(5, 8).Control(8).Fill(0x33, 7 * 192).Zeros(50).Int(1));
    EXPECT_EQ(0, v8->m_transparent);
    EXPECT_EQ(255, v8->m_states[6].effect.reserved2);
    EXPECT_EQ(0x33, v8->m_states[6].box.source.left & 0xFF);
    // Code 11 is read by the same class as type SkinTypeRadio. From version 9 the int sets
    // transparency and the written effect stays.
    auto v9 = LoadAt<CheckBoxSkinObject>(1, 9, Start(11, 9).Control(9).Fill(0x33, 7 * 192).Zeros(50).Int(1));
    EXPECT_EQ(SkinTypeRadio, v9->GetType());
    EXPECT_EQ(1, v9->m_transparent);
    EXPECT_EQ(0x33, v9->m_states[6].effect.reserved2);

    auto group = LoadAt<GroupBoxSkinObject>(1, 8, Start(8, 8).Control(8).Zeros(88).Dword(5).Fill(0x44, 16).Int(1));
    EXPECT_EQ(0, group->m_transparent);
    EXPECT_EQ(5u, group->m_captionColor);
    EXPECT_EQ(255, group->m_effect.reserved2);

    // An int, a 16-byte effect of 0x44 and a 51-byte text. The effect is replaced with red 0x11,
    // the low byte of the control record's font colour.
    auto staticV8 = LoadAt<StaticSkinObject>(1, 8, Start(14, 8).Control(8).Int(0).Fill(0x44, 16).Text("abc", 51));
    EXPECT_EQ(0x11, staticV8->m_effect.textRed) << "reset in the font colour";
    EXPECT_STREQ("abc", staticV8->m_staticText);
    EXPECT_EQ(0, staticV8->m_transparent);

    // Framed objects: a caption text effect from version 3, reset before 9.
    const size_t framed = 1296 + 144 + 64 + 8 + 12;
    auto menu = LoadAt<PopupMenuSkinObject>(1, 8, Start(17, 8).Zeros(framed).Fill(0x55, 16).Zeros(48 + 8 + 176 + 144));
    EXPECT_EQ(255, menu->m_captionEffect.reserved2);
    auto menu9 = LoadAt<PopupMenuSkinObject>(1, 9, Start(17, 9).Zeros(framed).Fill(0x55, 16).Zeros(48 + 8 + 176 + 144));
    EXPECT_EQ(0x55, menu9->m_captionEffect.reserved2);

    // The four ints after the 72-byte image are left, top, right and bottom, then the anchor 2 and
    // the command id 3.
    auto caption = LoadAt<CaptionButtonSkinObject>(1, 7, Start(3, 7).Zeros(72).Int(7).Int(8).Int(9).Int(10).Int(2).Int(3).Zeros(3 * 72 + 8));
    EXPECT_EQ(7, caption->m_rect.left) << "an old caption part carries its placement";
    EXPECT_EQ(10, caption->m_rect.bottom);
    EXPECT_EQ(2, caption->m_anchor);
    EXPECT_EQ(3, caption->m_commandId);
}

TEST(SkinStreamVersions, ChildrenWithoutClassesAndTakenNames)
{
    SkinBytes bytes;
    // The root's common record passes 5, matching the five entries that follow: three class-less
    // codes and two children.
    bytes.Int(25).Common("root", 16, 5);
    // Codes 18, 41 and 200 have no class, so each takes only its own int.
    bytes.Int(18).Int(41).Int(200);  // no class: only the code is consumed
    bytes.Int(25).Common("child", 16).Zeros(5 * 51 + 4);
    // The duplicate is still read in full, which keeps the stream in step, but it is not added, so
    // only one child remains.
    bytes.Int(25).Common("child", 16).Zeros(5 * 51 + 4);  // NAME taken: read, not added
    // The root's own application fields come after its children: five 51-byte strings and 4 bytes.
    bytes.Text("author", 51).Zeros(4 * 51 + 4);
    auto root = LoadAt<ApplicationSkinObject>(1, 16, bytes);
    ASSERT_TRUE(root);
    EXPECT_EQ(1u, root->Children().size());
    EXPECT_STREQ("author", root->m_author);
}

TEST(SkinStreamVersions, TooltipTexts)
{
    // The framed body of version 13 and later, including the caption effect and the 176-byte
    // addition.
    const size_t framed = 1296 + 144 + 64 + 8 + 12 + 16 + 176;
    // The three ints are the show delay and two other timings, and the last int is the text
    // length. A length of 0 leaves no text at all.
    auto none = LoadAt<TooltipSkinObject>(1, 16, Start(42, 16).Zeros(framed).Int(1).Int(2).Int(3).Int(0));
    EXPECT_EQ(nullptr, none->GetTipText());
    // Five raw bytes with no terminator. The reader still returns them as a terminated string.
    auto text = LoadAt<TooltipSkinObject>(1, 16, Start(42, 16).Zeros(framed).Int(1).Int(2).Int(3).Int(5).Raw("hello", 5));
    EXPECT_STREQ("hello", text->GetTipText());
    EXPECT_EQ(1u, text->m_showDelay);
}
