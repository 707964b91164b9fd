// The skinned combo box's thumb: its rectangle inside the frame margins, and the image for each
// state (a disabled combo box draws THUMB.DISABLED, or THUMB.NORMAL when that is empty).
#include "controls/lists/ComboThumb.h"

#include "data/SkinObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(ComboThumb, RectangleInsideTheFrame)
{
    const int width = GetSystemMetrics(SM_CYHSCROLL);
    // Margins are left, top, right, bottom. The top is 2, the right is 120-4=116 and the bottom is
    // 24-5=19, but the left is measured from the client's edge: with a metric of 17 the left is
    // 103, leaving 13 pixels.
    const RECT thumb = ComboThumbRect({0, 0, 120, 24}, {3, 2, 4, 5});
    EXPECT_EQ(120 - width, thumb.left);
    EXPECT_EQ(2, thumb.top);
    EXPECT_EQ(116, thumb.right);
    EXPECT_EQ(19, thumb.bottom);
}

TEST(ComboThumb, ImageByState)
{
    ComboBoxSkinObject object(SkinTypeComboBox);
    const char* names[] = {"normal", "pressed", "hovered", "disabled"};
    for (int i = 0; i < 4; ++i)
        std::strcpy(object.m_thumbs[i].name, names[i]);
    struct Case
    {
        int state;
        bool enabled;
        const char* name;
    };
    // Any disabled state picks the disabled image, whatever the state value is.
    const Case cases[] = {{COMBOTHUMB_NORMAL, true, "normal"},     {COMBOTHUMB_HOVER, true, "hovered"},
                          {COMBOTHUMB_PRESSED, true, "pressed"},   {COMBOTHUMB_PRESSED, false, "disabled"},
                          {COMBOTHUMB_HOVER, false, "disabled"}};
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.name), ComboThumbImage(object, c.state, c.enabled).name) << "state " << c.state;

    // Once the disabled and hovered names are emptied, both fall back to "normal", while pressed
    // keeps its own image.
    object.m_thumbs[3].name[0] = '\0';
    object.m_thumbs[2].name[0] = '\0';
    EXPECT_EQ(std::string("normal"), ComboThumbImage(object, COMBOTHUMB_NORMAL, false).name);
    EXPECT_EQ(std::string("normal"), ComboThumbImage(object, COMBOTHUMB_HOVER, true).name);
    EXPECT_EQ(std::string("pressed"), ComboThumbImage(object, COMBOTHUMB_PRESSED, true).name);
}

} // namespace
