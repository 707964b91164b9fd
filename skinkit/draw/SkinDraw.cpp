// Skin image properties drawn into rectangles, and nine-part frames.
#include "draw/SkinDraw.h"

#include "data/SkinDataStore.h"
#include "draw/SkinImage.h"
#include "draw/SkinMemDC.h"

#include <algorithm>

namespace
{
// The nine parts in reading order, top row first; each value indexes both the source and the
// destination tables in DrawFrameParts, so the two tables must keep this order.
enum FramePart { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight, PartCount };

// Fallback for every case where nothing can be drawn: dest is painted in fillColor only when fill
// is non-zero, otherwise left as it is.
void Fill(HDC hdc, const RECT& dest, COLORREF fillColor, int fill)
{
    if (fill != 0)
        FillSolidRect(hdc, dest, fillColor);
}

// Which parts a frame mode stretches; the others tile (mode 1 stretches all nine).
bool PartStretched(LONG frameMode, int part, bool border)
{
    // A part for which this returns false gets the caller's base mode, which is tiling for every
    // mode but 1. So in mode 8 a border draw (border true) tiles all eight outer parts.
    switch (frameMode)
    {
    case 1: return true;
    case 2: return part == Bottom;
    case 3: return part == Centre;
    case 4: return part == Left;
    case 5: return part == Top || part == Left || part == Right || part == Bottom;
    case 6: return part == Right;
    case 7: return part == Top;
    case 8: return !border && (part == Top || part == Left || part == Right || part == Bottom);
    default: return false;
    }
}

// Frame mode 8: the centre is stretched in cells as wide as the source centre, the last cell
// taking what is left. A source centre of no width gives one cell over the whole centre.
void DrawCentreCells(HDC hdc, const RECT& dest, const SkinImageProperty& centre, COLORREF fillColor, int fill)
{
    // Example: a centre source 20 wide and a dest running from 5 to 95 give full cells at 5, 25,
    // 45 and 65, then the loop stops because 85 + 20 > 95.
    const long cellWidth = centre.source.right - centre.source.left;
    long start = dest.left;
    if (cellWidth > 0)
        for (; start + cellWidth <= dest.right; start += cellWidth)
        {
            const RECT cell = {start, dest.top, start + cellWidth, dest.bottom};
            DrawSkinImage(hdc, cell, centre, fillColor, fill);
        }
    // The remainder, 85 to 95 in the example above. With a source centre of no width start is
    // still dest.left, so this one call covers the whole centre.
    const RECT last = {start, dest.top, dest.right, dest.bottom};
    DrawSkinImage(hdc, last, centre, fillColor, fill);
}

void DrawFrameParts(HDC hdc, const RECT& d, const RECT& m, const SkinFrameImageProperty& property,
                    COLORREF fillColor, int fill, bool border)
{
    const RECT& s = property.source;
    // Example: source {0, 0, 30, 30} with margins of 5 on every side gives a top-left corner {0,
    // 0, 5, 5}, a top edge {5, 0, 25, 5} and a centre {5, 5, 25, 25}.
    const RECT sources[PartCount] = {
        {s.left, s.top, s.left + m.left, s.top + m.top},
        {s.left + m.left, s.top, s.right - m.right, s.top + m.top},
        {s.right - m.right, s.top, s.right, s.top + m.top},
        {s.left, s.top + m.top, s.left + m.left, s.bottom - m.bottom},
        {s.left + m.left, s.top + m.top, s.right - m.right, s.bottom - m.bottom},
        {s.right - m.right, s.top + m.top, s.right, s.bottom - m.bottom},
        {s.left, s.bottom - m.bottom, s.left + m.left, s.bottom},
        {s.left + m.left, s.bottom - m.bottom, s.right - m.right, s.bottom},
        {s.right - m.right, s.bottom - m.bottom, s.right, s.bottom}};
    // The corners keep their margin sizes and the edges and the centre take what the margins
    // leave; a dest {0, 0, 100, 50} with margins of 5 gets a centre {5, 5, 95, 45}.
    const RECT dests[PartCount] = {
        {d.left, d.top, d.left + m.left, d.top + m.top},
        {d.left + m.left, d.top, d.right - m.right, d.top + m.top},
        {d.right - m.right, d.top, d.right, d.top + m.top},
        {d.left, d.top + m.top, d.left + m.left, d.bottom - m.bottom},
        {d.left + m.left, d.top + m.top, d.right - m.right, d.bottom - m.bottom},
        {d.right - m.right, d.top + m.top, d.right, d.bottom - m.bottom},
        {d.left, d.bottom - m.bottom, d.left + m.left, d.bottom},
        {d.left + m.left, d.bottom - m.bottom, d.right - m.right, d.bottom},
        {d.right - m.right, d.bottom - m.bottom, d.right, d.bottom}};
    // Mode 1 stretches by default and every other mode tiles; PartStretched then picks the parts
    // that are stretched anyway.
    const LONG baseMode = property.frameMode == 1 ? 2 : 1;
    for (int part = 0; part < PartCount; ++part)
    {
        // The border variants leave the centre area untouched, not even filled.
        if (border && part == Centre)
            continue;
        // Each part is a fresh property naming the same skin image, so every part is looked up and
        // cropped on its own.
        SkinImageProperty image = {};
        CopySkinText(image.name, sizeof(image.name), property.name);
        image.source = sources[part];
        image.drawMode = PartStretched(property.frameMode, part, border) ? 2 : baseMode;
        // Mode 8 splits the centre into stretched cells in place of one stretch or tile.
        if (part == Centre && property.frameMode == 8)
        {
            image.drawMode = 2;
            DrawCentreCells(hdc, dests[part], image, fillColor, fill);
        }
        else
            DrawSkinImage(hdc, dests[part], image, fillColor, fill);
    }
}
}

bool IsImagePropertyEmpty(const SkinImageProperty& property)
{
    return IsRectEmpty(&property.source) || property.name[0] == '\0';
}

int DrawSkinImage(HDC hdc, const RECT& dest, const SkinImageProperty& property, COLORREF fillColor, int fill)
{
    // A property with an empty source rect draws nothing but the optional fill, whatever its name
    // is.
    if (IsRectEmpty(&property.source))
    {
        Fill(hdc, dest, fillColor, fill);
        return 0;
    }
    SkinDataStore* store = GetLoadedSkinStore();
    // The image is found by name in the loaded skin store; when there is no store or no image of
    // that name, dest gets only the fill.
    SkinImage* skinImage = store != nullptr ? store->FindImage(property.name) : nullptr;
    if (skinImage == nullptr)
    {
        Fill(hdc, dest, fillColor, fill);
        return 0;
    }
    const RECT& s = property.source;
    SkinImage part;
    // Mode 0 copies without scaling, cut to the smaller of the two sizes: a 40 x 30 source into a
    // 25 x 50 dest draws the 25 x 30 area at the dest's top-left corner.
    if (property.drawMode == 0)
    {
        const long width = std::min(s.right - s.left, dest.right - dest.left);
        const long height = std::min(s.bottom - s.top, dest.bottom - dest.top);
        if (skinImage->Crop(s.left, s.top, s.left + width, s.top + height, &part) && part.IsValid())
            return part.Draw(hdc, dest.left, dest.top, width, height);
        Fill(hdc, dest, fillColor, fill);
        return 0;
    }
    // The other modes crop the whole source area; mode 1 tiles it over dest and any other value
    // stretches it to dest's size.
    if (!skinImage->Crop(s.left, s.top, s.right, s.bottom, &part) || !part.IsValid())
    {
        Fill(hdc, dest, fillColor, fill);
        return 0;
    }
    if (property.drawMode == 1)
        return part.Tile(hdc, &dest);
    return part.Stretch(hdc, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top);
}

void DrawSkinFrame(HDC hdc, const RECT& dest, const SkinFrameImageProperty& property, COLORREF fillColor, int fill)
{
    DrawFrameParts(hdc, dest, property.margins, property, fillColor, fill, false);
}

void DrawSkinFrameBorder(HDC hdc, const RECT& dest, const SkinFrameImageProperty& property, COLORREF fillColor,
                         int fill)
{
    DrawFrameParts(hdc, dest, property.margins, property, fillColor, fill, true);
}

void DrawSkinFrameBorderEx(HDC hdc, const RECT& dest, const RECT& margins, const SkinFrameImageProperty& property,
                           COLORREF fillColor, int fill)
{
    DrawFrameParts(hdc, dest, margins, property, fillColor, fill, true);
}

void DrawSkinFrameTransparent(HDC hdc, const RECT& dest, const SkinFrameImageProperty& property, COLORREF transparent)
{
    const int width = dest.right - dest.left;
    const int height = dest.bottom - dest.top;
    // The frame is drawn at the origin of an off-screen DC of dest's size. The transparent colour
    // doubles as the fill colour with fill on, so areas the skin leaves unpainted come out
    // transparent.
    SkinMemDC memory(hdc, width, height);
    const RECT whole = {0, 0, width, height};
    DrawSkinFrame(memory.GetDC(), whole, property, transparent, 1);
    // The bitmap taken from the memory DC is deleted here once it has been copied.
    HBITMAP bitmap = memory.Detach();
    TransparentBitBlt(hdc, dest.left, dest.top, width, height, bitmap, 0, 0, transparent);
    DeleteObject(bitmap);
}
