// Skin image properties and nine-part frames drawn from a skin image of the loaded skin.
#include "draw/SkinDraw.h"
#include "GdiObjects.h"
#include "harness/DibCanvas.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using skintest::DibCanvas;
using skintest::LoadedSkin;

namespace
{
const COLORREF W = RGB(255, 255, 255), BG = RGB(10, 20, 30), FILL = RGB(1, 99, 1);
// The nine parts' colours: top-left, top, top-right, left, centre, right, bottom-left, bottom,
// bottom-right.
const COLORREF kPart[9] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 200, 0), RGB(0, 200, 200),
                           RGB(200, 0, 200), RGB(100, 0, 0), RGB(0, 100, 0), RGB(0, 0, 100)};

// 9 x 9: each 3 x 3 block in its part's colour with a white top-left pixel, so that a tiled part
// shows white every 3 pixels and a stretched one shows a white block.
std::vector<COLORREF> FrameSource(COLORREF centre)
{
    std::vector<COLORREF> colours(81);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
        {
            const int part = (y / 3) * 3 + x / 3;
            colours[y * 9 + x] = (x % 3 == 0 && y % 3 == 0) ? W : part == 4 ? centre : kPart[part];
        }
    return colours;
}

SkinFrameImageProperty FrameProperty(LONG mode, LONG margin = 3)
{
    SkinFrameImageProperty property;
    std::memset(&property, 0, sizeof(property));
    std::strcpy(property.name, "frame");
    ::SetRect(&property.source, 0, 0, 9, 9);
    ::SetRect(&property.margins, margin, margin, margin, margin);
    property.frameMode = mode;
    return property;
}

// Part rectangles of a 15 x 15 destination with 3-pixel margins.
const RECT kDest[9] = {{0, 0, 3, 3}, {3, 0, 12, 3}, {12, 0, 15, 3}, {0, 3, 3, 12}, {3, 3, 12, 12},
                       {12, 3, 15, 12}, {0, 12, 3, 15}, {3, 12, 12, 15}, {12, 12, 15, 15}};

// How a part came out: 'T' tiled, 'S' stretched, 'X' stretched in source-wide cells, '-' not drawn.
char PartShape(const DibCanvas& canvas, int part)
{
    const RECT& d = kDest[part];
    if (canvas.At(d.left + 1, d.top + 1) == BG && canvas.At(d.left + 2, d.top + 2) == BG)
        return '-';
    COLORREF a, b;
    switch (part)
    {
    case 1: case 7:  // stretched across: white at x + 1 only when stretched
        a = canvas.At(d.left + 1, d.top);
        return a == W ? 'S' : 'T';
    case 3: case 5:  // stretched down
        a = canvas.At(d.left, d.top + 1);
        return a == W ? 'S' : 'T';
    case 4:
        a = canvas.At(d.left + 1, d.top + 1);
        b = canvas.At(d.left + 3, d.top + 1);
        return a == W ? 'S' : b == W ? 'X' : 'T';
    default:  // corners are drawn at their own size either way
        return canvas.At(d.left + 1, d.top + 1) == kPart[part] ? 'T' : '?';
    }
}

std::string Shapes(const DibCanvas& canvas)
{
    std::string shapes;
    for (int part = 0; part < 9; ++part)
        shapes += PartShape(canvas, part);
    return shapes;
}
}

TEST(DrawSkinFrame, EveryFrameModeTilesOrStretchesItsParts)
{
    LoadedSkin skin;
    skin.AddImage("frame", 9, 9, FrameSource(kPart[4]));
    const struct { LONG mode; const char* frame; const char* border; } cases[] = {
        {0, "TTTTTTTTT", "TTTT-TTTT"}, {1, "TSTSSSTST", "TSTS-STST"}, {2, "TTTTTTTST", "TTTT-TTST"},
        {3, "TTTTSTTTT", "TTTT-TTTT"}, {4, "TTTSTTTTT", "TTTS-TTTT"}, {5, "TSTSTSTST", "TSTS-STST"},
        {6, "TTTTTSTTT", "TTTT-STTT"}, {7, "TSTTTTTTT", "TSTT-TTTT"}, {8, "TSTSXSTST", "TTTT-TTTT"},
        {9, "TTTTTTTTT", "TTTT-TTTT"}, {-1, "TTTTTTTTT", "TTTT-TTTT"}};
    const RECT dest = {0, 0, 15, 15};
    for (const auto& c : cases)
    {
        DibCanvas canvas(15, 15, BG);
        DrawSkinFrame(canvas.Dc(), dest, FrameProperty(c.mode), FILL, 0);
        EXPECT_EQ(c.frame, Shapes(canvas)) << "frame mode " << c.mode;

        DibCanvas border(15, 15, BG);
        DrawSkinFrameBorder(border.Dc(), dest, FrameProperty(c.mode), FILL, 0);
        EXPECT_EQ(c.border, Shapes(border)) << "border, frame mode " << c.mode;

        DibCanvas borderEx(15, 15, BG);
        const RECT margins = {3, 3, 3, 3};
        DrawSkinFrameBorderEx(borderEx.Dc(), dest, margins, FrameProperty(c.mode, 0), FILL, 0);
        EXPECT_EQ(c.border, Shapes(borderEx)) << "border with its own margins, frame mode " << c.mode;
    }
}

TEST(DrawSkinFrame, PartsLandInTheirRectangles)
{
    LoadedSkin skin;
    skin.AddImage("frame", 9, 9, FrameSource(kPart[4]));
    DibCanvas canvas(17, 17, BG);
    const RECT dest = {1, 1, 16, 16};
    DrawSkinFrame(canvas.Dc(), dest, FrameProperty(0), FILL, 0);
    for (int part = 0; part < 9; ++part)
    {
        const RECT& d = kDest[part];
        EXPECT_EQ(W, canvas.At(d.left + 1, d.top + 1)) << "part " << part << " starts with its white pixel";
        EXPECT_EQ(kPart[part], canvas.At(d.right, d.bottom)) << "part " << part << " ends in its colour";
    }
    EXPECT_EQ(BG, canvas.At(0, 0));
    EXPECT_EQ(BG, canvas.At(16, 16));
}

TEST(DrawSkinFrame, ZeroMarginsDrawOnlyTheCentre)
{
    LoadedSkin skin;
    skin.AddImage("frame", 9, 9, FrameSource(kPart[4]));
    DibCanvas canvas(12, 12, BG);
    const RECT dest = {0, 0, 12, 12};
    DrawSkinFrame(canvas.Dc(), dest, FrameProperty(1, 0), FILL, 1);
    // The whole 9 x 9 source stretched over 12 x 12: the source's (3, 3) white pixel lands at 4.
    EXPECT_EQ(W, canvas.At(0, 0));
    EXPECT_EQ(W, canvas.At(4, 4));
    EXPECT_EQ(kPart[8], canvas.At(11, 11));
}

TEST(DrawSkinFrame, ModeEightWithACentreOfNoWidthEnds)
{
    // Left and right margins take the whole source width: the cells have no width to step by.
    LoadedSkin skin;
    skin.AddImage("frame", 9, 9, FrameSource(kPart[4]));
    SkinFrameImageProperty property = FrameProperty(8);
    ::SetRect(&property.margins, 4, 3, 5, 3);
    DibCanvas canvas(15, 15, BG);
    const RECT dest = {0, 0, 15, 15};
    DrawSkinFrame(canvas.Dc(), dest, property, FILL, 1);
    EXPECT_EQ(FILL, canvas.At(6, 6)) << "nothing to cut for the centre: filled once";
    EXPECT_EQ(W, canvas.At(0, 0));
}

TEST(DrawSkinFrame, TransparentFrameLeavesTheKeyColourOut)
{
    LoadedSkin skin;
    const COLORREF key = RGB(255, 0, 255);
    skin.AddImage("frame", 9, 9, FrameSource(key));
    DibCanvas canvas(15, 15, BG);
    const RECT dest = {0, 0, 15, 15};
    const DWORD gdiBefore = testsupport::GdiObjectCount();
    DrawSkinFrameTransparent(canvas.Dc(), dest, FrameProperty(0), key);
    EXPECT_EQ(gdiBefore, testsupport::GdiObjectCount());
    EXPECT_EQ(kPart[0], canvas.At(1, 1));
    EXPECT_EQ(kPart[8], canvas.At(14, 14));
    EXPECT_EQ(BG, canvas.At(7, 7)) << "the magenta centre is left out";
    EXPECT_EQ(W, canvas.At(6, 6)) << "its white pixels are drawn";
}

TEST(DrawSkinImage, CutTileStretchAndFill)
{
    LoadedSkin skin;
    skin.AddImage("frame", 9, 9, FrameSource(kPart[4]));
    SkinImageProperty property;
    std::memset(&property, 0, sizeof(property));
    std::strcpy(property.name, "frame");
    ::SetRect(&property.source, 3, 3, 9, 9);

    // Cut into a smaller destination: the top-left 2 x 2 of the source at its own size.
    DibCanvas canvas(8, 8, BG);
    const RECT small = {1, 1, 3, 3};
    DrawSkinImage(canvas.Dc(), small, property, FILL, 1);
    EXPECT_EQ(W, canvas.At(1, 1));
    EXPECT_EQ(kPart[4], canvas.At(2, 2));
    EXPECT_EQ(BG, canvas.At(3, 3));

    // Cut into a larger destination: the source at its size, the rest untouched.
    canvas.Fill(BG);
    const RECT large = {0, 0, 8, 8};
    DrawSkinImage(canvas.Dc(), large, property, FILL, 1);
    EXPECT_EQ(kPart[8], canvas.At(5, 5));
    EXPECT_EQ(BG, canvas.At(7, 7));

    property.drawMode = 1;
    canvas.Fill(BG);
    DrawSkinImage(canvas.Dc(), large, property, FILL, 1);
    EXPECT_EQ(W, canvas.At(6, 6)) << "tiled: the source starts again at 6";

    property.drawMode = 2;
    canvas.Fill(BG);
    const RECT doubled = {0, 0, 12, 12};
    DrawSkinImage(canvas.Dc(), doubled, property, FILL, 1);
    EXPECT_EQ(W, canvas.At(1, 1)) << "stretched: the white pixel is 2 x 2";

    // Nothing to draw: filled by the flag.
    std::strcpy(property.name, "missing");
    canvas.Fill(BG);
    DrawSkinImage(canvas.Dc(), small, property, FILL, 1);
    EXPECT_EQ(FILL, canvas.At(2, 2));
    canvas.Fill(BG);
    DrawSkinImage(canvas.Dc(), small, property, FILL, 0);
    EXPECT_EQ(BG, canvas.At(2, 2));
    std::strcpy(property.name, "frame");
    ::SetRect(&property.source, 3, 3, 3, 9);
    EXPECT_TRUE(IsImagePropertyEmpty(property));
    DrawSkinImage(canvas.Dc(), small, property, FILL, 1);
    EXPECT_EQ(FILL, canvas.At(2, 2));
}
