// State choice and image fallbacks of buttons, check boxes and radio buttons.
#include "controls/ButtonStates.h"

#include "draw/SkinDraw.h"

#include <initializer_list>

namespace {

bool FrameImageEmpty(const SkinFrameImageProperty& image)
{
    // An image counts as empty when it has no name or an empty source rectangle.
    return image.name[0] == '\0' || IsRectEmpty(&image.source);
}

// The first state of the list whose image (background or box) is not empty, else the last.
const SkinImageProperty* FirstImage(const CheckBoxSkinObject& object, bool box, std::initializer_list<int> states)
{
    // Every list passed in has at least one state, so the result is never null.
    const SkinImageProperty* image = nullptr;
    for (int state : states)
    {
        const CheckBoxSkinObject::State& record = object.m_states[state];
        image = box ? &record.box : &record.background;
        if (!IsImagePropertyEmpty(*image))
            break;
    }
    return image;
}

} // namespace

ButtonLook ReadButtonLook(HWND hButton, bool hovering, int pressed, bool isDefault)
{
    const LRESULT state = SendMessageA(hButton, BM_GETSTATE, 0, 0);
    ButtonLook look;
    look.enabled = IsWindowEnabled(hButton) != FALSE;
    look.pushed = (state & BST_PUSHED) != 0;
    // Only a pressed flag of exactly 1 counts.
    look.pressed = pressed == 1;
    // Only BST_CHECKED is read, so an indeterminate check box reads as unchecked here.
    look.checked = (state & BST_CHECKED) != 0;
    look.focused = GetFocus() == hButton;
    look.hovering = hovering;
    look.isDefault = isDefault;
    return look;
}

int PickImage(const ButtonSkinObject& object, int first, int second, int third)
{
    // For example, a disabled button whose Disabled image is empty is drawn with Normal; the third
    // record is returned without being checked.
    if (!FrameImageEmpty(object.m_states[first].image))
        return first;
    if (!FrameImageEmpty(object.m_states[second].image))
        return second;
    return third;
}

int ChooseButtonRecord(const ButtonSkinObject& object, const ButtonLook& look)
{
    // The tests go in order: disabled, pushed or pressed, hovering, checked, default, focused.
    // Hovering wins only when a Highlighted image exists; otherwise the later tests decide.
    if (!look.enabled)
        return PickImage(object, ButtonDisabled, ButtonNormal, ButtonNormal);
    if (look.pushed || look.pressed)
        return PickImage(object, ButtonPressed, ButtonNormal, ButtonNormal);
    if (look.hovering && !FrameImageEmpty(object.m_states[ButtonHighlighted].image))
        return ButtonHighlighted;
    if (look.checked)
        return PickImage(object, ButtonPressed, ButtonNormal, ButtonNormal);
    if (look.isDefault)
        return look.focused ? PickImage(object, ButtonFocused, ButtonDefault, ButtonNormal)
                            : PickImage(object, ButtonDefault, ButtonNormal, ButtonNormal);
    return look.focused ? PickImage(object, ButtonFocused, ButtonNormal, ButtonNormal) : ButtonNormal;
}

int ChooseCheckState(const ButtonLook& look, bool radio)
{
    if (!look.enabled)
        return look.checked ? CheckGrayedSelected : CheckGrayedNormal;
    // Pushed shows Selected whether or not the box is checked, and focus picks the highlighted
    // states without looking at hover.
    if (look.pushed)
        return CheckSelected;
    if (look.focused)
        return look.checked ? CheckHighlightedSelected : CheckHighlightedNormal;
    // A check box held down is drawn checked before its click toggles it; a radio keeps its real
    // state.
    const bool checked = look.checked || (!radio && look.pressed);
    if (checked)
        return look.hovering ? CheckHighlightedSelected : CheckSelected;
    return look.hovering ? CheckHighlightedNormal : CheckNormal;
}

CheckFace GetCheckFace(const CheckBoxSkinObject& object, int state, bool radio)
{
    const bool box = true, background = false;
    CheckFace face = {};
    switch (state)
    {
    case CheckSelected:
        face.background = FirstImage(object, background, {CheckSelected, CheckNormal});
        // The Selected box has no fallback, so an empty Selected box is returned as it is.
        face.box = FirstImage(object, box, {CheckSelected});
        break;
    case CheckHighlightedNormal:
        face.background = FirstImage(object, background, {CheckHighlightedNormal, CheckNormal});
        face.box = FirstImage(object, box, {CheckHighlightedNormal, CheckNormal});
        break;
    case CheckHighlightedSelected:
        face.background = FirstImage(object, background, {CheckHighlightedSelected, CheckSelected, CheckNormal});
        face.box = FirstImage(object, box, {CheckHighlightedSelected, CheckSelected});
        break;
    case CheckGrayedNormal:
        face.background = FirstImage(object, background, {CheckGrayedNormal, CheckDisabled, CheckNormal});
        face.box = FirstImage(object, box, {CheckGrayedNormal, CheckDisabled, CheckNormal});
        break;
    case CheckGrayedSelected:
        if (radio)
        {
            face.background = FirstImage(object, background, {CheckGrayedSelected, CheckSelected});
            face.box = FirstImage(object, box, {CheckGrayedSelected, CheckSelected});
        }
        else
        {
            // Grayed and checked: a radio falls back to its Selected images, while a check box
            // falls back to the Disabled background and then to its Disabled or Selected box.
            face.background = FirstImage(object, background, {CheckGrayedSelected, CheckDisabled, CheckNormal});
            face.box = FirstImage(object, box, {CheckGrayedSelected, CheckDisabled, CheckSelected});
        }
        break;
    default:
        // Any other state, CheckDisabled included, is drawn as Normal, and its text effect is
        // taken from Normal too.
        state = CheckNormal;
        face.background = FirstImage(object, background, {CheckNormal});
        face.box = FirstImage(object, box, {CheckNormal});
        break;
    }
    // The text effect is the state's own, with no fallback.
    face.effect = &object.m_states[state].effect;
    return face;
}
