/*
 * Turns mouse events on a caption button into a CaptionButtonActions record, updating the button's
 * pressed flag, look and timer flag, while the caller carries out the record. The calls follow the
 * mouse: Release runs the command only after a Press set the pressed flag, and Move asks for the
 * hover timer and tooltip only once until Leave clears the timer flag. A free helper picks which
 * of a button object's images draws a look.
 */
#include "window/CaptionButtonState.h"

#include "data/types/CaptionPartObject.h"
#include "draw/SkinDraw.h"

namespace {

const int kSystemMenuButton = 5;

} // namespace

CaptionButtonState::CaptionButtonState(int kind, bool toggle)
    : m_kind(kind), m_toggle(toggle), m_pressed(0), m_state(CaptionLookNormal), m_timerRunning(false)
{
}

CaptionButtonActions CaptionButtonState::Press()
{
    CaptionButtonActions actions;
    actions.hideTooltip = true;
    // The system-menu button runs on the press and never sets the pressed flag, so its Release
    // returns no actions.
    if (m_kind == kSystemMenuButton)
    {
        actions.runCommand = true;
        return actions;
    }
    m_pressed = 1;
    if (!m_toggle)
        m_state = CaptionLookPressed;
    actions.draw = CaptionLookPressed;
    return actions;
}

CaptionButtonActions CaptionButtonState::Move()
{
    CaptionButtonActions actions;
    if (m_toggle)
        actions.draw = CaptionLookHover;
    else
    {
        m_state = m_pressed ? CaptionLookPressed : CaptionLookHover;
        actions.draw = m_state;
    }
    if (!m_timerRunning)
    {
        m_timerRunning = true;
        actions.startTimer = true;
        actions.showTooltip = true;
    }
    return actions;
}

CaptionButtonActions CaptionButtonState::Release()
{
    CaptionButtonActions actions;
    if (!m_pressed || m_kind == kSystemMenuButton)
        return actions;
    if (m_kind == 3 || m_kind == 4)
    {
        // The frame changes size at once: nothing is drawn in the old place.
        m_state = CaptionLookNormal;
        m_pressed = 0;
    }
    else if (!m_toggle)
    {
        // The press ends with the release even when no move started the hover timer: a second
        // release must not run the command again.
        m_pressed = 0;
        if (m_timerRunning)
        {
            m_state = CaptionLookHover;
            actions.draw = m_state;
        }
    }
    else
    {
        m_pressed = 0;
        // A toggle's state is only ever set to normal or pressed (Move and Leave leave it alone),
        // so each click flips it between the two.
        m_state = m_state == CaptionLookPressed ? CaptionLookNormal : CaptionLookPressed;
        actions.draw = m_state;
    }
    actions.runCommand = true;
    return actions;
}

CaptionButtonActions CaptionButtonState::Leave(bool showConditionHolds)
{
    CaptionButtonActions actions;
    m_timerRunning = false;
    actions.hideTooltip = true;
    if (!m_toggle)
    {
        m_pressed = 0;
        m_state = CaptionLookNormal;
    }
    if (showConditionHolds)
        actions.draw = m_state;
    return actions;
}

const SkinImageProperty& ChooseCaptionButtonImage(const CaptionButtonSkinObject& object, bool enabled, int look)
{
    const SkinImageProperty* image = &object.m_image;
    if (!enabled)
        image = &object.m_disabledImage;
    else if (look == CaptionLookHover)
        image = &object.m_hoverImage;
    else if (look == CaptionLookPressed)
        image = &object.m_pressedImage;
    // A missing hover, pressed or disabled image falls back to the object's own image, whatever
    // its look.
    return IsImagePropertyEmpty(*image) ? object.m_image : *image;
}
