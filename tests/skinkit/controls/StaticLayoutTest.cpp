// Which statics are skinned and how their text is drawn by style; where a group box's caption and
// frame lie, measured in a real font.
#include "controls/StaticLayout.h"

#include "harness/TestChecks.h"

#include <gtest/gtest.h>

using skintest::SameRect;

// Tests the style rules and layout for statics and group boxes without windows: which static
// styles are skinned and of what kind, the DrawText flags for each text style, where
// LayoutGroupBoxCaption puts the caption and frame for each alignment, and how
// MeasureGroupBoxCaption sizes an empty caption, the last in real Arial fonts selected into a
// memory DC.
TEST(StaticLayout, OwnerDrawnAndSimpleStaticsAreNotSkinnedAndTheKindFollowsTheType)
{
    struct Case { DWORD style; bool skinned; StaticKind kind; const char* what; } cases[] = {
        {SS_LEFT, true, StaticText, "SS_LEFT"},
        {SS_CENTER, true, StaticText, "SS_CENTER"},
        {SS_RIGHT, true, StaticText, "SS_RIGHT"},
        {SS_ICON, true, StaticIcon, "SS_ICON"},
        {SS_BITMAP, true, StaticBitmap, "SS_BITMAP"},
        {SS_LEFTNOWORDWRAP, true, StaticText, "SS_LEFTNOWORDWRAP"},
        {SS_OWNERDRAW, false, StaticText, "SS_OWNERDRAW"},
        {SS_SIMPLE, false, StaticIcon, "SS_SIMPLE"},
        {SS_ENHMETAFILE, false, StaticIcon, "SS_ENHMETAFILE"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.skinned, IsStaticSkinnable(c.style)) << c.what;
        // The kind is checked only for skinned styles, so the kinds listed for unskinned ones are
        // never compared.
        if (c.skinned)
        {
            EXPECT_EQ(c.kind, GetStaticKind(c.style)) << c.what;
        }
    }
}

TEST(StaticLayout, TextFormatByStyle)
{
    // SS_LEFTNOWORDWRAP gives DT_SINGLELINE with no DT_WORDBREAK, while SS_CENTERIMAGE adds
    // DT_VCENTER and DT_SINGLELINE yet keeps DT_WORDBREAK.
    struct Case { DWORD style; DWORD exStyle; UINT format; const char* what; } cases[] = {
        {SS_LEFT, 0, DT_WORDBREAK, "left"},
        {SS_CENTER, 0, DT_CENTER | DT_WORDBREAK, "centre"},
        {SS_RIGHT, 0, DT_RIGHT | DT_WORDBREAK, "right"},
        {SS_LEFTNOWORDWRAP, 0, DT_SINGLELINE, "no word wrap"},
        {SS_LEFT | SS_CENTERIMAGE, 0, DT_VCENTER | DT_SINGLELINE | DT_WORDBREAK, "centred vertically"},
        {SS_CENTER | SS_NOPREFIX, 0, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX, "no prefix"},
        {SS_LEFT, WS_EX_RTLREADING, DT_WORDBREAK | DT_RTLREADING, "right-to-left reading"},
        {SS_RIGHT | SS_EDITCONTROL, 0, DT_RIGHT | DT_WORDBREAK | DT_EDITCONTROL, "edit control"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format, GetStaticTextFormat(c.style, c.exStyle)) << c.what;
}

TEST(GroupBoxLayout, TheCaptionSitsByTheHorizontalBitsAndTheFrameTopAtItsMiddle)
{
    const RECT client = {0, 0, 200, 100};
    const SIZE text = {50, 14};
    // The caption is the text plus the margins: 50 + 3 + 5 = 58 wide and 14 + 2 + 4 = 20 high.
    const RECT margins = {3, 2, 5, 4};  // caption 58 x 20
    // Left sits at 4, giving 4 to 62; right ends 4 from the edge, 200 - 4 - 58 = 138 to 196;
    // centre starts at (200 - 58) / 2 = 71.
    struct Case { DWORD style; RECT caption; const char* what; } cases[] = {
        {BS_GROUPBOX, {4, 0, 62, 20}, "left"},
        {BS_GROUPBOX | BS_LEFT, {4, 0, 62, 20}, "BS_LEFT"},
        {BS_GROUPBOX | BS_RIGHT, {138, 0, 196, 20}, "BS_RIGHT"},
        {BS_GROUPBOX | BS_CENTER, {71, 0, 129, 20}, "BS_CENTER"},
    };
    for (const Case& c : cases)
    {
        const GroupBoxLayout layout = LayoutGroupBoxCaption(client, text, margins, c.style);
        EXPECT_TRUE(SameRect(c.caption, layout.caption)) << c.what;
        // The frame top lies at half the caption's height, 20 / 2 = 10, for every alignment.
        EXPECT_TRUE(SameRect({0, 10, 200, 100}, layout.frame)) << c.what;
    }

    // A caption wider than the box stops 2 pixels before the right edge, or 2 after the left.
    const SIZE wide = {300, 14};
    // 300 + 8 = 308 is wider than 200, so a left caption ends at 200 - 2 = 198 and a right one
    // starts at 2.
    EXPECT_TRUE(SameRect({4, 0, 198, 20}, LayoutGroupBoxCaption(client, wide, margins, BS_GROUPBOX).caption));
    EXPECT_TRUE(SameRect({2, 0, 196, 20}, LayoutGroupBoxCaption(client, wide, margins, BS_GROUPBOX | BS_RIGHT).caption));
}

TEST(GroupBoxLayout, AnEmptyCaptionIsMeasuredAsTheLetterA)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // Two font heights show the measure follows the font rather than a fixed size.
    for (int height : {-12, -30})
    {
        HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        HGDIOBJ old = SelectObject(dc, font);
        SIZE letterA{};
        GetTextExtentPoint32A(dc, "A", 1, &letterA);
        const SIZE empty = MeasureGroupBoxCaption(dc, "", 0);
        EXPECT_EQ(letterA.cx, empty.cx) << "font height " << height;
        EXPECT_EQ(letterA.cy, empty.cy) << "font height " << height;
        SIZE text{};
        GetTextExtentPoint32A(dc, "Options", 7, &text);
        EXPECT_EQ(text.cx, MeasureGroupBoxCaption(dc, "Options", 7).cx);

        // The frame's top follows the letter's height in the font.
        const GroupBoxLayout layout = LayoutGroupBoxCaption({0, 0, 200, 100}, empty, {0, 0, 0, 0}, BS_GROUPBOX);
        EXPECT_EQ(letterA.cy / 2, layout.frame.top) << "font height " << height;
        SelectObject(dc, old);
        DeleteObject(font);
    }
    DeleteDC(dc);
}
