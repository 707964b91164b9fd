// Drawing skinned statics and group boxes.
#pragma once

#include <windows.h>

class GroupBoxSkinObject;
class StaticSkinObject;

// A static's face in its client area: its icon or bitmap, or its text over the background (the
// `backgroundOwner`'s painting when the object is TRANSPARENT, else BACKIMAGE with BACKCOLOR
// where it is missing) in the text effect of its state.
void DrawStaticFace(HWND hStatic, HDC hdc, const StaticSkinObject& object, HWND backgroundOwner);
// The background of a text static alone (its WM_ERASEBKGND).
void DrawStaticBackground(HWND hStatic, HDC hdc, const StaticSkinObject& object, HWND backgroundOwner);

// A group box's frame and caption in its client area; returns the caption's rectangle.
RECT DrawGroupBoxFace(HWND hGroupBox, HDC hdc, const GroupBoxSkinObject& object, HWND backgroundOwner);
// The caption rectangle the group box's text would have in its font.
RECT GetGroupBoxCaptionRect(HWND hGroupBox, HDC hdc, const GroupBoxSkinObject& object, const char* text, int length);
