// Where the mark (box or dot) and the text go on a button face, by the button's BS_ style.
#pragma once

#include <windows.h>

// Alignment bits handed from the mark layout to the text alignment.
enum ButtonAlignFlags
{
    ButtonAlignCentre = 1,    // BS_CENTER
    ButtonAlignRight = 2,     // BS_RIGHT
    ButtonAlignVCentre = 4,
    ButtonAlignBottom = 8
};

struct ButtonMarkLayout
{
    RECT mark;
    RECT text;   // the band the text is aligned in
    int flags;   // ButtonAlignFlags
};

// Places a mark of `markSize` and the text band in `area`. Vertically BS_TOP or BS_BOTTOM alone
// put both at that edge, otherwise they are centred; BS_LEFTTEXT puts the mark at the right end
// and the text before it, otherwise the text starts two pixels after the mark.
ButtonMarkLayout LayoutMark(DWORD style, SIZE markSize, const RECT& area);

// The rectangle of a text of width x height in `area`. Horizontally BS_CENTER centres, BS_RIGHT
// right-aligns, BS_LEFT left-aligns; with none of them the text is centred unless the button
// has BS_LEFTTEXT or `flags` place it beside a mark. Vertically BS_TOP, BS_BOTTOM, else centred.
RECT AlignText(const RECT& area, int width, int height, int flags, DWORD style);

// DT_CENTER for single-line buttons, DT_WORDBREAK | DT_EDITCONTROL for BS_MULTILINE, with
// DT_RTLREADING for WS_EX_RTLREADING.
UINT GetButtonTextFormat(DWORD style, DWORD exStyle);
