// Faces and shapes of skinned buttons.
#include "controls/ButtonFace.h"

#include "controls/ButtonLayout.h"
#include "controls/ControlFont.h"
#include "controls/SkinCtrlMessages.h"
#include "data/types/ButtonSkinObjects.h"
#include "draw/SkinDraw.h"
#include "draw/SkinMemDC.h"
#include "draw/SkinRegion.h"

#include <cstring>

namespace {

SIZE IconSize(HICON icon)
{
    // The size stays 32 x 32 unless the icon has a colour bitmap to measure. GetIconInfo creates
    // both bitmaps for the caller, so they are deleted here.
    SIZE size = {32, 32};
    ICONINFO info;
    if (GetIconInfo(icon, &info))
    {
        BITMAP bitmap;
        if (info.hbmColor && GetObjectA(info.hbmColor, sizeof(bitmap), &bitmap))
            size = {bitmap.bmWidth, bitmap.bmHeight};
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        if (info.hbmMask)
            DeleteObject(info.hbmMask);
    }
    return size;
}

// The text measured with the format (DT_CALCRECT), aligned in `area` and drawn with the effect.
void DrawAlignedText(HDC hdc, const char* text, int length, const RECT& area, int flags, DWORD style,
                     UINT format, const SkinTextEffect& effect)
{
    // Measuring starts from the area's size, so a word-wrapped text is broken at the area's width;
    // DT_CALCRECT only measures and draws nothing.
    RECT measured = {0, 0, area.right - area.left, area.bottom - area.top};
    DrawTextExA(hdc, const_cast<char*>(text), length, &measured, format | DT_CALCRECT, nullptr);
    const RECT place = AlignText(area, measured.right - measured.left, measured.bottom - measured.top, flags, style);
    // Transparent background mode keeps the text from filling the space behind it; the old mode is
    // restored afterwards.
    const int oldMode = SetBkMode(hdc, TRANSPARENT);
    DrawEffectText(hdc, effect, place, text, length, format);
    SetBkMode(hdc, oldMode);
}

} // namespace

HRGN CreateButtonRegion(const SkinFrameImageProperty& image, int width, int height)
{
    // A zero or negative size gives no region, which SetWindowRgn takes as the whole window.
    if (width <= 0 || height <= 0)
        return nullptr;
    HDC screen = GetDC(nullptr);
    SkinMemDC memory(screen, width, height);
    ReleaseDC(nullptr, screen);
    const RECT whole = {0, 0, width, height};
    DrawSkinFrame(memory.GetDC(), whole, image, GetSysColor(COLOR_BTNFACE), 1);
    // The detached bitmap is scanned for the key colour and then deleted here.
    HBITMAP bitmap = memory.Detach();
    HRGN region = CreateRegionFromBitmap(bitmap, RGB(255, 0, 255));
    DeleteObject(bitmap);
    return region;
}

void DrawPushButtonFace(HWND hButton, HDC hdc, const RECT& client, const ButtonSkinObject& object, int record,
                        COLORREF transparent)
{
    const ButtonSkinObject::State& state = object.m_states[record];
    // An unnamed image or an empty client area leaves the face undrawn, but the icon, bitmap or
    // text is still drawn.
    if (state.image.name[0] != '\0' && client.right > client.left && client.bottom > client.top)
        DrawSkinFrameTransparent(hdc, client, state.image, transparent);

    const DWORD style = static_cast<DWORD>(GetWindowLongA(hButton, GWL_STYLE));
    if (style & BS_ICON)
    {
        HICON icon = reinterpret_cast<HICON>(SendMessageA(hButton, BM_GETIMAGE, IMAGE_ICON, 0));
        if (icon == nullptr)
            return;
        const SIZE size = IconSize(icon);
        // Flags 0 with no horizontal BS_ bits centre the icon; an icon wider than the client keeps
        // its left edge.
        const RECT place = AlignText(client, size.cx, size.cy, 0, style);
        // At the size it was placed by: DrawIcon would stretch any icon to the system's icon size.
        DrawIconEx(hdc, place.left, place.top, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
        return;
    }
    if (style & BS_BITMAP)
    {
        HBITMAP bitmap = reinterpret_cast<HBITMAP>(SendMessageA(hButton, BM_GETIMAGE, IMAGE_BITMAP, 0));
        BITMAP info;
        if (bitmap == nullptr || !GetObjectA(bitmap, sizeof(info), &info))
            return;
        const RECT place = AlignText(client, info.bmWidth, info.bmHeight, 0, style);
        const SkinMemDC source(bitmap);
        // The bitmap is copied at its own size, not scaled to the button.
        BitBlt(hdc, place.left, place.top, info.bmWidth, info.bmHeight, source.GetDC(), 0, 0, SRCCOPY);
        return;
    }

    char text[301];
    // Up to 300 characters fit; a longer text is cut, and an empty one draws nothing more.
    const int length = GetWindowTextA(hButton, text, sizeof(text));
    if (length <= 0)
        return;
    ControlFont font(hButton, hdc);
    // The skin's text colour replaces the DC's only while the text is drawn.
    const COLORREF oldColour = SetTextColor(hdc, object.m_font.textColor);
    const UINT format = GetButtonTextFormat(style, static_cast<DWORD>(GetWindowLongA(hButton, GWL_EXSTYLE)));
    DrawAlignedText(hdc, text, length, client, 0, style, format, state.effect);
    SetTextColor(hdc, oldColour);
}

void DrawMarkAndText(HWND hButton, HDC hdc, const CheckFace& face, const RECT& area, HWND backgroundOwner,
                     COLORREF transparent)
{
    // The owner paints straight into hdc; the state's image is used only when no owner is given.
    if (backgroundOwner != nullptr)
        SendMessageA(backgroundOwner, WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(hdc),
                     reinterpret_cast<LPARAM>(hButton));
    else
    {
        SkinFrameImageProperty background = {};
        // The image's name, source and draw mode are copied into a frame property, so the frame
        // drawing can paint it over the whole area.
        std::memcpy(background.name, face.background->name, sizeof(background.name));
        background.source = face.background->source;
        background.frameMode = face.background->drawMode;
        DrawSkinFrame(hdc, area, background, GetSysColor(COLOR_BTNFACE), 1);
    }

    const DWORD style = static_cast<DWORD>(GetWindowLongA(hButton, GWL_STYLE));
    ControlFont font(hButton, hdc);
    // The mark is drawn at the size of its image's source rectangle, so a 13 x 13 cell places a 13
    // x 13 mark.
    const SIZE markSize = {face.box->source.right - face.box->source.left,
                           face.box->source.bottom - face.box->source.top};
    const ButtonMarkLayout layout = LayoutMark(style, markSize, area);
    if (!IsImagePropertyEmpty(*face.box) && markSize.cx > 0 && markSize.cy > 0)
    {
        SkinMemDC memory(hdc, markSize.cx, markSize.cy);
        const RECT whole = {0, 0, markSize.cx, markSize.cy};
        // The mark goes through its own bitmap filled with the transparent colour, so pixels the
        // image leaves uncovered drop out when it is drawn over the background.
        FillSolidRect(memory.GetDC(), whole, transparent);
        DrawSkinImage(memory.GetDC(), whole, *face.box, transparent, 1);
        HBITMAP bitmap = memory.Detach();
        DrawBitmapTransparent(hdc, bitmap, layout.mark, transparent);
        DeleteObject(bitmap);
    }

    char text[201];
    const int length = GetWindowTextA(hButton, text, sizeof(text));
    if (length <= 0)
        return;
    const UINT format = GetButtonTextFormat(style, static_cast<DWORD>(GetWindowLongA(hButton, GWL_EXSTYLE)));
    // The layout's flags keep the text in its band beside the mark. With the default vertical
    // centring, flags is 4, so AlignText does not centre the text horizontally.
    DrawAlignedText(hdc, text, length, layout.text, layout.flags, style, format, *face.effect);
}
