// Static and group-box handlers on real controls of a host window, read back from the screen.
#include "controls/StaticSkinWnd.h"

#include "core/SkinManager.h"
#include "data/types/ButtonSkinObjects.h"

#include "harness/AttachHandler.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::PumpFor;

namespace {

// Tests StaticSkinWnd and GroupBoxSkinWnd attached to real controls of a host window, checking
// pixels read back through the window DC after a repaint. Skin builds a handler of the given class
// and attaches it through AttachHandler, giving null when attaching fails. ScreenCount counts the
// pixels of one colour in an area of a window.
template <class Handler> Handler* Skin(HWND hControl, SkinObject* object)
{
    return skintest::AttachHandler(new Handler(nullptr), hControl, object);
}

// Reads through a window DC, so it sees only what the control painted on screen.
int ScreenCount(HWND h, COLORREF colour, const RECT& area)
{
    HDC dc = GetDC(h);
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += GetPixel(dc, x, y) == colour;
    ReleaseDC(h, dc);
    return n;
}

const COLORREF kText = RGB(250, 240, 10);

} // namespace

TEST(StaticHandler, ATransparentStaticShowsTheOwnersBackgroundAndItsTextAlsoAfterANewText)
{
    skintest::LoadedSkin skin;
    HostWindow host(150, 150, 300, 120);
    StaticSkinObject object;  // TRANSPARENT by default
    skintest::SetEffectColour(object.m_effect, kText);
    const HWND h = host.AddControl("Static", "Label", SS_LEFT, 41, 10, 10, 120, 24);
    ASSERT_NE(nullptr, Skin<StaticSkinWnd>(h, &object));
    // A transparent static is expected to get WS_EX_TRANSPARENT from the handler.
    EXPECT_NE(0, GetWindowLongA(h, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    // Invalidating and updating makes the paint happen before the pixels are read.
    InvalidateRect(h, nullptr, TRUE);
    UpdateWindow(h);
    EXPECT_EQ(HostWindow::kBackground, [&] { HDC dc = GetDC(h); COLORREF c = GetPixel(dc, 110, 20); ReleaseDC(h, dc); return c; }());
    EXPECT_GT(ScreenCount(h, kText, {0, 0, 60, 24}), 0);

    // The longer text reaches past x 60, so the right half of the control must get text in the
    // skin's colour after the repaint.
    SetWindowTextA(h, "A much longer label");
    PumpFor(10);
    EXPECT_GT(ScreenCount(h, kText, {60, 0, 120, 24}), 0) << "the new text in the skin's colour";
    // Near the bottom-right corner, beyond the text, the owner's background still shows.
    EXPECT_EQ(HostWindow::kBackground, [&] { HDC dc = GetDC(h); COLORREF c = GetPixel(dc, 118, 22); ReleaseDC(h, dc); return c; }());
}

TEST(StaticHandler, OwnerDrawnStaticsAreNotSkinned)
{
    HostWindow host(150, 150, 300, 120);
    StaticSkinObject object;
    for (DWORD style : {static_cast<DWORD>(SS_OWNERDRAW), static_cast<DWORD>(SS_SIMPLE)})
    {
        const HWND h = host.AddControl("Static", "x", style, 42, 10, 10, 50, 20);
        // Attaching fails for these styles, and no OBJECT property is left on the window.
        EXPECT_EQ(nullptr, Skin<StaticSkinWnd>(h, &object)) << "style " << style;
        EXPECT_EQ(nullptr, GetPropA(h, "OBJECT"));
        DestroyWindow(h);
    }
}

TEST(GroupBoxHandler, TheFrameIsDrawnAndAnEmptyCaptionLeavesOnlyTheFrame)
{
    skintest::LoadedSkin skin;
    const COLORREF frame = RGB(200, 20, 20), caption = RGB(20, 20, 200);
    skin.AddImage("FRAME", 6, 6, std::vector<COLORREF>(36, frame));
    HostWindow host(150, 150, 300, 200);
    GroupBoxSkinObject object;
    skintest::NameImage(object.m_controlImage, "FRAME", 6, 6);
    object.m_controlImage.margins = {2, 2, 2, 2};
    object.m_captionColor = caption;
    skintest::SetEffectColour(object.m_effect, kText);
    const HWND h = host.AddControl("Button", "Group", BS_GROUPBOX, 43, 10, 10, 200, 120);
    GroupBoxSkinWnd* handler = Skin<GroupBoxSkinWnd>(h, &object);
    ASSERT_NE(nullptr, handler);
    InvalidateRect(h, nullptr, TRUE);
    UpdateWindow(h);
    // The caption rectangle of the last paint, used as the area to count caption and text colours
    // in.
    const RECT drawn = handler->GetLastCaptionRect();
    EXPECT_EQ(4, drawn.left);
    EXPECT_GT(ScreenCount(h, caption, drawn), 0);
    EXPECT_GT(ScreenCount(h, kText, drawn), 0);
    // With margins of 2, the frame's left edge lies in columns 0 to 2.
    EXPECT_GT(ScreenCount(h, frame, {0, 60, 3, 70}), 0) << "the frame's left edge";

    SetWindowTextA(h, "");
    PumpFor(10);
    InvalidateRect(h, nullptr, TRUE);
    UpdateWindow(h);
    // After the text is emptied, the top band has no caption colour, and the frame top runs
    // through x 100 where the caption was.
    EXPECT_EQ(0, ScreenCount(h, caption, {0, 0, 200, 40})) << "no caption for an empty text";
    EXPECT_GT(ScreenCount(h, frame, {100, 0, 101, 20}), 0) << "the frame's top";
}
