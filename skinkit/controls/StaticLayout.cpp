/*
 * Pure style arithmetic for skinned statics and group boxes: it sorts a static's style into a
 * kind, turns style bits into DrawText flags, and places a group box's caption band and frame from
 * a measured text size. Nothing here keeps state; the drawing code measures with
 * MeasureGroupBoxCaption and passes that size to LayoutGroupBoxCaption.
 */
#include "controls/StaticLayout.h"

bool IsStaticSkinnable(DWORD style)
{
    return (style & 0xB) != 0xB && (style & 0xD) != 0xD;
}

StaticKind GetStaticKind(DWORD style)
{
    // The icon test comes first, so a style matching both masks, such as low bits 0xF, counts as
    // an icon.
    if ((style & 3) == 3)
        return StaticIcon;
    if ((style & 0xE) == 0xE)
        return StaticBitmap;
    return StaticText;
}

UINT GetStaticTextFormat(DWORD style, DWORD exStyle)
{
    UINT format = 0;
    const DWORD type = style & SS_TYPEMASK;
    if (type == SS_CENTER)
        format |= DT_CENTER;
    else if (type == SS_RIGHT)
        format |= DT_RIGHT;
    if (style & SS_CENTERIMAGE)
        format |= DT_VCENTER | DT_SINGLELINE;
    // Bits 0xC fully set give single-line text and anything less wraps; DT_SINGLELINE can also
    // come from SS_CENTERIMAGE or the 0xB test, and SS_EDITCONTROL adds DT_WORDBREAK regardless.
    format |= (style & 0xC) < 0xC ? DT_WORDBREAK : DT_SINGLELINE;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    if ((style & 0xB) > 0xA)
        format |= DT_SINGLELINE;
    if (exStyle & WS_EX_RTLREADING)
        format |= DT_RTLREADING;
    if (style & SS_EDITCONTROL)
        format |= DT_WORDBREAK | DT_EDITCONTROL;
    return format;
}

GroupBoxLayout LayoutGroupBoxCaption(const RECT& client, SIZE textSize, const RECT& margins, DWORD style)
{
    // Example: client (0,0,200,100), text 50x14 and margins 5,3,5,3 give a 60x20 band;
    // left-aligned it spans 4..64, centred 70..130, right-aligned 136..196, and the frame top is
    // 10.
    const LONG width = textSize.cx + margins.left + margins.right;
    const LONG height = textSize.cy + margins.top + margins.bottom;
    GroupBoxLayout layout;
    layout.caption.top = client.top;
    layout.caption.bottom = client.top + height;
    const DWORD horizontal = style & BS_CENTER;
    // BS_CENTER holds both alignment bits, so only a style with both counts as centred; a centred
    // caption wider than the client gets a negative offset and is not clamped.
    if (horizontal == BS_CENTER)
    {
        layout.caption.left = client.left + (client.right - client.left - width) / 2;
        layout.caption.right = layout.caption.left + width;
    }
    else if (horizontal == BS_RIGHT)
    {
        layout.caption.right = client.right - 4;
        layout.caption.left = layout.caption.right - width;
        if (layout.caption.left < client.left + 2)
            layout.caption.left = client.left + 2;
    }
    else
    {
        layout.caption.left = client.left + 4;
        layout.caption.right = layout.caption.left + width;
        if (layout.caption.right > client.right - 2)
            layout.caption.right = client.right - 2;
    }
    layout.frame = client;
    layout.frame.top = client.top + height / 2;
    return layout;
}

SIZE MeasureGroupBoxCaption(HDC hdc, const char* text, int length)
{
    SIZE size = {0, 0};
    if (text == nullptr || length <= 0)
        GetTextExtentPoint32A(hdc, "A", 1, &size);
    else
        GetTextExtentPoint32A(hdc, text, length, &size);
    return size;
}
