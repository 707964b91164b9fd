// Faces of skinned statics and group boxes.
#include "controls/StaticFace.h"

#include "controls/ControlFont.h"
#include "controls/SkinCtrlMessages.h"
#include "controls/StaticLayout.h"
#include "data/types/ButtonSkinObjects.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"

namespace {

// Asks the owner window, synchronously through SendMessageA, to paint its own background into hdc;
// the control handle in lParam tells the owner which area is being covered.
void PaintOwnerBackground(HWND hOwner, HWND hControl, HDC hdc)
{
    SendMessageA(hOwner, WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hControl));
}

} // namespace

void DrawStaticBackground(HWND hStatic, HDC hdc, const StaticSkinObject& object, HWND backgroundOwner)
{
    RECT client;
    GetClientRect(hStatic, &client);
    // A transparent object shows the owner's painting only when an owner is given; with a null
    // backgroundOwner the frame image and m_color1 are drawn instead, so the area is never left
    // unpainted.
    if (object.m_transparent && backgroundOwner != nullptr)
        PaintOwnerBackground(backgroundOwner, hStatic, hdc);
    else
        DrawSkinFrame(hdc, client, object.m_controlImage, object.m_color1, 1);
}

void DrawStaticFace(HWND hStatic, HDC hdc, const StaticSkinObject& object, HWND backgroundOwner)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hStatic, GWL_STYLE));
    RECT client;
    GetClientRect(hStatic, &client);
    // Icon and bitmap statics are drawn at the client origin with no background and return early;
    // only text statics reach the text path below.
    switch (GetStaticKind(style))
    {
    case StaticIcon:
    {
        HICON icon = reinterpret_cast<HICON>(SendMessageA(hStatic, STM_GETICON, 0, 0));
        if (icon == nullptr)
            return;
        if (style & SS_CENTERIMAGE)
            DrawIconEx(hdc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
        else
            DrawIcon(hdc, 0, 0, icon);
        return;
    }
    case StaticBitmap:
    {
        HBITMAP bitmap = reinterpret_cast<HBITMAP>(SendMessageA(hStatic, STM_GETIMAGE, IMAGE_BITMAP, 0));
        if (bitmap == nullptr)
            return;
        const SkinMemDC source(bitmap);
        // The bitmap is copied one to one from its top-left corner over the client's width and
        // height, without stretching.
        BitBlt(hdc, 0, 0, client.right, client.bottom, source.GetDC(), 0, 0, SRCCOPY);
        return;
    }
    case StaticText:
        break;
    }

    // Room for 1024 characters plus the terminator; GetWindowTextA cuts anything longer.
    char text[1025];
    const int length = GetWindowTextA(hStatic, text, sizeof(text));
    // The background is drawn before the length test, so an empty static still covers its area.
    DrawStaticBackground(hStatic, hdc, object, backgroundOwner);
    if (length <= 0)
        return;
    ControlFont font(hStatic, hdc);
    const COLORREF oldColour = SetTextColor(hdc, object.m_font.textColor);
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    // SaveDC and RestoreDC bracket only the clip to the client, so the text cannot spill outside
    // it; the text colour and background mode are undone by hand afterwards.
    const int saved = SaveDC(hdc);
    IntersectClipRect(hdc, client.left, client.top, client.right, client.bottom);
    const UINT format = GetStaticTextFormat(style, static_cast<DWORD>(GetWindowLongA(hStatic, GWL_EXSTYLE)));
    // Statics with SS_EDITCONTROL keep the normal effect even while disabled; other disabled
    // statics use the second effect.
    const bool enabledEffect = (style & SS_EDITCONTROL) || IsWindowEnabled(hStatic);
    DrawEffectText(hdc, enabledEffect ? object.m_effect : object.m_secondEffect, client, text, length, format);
    RestoreDC(hdc, saved);
    SetBkMode(hdc, oldMode);
    SetTextColor(hdc, oldColour);
}

RECT GetGroupBoxCaptionRect(HWND hGroupBox, HDC hdc, const GroupBoxSkinObject& object, const char* text, int length)
{
    RECT client;
    GetClientRect(hGroupBox, &client);
    ControlFont font(hGroupBox, hdc);
    // The text is measured in the control's own font, selected by ControlFont, so the rectangle
    // matches the one DrawGroupBoxFace lays out for the same text.
    const SIZE size = MeasureGroupBoxCaption(hdc, text, length);
    return LayoutGroupBoxCaption(client, size, object.m_captionImage.margins,
                                 static_cast<DWORD>(GetWindowLongA(hGroupBox, GWL_STYLE)))
        .caption;
}

RECT DrawGroupBoxFace(HWND hGroupBox, HDC hdc, const GroupBoxSkinObject& object, HWND backgroundOwner)
{
    char text[201];
    const int length = GetWindowTextA(hGroupBox, text, sizeof(text));
    RECT client;
    GetClientRect(hGroupBox, &client);
    ControlFont font(hGroupBox, hdc);
    const SIZE size = MeasureGroupBoxCaption(hdc, text, length);
    const GroupBoxLayout layout = LayoutGroupBoxCaption(
        client, size, object.m_captionImage.margins, static_cast<DWORD>(GetWindowLongA(hGroupBox, GWL_STYLE)));

    // The frame goes down first, its top at the caption's vertical middle, and the caption is
    // painted over it; an empty caption still returns the rectangle measured from "A".
    DrawSkinFrameBorder(hdc, layout.frame, object.m_controlImage, GetSysColor(COLOR_BTNFACE), 0);
    if (length <= 0)
        return layout.caption;

    RECT textRect = layout.caption;
    if (object.m_transparent && backgroundOwner != nullptr)
    {
        // The owner paints all that lies under the box: keep it to the caption, not the frame.
        const int saved = SaveDC(hdc);
        IntersectClipRect(hdc, layout.caption.left, layout.caption.top, layout.caption.right, layout.caption.bottom);
        PaintOwnerBackground(backgroundOwner, hGroupBox, hdc);
        RestoreDC(hdc, saved);
    }
    else
    {
        DrawSkinFrame(hdc, layout.caption, object.m_captionImage, object.m_captionColor, 1);
        const RECT& m = object.m_captionImage.margins;
        // With margins 4,2,4,2 a caption of (0,0,60,20) gives text in (4,2,56,18); a transparent
        // caption keeps the whole rectangle for its text.
        textRect = {textRect.left + m.left, textRect.top + m.top, textRect.right - m.right, textRect.bottom - m.bottom};
    }
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(
        hdc, RGB(object.m_effect.textRed, object.m_effect.textGreen, object.m_effect.textBlue));
    DrawEffectText(hdc, object.m_effect, textRect, text, length, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    SetTextColor(hdc, oldColour);
    SetBkMode(hdc, oldMode);
    return layout.caption;
}
