// The arithmetic of caption parts: when a part shows, where it lies as its frame changes size,
// and which system command a caption button sends.
#pragma once

#include <windows.h>

class CaptionStaticSkinObject;

// Whether the show condition holds for the owner window: 0 always; 1 iconic, 2 not iconic;
// 3 zoomed, 4 not zoomed; 5 active, 6 not active; 7 enabled, 8 disabled; 9 neither zoomed nor
// iconic; any other value never.
bool CaptionShowConditionHolds(int condition, HWND hOwner);

// An area's or a button's rectangle in a frame of `width` x `height`, laid out from the object's
// rectangle by its anchor code: 2 and 8 keep the distance to the bottom, 4 and 6 to the right,
// 5 both; other codes keep the object's rectangle. `reference` is the frame size the object's
// rectangle was drawn for.
RECT LayoutCaptionByCode(const RECT& object, int anchor, const RECT& reference, int width, int height);

// The four anchor flags of a caption static.
struct CaptionAnchors
{
    int left, top, right, bottom;
};

CaptionAnchors GetCaptionAnchors(const CaptionStaticSkinObject& object);
// A caption static's rectangle: each flag keeps the distance to that edge; anchored on both sides
// the part stretches, on the right (or bottom) only it moves.
RECT LayoutCaptionByAnchors(const RECT& object, const CaptionAnchors& anchors, const RECT& reference, int width,
                            int height);

// The system command a caption button of that kind posts to its owner: SC_CLOSE (kind 1),
// SC_MAXIMIZE or, on a zoomed owner, SC_RESTORE (kind 3), SC_MINIMIZE or, on an iconic owner,
// SC_RESTORE (kind 4); 0 for every other kind.
UINT GetCaptionButtonSysCommand(int kind, HWND hOwner);
