// Image choice of the skinned scroll bar.
#include "controls/range/ScrollBarImages.h"

namespace {

// Offsets within one direction's set of states.
enum
{
    StateNormal = 0,
    StatePressed = 1,
    StateHighlighted = 2,
    StateDisabled = 3
};

// An image with an empty name counts as no image.
template <typename Property> bool HasImage(const Property& property)
{
    return property.name[0] != '\0';
}

template <typename Property> const Property* OrNormal(const Property& chosen, const Property& normal)
{
    return HasImage(chosen) ? &chosen : &normal;
}

} // namespace

ScrollBarImages ChooseScrollBarImages(const ScrollBarSkinObject& object, bool vertical, bool enabled,
                                      ScrollBarPart hit, bool tracking)
{
    // The vertical state set starts after the HorizontalStates horizontal ones. For example, the
    // vertical highlighted state is at HorizontalStates + 2.
    const int base = vertical ? ScrollBarSkinObject::HorizontalStates : 0;
    const ScrollBarSkinObject::State& normal = object.m_states[base + StateNormal];
    ScrollBarImages images = {&normal.arrow1, &normal.arrow2, &normal.scrollBar, &normal.thumb};
    if (!enabled)
    {
        const ScrollBarSkinObject::State& disabled = object.m_states[base + StateDisabled];
        images.arrow1 = OrNormal(disabled.arrow1, normal.arrow1);
        images.arrow2 = OrNormal(disabled.arrow2, normal.arrow2);
        images.scrollBar = OrNormal(disabled.scrollBar, normal.scrollBar);
        images.thumb = OrNormal(disabled.thumb, normal.thumb);
        return images;
    }
    // Only the part under the mouse changes image. The track always keeps its NORMAL image while
    // the bar is enabled.
    const ScrollBarSkinObject::State& active = object.m_states[base + (tracking ? StatePressed : StateHighlighted)];
    if (hit == SBP_FIRSTARROW)
        images.arrow1 = OrNormal(active.arrow1, normal.arrow1);
    else if (hit == SBP_SECONDARROW)
        images.arrow2 = OrNormal(active.arrow2, normal.arrow2);
    else if (hit == SBP_THUMB)
        images.thumb = OrNormal(active.thumb, normal.thumb);
    return images;
}

ScrollBarAxis ScrollBarAxisFromSkin(const ScrollBarSkinObject& object, bool vertical, int length)
{
    const ScrollBarSkinObject::State& normal =
        object.m_states[vertical ? ScrollBarSkinObject::HorizontalStates : 0];
    // Both lengths come from the extent of the NORMAL image's source rectangle along the bar,
    // heights for a vertical bar and widths for a horizontal one.
    const RECT& arrow = normal.arrow1.source;
    const RECT& thumb = normal.thumb.source;
    if (vertical)
        return {length, arrow.bottom - arrow.top, thumb.bottom - thumb.top};
    return {length, arrow.right - arrow.left, thumb.right - thumb.left};
}
