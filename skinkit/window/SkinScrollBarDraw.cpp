// Painting custom scroll-bar parts from the current skin's ScrollBar object.
#include "window/SkinScrollBarDraw.h"

#include "data/SkinDataStore.h"
#include "data/types/RangeSkinObjects.h"
#include "draw/SkinDraw.h"

namespace
{
const UINT kThumbPart = 5;

bool IsFrameEmpty(const SkinFrameImageProperty& image)
{
    // A frame counts as empty when it has no image name or its source rectangle is empty; such a
    // frame falls back to the normal state's.
    return image.name[0] == '\0' || IsRectEmpty(&image.source);
}

// The images of one state for one part; any empty one is the normal state's.
ScrollBarSkinObject::State ChooseState(const ScrollBarSkinObject& object, int nBar, UINT uState, UINT uItem)
{
    // Vertical states follow the horizontal ones in m_states, and the offset picks normal,
    // pressed, hot or disabled within a bar, so a hot vertical part reads
    // m_states[HorizontalStates + 2]. Any other state value, kCustomSBStateNormal included, stays
    // at offset 0.
    const int first = nBar == SB_VERT ? ScrollBarSkinObject::HorizontalStates : 0;
    int offset = 0;  // NORMAL
    if (uState == kCustomSBStatePressed)
        offset = 1;
    else if (uState == kCustomSBStateDisabled)
        offset = 3;
    else if (uState == kCustomSBStateHot)
        offset = 2;
    const ScrollBarSkinObject::State& normal = object.m_states[first];
    ScrollBarSkinObject::State set = object.m_states[first + offset];
    if (IsImagePropertyEmpty(set.arrow1))
        set.arrow1 = normal.arrow1;
    if (IsImagePropertyEmpty(set.arrow2))
        set.arrow2 = normal.arrow2;
    if (uItem == kThumbPart && IsFrameEmpty(set.thumb))
    {
        // The thumb's own track and thumb belong together: both come from the normal state.
        set.thumb = normal.thumb;
        set.scrollBar = normal.scrollBar;
    }
    else if (IsFrameEmpty(set.scrollBar))
    {
        set.scrollBar = normal.scrollBar;
    }
    return set;
}
} // namespace

LRESULT SkinScrollBarCustomDraw(UINT /*nControlId*/, CustomSBCustomDraw* pDraw)
{
    if (!pDraw)
        return 0;
    SkinDataStore* store = GetLoadedSkinStore();
    const auto* object = store ? dynamic_cast<const ScrollBarSkinObject*>(
                                     store->FindObjectByType(SkinTypeScrollBar))
                               : nullptr;
    // Bar -2 gets skip-default before the skin is checked, so it is not drawn the default way even
    // when there is no ScrollBar object.
    if (pDraw->nBar == kCustomSBNoDrawBar)
        return kCustomSBSkipDefault;
    if (!object)
        return 0;
    if (pDraw->dwDrawStage == kCustomSBPrePaint)
        return kCustomSBSkipDefault;
    // Only a part's own stage paints: the record of the bar's post-paint call describes no part.
    if (pDraw->dwDrawStage != kCustomSBItemPrePaint)
        return 0;

    const HDC hdc = pDraw->hdc;
    const RECT& rect = pDraw->rc;
    if (pDraw->nBar == kCustomSBCornerBar)
    {
        // The corner shows the gripper image over the button-face colour.
        DrawSkinImage(hdc, rect, object->m_gripper, GetSysColor(COLOR_BTNFACE), 1);
        return kCustomSBSkipDefault;
    }
    if (pDraw->nBar != SB_HORZ && pDraw->nBar != SB_VERT)
        return 0;

    const ScrollBarSkinObject::State set = ChooseState(*object, pDraw->nBar, pDraw->uState, pDraw->uItem);
    // Parts 0 and 1 are the two arrows; any part other than these and the thumb is painted as
    // track.
    switch (pDraw->uItem)
    {
    case 0:
        DrawSkinImage(hdc, rect, set.arrow1, 0, 0);
        break;
    case 1:
        DrawSkinImage(hdc, rect, set.arrow2, 0, 0);
        break;
    case kThumbPart:
    {
        DrawSkinFrame(hdc, rect, set.scrollBar, 0, 0);
        // The thumb is inset across the bar by the track's margins: a horizontal bar loses the top
        // and bottom margins and a vertical one the left and right. With a top margin of 2 and a
        // bottom margin of 3, a thumb rectangle 17 pixels high becomes 12.
        RECT thumb = rect;
        if (pDraw->nBar == SB_HORZ)
        {
            thumb.top += set.scrollBar.margins.top;
            thumb.bottom -= set.scrollBar.margins.bottom;
        }
        else
        {
            thumb.left += set.scrollBar.margins.left;
            thumb.right -= set.scrollBar.margins.right;
        }
        DrawSkinFrame(hdc, thumb, set.thumb, 0, 0);
        break;
    }
    default:
        DrawSkinFrame(hdc, rect, set.scrollBar, 0, 0);
        break;
    }
    return kCustomSBSkipDefault;
}
