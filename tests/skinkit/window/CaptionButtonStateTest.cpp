// Caption buttons through press, move, release and leave: the looks drawn, when the command runs,
// the toggle button's two looks, and the image of each look with its fallbacks.
#include "window/CaptionButtonState.h"

#include "data/types/CaptionPartObject.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Clears the whole property, then sets the name and a 4 x 4 source rectangle; the name must fit
// the name array.
void Name(SkinImageProperty& image, const char* name)
{
    std::memset(&image, 0, sizeof(image));
    std::strcpy(image.name, name);
    image.source = {0, 0, 4, 4};
}

} // namespace

TEST(CaptionButtonState, AClickDrawsPressedThenHoverAndRunsTheCommandOnce)
{
    // false makes this a plain button; the toggle test passes true.
    CaptionButtonState button(0, false);
    EXPECT_EQ(CaptionLookNormal, button.State());

    // Each call returns the actions the caller is to carry out: the look to draw, and whether to
    // start the timer, show or hide the tooltip, or run the command.
    CaptionButtonActions a = button.Move();
    EXPECT_EQ(CaptionLookHover, a.draw);
    EXPECT_TRUE(a.startTimer && a.showTooltip) << "the first move starts the hover timer and the tooltip";
    a = button.Move();
    EXPECT_FALSE(a.startTimer || a.showTooltip) << "only the first move";

    a = button.Press();
    EXPECT_EQ(CaptionLookPressed, a.draw);
    EXPECT_TRUE(a.hideTooltip);
    EXPECT_FALSE(a.runCommand);
    EXPECT_EQ(CaptionLookPressed, button.Move().draw) << "still pressed while over the button";

    // A release after a press over the button is a click: the command runs, the look returns to
    // hover and Pressed() drops back to 0.
    a = button.Release();
    EXPECT_TRUE(a.runCommand);
    EXPECT_EQ(CaptionLookHover, a.draw);
    EXPECT_EQ(0, button.Pressed());

    EXPECT_FALSE(button.Release().runCommand) << "a release without a press is no click";
}

TEST(CaptionButtonState, APressWithoutAMoveClicksOnce)
{
    CaptionButtonState button(0, false);
    // A press with no move before it still counts for the release.
    button.Press();
    EXPECT_TRUE(button.Release().runCommand);
    EXPECT_EQ(0, button.Pressed());
    EXPECT_FALSE(button.Release().runCommand) << "one press, one command";
}

TEST(CaptionButtonState, LeavingWhilePressedCancelsTheClick)
{
    CaptionButtonState button(1, false);
    button.Move();
    button.Press();
    // Leaving while pressed draws the normal look, hides the tooltip and stops the hover timer, so
    // the release that follows runs nothing.
    const CaptionButtonActions a = button.Leave(true);
    EXPECT_EQ(CaptionLookNormal, a.draw);
    EXPECT_TRUE(a.hideTooltip);
    EXPECT_FALSE(button.TimerRunning());
    EXPECT_FALSE(button.Release().runCommand);
    // A draw of -1 means nothing is to be drawn.
    EXPECT_EQ(-1, CaptionButtonState(0, false).Leave(false).draw) << "hidden by its show condition: not drawn";
}

TEST(CaptionButtonState, MaximiseAndMinimiseRunWithoutDrawing)
{
    for (int kind : {3, 4})
    {
        CaptionButtonState button(kind, false);
        button.Move();
        button.Press();
        const CaptionButtonActions a = button.Release();
        EXPECT_TRUE(a.runCommand) << "kind " << kind;
        // These kinds run their command but ask for no drawing, and the state goes back to normal.
        EXPECT_EQ(-1, a.draw) << "kind " << kind;
        EXPECT_EQ(CaptionLookNormal, button.State()) << "kind " << kind;
    }
}

TEST(CaptionButtonState, TheSystemMenuButtonRunsOnThePress)
{
    // Kind 5 runs on the press, so its release runs nothing.
    CaptionButtonState button(5, false);
    const CaptionButtonActions a = button.Press();
    EXPECT_TRUE(a.runCommand);
    EXPECT_EQ(-1, a.draw);
    EXPECT_FALSE(button.Release().runCommand);
}

TEST(CaptionButtonState, AToggleButtonStaysPressedAfterOneClickAndReturnsAfterTheNext)
{
    CaptionButtonState button(0, true);
    button.Move();
    EXPECT_EQ(CaptionLookPressed, button.Press().draw);
    // The press draws the pressed look, but State() stays normal until the release.
    EXPECT_EQ(CaptionLookNormal, button.State()) << "the state changes on the release";
    CaptionButtonActions a = button.Release();
    EXPECT_TRUE(a.runCommand);
    EXPECT_EQ(CaptionLookPressed, a.draw);
    EXPECT_EQ(CaptionLookPressed, button.State());
    EXPECT_EQ(CaptionLookPressed, button.Leave(true).draw) << "leaving keeps the toggled look";

    button.Move();
    button.Press();
    a = button.Release();
    EXPECT_TRUE(a.runCommand);
    // The second click runs the command again and brings back the normal look.
    EXPECT_EQ(CaptionLookNormal, a.draw);
}

TEST(CaptionButtonState, EachLookHasItsImageWithTheObjectsOwnAsFallback)
{
    CaptionButtonSkinObject object;
    Name(object.m_image, "normal");
    // With only m_image named, hover falls back to it, and so does a disabled button's normal
    // look.
    EXPECT_STREQ("normal", ChooseCaptionButtonImage(object, true, CaptionLookHover).name);
    EXPECT_STREQ("normal", ChooseCaptionButtonImage(object, false, CaptionLookNormal).name);
    Name(object.m_hoverImage, "hover");
    Name(object.m_pressedImage, "pressed");
    Name(object.m_disabledImage, "disabled");
    // A disabled button uses the disabled image whatever the look, as long as one is named.
    struct Case { bool enabled; int look; const char* name; } cases[] = {
        {true, CaptionLookHover, "hover"}, {true, CaptionLookPressed, "pressed"}, {true, CaptionLookNormal, "normal"},
        {false, CaptionLookHover, "disabled"}, {false, CaptionLookPressed, "disabled"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.name, ChooseCaptionButtonImage(object, c.enabled, c.look).name)
            << (c.enabled ? "enabled" : "disabled") << " look " << c.look;
}
