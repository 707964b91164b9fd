// The caption parts of a skinned window: made from the skin object's children, enabled by the
// window's style, and shaping the window region.
#include "window/SkinWnd.h"

#include "data/SkinObject.h"
#include "window/CaptionPartWnd.h"

// Each child of the skin object whose type is a caption button, an area or a caption static
// becomes a part built on the child's own rect, with this window as owner. Children of any other
// type hit the default case, whose continue skips to the next child, so they are neither stored
// nor skinned.
void SkinWnd::CreateCaptionParts(SkinObject* pObject)
{
    for (const auto& entry : pObject->Children())
    {
        SkinObject* child = entry.second.get();
        CaptionPartWnd* part = nullptr;
        switch (child->GetType())
        {
        case SkinTypeCaptionButton:
            part = new CaptionButtonWnd(child->m_rect, this, child);
            break;
        case SkinTypeArea:
            part = new CaptionPartWnd(child->m_rect, this, child);
            break;
        case SkinTypeCaptionStatic:
            part = new CaptionStaticWnd(child->m_rect, this, child);
            break;
        default:
            continue;
        }
        // A part is stored before it is skinned. Every part stored here is a CaptionPartWnd or
        // derived from it, which DrawCaptionParts relies on when it casts each part.
        m_captionParts.push_back(part);
        part->ApplySkin(child);
    }
}

// Only parts that are CaptionButtonWnd follow the style; other parts and kinds not listed keep
// their state. For example, a style with WS_SYSMENU but without WS_MAXIMIZEBOX enables kinds 1 and
// 5 and disables kind 3.
void SkinWnd::UpdateCaptionButtons(DWORD dwStyle)
{
    for (SkinPart* part : m_captionParts)
    {
        auto* button = dynamic_cast<CaptionButtonWnd*>(part);
        if (!button)
            continue;
        switch (button->GetKind())
        {
        case 1:
        case 5:
            button->SetEnabled((dwStyle & WS_SYSMENU) != 0);
            break;
        case 3:
            button->SetEnabled((dwStyle & WS_MAXIMIZEBOX) != 0);
            break;
        case 4:
            button->SetEnabled((dwStyle & WS_MINIMIZEBOX) != 0);
            break;
        }
    }
}

// Only caption statics add to the region. Each is laid out against the window size first, so its
// shape is placed for the current size.
void SkinWnd::AddCaptionRegions(HRGN hRegion)
{
    const RECT size = GetWindowSizeRect();
    for (SkinPart* part : m_captionParts)
        if (auto* caption = dynamic_cast<CaptionStaticWnd*>(part))
        {
            caption->Layout(size.left, size.top, size.right, size.bottom);
            caption->AddToRegion(hRegion);
        }
}
