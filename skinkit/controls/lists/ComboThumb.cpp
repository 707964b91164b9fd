// Thumb of the skinned combo box.
#include "controls/lists/ComboThumb.h"

namespace {

// Indices into ComboBoxSkinObject::m_thumbs.
enum
{
    ThumbNormal = 0,
    ThumbPressed = 1,
    ThumbHovered = 2,
    ThumbDisabled = 3
};

} // namespace

RECT ComboThumbRect(const RECT& client, const RECT& frameMargins)
{
    RECT thumb = client;
    // The thumb is SM_CYHSCROLL wide from the right edge; the left frame margin does not apply.
    thumb.left = client.right - GetSystemMetrics(SM_CYHSCROLL);
    thumb.top += frameMargins.top;
    thumb.right -= frameMargins.right;
    thumb.bottom -= frameMargins.bottom;
    return thumb;
}

const SkinFrameImageProperty& ComboThumbImage(const ComboBoxSkinObject& object, int state, bool enabled)
{
    int index = ThumbNormal;
    if (!enabled)
        index = ThumbDisabled;
    else if (state == COMBOTHUMB_HOVER)
        index = ThumbHovered;
    else if (state == COMBOTHUMB_PRESSED)
        index = ThumbPressed;
    // Disabled outranks hover, and hover outranks pressed. Example: pressed with an empty
    // m_thumbs[1] name returns m_thumbs[0].
    const SkinFrameImageProperty& chosen = object.m_thumbs[index];
    return chosen.name[0] != '\0' ? chosen : object.m_thumbs[ThumbNormal];
}
