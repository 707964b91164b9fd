// Caption parts of a skinned frame attached to a real host window: the hit table as the frame
// grows, buttons enabled by the frame's style, the commands the buttons post (maximise against
// restore on a zoomed host), toggle buttons and owner-drawn statics.
#include "window/CaptionPartWnd.h"

#include "data/types/CaptionPartObject.h"
#include "data/types/FramedSkinObject.h"
#include "core/SkinManager.h"
#include "window/SkinWnd.h"

#include "harness/DibCanvas.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <memory>

using skintest::HostWindow;

namespace {

// Makes a child object of the given type from the extra arguments, names it, sets its rectangle
// and gives it to the frame. The raw pointer is taken before AddChild receives the owning pointer.
template <class Object, class... Args> Object* AddPart(FramedSkinObject& frame, const char* name, RECT rect,
                                                      Args... args)
{
    std::unique_ptr<SkinObject> child(new Object(args...));
    child->SetName(name);
    child->m_rect = rect;
    Object* raw = static_cast<Object*>(child.get());
    frame.AddChild(child);
    return raw;
}

class CaptionParts : public ::testing::Test
{
protected:
    // The three buttons are right-anchored (code 4) at 250, 225 and 200. The toggle button has no
    // button kind, only its toggle flag and command 4321. The area and the title keep their places
    // against the left edge.
    CaptionParts()
        : host(100, 100, 400, 300, WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX), frame(SkinTypeFrameWnd)
    {
        close = AddPart<CaptionButtonSkinObject>(frame, "close", {250, 5, 270, 25});
        close->m_anchor = 4;
        close->m_buttonKind = 1;
        maximise = AddPart<CaptionButtonSkinObject>(frame, "max", {225, 5, 245, 25});
        maximise->m_anchor = 4;
        maximise->m_buttonKind = 3;
        toggle = AddPart<CaptionButtonSkinObject>(frame, "toggle", {200, 5, 220, 25});
        toggle->m_anchor = 4;
        toggle->m_toggle = 1;
        toggle->m_commandId = 4321;
        AddPart<CaptionPartObject>(frame, "area", {5, 5, 25, 25}, SkinTypeArea);
        title = AddPart<CaptionStaticSkinObject>(frame, "title", {30, 5, 100, 25});
    }
    void SetUp() override
    {
        // The manager owns the frame's object: only windows it knows reach their object.
        auto* wnd = new SkinWnd;
        // The window is registered with the manager for the host before the skin is applied and
        // before it attaches to the host.
        ASSERT_EQ(1, GetSkinManager().AddSkinWnd(wnd, host.Handle()));
        wnd->ApplySkin(&frame);
        ASSERT_NE(nullptr, wnd->Attach(host.Handle()));
        owner = wnd;
    }
    // Detaching through the manager ends the host's skinning and its caption parts before the host
    // window goes away.
    void TearDown() override { GetSkinManager().DetachWindow(host.Handle(), 0); }

    // The part made from the object.
    CaptionPartWnd* Part(const SkinObject* object)
    {
        for (SkinPart* part : owner->GetCaptionParts())
            if (part->GetSkinObject() == object)
                return static_cast<CaptionPartWnd*>(part);
        return nullptr;
    }
    void LayoutAll()
    {
        // Lays out every part against the owner's current window size, which is what a test needs
        // after resizing the host.
        const RECT size = owner->GetWindowSizeRect();
        for (SkinPart* part : owner->GetCaptionParts())
            static_cast<CaptionPartWnd*>(part)->Layout(size.left, size.top, size.right, size.bottom);
    }
    // The part that answers the point, by the name of its object.
    std::string HitAt(int x, int y)
    {
        // Parts are asked in the owner's order and the first that answers wins; an empty name
        // means no part holds the point.
        for (SkinPart* part : owner->GetCaptionParts())
            if (static_cast<CaptionPartWnd*>(part)->HitTest(x, y))
                return part->GetSkinObject()->GetName();
        return "";
    }
    void Click(const SkinObject* object)
    {
        CaptionPartWnd* part = Part(object);
        const RECT& r = part->GetRect();
        // Presses and releases 5 pixels inside the part's top-left corner, in the coordinates
        // GetRect uses.
        part->OnLButtonDown(r.left + 5, r.top + 5);
        part->OnLButtonUp(r.left + 5, r.top + 5);
    }

    HostWindow host;
    FramedSkinObject frame;
    SkinWnd* owner = nullptr;
    CaptionButtonSkinObject* close;
    CaptionButtonSkinObject* maximise;
    CaptionButtonSkinObject* toggle;
    CaptionStaticSkinObject* title;
};

} // namespace

TEST_F(CaptionParts, OnePartPerChildObjectAndAHitTableThatFollowsTheFrame)
{
    // One part per child: three buttons, the area and the title.
    EXPECT_EQ(5u, owner->GetCaptionParts().size());
    EXPECT_NE(nullptr, dynamic_cast<CaptionButtonWnd*>(Part(close)));
    EXPECT_NE(nullptr, dynamic_cast<CaptionStaticWnd*>(Part(title)));
    LayoutAll();
    // The frame is 400 wide against a reference of 276: right-anchored buttons move by 124.
    struct Case { int x, y; const char* part; } cases[] = {
        {380, 15, "close"}, {355, 15, "max"}, {330, 15, "toggle"}, {10, 10, "area"}, {50, 10, "title"},
        {255, 15, ""}, {200, 100, ""}, {26, 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.part, HitAt(c.x, c.y)) << "(" << c.x << ", " << c.y << ")";

    // At 500 wide the shift is 224, so close spans 474..494.
    SetWindowPos(host.Handle(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
    LayoutAll();
    EXPECT_EQ("close", HitAt(480, 15)) << "the close button keeps its distance to the right edge";
}

TEST_F(CaptionParts, DrawingTheCaptionPartsLaysThemOutForTheWindowsSize)
{
    LayoutAll();
    SetWindowPos(host.Handle(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
    // Resizing alone doesn't move the parts: they still answer at their 400-wide places.
    EXPECT_EQ("close", HitAt(380, 15)) << "not laid out again yet";
    skintest::DibCanvas canvas(500, 300, RGB(250, 250, 250));
    owner->DrawCaptionParts(canvas.Dc());
    EXPECT_EQ("close", HitAt(480, 15)) << "laid out for the new width while drawn";
    EXPECT_EQ("", HitAt(380, 15));
}

TEST_F(CaptionParts, ACloseButtonStopsAnsweringOnceTheFrameLosesItsSystemMenu)
{
    LayoutAll();
    EXPECT_TRUE(Part(close)->HitTest(380, 15));
    // The host's own style without WS_SYSMENU: the close button stops answering, while the
    // maximise box, still in the style, keeps answering.
    owner->UpdateCaptionButtons(static_cast<DWORD>(GetWindowLongA(host.Handle(), GWL_STYLE)) & ~WS_SYSMENU);
    EXPECT_FALSE(Part(close)->HitTest(380, 15));
    EXPECT_TRUE(Part(maximise)->HitTest(355, 15)) << "the maximise box is still there";
    // A style of WS_SYSMENU alone brings close back and drops the maximise box.
    owner->UpdateCaptionButtons(WS_SYSMENU);
    EXPECT_TRUE(Part(close)->HitTest(380, 15));
    EXPECT_FALSE(Part(maximise)->HitTest(355, 15));
}

TEST_F(CaptionParts, MaximiseRestoresAZoomedHostAndCloseClosesIt)
{
    LayoutAll();
    Click(maximise);
    // After the first click the host is zoomed directly, so the second maximise click finds it
    // zoomed.
    ShowWindow(host.Handle(), SW_MAXIMIZE);
    LayoutAll();
    Click(maximise);
    ShowWindow(host.Handle(), SW_RESTORE);
    LayoutAll();
    Click(close);
    // Pumps so the commands posted by the clicks reach the host and are recorded.
    skintest::PumpFor(20);
    const auto commands = host.Of(WM_SYSCOMMAND);
    ASSERT_EQ(3u, commands.size());
    EXPECT_EQ(static_cast<WPARAM>(SC_MAXIMIZE), commands[0].wParam);
    EXPECT_EQ(static_cast<WPARAM>(SC_RESTORE), commands[1].wParam) << "on a zoomed host";
    EXPECT_EQ(static_cast<WPARAM>(SC_CLOSE), commands[2].wParam);
}

TEST_F(CaptionParts, AToggleButtonPostsItsCommandAndSwitchesItsLook)
{
    LayoutAll();
    auto* button = static_cast<CaptionButtonWnd*>(Part(toggle));
    Click(toggle);
    // Each click flips the toggle button: pressed after the first, normal after the second.
    EXPECT_EQ(CaptionLookPressed, button->GetState().State());
    Click(toggle);
    EXPECT_EQ(CaptionLookNormal, button->GetState().State());
    skintest::PumpFor(20);
    const auto commands = host.Of(WM_COMMAND);
    ASSERT_EQ(2u, commands.size());
    // Each click posts the command id as WM_COMMAND's wParam.
    EXPECT_EQ(4321u, commands[0].wParam);
}

// A repaint draws a button by its state, whatever look a mouse event showed last: a maximise
// click ends in the normal state, and a toggle button switched on and then hovered repaints
// pressed.
TEST_F(CaptionParts, ARepaintDrawsAButtonByItsState)
{
    skintest::LoadedSkin skin;
    const COLORREF normal = RGB(0, 0, 200), hover = RGB(0, 200, 0), pressed = RGB(200, 0, 0);
    // Three solid 4 x 4 images in different colours, so the colour of a repainted pixel tells
    // which image was drawn.
    skin.AddImage("NORMAL", 4, 4, std::vector<COLORREF>(16, normal));
    skin.AddImage("HOVER", 4, 4, std::vector<COLORREF>(16, hover));
    skin.AddImage("PRESSED", 4, 4, std::vector<COLORREF>(16, pressed));
    for (CaptionButtonSkinObject* button : {maximise, toggle})
    {
        skintest::NameImage(button->m_image, "NORMAL", 4, 4);
        skintest::NameImage(button->m_hoverImage, "HOVER", 4, 4);
        skintest::NameImage(button->m_pressedImage, "PRESSED", 4, 4);
    }
    LayoutAll();
    // Draws the part alone onto a fresh canvas and reads the pixel one inside its top-left corner.
    const auto repainted = [&](const SkinObject* object) {
        skintest::DibCanvas canvas(400, 40, RGB(250, 250, 250));
        CaptionPartWnd* part = Part(object);
        part->Draw(canvas.Dc());
        return canvas.At(part->GetRect().left + 1, part->GetRect().top + 1);
    };

    Click(maximise);
    EXPECT_EQ(CaptionLookNormal, static_cast<CaptionButtonWnd*>(Part(maximise))->GetState().State());
    EXPECT_EQ(normal, repainted(maximise)) << "after a maximise click";

    Click(toggle);
    const RECT r = Part(toggle)->GetRect();
    Part(toggle)->OnMouseMove(r.left + 5, r.top + 5);  // shows the hover look, keeps the state
    EXPECT_EQ(CaptionLookPressed, static_cast<CaptionButtonWnd*>(Part(toggle))->GetState().State());
    EXPECT_EQ(pressed, repainted(toggle)) << "a toggle button switched on";
}

// A caption part's tooltip is styled by the frame's own Tooltip child (which has no control id
// of its own, so answers as id 0) before the skin's Tooltip object.
TEST_F(CaptionParts, TheFramesOwnTooltipComesBeforeTheSkins)
{
    skintest::LoadedSkin skin;
    const SkinObject* skinsOwn = skin.AddObject<TooltipSkinObject>("SkinTip");
    ASSERT_NE(nullptr, skinsOwn);
    // With no Tooltip child in the frame, the part falls back to the skin's object.
    EXPECT_EQ(skinsOwn, Part(close)->GetTooltipObject()) << "the frame has none: the skin's";
    // The child is added after the parts were made; the part still finds it, because the lookup
    // happens when the tooltip object is asked for.
    TooltipSkinObject* framesOwn = AddPart<TooltipSkinObject>(frame, "tip", {0, 0, 10, 10});
    EXPECT_EQ(framesOwn, Part(close)->GetTooltipObject());
}

// The hover timer runs on the frame's window with the button as its id: once the frame is
// detached and its parts deleted, no tick may reach the deleted button.
TEST_F(CaptionParts, DetachingTheFrameStopsAHoveredButtonsTimer)
{
    LayoutAll();
    CaptionPartWnd* button = Part(close);
    const RECT r = button->GetRect();
    // Moving into the button starts its hover timer on the host.
    button->OnMouseMove(r.left + 5, r.top + 5);
    const UINT_PTR timerId = reinterpret_cast<UINT_PTR>(button);
    GetSkinManager().DetachWindow(host.Handle(), 0);
    // KillTimer succeeds only for a timer that still exists, so FALSE means detaching already
    // stopped it.
    const bool stillRunning = KillTimer(host.Handle(), timerId) != FALSE;
    EXPECT_FALSE(stillRunning) << "the hover timer outlived its button";
}

TEST_F(CaptionParts, AnOwnerDrawnStaticAsksItsOwnerOrDrawsOD)
{
    // Content kind 11 makes the static owner-drawn, and 77 is its id for the owner.
    title->m_contentKind = 11;
    title->m_commandId = 77;
    LayoutAll();
    skintest::DibCanvas canvas(400, 40, RGB(250, 250, 250));
    Part(title)->Draw(canvas.Dc());
    const auto drawn = host.Of(WM_DRAWITEM);
    // Drawing sends the owner one WM_DRAWITEM for the static, with the static's id, the host as
    // the item window and the static's rectangle.
    ASSERT_EQ(1u, drawn.size());
    EXPECT_EQ(77u, drawn[0].wParam);
    EXPECT_EQ(5u, drawn[0].drawItem.CtlType);
    EXPECT_EQ(77u, drawn[0].drawItem.CtlID);
    EXPECT_EQ(static_cast<UINT>(-1), drawn[0].drawItem.itemID);
    EXPECT_EQ(static_cast<UINT>(ODA_DRAWENTIRE), drawn[0].drawItem.itemAction);
    EXPECT_EQ(0x20u, drawn[0].drawItem.itemState);
    EXPECT_EQ(host.Handle(), drawn[0].drawItem.hwndItem);
    EXPECT_TRUE(skintest::SameRect({30, 5, 100, 25}, drawn[0].drawItem.rcItem));

    // A static with no owner window draws itself instead, in the effect colour, inside its
    // rectangle.
    CaptionStaticWnd alone({30, 5, 100, 25}, nullptr, title);
    skintest::DibCanvas od(120, 30, RGB(250, 250, 250));
    skintest::SetEffectColour(title->m_effect, RGB(0, 0, 200));
    alone.Draw(od.Dc());
    EXPECT_GT(skintest::CountColour(od, RGB(0, 0, 200), {30, 5, 100, 25}), 0) << "\"OD\" without an owner";
}
