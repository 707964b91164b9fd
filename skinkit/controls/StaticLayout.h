// The arithmetic of skinned statics and group boxes: which statics are skinned, how their text is
// drawn by style, and where a group box's caption and frame lie.
#pragma once

#include <windows.h>

// Owner-drawn statics ((style & 0xD) = 0xD) and those whose type has bits 0xB are left alone.
bool IsStaticSkinnable(DWORD style);

enum StaticKind { StaticText, StaticIcon, StaticBitmap };
StaticKind GetStaticKind(DWORD style);

// The DrawText flags of a text static by its style and extended style.
UINT GetStaticTextFormat(DWORD style, DWORD exStyle);

struct GroupBoxLayout
{
    RECT caption;  // the caption band, margins included
    RECT frame;    // the client with its top at the middle of the caption band
};

// The caption of a text of `textSize` with the caption image's margins: 4 pixels in from the
// left (at most 2 before the right edge), 4 before the right edge for BS_RIGHT (at least 2 in from
// the left), centred for BS_CENTER.
GroupBoxLayout LayoutGroupBoxCaption(const RECT& client, SIZE textSize, const RECT& margins, DWORD style);
// The caption text's extent in the DC's font; that of "A" for an empty text.
SIZE MeasureGroupBoxCaption(HDC hdc, const char* text, int length);
