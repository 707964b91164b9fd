// The mark and text places on check-box and radio faces, text alignment and text formats by style.
#include "controls/ButtonLayout.h"

#include "harness/TestChecks.h"

#include <gtest/gtest.h>

using skintest::SameRect;

// Each case lays a 13 x 10 mark into a 100 x 30 area. A vertically centred mark sits at (30 - 10)
// / 2 = 10, which gives {0, 10, 13, 20}. The text band starts two pixels past the mark, at 15.
// With BS_LEFTTEXT the mark moves to 100 - 13 = 87 and the band ends there.
TEST(ButtonLayout, TheMarkGoesByTheVerticalBitsAndLeftText)
{
    const RECT area = {0, 0, 100, 30};
    const SIZE mark = {13, 10};
    // The flags column is the exact value expected. BS_TOP yields 0, and BS_CENTER with BS_TOP
    // yields ButtonAlignCentre with no vertical bit. BS_LEFT adds nothing beyond the default
    // ButtonAlignVCentre.
    struct Case { DWORD style; RECT mark; RECT text; int flags; const char* what; } cases[] = {
        {BS_AUTOCHECKBOX, {0, 10, 13, 20}, {15, 0, 100, 30}, ButtonAlignVCentre, "default"},
        {BS_AUTOCHECKBOX | BS_VCENTER, {0, 10, 13, 20}, {15, 0, 100, 30}, ButtonAlignVCentre, "BS_VCENTER"},
        {BS_AUTOCHECKBOX | BS_TOP, {0, 0, 13, 10}, {15, 0, 100, 30}, 0, "BS_TOP"},
        {BS_AUTOCHECKBOX | BS_BOTTOM, {0, 20, 13, 30}, {15, 0, 100, 30}, ButtonAlignBottom, "BS_BOTTOM"},
        {BS_AUTOCHECKBOX | BS_LEFTTEXT, {87, 10, 100, 20}, {0, 0, 87, 30}, ButtonAlignVCentre, "BS_LEFTTEXT"},
        {BS_AUTORADIOBUTTON | BS_RIGHT, {0, 10, 13, 20}, {15, 0, 100, 30}, ButtonAlignVCentre | ButtonAlignRight,
         "BS_RIGHT"},
        {BS_AUTORADIOBUTTON | BS_CENTER | BS_TOP, {0, 0, 13, 10}, {15, 0, 100, 30}, ButtonAlignCentre, "BS_CENTER"},
        {BS_AUTORADIOBUTTON | BS_LEFT, {0, 10, 13, 20}, {15, 0, 100, 30}, ButtonAlignVCentre, "BS_LEFT"},
    };
    for (const Case& c : cases)
    {
        const ButtonMarkLayout layout = LayoutMark(c.style, mark, area);
        EXPECT_TRUE(SameRect(c.mark, layout.mark)) << c.what << ": mark";
        EXPECT_TRUE(SameRect(c.text, layout.text)) << c.what << ": text band";
        // The whole flag word is compared, so any extra bit set by LayoutMark fails the case.
        EXPECT_EQ(c.flags, layout.flags) << c.what;
    }
}

// A 60 x 20 text in the 100 x 40 area that starts at x = 10 centres at x = 10 + (100 - 60) / 2 =
// 30 and y = (40 - 20) / 2 = 10.
TEST(ButtonLayout, TextIsAlignedByTheHorizontalAndVerticalBits)
{
    const RECT area = {10, 0, 110, 40};
    // The flags argument alone does not pick the horizontal place. A push button with flags 0 is
    // still centred. Text beside a mark, or left text, is placed at the left edge. Vertically,
    // every case without BS_TOP or BS_BOTTOM lands at 10.
    struct Case { DWORD style; int flags; RECT expected; const char* what; } cases[] = {
        {BS_PUSHBUTTON, 0, {30, 10, 90, 30}, "push button: centred"},
        {BS_PUSHBUTTON | BS_LEFT, 0, {10, 10, 70, 30}, "BS_LEFT"},
        {BS_PUSHBUTTON | BS_RIGHT, 0, {50, 10, 110, 30}, "BS_RIGHT"},
        {BS_PUSHBUTTON | BS_CENTER, ButtonAlignCentre, {30, 10, 90, 30}, "BS_CENTER"},
        {BS_PUSHBUTTON | BS_TOP, 0, {30, 0, 90, 20}, "BS_TOP"},
        {BS_PUSHBUTTON | BS_BOTTOM, 0, {30, 20, 90, 40}, "BS_BOTTOM"},
        {BS_AUTOCHECKBOX, ButtonAlignVCentre, {10, 10, 70, 30}, "beside a mark: left"},
        {BS_AUTOCHECKBOX | BS_LEFTTEXT, 0, {10, 10, 70, 30}, "left text: left"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameRect(c.expected, AlignText(area, 60, 20, c.flags, c.style))) << c.what;

    // A text wider or taller than the area starts at its left and top when centred.
    EXPECT_TRUE(SameRect({10, 0, 210, 50}, AlignText(area, 200, 50, 0, BS_PUSHBUTTON)));
}

// A push button's format is centred. BS_MULTILINE gives word breaking with DT_EDITCONTROL and no
// DT_CENTER. WS_EX_RTLREADING adds DT_RTLREADING to the centred format.
TEST(ButtonLayout, TextFormatFollowsMultilineAndReadingOrder)
{
    EXPECT_EQ(static_cast<UINT>(DT_CENTER), GetButtonTextFormat(BS_PUSHBUTTON, 0));
    EXPECT_EQ(static_cast<UINT>(DT_WORDBREAK | DT_EDITCONTROL), GetButtonTextFormat(BS_PUSHBUTTON | BS_MULTILINE, 0));
    EXPECT_EQ(static_cast<UINT>(DT_CENTER | DT_RTLREADING), GetButtonTextFormat(BS_PUSHBUTTON, WS_EX_RTLREADING));
}
