// Button handlers attached to real buttons of a host window: each state shown by its image's
// colour on the screen, the region without magenta corners, the click protocol through the
// handler, the three-state cycle, radio groups, refusals and the font given back at detach.
#include "controls/ButtonBaseSkinWnd.h"

#include "core/SkinManager.h"
#include "data/SkinObjectFactory.h"
#include "data/types/ButtonSkinObjects.h"
#include "data/types/FramedSkinObject.h"

#include "harness/AttachHandler.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestImages.h"
#include "harness/TestSkins.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using skintest::HostWindow;
using skintest::PumpFor;

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);
// Each face image has its own colour, so one screen pixel tells which state is being shown.
const COLORREF kNormal = RGB(20, 40, 200), kPressed = RGB(200, 30, 30), kHover = RGB(30, 180, 60);

template <class Handler> Handler* Skin(HWND hControl, SkinObject* object)
{
    // Returns nullptr when the control is refused. OwnerDrawnButtonsAndVetoedControlsStayUnskinned
    // relies on that.
    return skintest::AttachHandler(new Handler(nullptr), hControl, object);
}

COLORREF ScreenPixel(HWND h, int x, int y)
{
    HDC dc = GetDC(h);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(h, dc);
    return colour;
}

class ButtonHandlers : public ::testing::Test
{
protected:
    ButtonHandlers() : host(150, 150, 400, 260)
    {
        // 6 x 6 faces with 2-pixel margins and magenta corner pixels.
        for (auto face : {std::make_pair("NORMAL", kNormal), std::make_pair("PRESSED", kPressed),
                          std::make_pair("HOVER", kHover)})
        {
            std::vector<COLORREF> pixels(36, face.second);
            pixels[0] = pixels[5] = pixels[30] = pixels[35] = kMagenta;
            skin.AddImage(face.first, 6, 6, pixels);
        }
        const RECT area = {0, 0, 6, 6}, margins = {2, 2, 2, 2};
        // The shared button has only NORMAL and PRESSED records. With no HOVER record, it serves
        // as the plain button in the hover test.
        button = skintest::LoadTestButton("button", 0, {{"NORMAL", area, margins, RGB(0, 0, 0)},
                                                        {"PRESSED", area, margins, RGB(0, 0, 0)}});
        box = skintest::LoadTestCheckBox("box", 0, false, {{"NORMAL", area, {}, RGB(0, 0, 0)}}, false);
        radio = skintest::LoadTestCheckBox("radio", 0, true, {{"NORMAL", area, {}, RGB(0, 0, 0)}}, false);
    }
    // Posted messages are delivered while host and skin are still alive, because members are
    // destroyed only after this body runs.
    ~ButtonHandlers() override { PumpFor(10); }

    std::vector<skintest::HostMessage> Commands()
    {
        PumpFor(10);
        return host.Of(WM_COMMAND);
    }
    static void Click(HWND h)
    {
        SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(6, 6));
    }

    skintest::LoadedSkin skin;
    HostWindow host;
    std::unique_ptr<ButtonSkinObject> button;
    std::unique_ptr<CheckBoxSkinObject> box;
    std::unique_ptr<CheckBoxSkinObject> radio;
};

} // namespace

TEST_F(ButtonHandlers, APushButtonShowsEachStateByItsImagesColourAndHasNoCorners)
{
    const HWND h = host.AddControl("Button", "", BS_PUSHBUTTON, 21, 10, 10, 100, 30);
    ButtonSkinWnd* handler = Skin<ButtonSkinWnd>(h, button.get());
    ASSERT_NE(nullptr, handler);
    // The paint is forced right away, so the pixel below shows the handler's NORMAL face.
    InvalidateRect(h, nullptr, TRUE);
    UpdateWindow(h);
    EXPECT_EQ(kNormal, ScreenPixel(h, 50, 15)) << "NORMAL";

    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // The handler must have given the button a window region. GetWindowRgn copies it into
    // `region`.
    ASSERT_NE(ERROR, GetWindowRgn(h, region));
    // The magenta corner pixels at (0, 0) and (99, 29) of the 100 by 30 button fall outside the
    // region, while their neighbour (1, 0) is inside.
    EXPECT_FALSE(PtInRegion(region, 0, 0)) << "magenta corner outside the region";
    EXPECT_FALSE(PtInRegion(region, 99, 29));
    EXPECT_TRUE(PtInRegion(region, 1, 0));
    EXPECT_TRUE(PtInRegion(region, 50, 15));
    DeleteObject(region);

    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(kPressed, ScreenPixel(h, 50, 15)) << "PRESSED while the button is down";
    SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 5));
    EXPECT_EQ(kNormal, ScreenPixel(h, 50, 15)) << "NORMAL once the mouse is outside";
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(300, 5));
    EXPECT_TRUE(Commands().empty()) << "released outside: no command";

    // The handler draws a checked push button with its PRESSED image.
    SendMessageA(h, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(kPressed, ScreenPixel(h, 50, 15)) << "a checked push button shows PRESSED";
    EXPECT_EQ(1, SendMessageA(h, BM_GETCHECK, 0, 0));
}

TEST_F(ButtonHandlers, PressAndReleaseInsideSendsOneCommandAndSoDoesTheSpaceKey)
{
    const HWND h = host.AddControl("Button", "Go", BS_PUSHBUTTON, 22, 10, 10, 100, 30);
    ASSERT_NE(nullptr, Skin<ButtonSkinWnd>(h, button.get()));
    Click(h);
    auto commands = Commands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(22u, LOWORD(commands[0].wParam));
    EXPECT_EQ(reinterpret_cast<LPARAM>(h), commands[0].lParam);

    // The click's command is cleared, so the space key's single command is counted on its own.
    host.Clear();
    SendMessageA(h, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(kPressed, ScreenPixel(h, 50, 5));
    SendMessageA(h, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(1u, Commands().size());
}

TEST_F(ButtonHandlers, AThreeStateCheckBoxCyclesAndRadiosCheckTheirGroup)
{
    const HWND h = host.AddControl("Button", "three", BS_AUTO3STATE, 23, 10, 10, 100, 20);
    ASSERT_NE(nullptr, Skin<CheckBoxSkinWnd>(h, box.get()));
    std::vector<LRESULT> states;
    for (int i = 0; i < 4; ++i)
    {
        Click(h);
        states.push_back(SendMessageA(h, BM_GETCHECK, 0, 0));
    }
    EXPECT_EQ(std::vector<LRESULT>({1, 2, 0, 1}), states);
    EXPECT_EQ(4u, Commands().size());

    const HWND r1 = host.AddControl("Button", "r1", BS_AUTORADIOBUTTON | WS_GROUP, 31, 10, 40, 100, 20);
    const HWND r2 = host.AddControl("Button", "r2", BS_AUTORADIOBUTTON, 32, 10, 70, 100, 20);
    const HWND other = host.AddControl("Button", "o", BS_AUTORADIOBUTTON | WS_GROUP, 33, 10, 100, 100, 20);
    // The third radio starts its own group with WS_GROUP, so checking r2 must leave it alone.
    for (HWND r : {r1, r2, other})
        ASSERT_NE(nullptr, Skin<RadioSkinWnd>(r, radio.get()));
    SendMessageA(r1, BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
    Click(r2);
    EXPECT_EQ(0, SendMessageA(r1, BM_GETCHECK, 0, 0));
    EXPECT_EQ(1, SendMessageA(r2, BM_GETCHECK, 0, 0));
    EXPECT_EQ(1, SendMessageA(other, BM_GETCHECK, 0, 0)) << "another group is left alone";
}

TEST_F(ButtonHandlers, OwnerDrawnButtonsAndVetoedControlsStayUnskinned)
{
    const HWND drawn = host.AddControl("Button", "", BS_OWNERDRAW, 24, 10, 10, 100, 30);
    // The procedure is saved first, so the test can show the refused attach left it in place.
    const LONG_PTR ownProc = GetWindowLongPtrA(drawn, GWLP_WNDPROC);
    EXPECT_EQ(nullptr, Skin<ButtonSkinWnd>(drawn, button.get()));
    EXPECT_EQ(ownProc, GetWindowLongPtrA(drawn, GWLP_WNDPROC));
    EXPECT_EQ(nullptr, GetSkinManager().FindChildWnd(drawn));

    // The host vetoes skinning while this flag is set. No handler is attached and no OBJECT
    // property is added.
    host.SetLeaveUnskinned(1);
    const HWND vetoed = host.AddControl("Button", "", BS_PUSHBUTTON, 25, 10, 50, 100, 30);
    EXPECT_EQ(nullptr, Skin<ButtonSkinWnd>(vetoed, button.get()));
    EXPECT_EQ(nullptr, GetPropA(vetoed, "OBJECT"));
    host.SetLeaveUnskinned(0);
    const HWND plain = host.AddControl("Button", "", BS_PUSHBUTTON, 26, 10, 90, 100, 30);
    // The same style is skinned once the veto is lifted, so the earlier refusal came from the
    // host's flag.
    EXPECT_NE(nullptr, Skin<ButtonSkinWnd>(plain, button.get()));
    // The skinned button answers WM_ERASEBKGND itself with 1.
    EXPECT_EQ(1, SendMessageA(plain, WM_ERASEBKGND, 0, 0));
}

TEST_F(ButtonHandlers, TheSkinFontIsGivenAndTheControlsOwnNoFontComesBack)
{
    // The font must exist before attaching, so GetFont is asked only after CreateGdiObjects has
    // run.
    button->m_autoSkinFont = 1;
    button->CreateGdiObjects(&skin.Store());
    ASSERT_NE(nullptr, button->GetFont());
    const HWND h = host.AddControl("Button", "font", BS_PUSHBUTTON, 27, 10, 10, 100, 30);
    // The control starts with no font, so what detach gives back must also be no font.
    ASSERT_EQ(0, SendMessageA(h, WM_GETFONT, 0, 0));
    ButtonSkinWnd* handler = Skin<ButtonSkinWnd>(h, button.get());
    ASSERT_NE(nullptr, handler);
    PumpFor(20);  // the font is recorded, then set, by posted messages
    EXPECT_EQ(reinterpret_cast<LRESULT>(button->GetFont()), SendMessageA(h, WM_GETFONT, 0, 0));
    EXPECT_TRUE(handler->GetPreSkinFont().IsRecorded());

    // Detach returns 1 for a skinned window. It restores the recorded font, here none, and removes
    // the OBJECT property.
    EXPECT_EQ(1, GetSkinManager().DetachWindow(h, 0));
    EXPECT_EQ(0, SendMessageA(h, WM_GETFONT, 0, 0)) << "the control had no font of its own";
    EXPECT_EQ(nullptr, GetPropA(h, "OBJECT"));
}

TEST_F(ButtonHandlers, HoverShowsHighlightedOnlyWhenTheSkinHasIt)
{
    const RECT area = {0, 0, 6, 6}, margins = {2, 2, 2, 2};
    // The records are NORMAL, three empty ones, and HOVER in the fifth place. The plain `button`
    // has no HOVER record.
    const std::unique_ptr<ButtonSkinObject> withHover = skintest::LoadTestButton(
        "hover", 0, {{"NORMAL", area, margins, 0}, {}, {}, {}, {"HOVER", area, margins, 0}});
    const HWND h = host.AddControl("Button", "", BS_PUSHBUTTON, 28, 10, 10, 100, 30);
    const HWND plain = host.AddControl("Button", "", BS_PUSHBUTTON, 29, 10, 50, 100, 30);
    ButtonSkinWnd* hovered = Skin<ButtonSkinWnd>(h, withHover.get());
    ButtonSkinWnd* other = Skin<ButtonSkinWnd>(plain, button.get());
    ASSERT_TRUE(hovered && other);

    // A move with no mouse button held starts hovering. WM_MOUSELEAVE below ends it.
    SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
    EXPECT_TRUE(hovered->IsHovering());
    EXPECT_EQ(kHover, ScreenPixel(h, 50, 15)) << "HIGHLIGHTED while the mouse is over it";
    SendMessageA(h, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(hovered->IsHovering());
    EXPECT_EQ(kNormal, ScreenPixel(h, 50, 15));

    SendMessageA(plain, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
    EXPECT_TRUE(other->IsHovering());
    // Without a HOVER image the handler still tracks hovering but keeps drawing NORMAL.
    EXPECT_EQ(kNormal, ScreenPixel(plain, 50, 15)) << "no HIGHLIGHTED image: NORMAL";
    SendMessageA(plain, WM_MOUSELEAVE, 0, 0);
}

TEST(ControlObjects, ARichEditTakesTheEditObjectOfItsIdWhenItHasNoneOfItsOwn)
{
    FramedSkinObject frame(SkinTypeFrameWnd);
    std::unique_ptr<SkinObject> edit(CreateSkinObject(SkinTypeEdit));
    edit->SetName("edit");
    edit->SetControlId(12);
    // The raw pointer is taken before AddChild receives the unique_ptr, so the comparison doesn't
    // depend on what `edit` holds afterwards.
    SkinObject* editRaw = edit.get();
    frame.AddChild(edit);
    // No RichEdit object has id 12, so the Edit object with that id is returned.
    EXPECT_EQ(editRaw, FindControlObject(&frame, 12, SkinTypeRichEdit));
    EXPECT_EQ(nullptr, FindControlObject(&frame, 13, SkinTypeRichEdit));
    EXPECT_EQ(nullptr, FindControlObject(&frame, 12, SkinTypeListBox)) << "only a RichEdit falls back";

    std::unique_ptr<SkinObject> rich(CreateSkinObject(SkinTypeRichEdit));
    rich->SetName("rich");
    rich->SetControlId(12);
    SkinObject* richRaw = rich.get();
    frame.AddChild(rich);
    // Once a RichEdit object with the same id exists, it is preferred over the Edit fallback.
    EXPECT_EQ(richRaw, FindControlObject(&frame, 12, SkinTypeRichEdit)) << "its own object first";
}
