// The object types: the factory over every type code, each class's keys with their kinds and
// sizes, found case-insensitively, and the defaults the handlers rely on.
#include "data/SkinObjectFactory.h"
#include "data/types/AppSkinObjects.h"
#include "data/types/BarSkinObjects.h"
#include "data/types/ButtonSkinObjects.h"
#include "data/types/CaptionPartObject.h"
#include "data/types/DateSkinObjects.h"
#include "data/types/FramedSkinObject.h"
#include "data/types/ListSkinObjects.h"
#include "data/types/RangeSkinObjects.h"
#include "GdiObjects.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A property name paired with the one-letter kind code that KindOf and SizeOf translate.
struct Key
{
    std::string name;
    char kind;  // f font, t text, c colour, i image, F framed image, b flag, n integer, e effect
};

// "A B" x "X:i Y:e" gives A.X:i A.Y:e B.X:i B.Y:e.
std::vector<Key> Expand(const std::string& prefixes, const std::string& suffixes)
{
    std::vector<Key> keys;
    std::istringstream prefixStream(prefixes);
    std::string prefix;
    while (prefixStream >> prefix)
    {
        std::istringstream suffixStream(suffixes);
        std::string suffix;
        while (suffixStream >> suffix)
        {
            const size_t colon = suffix.find(':');
            // Text before the colon becomes the name part. The letter just after the colon becomes
            // the kind.
            keys.push_back({prefix + "." + suffix.substr(0, colon), suffix[colon + 1]});
        }
    }
    return keys;
}

// Splits whitespace-separated NAME:k tokens into keys, with no prefix added.
std::vector<Key> Plain(const std::string& list)
{
    std::vector<Key> keys;
    std::istringstream stream(list);
    std::string key;
    while (stream >> key)
    {
        const size_t colon = key.find(':');
        keys.push_back({key.substr(0, colon), key[colon + 1]});
    }
    return keys;
}

// Takes the first list by value and appends the second, so shared lists such as checkBox can be
// combined without being changed.
std::vector<Key> Join(std::vector<Key> a, const std::vector<Key>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Maps the letters to the numbers that property->kind is compared with. Any other letter gives -1,
// which no kind can match.
int KindOf(char letter)
{
    switch (letter)
    {
    case 'f': return 0;
    case 't': return 1;
    case 'c': return 2;
    case 'i': return 3;
    case 'F': return 4;
    case 'b': return 6;
    case 'n': return 7;
    case 'e': return 9;
    default: return -1;
    }
}

// Byte size expected in property->size for each letter. Colours, flags and integers all fall to 4.
DWORD SizeOf(char letter)
{
    switch (letter)
    {
    case 'f': return 64;
    case 't': return 51;
    case 'i': return 72;
    case 'F': return 88;
    case 'e': return 16;
    default: return 4;
    }
}

// Keys are looked up through this lower-cased form, so every lookup also checks that FindProperty
// ignores case.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Counts of inherited properties added to each row's own keys. kScrollControl is kControl plus the
// four scrollControl keys: 5 + 4 = 9. A value of kControl or more also marks rows whose objects
// must have AutoSkinFont.
const int kBase = 2, kControl = 5, kScrollControl = 9;

// One expectation per type code: whether the factory makes an object, how many properties it
// inherits, and its own keys.
struct TypeRow
{
    int code;
    bool made;
    int inherited;
    std::vector<Key> keys;
};

std::vector<TypeRow> TypeTable()
{
    // Own keys shared by codes 7, 9, 26, 28 and 30. They are also the extra four counted in
    // kScrollControl.
    const std::vector<Key> scrollControl = Plain("BORDER:F DISABLEDCOLOR:c BACKCOLOR:c BACKGROUND:i");
    const std::vector<Key> comboBox = Plain(
        "THUMB.NORMAL:F THUMB.PRESSED:F THUMB.HOVERED:F THUMB.DISABLED:F COLOR.FOCUSTEXTCOLOR:c COLOR.FOCUS:c "
        "COLOR.BACKCOLOR:c COLOR.TEXTCOLOR:c COLOR.DISABLEDBACKGROUND:c COLOR.DISABLEDTEXT:c");
    // 1 flag plus 7 states times 3 suffixes gives 22 keys, shared by codes 5 and 11.
    const std::vector<Key> checkBox = Join(Plain("TRANSPARENT:b"),
        Expand("NORMAL SELECTED DISABLED GRAYEDNORMAL GRAYEDSELECTED HIGHLIGHTEDNORMAL HIGHLIGHTEDSELECTED",
               "BACKGROUNDIMAGE:i BOXIMAGE:i TEXTEFFECT:e"));
    // For code 4, Expand yields 6 states times 2 suffixes = 12 keys. For code 12, it yields 8 × 4
    // = 32, plus GRIPPER, which makes 33.
    std::vector<TypeRow> rows = {
        {3, true, kBase, {}},
        {4, true, kControl, Expand("NORMAL PRESSED DEFAULT FOCUSED HIGHLIGHTED DISABLED", "IMAGE:F TEXTEFFECT:e")},
        {5, true, kControl, checkBox},
        {6, true, kControl, comboBox},
        {7, true, kControl, scrollControl},
        {8, true, kControl, Plain("TRANSPARENT:b FRAMEIMAGE:F CAPTIONIMAGE:F CAPTIONCOLOR:c TEXTEFFECT:e")},
        {9, true, kControl, scrollControl},
        {10, true, kControl, Plain("BACKGROUND:F PROGRESSIMAGE:F BACKCOLOR:c PROGRESSCOLOR:c STYLE:b")},
        {11, true, kControl, checkBox},
        {12, true, kControl, Join(Expand("NORMAL PRESSED HIGHLIGHTED DISABLED VNORMAL VPRESSED VHIGHLIGHTED VDISABLED",
                                         "ARROW1:i ARROW2:i SCROLLBAR:F THUMB:F"), Plain("GRIPPER:i"))},
        {13, true, kControl, Plain("TRANSPARENT:b BACKGROUND:F CHANNEL:F THUMB.VERTICAL:F THUMB.HORIZONTAL:F")},
        {14, true, kControl, Plain("BACKIMAGE:F TRANSPARENT:b BACKCOLOR:c TEXTEFFECT:e")},
        {15, true, kControl, Plain("BACKIMAGE:F ITEM.ITEMIMAGE:F ITEM.FONT:f")},
        {16, true, kControl, Join(Plain("TRANSPARENT:b BACKGROUND:F FRAME:F"),
                                  Expand("NORMAL PRESSED DISABLED HOVERED", "TABIMAGE:F TEXTEFFECT:e"))},
        {17, true, kBase, Plain("FRAME.TOPLEFT:i FRAME.MIDDLETOP:i FRAME.TOPRIGHT:i FRAME.MIDDLELEFT:i FRAME.CLIENT:i "
                                "FRAME.MIDDLERIGHT:i FRAME.BOTTOMLEFT:i FRAME.BOTTOMMIDDLE:i FRAME.BOTTOMRIGHT:i "
                                "FRAME.COLOR:c ITEM.FONT:f ITEM.ACTIVECOLOR:c ITEM.SEPARATORCOLOR:c ITEM.ACTIVEIMAGE:F "
                                "ITEM.SEPARATORIMAGE:F ITEM.SUBMENU:i ITEM.CHECKIMAGE:i")},
        {23, true, kControl, {}},
        {24, true, kControl, {}},
        {25, true, kBase, Plain("AUTHOR:t DESCRIPTION:t APPLICATION:t EMAIL:t HOMEPAGE:t USETRANSPARENTCOLOR:b")},
        {26, true, kControl, scrollControl},
        {27, true, kControl, Expand("VERTICAL.NORMAL VERTICAL.HOVER VERTICAL.PRESSED VERTICAL.DISABLED HORIZONTAL.NORMAL "
                                    "HORIZONTAL.HOVER HORIZONTAL.PRESSED HORIZONTAL.DISABLED", "UP:i DOWN:i")},
        {28, true, kControl, scrollControl},
        {29, true, kScrollControl, Plain("ACTIVEITEM:F INACTIVEITEM:F ACTIVECOLOR:c INACTIVECOLOR:c ACTIVETEXT:e "
                                         "INACTIVETEXT:e OPENBUTTON:i CLOSEDBUTTON:i CHECK:i UNCHECK:i LINE:c")},
        {30, true, kControl, scrollControl},
        {31, true, kControl, {}},
        {33, true, kControl, comboBox},
        {35, true, kControl, {}},
        {36, true, kControl, Plain("BACKGROUND:F BANDIMAGE:F")},
        {37, true, kControl, Plain("BACKGROUND:F ITEM:F TEXTEFFECT:e")},
        {38, true, kBase, {}},
        {40, true, kControl, Plain("BACKGROUND:i BORDER:F")},
        {42, true, kBase, {}},
        {44, true, kBase, {}},
        {100, true, kControl, {}},
    };
    // Codes the factory must reject: gaps between 0 and 45, a negative code, and the neighbours of
    // 100.
    for (int code : {0, 1, 2, 18, 19, 20, 21, 22, 32, 34, 39, 41, 43, 45, -1, 99, 101})
        rows.push_back({code, false, 0, {}});
    return rows;
}
}

TEST(SkinObjectTypes, FactoryAndKeysOfEveryTypeCode)
{
    const std::vector<TypeRow> rows = TypeTable();
    // Every code from 0 to 45 must appear in the table, so none goes unchecked.
    for (int code = 0; code <= 45; ++code)
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const TypeRow& r) { return r.code == code; }))
            << "the table covers code " << code;
    for (const TypeRow& row : rows)
    {
        std::unique_ptr<SkinObject> object = CreateSkinObject(row.code);
        ASSERT_EQ(row.made, object != nullptr) << "code " << row.code;
        if (!object)
            continue;
        EXPECT_EQ(row.code, object->GetType()) << "type reported by code " << row.code;
        // The total is inherited plus own. For code 29, this is 9 + 11 = 20 properties.
        EXPECT_EQ(row.inherited + row.keys.size(), object->Properties().size()) << "keys of code " << row.code;
        for (const Key& key : row.keys)
        {
            // Keys are declared in upper case but looked up in lower case.
            SkinProperty* property = object->FindProperty(Lower(key.name).c_str());
            ASSERT_NE(nullptr, property) << "code " << row.code << " key " << key.name;
            EXPECT_EQ(KindOf(key.kind), property->kind) << "code " << row.code << " key " << key.name;
            EXPECT_EQ(SizeOf(key.kind), property->size) << "code " << row.code << " key " << key.name;
            EXPECT_NE(nullptr, property->value);
            EXPECT_STREQ("", property->defaultText);
        }
        // The image library is exempt from the name and AutoSkinFont checks.
        if (row.code != SkinTypeImageLibrary)
        {
            EXPECT_NE(nullptr, object->FindProperty("name")) << "code " << row.code;
            // AutoSkinFont must exist exactly when the row inherits at least the control set.
            EXPECT_EQ(row.inherited >= kControl, object->FindProperty("AutoSkinFont") != nullptr) << "code " << row.code;
        }
        // Every object the factory makes starts with magenta as its transparent colour.
        EXPECT_EQ(RGB(255, 0, 255), object->GetTransparentColor());
    }
}

TEST(SkinObjectTypes, KeysAddressTheFieldsTheyName)
{
    // BACKCOLOR and DISABLEDCOLOR address the same field, m_color1, so a colour written through
    // one reads back through the other and in the member.
    ScrollControlSkinObject edit(SkinTypeEdit);
    *static_cast<COLORREF*>(edit.FindProperty("BACKCOLOR")->value) = RGB(1, 2, 3);
    EXPECT_EQ(RGB(1, 2, 3), *static_cast<COLORREF*>(edit.FindProperty("DISABLEDCOLOR")->value));
    EXPECT_EQ(RGB(1, 2, 3), edit.m_color1);

    PopupMenuSkinObject menu;
    // The ninth frame key, index 8, addresses the last frame image. FRAME.COLOR and item.font map
    // to m_activeFill and m_captionFont.
    EXPECT_EQ(&menu.m_frameImages[8], menu.FindProperty("frame.bottomright")->value);
    EXPECT_EQ(&menu.m_activeFill, menu.FindProperty("FRAME.COLOR")->value);
    EXPECT_EQ(&menu.m_captionFont, menu.FindProperty("item.font")->value);

    StatusBarSkinObject status;
    EXPECT_EQ(&status.m_font, status.FindProperty("ITEM.FONT")->value);
    EXPECT_EQ(&status.m_controlImage, status.FindProperty("BACKIMAGE")->value);

    TabSkinObject tab;
    EXPECT_EQ(&tab.m_transparent, tab.FindProperty("TRANSPARENT")->value);

    // SetControlId writes the value that the CONTROLID property addresses.
    ButtonSkinObject button;
    button.SetControlId(42);
    EXPECT_EQ(42, *static_cast<int*>(button.FindProperty("CONTROLID")->value));
    ApplicationSkinObject application;
    application.SetControlId(42);  // not a control: nothing happens
    EXPECT_EQ(nullptr, application.FindProperty("CONTROLID"));
}

TEST(SkinObjectTypes, Defaults)
{
    ControlBarSkinObject control;
    // The default font is a logical font whose negative lfHeight requests a character height of
    // 12.
    EXPECT_EQ(-12, control.m_font.logFont.lfHeight);
    EXPECT_EQ(400, control.m_font.logFont.lfWeight);
    EXPECT_EQ(3, control.m_font.logFont.lfOutPrecision);
    EXPECT_EQ(2, control.m_font.logFont.lfClipPrecision);
    EXPECT_EQ(1, control.m_font.logFont.lfQuality);
    EXPECT_STREQ("MS Sans Serif", control.m_font.logFont.lfFaceName);
    // These defaults come from system colours at construction, so they are compared with
    // GetSysColor rather than fixed values.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), control.m_color1);
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), control.m_color2);
    EXPECT_EQ(255u, control.m_color3);
    EXPECT_EQ(60, control.m_rect.right);
    EXPECT_EQ(30, control.m_rect.bottom);

    const SkinTextEffect effect = DefaultTextEffect();
    // The effect is read as raw bytes. Bytes 4 to 7 hold one colour whose top byte is 255, and
    // byte 10 is the blue byte of a colour starting at 8.
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&effect);
    EXPECT_EQ(GetRValue(GetSysColor(COLOR_BTNTEXT)), bytes[4]);
    EXPECT_EQ(255, bytes[7]);
    EXPECT_EQ(GetBValue(GetSysColor(COLOR_BTNSHADOW)), bytes[10]);
    // Little-endian storage puts the low byte 0x04 of the word 0x8004 before 0x80.
    EXPECT_EQ(0x04, bytes[12]) << "the word at 12 is 0x8004";
    EXPECT_EQ(0x80, bytes[13]);

    ApplicationSkinObject application;
    EXPECT_STREQ("Veneerkit Skin File", application.m_description);
    EXPECT_EQ(RGB(255, 0, 255), application.m_color3);
    EXPECT_EQ(1, application.m_useTransparentColor);

    // The type code passed to the constructor is the one GetType reports.
    ComboBoxSkinObject combo(SkinTypeComboBoxEx);
    EXPECT_EQ(SkinTypeComboBoxEx, combo.GetType());
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), combo.m_color1);
    EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), combo.m_disabledText);
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHTTEXT), combo.m_focusText);

    ScrollBarSkinObject scrollBar;
    // The scroll bar's five words start as 0, 100, 10, 1 and 10.
    const DWORD words[5] = {0, 100, 10, 1, 10};
    EXPECT_TRUE(std::equal(words, words + 5, scrollBar.m_words));
    EXPECT_EQ(1, StaticSkinObject().m_transparent);
    EXPECT_STREQ("AnimateCtrl32", AnimateSkinObject().GetName());

    TooltipSkinObject tooltip;
    EXPECT_EQ(1000u, tooltip.m_showDelay);
    EXPECT_EQ(8000u, tooltip.m_displayTime);
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), tooltip.m_background);
    EXPECT_EQ(277, tooltip.GetPartRect(8).left);
    EXPECT_EQ(nullptr, tooltip.GetTipText());
    PopupMenuSkinObject menu;
    EXPECT_EQ(0xE2B61Du, menu.m_activeFill);
    EXPECT_EQ(0xFAE6E6u, menu.m_itemActiveColor);
    EXPECT_STREQ("Arial", menu.m_captionFont.logFont.lfFaceName);
    const RECT size = menu.GetFrameSize();
    EXPECT_EQ(278, size.right);
    EXPECT_EQ(152, size.bottom);
}

TEST(FramedSkinObject, SetRectResizesTheLayout)
{
    // A rectangle 300 wide and 200 high sizes the centre part, index 4, to exactly 300 × 200 at
    // 10..310, 30..230. The border parts keep their sizes: side columns 10 wide, top row 30 high,
    // bottom row 12 high. The top row splits 320 into 86, 131 and 103.
    FramedSkinObject plain(SkinTypeTooltip);
    const RECT rect = {50, 60, 350, 260};
    plain.SetRect(rect);
    const RECT expected[9] = {{0, 0, 86, 30}, {86, 0, 217, 30}, {217, 0, 320, 30}, {0, 30, 10, 230},
                              {10, 30, 310, 230}, {310, 30, 320, 230}, {0, 230, 10, 242}, {10, 230, 310, 242},
                              {310, 230, 320, 242}};
    for (int i = 0; i < 9; ++i)
    {
        const RECT part = plain.GetPartRect(i);
        EXPECT_TRUE(EqualRect(&expected[i], &part))
            << "part " << i << ": " << part.left << "," << part.top << "," << part.right << "," << part.bottom;
    }
    // Parts are laid out from 0,0, and the rectangle passed in is not stored in m_rect.
    EXPECT_EQ(0, plain.m_rect.left) << "the placement rectangle is not touched";
}

TEST(SkinObjectTypes, GdiObjectsAreMadeBySlotTwoAndFreedBySlotOne)
{
    skintest::LoadedSkin skin;
    // The skin store holds a 4 × 2 image named "caption". Cutting it with a source rectangle from
    // x 1 to 4 gives parts 3 pixels wide.
    skin.AddImage("caption", 4, 2, std::vector<COLORREF>(8, RGB(1, 2, 3)));
    // Counted before the inner scope so that what the destructors free at its closing brace is
    // included.
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    {
        ButtonSkinObject button;
        CaptionStaticSkinObject caption;
        std::strcpy(caption.m_image.name, "caption");
        ::SetRect(&caption.m_image.source, 1, 0, 4, 2);
        PopupMenuSkinObject menu;
        menu.m_frameImages[8] = caption.m_image;
        // The child is a second caption object holding the same image, so the menu's creation pass
        // must reach children.
        std::unique_ptr<SkinObject> child(new CaptionStaticSkinObject);
        static_cast<CaptionStaticSkinObject&>(*child).m_image = caption.m_image;
        menu.AddChild(child);

        // Each object builds its fonts and image parts from the store. The button's font comes
        // from the default logical font, so it is 12 high.
        button.CreateGdiObjects(&skin.Store());
        caption.CreateGdiObjects(&skin.Store());
        menu.CreateGdiObjects(&skin.Store());
        ASSERT_NE(nullptr, button.GetFont());
        LOGFONTA font;
        GetObjectA(button.GetFont(), sizeof(font), &font);
        EXPECT_EQ(-12, font.lfHeight);
        ASSERT_NE(nullptr, caption.GetImagePart().image);
        EXPECT_EQ(3, caption.GetImagePart().width);
        EXPECT_EQ(3, menu.GetImagePart(8).width);
        EXPECT_EQ(nullptr, menu.GetImagePart(0).image) << "an empty frame image gives no part";
        const auto& nested = static_cast<const CaptionStaticSkinObject&>(*menu.Children().begin()->second);
        EXPECT_NE(nullptr, nested.GetImagePart().image) << "children get theirs too";

        // Freeing resets the font and parts to null, including the nested child's. The second
        // creation afterwards leaves objects that only the destructors release.
        button.FreeGdiObjects();
        caption.FreeGdiObjects();
        menu.FreeGdiObjects();
        EXPECT_EQ(nullptr, button.GetFont());
        EXPECT_EQ(nullptr, caption.GetImagePart().image);
        EXPECT_EQ(nullptr, nested.GetImagePart().image);
        button.CreateGdiObjects(&skin.Store());  // the destructors free what is left
        menu.CreateGdiObjects(&skin.Store());
    }
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount()) << "GDI objects leaked";
}
