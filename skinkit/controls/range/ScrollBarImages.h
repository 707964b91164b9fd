// The images a skinned scroll bar is drawn with: the arrows, the track and the thumb of the
// state set for the bar's direction, with the part under the mouse pressed or highlighted, and
// the lengths along the bar that the images give.
#pragma once

#include "controls/range/ScrollBarState.h"
#include "data/types/RangeSkinObjects.h"

struct ScrollBarImages
{
    const SkinImageProperty* arrow1;
    const SkinImageProperty* arrow2;
    const SkinFrameImageProperty* scrollBar;
    const SkinFrameImageProperty* thumb;
};

// Enabled: NORMAL (VNORMAL) images, the hit part's arrow or thumb replaced by PRESSED while
// tracking or HIGHLIGHTED while not, when that image is not empty. Disabled: DISABLED
// (VDISABLED) images, NORMAL where those are empty.
ScrollBarImages ChooseScrollBarImages(const ScrollBarSkinObject& object, bool vertical, bool enabled,
                                      ScrollBarPart hit, bool tracking);

// The arrow and smallest thumb lengths from the NORMAL (VNORMAL) arrow and thumb images, along a
// bar `length` long.
ScrollBarAxis ScrollBarAxisFromSkin(const ScrollBarSkinObject& object, bool vertical, int length);
