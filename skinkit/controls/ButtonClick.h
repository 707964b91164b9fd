// The click protocol that skinned push buttons, check boxes and radio buttons share: the pressed
// look follows the space key and the left button, a release inside the button (or the space
// key's release) is one click, and the check state lives in the button's window word 0.
#pragma once

#include <windows.h>

// What the protocol needs of the handler that runs it.
class ButtonClickHost
{
public:
    virtual ~ButtonClickHost() = default;
    // Draws the button at once in its current state.
    virtual void RedrawNow() = 0;
    // A click is about to be reported (check boxes and radios change their check state here).
    virtual void OnClicked() = 0;
    virtual void HideTooltip() = 0;
    // The handler's default processing of a message.
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// Runs one message of the protocol on the button; `pressed` is the handler's pressed flag.
// Messages that are not the protocol's go to the host's default processing.
LRESULT HandleButtonClickMessage(HWND hButton, int& pressed, ButtonClickHost& host, UINT message, WPARAM wParam,
                                 LPARAM lParam);

// The check bits (BST_CHECKED, BST_INDETERMINATE) of the button's window word 0.
int GetButtonCheck(HWND hButton);
// Replaces the check bits of window word 0 by `check`'s, keeping the pushed and focus bits.
void SetButtonCheck(HWND hButton, WPARAM check);

// A check box's click: BS_AUTOCHECKBOX toggles unchecked and checked, BS_AUTO3STATE steps
// unchecked, checked, indeterminate; other styles keep their state.
void CheckBoxClicked(HWND hButton);
// A radio button's click: BS_AUTORADIOBUTTON checks it; then every radio button of its WS_GROUP
// group is told its check (1 for this one, 0 for the others).
void RadioClicked(HWND hButton);
