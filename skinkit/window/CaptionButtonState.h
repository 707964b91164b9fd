// What a caption button does with the mouse: its pressed flag and look through press, move,
// release and leave, and the image each look is drawn with.
#pragma once

#include <windows.h>

#include "data/SkinValues.h"

class CaptionButtonSkinObject;

// The looks of a caption button.
enum CaptionButtonLook { CaptionLookHover = 0, CaptionLookPressed = 1, CaptionLookNormal = 3 };

// What the button has to do after a mouse event.
struct CaptionButtonActions
{
    int draw = -1;             // the look to draw now, -1 for none
    bool runCommand = false;
    bool startTimer = false;   // the hover timer (the first move over the button)
    bool showTooltip = false;
    bool hideTooltip = false;
};

class CaptionButtonState
{
public:
    // `kind`: 0 command, 1 close, 2 window icon, 3 maximise, 4 minimise, 5 system menu.
    CaptionButtonState(int kind, bool toggle);

    // The left button went down on the button: the system-menu button runs at once, the others
    // show themselves pressed (a toggle button keeps its state until the release).
    CaptionButtonActions Press();
    // The mouse moved over the button.
    CaptionButtonActions Move();
    // The left button came up on the button: a click when it was pressed there.
    CaptionButtonActions Release();
    // The hover timer found the mouse elsewhere (the timer is stopped).
    CaptionButtonActions Leave(bool showConditionHolds);

    int Pressed() const { return m_pressed; }
    int State() const { return m_state; }
    bool TimerRunning() const { return m_timerRunning; }

private:
    int m_kind;
    bool m_toggle;
    int m_pressed;
    int m_state;   // CaptionButtonLook
    bool m_timerRunning;
};

// The image of a look: while enabled the hover image (look 0) or the pressed image (look 1),
// the object's own image for look 3 or when that image is missing; while disabled the disabled
// image, else the object's own.
const SkinImageProperty& ChooseCaptionButtonImage(const CaptionButtonSkinObject& object, bool enabled, int look);
