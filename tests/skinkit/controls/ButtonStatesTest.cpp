// Which image a button, check box or radio button shows in each state, told apart by each
// image's own colour drawn into a DIB, and the push button's region without magenta corners.
#include "controls/ButtonFace.h"
#include "controls/ButtonStates.h"

#include "draw/SkinDraw.h"

#include "harness/DibCanvas.h"
#include "harness/HostWindow.h"
#include "harness/TestImages.h"
#include "harness/TestSkins.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using skintest::DibCanvas;
using skintest::LoadedSkin;

namespace {

// The position in these two arrays is the record index. A record's image is filled with the colour
// at its own index, so the colour sampled from a drawn face tells which record was drawn.
const char* const kButtonRecords[] = {"NORMAL", "PRESSED", "DEFAULT", "FOCUSED", "HIGHLIGHTED", "DISABLED"};
// The six colours are all different, and none is the canvas fill RGB(1, 2, 3) or the magenta key,
// so each sample names exactly one image or shows that nothing was drawn.
const COLORREF kButtonColours[] = {RGB(10, 10, 200), RGB(200, 10, 10), RGB(10, 200, 10),
                                   RGB(200, 200, 10), RGB(10, 200, 200), RGB(120, 120, 120)};

// The whole property is zeroed first, so every field except the name and source rectangle
// (margins, for instance) is zero. The name must fit in the property's name buffer for strcpy.
template <class Property> void NameImage(Property& property, const char* name, int size)
{
    std::memset(&property, 0, sizeof(property));
    std::strcpy(property.name, name);
    property.source = {0, 0, size, size};
}

// A Button object, read from the stream, whose records (those in `present`) name 8 x 8 images
// of their own colours.
std::unique_ptr<ButtonSkinObject> MakeButton(LoadedSkin& skin, const std::string& present)
{
    // States start default-constructed, and a record whose digit is missing from `present` keeps
    // that empty state. The stream test below shows such a record loads with an empty image name.
    std::vector<skintest::TestState> states(ButtonSkinObject::StateCount);
    for (int i = 0; i < ButtonSkinObject::StateCount; ++i)
    {
        // The digit '0' + i selects record i: "012345" gives all six records and "" gives none.
        if (present.find(static_cast<char>('0' + i)) == std::string::npos)
            continue;
        // EmptyImagesFallBack reuses one LoadedSkin for every case, so an image is added only the
        // first time its record is asked for.
        if (skin.Store().FindImage(kButtonRecords[i]) == nullptr)
            skin.AddImage(kButtonRecords[i], 8, 8, std::vector<COLORREF>(64, kButtonColours[i]));
        // Each present record takes the whole 8 x 8 image with zero margins and a black text
        // colour.
        states[i] = {kButtonRecords[i], {0, 0, 8, 8}, {0, 0, 0, 0}, RGB(0, 0, 0)};
    }
    return skintest::LoadTestButton("button", 5, states);
}

// The colour a record's image shows in the middle of a 40 x 20 face.
COLORREF FaceColour(const ButtonSkinObject& object, int record)
{
    // The canvas starts filled with RGB(1, 2, 3), so a record that draws nothing samples as that
    // colour and matches no button colour.
    DibCanvas canvas(40, 20, RGB(1, 2, 3));
    // Magenta is the transparent key, and the test images hold none, so the whole face is covered.
    DrawSkinFrameTransparent(canvas.Dc(), {0, 0, 40, 20}, object.m_states[record].image, RGB(255, 0, 255));
    return canvas.At(20, 10);
}

// The arguments keep the ButtonLook field order: enabled, pushed, pressed, checked, focused,
// hovering, isDefault. This keeps each case on one line.
ButtonLook Look(bool enabled, bool pushed, bool pressed, bool checked, bool focused, bool hovering, bool isDefault)
{
    return ButtonLook{enabled, pushed, pressed, checked, focused, hovering, isDefault};
}

} // namespace

// The cases fix this precedence. Disabled beats everything. Pushed or pressed shows PRESSED, even
// while hovering. Hovering shows HIGHLIGHTED even when checked, focused or default. Checked shows
// PRESSED before default. Focused beats default, and default alone shows DEFAULT.
TEST(ButtonState, EachLookShowsItsImage)
{
    LoadedSkin skin;
    const std::unique_ptr<ButtonSkinObject> button = MakeButton(skin, "012345");
    ASSERT_NE(nullptr, button);
    const ButtonSkinObject& object = *button;
    struct Case { ButtonLook look; int record; const char* what; } cases[] = {
        {Look(true, false, false, false, false, false, false), ButtonNormal, "plain"},
        {Look(false, true, true, true, true, true, true), ButtonDisabled, "disabled wins over everything"},
        {Look(true, true, false, false, false, true, false), ButtonPressed, "pushed"},
        {Look(true, false, true, false, false, false, false), ButtonPressed, "pressed flag"},
        {Look(true, false, false, true, true, true, true), ButtonHighlighted, "hover before checked"},
        {Look(true, false, false, true, false, false, true), ButtonPressed, "checked shows PRESSED, not pushed"},
        {Look(true, false, false, false, false, false, true), ButtonDefault, "default"},
        {Look(true, false, false, false, true, false, true), ButtonFocused, "default and focused"},
        {Look(true, false, false, false, true, false, false), ButtonFocused, "focused"},
    };
    for (const Case& c : cases)
    {
        const int record = ChooseButtonRecord(object, c.look);
        EXPECT_EQ(c.record, record) << c.what;
        // This second check draws the chosen record and samples its centre, which proves the
        // record's own image is the one that appears.
        EXPECT_EQ(kButtonColours[c.record], FaceColour(object, record)) << c.what;
    }
}

// With an empty image, DISABLED, PRESSED and HIGHLIGHTED fall back to NORMAL. With "01", hovering
// still falls back to NORMAL and not to the present PRESSED. A focused default without FOCUSED
// shows DEFAULT. Even with no images at all, the NORMAL index comes back.
TEST(ButtonState, EmptyImagesFallBack)
{
    LoadedSkin skin;
    struct Case { const char* present; ButtonLook look; int record; const char* what; } cases[] = {
        {"0", Look(false, false, false, false, false, false, false), ButtonNormal, "no DISABLED"},
        {"0", Look(true, true, false, false, false, false, false), ButtonNormal, "no PRESSED"},
        {"0", Look(true, false, false, false, false, true, false), ButtonNormal, "hover without HIGHLIGHTED"},
        {"01", Look(true, false, false, false, false, true, false), ButtonNormal, "hover: no fallback"},
        {"02", Look(true, false, false, false, true, false, true), ButtonDefault, "focused default without FOCUSED"},
        {"0", Look(true, false, false, false, true, false, true), ButtonNormal, "focused default, neither"},
        {"0", Look(true, false, false, false, false, false, true), ButtonNormal, "default without DEFAULT"},
        {"", Look(true, true, false, false, false, false, false), ButtonNormal, "nothing at all"},
    };
    for (const Case& c : cases)
    {
        // Each case builds a fresh object from its own `present` digits while sharing the skin's
        // images.
        const std::unique_ptr<ButtonSkinObject> object = MakeButton(skin, c.present);
        ASSERT_NE(nullptr, object);
        EXPECT_EQ(c.record, ChooseButtonRecord(*object, c.look)) << c.what;
    }
}

TEST(ButtonState, TheLookIsReadFromTheControl)
{
    skintest::HostWindow host(150, 150, 300, 100);
    const HWND h = host.AddControl("Button", "b", BS_PUSHBUTTON, 5, 10, 10, 80, 24);
    // For a fresh enabled push button, with the three trailing arguments false, 0 and false,
    // nothing but enabled is reported.
    ButtonLook look = ReadButtonLook(h, false, 0, false);
    EXPECT_TRUE(look.enabled);
    EXPECT_FALSE(look.pushed || look.pressed || look.checked || look.hovering || look.isDefault);
    // BM_SETSTATE with TRUE puts the button in its pushed state; the next read reports both pushed
    // and pressed.
    SendMessageA(h, BM_SETSTATE, TRUE, 0);
    SetFocus(h);
    look = ReadButtonLook(h, true, 1, true);
    EXPECT_TRUE(look.pushed);
    EXPECT_TRUE(look.pressed);
    EXPECT_TRUE(look.focused);
    EXPECT_TRUE(look.hovering);
    EXPECT_TRUE(look.isDefault);
    // Disabling the window alone turns enabled off, whatever the trailing arguments.
    EnableWindow(h, FALSE);
    EXPECT_FALSE(ReadButtonLook(h, false, 0, false).enabled);
}

// The cases fix these rules. Disabled gives grayed selected when checked, else grayed normal.
// Pushed gives selected even with focus and hover. Focus or hover gives highlighted, selected when
// checked. Checked alone gives selected. A pressed check box counts as selected, but a pressed
// radio does not.
TEST(CheckState, TheStateFollowsEnabledPushedFocusAndHover)
{
    struct Case { ButtonLook look; bool radio; int state; const char* what; } cases[] = {
        {Look(false, true, false, true, true, true, false), false, CheckGrayedSelected, "disabled, checked"},
        {Look(false, false, false, false, false, false, false), true, CheckGrayedNormal, "disabled"},
        {Look(true, true, false, false, true, true, false), false, CheckSelected, "pushed"},
        {Look(true, false, false, true, true, false, false), false, CheckHighlightedSelected, "focused, checked"},
        {Look(true, false, false, false, true, false, false), true, CheckHighlightedNormal, "focused"},
        {Look(true, false, false, true, false, true, false), true, CheckHighlightedSelected, "checked, hover"},
        {Look(true, false, false, true, false, false, false), true, CheckSelected, "checked"},
        {Look(true, false, false, false, false, true, false), false, CheckHighlightedNormal, "hover"},
        {Look(true, false, false, false, false, false, false), false, CheckNormal, "nothing"},
        {Look(true, false, true, false, false, false, false), false, CheckSelected, "check box pressed"},
        {Look(true, false, true, false, false, false, false), true, CheckNormal, "radio pressed: not checked"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.state, ChooseCheckState(c.look, c.radio)) << c.what << (c.radio ? " (radio)" : " (check box)");
}

// Only the normal, selected and disabled states get images. Their names carry the state's number:
// the cases show "S0" for normal, "S1" for selected and "S2" for disabled.
TEST(CheckState, GrayedSelectedFallsBackToSelectedForRadiosAndDisabledForCheckBoxes)
{
    CheckBoxSkinObject box;
    RadioSkinObject radio;
    // The radio object is filled through its CheckBoxSkinObject base, so both objects get the same
    // three named states.
    for (CheckBoxSkinObject* object : {static_cast<CheckBoxSkinObject*>(&box), static_cast<CheckBoxSkinObject*>(&radio)})
        for (int state : {CheckNormal, CheckSelected, CheckDisabled})
        {
            const std::string name = "S" + std::to_string(state);
            NameImage(object->m_states[state].background, (name + "bg").c_str(), 4);
            NameImage(object->m_states[state].box, (name + "box").c_str(), 4);
        }

    // A grayed selected check box takes the disabled images. Its effect, however, is still the
    // grayed selected state's own and does not fall back.
    const CheckFace boxFace = GetCheckFace(box, CheckGrayedSelected, false);
    EXPECT_STREQ("S2bg", boxFace.background->name);
    EXPECT_STREQ("S2box", boxFace.box->name);
    EXPECT_EQ(&box.m_states[CheckGrayedSelected].effect, boxFace.effect);

    // The same state on a radio falls back to the selected images instead.
    const CheckFace radioFace = GetCheckFace(radio, CheckGrayedSelected, true);
    EXPECT_STREQ("S1bg", radioFace.background->name);
    EXPECT_STREQ("S1box", radioFace.box->name);

    // Highlighted states fall back to normal or selected by their checked part, and grayed normal
    // falls back to disabled.
    struct Case { int state; const char* background; const char* box; } cases[] = {
        {CheckNormal, "S0bg", "S0box"},
        {CheckSelected, "S1bg", "S1box"},
        {CheckHighlightedNormal, "S0bg", "S0box"},
        {CheckHighlightedSelected, "S1bg", "S1box"},
        {CheckGrayedNormal, "S2bg", "S2box"},
    };
    for (const Case& c : cases)
    {
        const CheckFace face = GetCheckFace(box, c.state, false);
        EXPECT_STREQ(c.background, face.background->name) << "state " << c.state;
        EXPECT_STREQ(c.box, face.box->name) << "state " << c.state;
    }

    // A list whose images are all empty ends on its last entry: nothing to draw.
    CheckBoxSkinObject empty;
    // The background and the box fall back separately: here the background ends on the normal
    // state and the box on the selected state.
    const CheckFace none = GetCheckFace(empty, CheckHighlightedSelected, false);
    EXPECT_EQ(&empty.m_states[CheckNormal].background, none.background);
    EXPECT_EQ(&empty.m_states[CheckSelected].box, none.box);
}

TEST(ButtonRegion, MagentaCornersAreLeftOut)
{
    LoadedSkin skin;
    // 6 x 6 with 2-pixel margins: the corner pixel of each corner block is magenta.
    const COLORREF M = RGB(255, 0, 255), F = RGB(40, 80, 120);
    std::vector<COLORREF> pixels(36, F);
    // In a row-major 6 x 6 grid, indexes 0, 5, 30 and 35 are the four corner pixels (0,0), (5,0),
    // (0,5) and (5,5).
    pixels[0] = pixels[5] = pixels[30] = pixels[35] = M;
    skin.AddImage("FACE", 6, 6, pixels);
    SkinFrameImageProperty image;
    NameImage(image, "FACE", 6);
    image.margins = {2, 2, 2, 2};

    // The 6 x 6 image is stretched to 50 x 20. Only the four outermost pixels fall outside the
    // region, while their neighbours such as (1,0), (0,1), (48,19) and (49,18) stay in. So each
    // magenta corner pixel removes exactly one pixel.
    HRGN region = CreateButtonRegion(image, 50, 20);
    ASSERT_NE(nullptr, region);
    struct Case { int x, y; bool inside; } cases[] = {
        {0, 0, false}, {49, 0, false}, {0, 19, false}, {49, 19, false},
        {1, 0, true}, {0, 1, true}, {25, 10, true}, {48, 19, true}, {49, 18, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, PtInRegion(region, c.x, c.y) != FALSE) << "(" << c.x << ", " << c.y << ")";
    // The caller owns the returned region and must delete it.
    DeleteObject(region);
    // With a zero width, no region is made and null comes back.
    EXPECT_EQ(nullptr, CreateButtonRegion(image, 0, 20));
}

TEST(TestSkins, StreamBuiltObjectsCarryTheirImagesEffectsAndIds)
{
    // States are given by position: NORMAL, then an empty PRESSED, then DEFAULT. Each state's
    // colour becomes its effect's text colour, so RGB(1, 2, 3) reads back as textBlue 3 and RGB(9,
    // 8, 7) as textRed 9.
    const std::unique_ptr<ButtonSkinObject> button = skintest::LoadTestButton(
        "ok", 12, {{"N", {0, 0, 8, 6}, {1, 2, 3, 4}, RGB(1, 2, 3)}, {}, {"D", {2, 2, 4, 4}, {0, 0, 0, 0}, RGB(9, 8, 7)}});
    ASSERT_NE(nullptr, button);
    EXPECT_STREQ("ok", button->GetName());
    EXPECT_EQ(12, button->m_controlId);
    EXPECT_STREQ("N", button->m_states[ButtonNormal].image.name);
    EXPECT_EQ(6, button->m_states[ButtonNormal].image.source.bottom);
    EXPECT_EQ(4, button->m_states[ButtonNormal].image.margins.bottom);
    EXPECT_EQ(3, button->m_states[ButtonNormal].effect.textBlue);
    EXPECT_STREQ("", button->m_states[ButtonPressed].image.name);
    EXPECT_STREQ("D", button->m_states[ButtonDefault].image.name);
    EXPECT_EQ(9, button->m_states[ButtonDefault].effect.textRed);
    EXPECT_EQ(1000u, button->m_word2);

    const std::unique_ptr<CheckBoxSkinObject> radio =
        skintest::LoadTestCheckBox("r", 3, true, {{}, {"SEL", {0, 0, 5, 5}, {}, RGB(4, 5, 6)}}, true);
    ASSERT_NE(nullptr, radio);
    EXPECT_EQ(SkinTypeRadio, radio->GetType());
    EXPECT_STREQ("SEL", radio->m_states[CheckSelected].background.name);
    // The loader names the box image after the background with ".box" appended.
    EXPECT_STREQ("SEL.box", radio->m_states[CheckSelected].box.name);
    EXPECT_EQ(5, radio->m_states[CheckSelected].effect.textGreen);
    EXPECT_EQ(1, radio->m_transparent);
}
