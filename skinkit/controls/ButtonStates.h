// Which skin images a button, check box or radio button is drawn with in each of its states.
#pragma once

#include "data/types/ButtonSkinObjects.h"

#include <windows.h>

// What a button's look depends on.
struct ButtonLook
{
    bool enabled;
    bool pushed;      // BST_PUSHED
    bool pressed;     // the handler's pressed flag
    bool checked;     // BST_CHECKED
    bool focused;
    bool hovering;
    bool isDefault;   // a default push button
};

// The state of the control as it is now: BM_GETSTATE, enabled, focused; the handler adds the
// hover, pressed and default flags.
ButtonLook ReadButtonLook(HWND hButton, bool hovering, int pressed, bool isDefault);

// The record indices of a Button object.
enum ButtonRecord { ButtonNormal, ButtonPressed, ButtonDefault, ButtonFocused, ButtonHighlighted, ButtonDisabled };

// The first of three records whose image is not empty; the third when all are.
int PickImage(const ButtonSkinObject& object, int first, int second, int third);
// The record a push button is drawn with.
int ChooseButtonRecord(const ButtonSkinObject& object, const ButtonLook& look);

// The state indices of a CheckBox or Radio object.
enum CheckRecord
{
    CheckNormal, CheckSelected, CheckDisabled, CheckGrayedNormal, CheckGrayedSelected,
    CheckHighlightedNormal, CheckHighlightedSelected
};

// The state a check box (`radio` false) or radio button is drawn in; a check box counts as
// checked while it is shown pressed.
int ChooseCheckState(const ButtonLook& look, bool radio);

struct CheckFace
{
    const SkinImageProperty* background;
    const SkinImageProperty* box;
    const SkinTextEffect* effect;
};

// The images and text effect of a state: the first non-empty image of each fallback list (the
// list's last one when all are empty).
CheckFace GetCheckFace(const CheckBoxSkinObject& object, int state, bool radio);
