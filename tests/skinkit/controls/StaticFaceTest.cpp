// Faces of real statics and group boxes drawn into a DIB: backgrounds from the image, the colour or
// the owner, text in the effect of the control's state, and the group box's frame and caption.
#include "controls/StaticFace.h"

#include "data/types/ButtonSkinObjects.h"

#include "harness/DibCanvas.h"
#include "harness/HostWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>

using skintest::CountColour;
using skintest::DibCanvas;
using skintest::HostWindow;
using skintest::LoadedSkin;
using skintest::NameImage;
using skintest::SetEffectColour;

namespace {

// Tests DrawStaticFace and DrawGroupBoxFace on real statics and group boxes of a host window,
// drawing into a DibCanvas filled first with kPaper so any pixel the face leaves alone still reads
// kPaper. The host counts how often it is asked for its background, which tells whether a face
// took it from the owner. Images are made in the fixture's LoadedSkin and named on the object.
// Group box checks measure the caption in the control's own font to predict where the caption and
// frame top lie.
const COLORREF kPaper = RGB(1, 2, 3), kText = RGB(250, 240, 10), kGrey = RGB(128, 120, 110);

// The skin is declared before the host, so it is built first and destroyed after the host's
// windows.
class Faces : public ::testing::Test
{
protected:
    Faces() : host(150, 150, 400, 200) {}
    LoadedSkin skin;
    HostWindow host;
};

} // namespace

TEST_F(Faces, AStaticTextOverItsImageInTheEffectOfItsState)
{
    const COLORREF back = RGB(30, 60, 90);
    // 16 pixels fill the 4 by 4 image.
    skin.AddImage("BACK", 4, 4, std::vector<COLORREF>(16, back));
    StaticSkinObject object;
    object.m_transparent = 0;
    NameImage(object.m_controlImage, "BACK", 4, 4);
    object.m_controlImage.frameMode = 2;
    SetEffectColour(object.m_effect, kText);
    SetEffectColour(object.m_secondEffect, kGrey);
    const HWND h = host.AddControl("Static", "Label", SS_LEFT, 5, 10, 10, 100, 20);

    DibCanvas canvas(100, 20, kPaper);
    DrawStaticFace(h, canvas.Dc(), object, host.Handle());
    // The bottom-right pixel shows the image colour, so the image covers the whole face.
    EXPECT_EQ(back, canvas.At(99, 19));
    EXPECT_GT(CountColour(canvas, kText, {0, 0, 50, 20}), 0) << "left-aligned text";
    // Nothing in the text colour past x 60 shows the short label drawn from the left.
    EXPECT_EQ(0, CountColour(canvas, kText, {60, 0, 100, 20}));
    // An opaque object does not ask the owner for a background.
    EXPECT_EQ(0, host.BackgroundRequests());

    // Disabled, the text is drawn in the second effect's colour, and none in the first.
    EnableWindow(h, FALSE);
    DibCanvas disabled(100, 20, kPaper);
    DrawStaticFace(h, disabled.Dc(), object, host.Handle());
    EXPECT_EQ(0, CountColour(disabled, kText, {0, 0, 100, 20}));
    EXPECT_GT(CountColour(disabled, kGrey, {0, 0, 100, 20}), 0) << "the disabled text effect";
}

TEST_F(Faces, AStaticBackgroundFromTheOwnerOrTheColour)
{
    // The default object asks the host once, and its background colour fills the face.
    StaticSkinObject object;  // TRANSPARENT by default
    const HWND h = host.AddControl("Static", "", SS_LEFT, 6, 10, 10, 60, 20);
    DibCanvas canvas(60, 20, kPaper);
    DrawStaticFace(h, canvas.Dc(), object, host.Handle());
    EXPECT_EQ(1, host.BackgroundRequests());
    EXPECT_EQ(HostWindow::kBackground, canvas.At(30, 10));

    // Opaque with no image, the face is filled with m_color1.
    object.m_transparent = 0;
    object.m_color1 = RGB(9, 200, 9);
    DrawStaticFace(h, canvas.Dc(), object, host.Handle());
    EXPECT_EQ(RGB(9, 200, 9), canvas.At(30, 10)) << "BACKCOLOR where there is no BACKIMAGE";
}

TEST_F(Faces, AnIconStaticDrawsItsIcon)
{
    const COLORREF red = RGB(220, 30, 30);
    HICON icon = skintest::MakeSolidIcon(32, red);
    const HWND h = host.AddControl("Static", "", SS_ICON, 7, 10, 10, 40, 40);
    SendMessageA(h, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    StaticSkinObject object;
    DibCanvas canvas(40, 40, kPaper);
    DrawStaticFace(h, canvas.Dc(), object, host.Handle());
    // A 32 pixel icon lands at the top-left at its own size, so (35, 35) outside it stays paper.
    EXPECT_EQ(red, canvas.At(0, 0));
    EXPECT_EQ(red, canvas.At(31, 31));
    EXPECT_EQ(kPaper, canvas.At(35, 35));
    EXPECT_EQ(0, host.BackgroundRequests()) << "icons have no background of their own";
    DestroyIcon(icon);
}

TEST_F(Faces, ABitmapStaticDrawsItsBitmap)
{
    const COLORREF green = RGB(30, 200, 40);
    const std::vector<COLORREF> pixels(24 * 12, green);
    HBITMAP bitmap = skintest::MakeBitmap32(24, 12, pixels.data());
    ASSERT_NE(nullptr, bitmap);
    const HWND h = host.AddControl("Static", "", SS_BITMAP, 10, 10, 10, 40, 40);
    SendMessageA(h, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    StaticSkinObject object;
    DibCanvas canvas(40, 40, kPaper);
    DrawStaticFace(h, canvas.Dc(), object, host.Handle());
    EXPECT_EQ(green, canvas.At(0, 0));
    EXPECT_EQ(green, canvas.At(23, 11));
    EXPECT_EQ(0, host.BackgroundRequests()) << "bitmaps have no background of their own";
    // The window goes first, so the control no longer holds the bitmap when it is deleted.
    DestroyWindow(h);
    DeleteObject(bitmap);
}

TEST_F(Faces, AGroupBoxFrameStartsAtTheMiddleOfItsCaption)
{
    const COLORREF frame = RGB(200, 20, 20), caption = RGB(20, 20, 200);
    skin.AddImage("FRAME", 6, 6, std::vector<COLORREF>(36, frame));
    GroupBoxSkinObject object;
    NameImage(object.m_controlImage, "FRAME", 6, 6);
    object.m_controlImage.margins = {2, 2, 2, 2};
    object.m_captionColor = caption;
    SetEffectColour(object.m_effect, kText);
    const HWND h = host.AddControl("Button", "Options", BS_GROUPBOX, 8, 10, 10, 200, 100);
    const HWND hEmpty = host.AddControl("Button", "", BS_GROUPBOX, 9, 10, 10, 200, 100);

    // A separate memory DC measures the caption and the letter A in the control's font, as the
    // face is expected to.
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)));
    SIZE letterA{}, text{};
    GetTextExtentPoint32A(dc, "A", 1, &letterA);
    GetTextExtentPoint32A(dc, "Options", 7, &text);
    DeleteDC(dc);

    DibCanvas canvas(200, 100, kPaper);
    const RECT captionRect = DrawGroupBoxFace(h, canvas.Dc(), object, host.Handle());
    // The caption starts at x 4, is as wide as the text and as tall, so the frame top is at
    // text.cy / 2.
    EXPECT_EQ(4, captionRect.left);
    EXPECT_EQ(4 + text.cx, captionRect.right);
    EXPECT_EQ(text.cy, captionRect.bottom);
    const int top = text.cy / 2;
    // Just above the frame top stays paper.
    EXPECT_EQ(kPaper, canvas.At(100, top - 1));
    EXPECT_EQ(frame, canvas.At(150, top)) << "frame top at the caption's middle";
    EXPECT_EQ(frame, canvas.At(0, 60));
    // Margins of 2 give a border only, so the middle of the box stays paper.
    EXPECT_EQ(kPaper, canvas.At(100, 60)) << "a border without centre";
    EXPECT_GT(CountColour(canvas, kText, captionRect), 0);
    EXPECT_GT(CountColour(canvas, caption, captionRect), 0) << "CAPTIONCOLOR where there is no CAPTIONIMAGE";

    DibCanvas empty(200, 100, kPaper);
    DrawGroupBoxFace(hEmpty, empty.Dc(), object, host.Handle());
    // With no text, the frame top still follows half the letter A's height, but no caption colour
    // is drawn.
    EXPECT_EQ(frame, empty.At(150, letterA.cy / 2)) << "an empty caption: the frame top follows the letter A";
    EXPECT_EQ(0, CountColour(empty, caption, {0, 0, 200, 100})) << "and no caption is drawn";
}

TEST_F(Faces, ATransparentGroupBoxTakesItsCaptionBackgroundFromTheOwner)
{
    const COLORREF frame = RGB(200, 20, 20);
    skin.AddImage("FRAME", 6, 6, std::vector<COLORREF>(36, frame));
    GroupBoxSkinObject object;
    object.m_transparent = 1;
    NameImage(object.m_controlImage, "FRAME", 6, 6);
    object.m_controlImage.margins = {2, 2, 2, 2};
    const HWND h = host.AddControl("Button", "Options", BS_GROUPBOX, 8, 10, 10, 200, 100);
    DibCanvas canvas(200, 100, kPaper);
    const RECT caption = DrawGroupBoxFace(h, canvas.Dc(), object, host.Handle());
    // Transparent, the owner is asked once and its background shows at the caption's top-left.
    EXPECT_EQ(1, host.BackgroundRequests());
    EXPECT_EQ(HostWindow::kBackground, canvas.At(caption.left, caption.top));
    const int top = (caption.bottom - caption.top) / 2;
    EXPECT_EQ(frame, canvas.At(150, top)) << "the frame outside the caption stays";
    // The centre still stays paper, as the owner's background is taken only for the caption.
    EXPECT_EQ(kPaper, canvas.At(100, 60));
}
