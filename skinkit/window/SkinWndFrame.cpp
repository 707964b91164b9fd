// A skinned window's nine-part frame: its layout for the window's size, its drawing from the
// framed skin object's images, the client background and the window region.
#include "window/SkinWnd.h"

#include "data/types/FramedSkinObject.h"
#include "draw/SkinDraw.h"
#include "draw/SkinImage.h"
#include "draw/SkinRegion.h"
#include "window/CaptionPartWnd.h"

namespace
{
int Width(const RECT& r)
{
    return r.right - r.left;
}

int Height(const RECT& r)
{
    return r.bottom - r.top;
}

const FramedSkinObject* Framed(const SkinObject* object)
{
    return dynamic_cast<const FramedSkinObject*>(object);
}
} // namespace

// Returns the first of the three images that is not empty, in argument order. If all three are
// empty it returns the second.
const SkinImageProperty& ChooseImage(const SkinImageProperty& first, const SkinImageProperty& second,
                                     const SkinImageProperty& third)
{
    for (const SkinImageProperty* record : {&first, &second, &third})
        if (!IsImagePropertyEmpty(*record))
            return *record;
    return second;
}

// Starts again from the skin object's part rects each time, so repeated calls for new sizes never
// build on an earlier layout. Indices 0-2 are the top row, 3-5 the middle and 6-8 the bottom. Left
// edges and the top row's heights come straight from the skin.
void SkinWnd::LayoutFrame(int width, int height)
{
    const FramedSkinObject* framed = Framed(m_pSkinObject);
    if (!framed)
        return;
    RECT* r = m_frameRects;
    for (int i = 0; i < FramePartCount; ++i)
        r[i] = framed->GetPartRect(i);

    // Top row: the corners keep their size, the edge between them stretches.
    const int topRight = Width(r[2]);
    // The right corner keeps its skin width but moves to the right edge. For width 300 and a
    // 10-wide corner it spans 290 to 300, and the edge r[1] fills from r[0].right to 290.
    r[2].right = width;
    r[2].left = width - topRight;
    r[1].left = r[0].right;
    r[1].right = r[2].left;

    // Bottom row: from H minus the bottom-left corner's height down to H.
    const int bottomTop = height - Height(r[6]);
    for (int i = 6; i <= 8; ++i)
    {
        r[i].top = bottomTop;
        r[i].bottom = height;
    }
    r[6].right = r[6].left + Width(framed->GetPartRect(6));
    const int bottomRight = Width(r[8]);
    r[8].right = width;
    r[8].left = width - bottomRight;
    r[7].left = r[6].right;
    r[7].right = r[8].left;

    // Middle row: between the top row's bottom and the bottom row.
    for (int i = 3; i <= 5; ++i)
    {
        // The middle row starts at the top-left corner's bottom, not at each top part's own
        // bottom. r[4] is what lies between the side parts, the client area that DrawBackground
        // fills.
        r[i].top = r[0].bottom;
        r[i].bottom = bottomTop;
    }
    const int middleRight = Width(r[5]);
    r[5].right = width;
    r[5].left = width - middleRight;
    r[4].left = r[3].right;
    r[4].right = r[5].left;
}

// Inactive images sit 9 entries after their active ones. An inactive part uses its own image when
// one is set and falls back to the active image otherwise.
void SkinWnd::DrawFramePart(HDC hdc, int part, BOOL bActive)
{
    const FramedSkinObject* framed = Framed(m_pSkinObject);
    if (!framed)
        return;
    if (bActive)
        DrawSkinImage(hdc, m_frameRects[part], framed->m_frameImages[part], framed->m_activeFill, 1);
    else
        DrawSkinImage(hdc, m_frameRects[part],
                      ChooseImage(framed->m_frameImages[9 + part], framed->m_frameImages[part],
                                  framed->m_frameImages[part]),
                      framed->m_inactiveFill, 1);
}

void SkinWnd::DrawFrame(HDC hdc, BOOL bActive)
{
    // Sides are skipped while iconic, and part 4 is never drawn here. The caption and extras are
    // drawn after the frame parts, so they paint over them.
    if (!IsIconic())
    {
        DrawFramePart(hdc, 3, bActive);
        DrawFramePart(hdc, 5, bActive);
    }
    for (int part : {0, 1, 2, 6, 7, 8})
        DrawFramePart(hdc, part, bActive);
    DrawCaption(hdc, bActive);
    DrawExtra(hdc);
}

void SkinWnd::DrawBackground(HDC hdc, BOOL bActive)
{
    const FramedSkinObject* framed = Framed(m_pSkinObject);
    if (!framed)
        return;
    const RECT& client = m_frameRects[4];
    int index = 4;
    // Image part 13 is the inactive counterpart of the middle part 4. It is used only while
    // inactive and only when it holds a valid image.
    if (!bActive && framed->GetImagePart(13).image && framed->GetImagePart(13).image->IsValid())
        index = 13;
    const SkinImage* image = framed->GetImagePart(index).image;
    // With no valid image the client is filled with the object's solid background colour.
    if (!image || !image->IsValid())
    {
        FillSolidRect(hdc, client, framed->m_background);
        return;
    }
    const LONG mode = framed->m_frameImages[index].drawMode;
    // Draw mode 0 draws once, 1 tiles and any other value stretches over the client rect.
    if (mode == 0)
        image->Draw(hdc, client.left, client.top, Width(client), Height(client));
    else if (mode == 1)
        image->Tile(hdc, &client);
    else
        image->Stretch(hdc, client.left, client.top, Width(client), Height(client));
}

// Builds a new region for one part that the caller must delete. The skin region is copied and then
// placed by draw mode: mode 0 is offset to the part's corner, mode 1 is tiled by the source size,
// and any other mode is scaled. For example, a 10x20 source in a 30x20 rect scales by 3.0 and 1.0.
// The plain part rect is returned whenever there is no skin region, the copy fails, a source side
// is zero, or tiling or scaling yields nothing.
HRGN SkinWnd::GetFramePartRegion(int part)
{
    const RECT& rect = m_frameRects[part];
    const FramedSkinObject* framed = Framed(m_pSkinObject);
    const HRGN source = framed ? framed->GetImagePart(part).region : nullptr;
    if (source)
    {
        HRGN copy = CreateRectRgn(0, 0, 0, 0);
        if (copy && CombineRgn(copy, source, nullptr, RGN_COPY) != ERROR)
        {
            const SkinImageProperty& image = framed->m_frameImages[part];
            const int sourceWidth = Width(image.source);
            const int sourceHeight = Height(image.source);
            if (image.drawMode == 0)
            {
                OffsetRgn(copy, rect.left, rect.top);
                return copy;
            }
            HRGN made = nullptr;
            if (image.drawMode == 1)
                made = TileRegion(copy, sourceWidth, sourceHeight, rect);
            else if (sourceWidth > 0 && sourceHeight > 0)
                made = ScaleRegion(copy, static_cast<float>(Width(rect)) / sourceWidth,
                                   static_cast<float>(Height(rect)) / sourceHeight, rect.left,
                                   rect.top);
            // The copy is deleted whether or not a new region was made from it.
            DeleteObject(copy);
            if (made)
                return made;
        }
        else if (copy)
        {
            DeleteObject(copy);
        }
    }
    return CreateRectRgnIndirect(&rect);
}

// Returns null when no transparent colour is used, so no region is applied. An iconic window with
// a named, non-empty minimised image gets its whole window rect. Otherwise the result is the union
// of all part regions plus the caption statics, and the caller owns it.
HRGN SkinWnd::UpdateRegion()
{
    if (!m_bUseTransparentColour)
        return nullptr;
    const FramedSkinObject* framed = Framed(m_pSkinObject);
    const RECT size = GetWindowSizeRect();
    if (IsIconic() && framed && !IsRectEmpty(&framed->m_minimisedImage.source) &&
        framed->m_minimisedImage.name[0])
        return CreateRectRgnIndirect(&size);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (int part = 0; part < FramePartCount; ++part)
    {
        HRGN piece = GetFramePartRegion(part);
        // CombineRgn writes the union into region, so each piece can be freed at once.
        CombineRgn(region, region, piece, RGN_OR);
        DeleteObject(piece);
    }
    AddCaptionRegions(region);
    return region;
}

void SkinWnd::DrawCaptionParts(HDC hdc)
{
    const RECT size = GetWindowSizeRect();
    for (SkinPart* part : m_captionParts)
    {
        // A static_cast is enough because CreateCaptionParts stores only CaptionPartWnd objects
        // and their subclasses. Each part is laid out for the current window size before it draws.
        auto* caption = static_cast<CaptionPartWnd*>(part);
        caption->Layout(size.left, size.top, size.right, size.bottom);
        caption->Draw(hdc);
    }
}
