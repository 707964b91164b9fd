// The skinned scroll bar's images: a table over direction, enabled state, hit part and tracking,
// with empty images falling back to the normal ones, and the lengths the images give.
#include "controls/range/ScrollBarImages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Names every image "<state><element>", e.g. "2t" for the highlighted horizontal thumb.
void NameAll(ScrollBarSkinObject& object)
{
    // Each state index gets its own names, so the chosen images can be identified by the digit in
    // front.
    for (int state = 0; state < ScrollBarSkinObject::StateCount; ++state)
    {
        ScrollBarSkinObject::State& images = object.m_states[state];
        std::snprintf(images.arrow1.name, sizeof(images.arrow1.name), "%d1", state);
        std::snprintf(images.arrow2.name, sizeof(images.arrow2.name), "%d2", state);
        std::snprintf(images.scrollBar.name, sizeof(images.scrollBar.name), "%ds", state);
        std::snprintf(images.thumb.name, sizeof(images.thumb.name), "%dt", state);
    }
}

// Joins the four chosen names in the order arrow1, arrow2, track, thumb, so one string compares a
// whole choice.
std::string Names(const ScrollBarImages& images)
{
    return std::string(images.arrow1->name) + " " + images.arrow2->name + " " + images.scrollBar->name + " " +
           images.thumb->name;
}

TEST(ScrollBarImages, ChoiceByStateHitAndTracking)
{
    ScrollBarSkinObject object;
    NameAll(object);
    struct Case
    {
        bool vertical, enabled;
        ScrollBarPart hit;
        bool tracking;
        const char* names;
    };
    // Horizontal images start at state 0 and vertical at state 4. Disabled uses base + 3 for all
    // four elements. The element under the hit part takes base + 1 while tracking and base + 2
    // otherwise. Page-area hits and the track always keep the base images.
    const Case cases[] = {
        {false, true, SBP_NONE, false, "01 02 0s 0t"},
        {false, true, SBP_FIRSTARROW, true, "11 02 0s 0t"},
        {false, true, SBP_FIRSTARROW, false, "21 02 0s 0t"},
        {false, true, SBP_SECONDARROW, true, "01 12 0s 0t"},
        {false, true, SBP_THUMB, false, "01 02 0s 2t"},
        {false, true, SBP_PAGEAFTER, true, "01 02 0s 0t"},
        {false, false, SBP_THUMB, true, "31 32 3s 3t"},
        {true, true, SBP_NONE, false, "41 42 4s 4t"},
        {true, true, SBP_THUMB, true, "41 42 4s 5t"},
        {true, true, SBP_SECONDARROW, false, "41 62 4s 4t"},
        {true, false, SBP_NONE, false, "71 72 7s 7t"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.names, Names(ChooseScrollBarImages(object, c.vertical, c.enabled, c.hit, c.tracking)))
            << "vertical " << c.vertical << " enabled " << c.enabled << " hit " << c.hit << " tracking " << c.tracking;
    }
}

TEST(ScrollBarImages, EmptyImagesFallBackToNormal)
{
    ScrollBarSkinObject object;
    NameAll(object);
    // An empty image is replaced by the normal image for the same direction. Pressed thumb 1t
    // becomes 0t, disabled arrow 3 2 becomes 02, and vertical disabled track 7s becomes 4s.
    object.m_states[1].thumb.name[0] = '\0';   // no pressed thumb
    object.m_states[3].arrow2.name[0] = '\0';  // no disabled second arrow
    object.m_states[7].scrollBar.name[0] = '\0';
    EXPECT_EQ("01 02 0s 0t", Names(ChooseScrollBarImages(object, false, true, SBP_THUMB, true)));
    EXPECT_EQ("31 02 3s 3t", Names(ChooseScrollBarImages(object, false, false, SBP_NONE, false)));
    EXPECT_EQ("71 72 4s 7t", Names(ChooseScrollBarImages(object, true, false, SBP_NONE, false)));
}

TEST(ScrollBarImages, LengthsFromTheNormalImages)
{
    ScrollBarSkinObject object;
    // Only state 0 and state 4 sources are set. Horizontal lengths come from widths: arrow 17,
    // thumb 31 - 20 = 11. Vertical lengths come from heights: arrow 14, thumb 29 - 20 = 9. The
    // length argument passes straight through.
    object.m_states[0].arrow1.source = {0, 0, 17, 15};
    object.m_states[0].thumb.source = {20, 0, 31, 15};
    object.m_states[4].arrow1.source = {0, 0, 15, 14};
    object.m_states[4].thumb.source = {0, 20, 15, 29};
    const ScrollBarAxis horizontal = ScrollBarAxisFromSkin(object, false, 200);
    EXPECT_EQ(200, horizontal.length);
    EXPECT_EQ(17, horizontal.arrow);
    EXPECT_EQ(11, horizontal.minThumb);
    const ScrollBarAxis vertical = ScrollBarAxisFromSkin(object, true, 150);
    EXPECT_EQ(150, vertical.length);
    EXPECT_EQ(14, vertical.arrow);
    EXPECT_EQ(9, vertical.minThumb);
}

} // namespace
