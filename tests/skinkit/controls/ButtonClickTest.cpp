// The click protocol of skinned buttons run on real buttons of a host window: one WM_COMMAND for
// a press and release inside, none when released outside, the space key, the check word, the
// three-state cycle and radio groups.
#include "controls/ButtonClick.h"

#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using skintest::HostWindow;
using skintest::PumpFor;

namespace {

// Runs the protocol on a real button through a subclass, as a button handler does, and records
// the pressed flag at each redraw.
class ProtocolOnButton : public ButtonClickHost
{
public:
    // The property is set before the window procedure is swapped, so Proc finds `this` on the very
    // first message that reaches it.
    explicit ProtocolOnButton(HWND hButton) : m_hButton(hButton)
    {
        SetPropA(hButton, "ProtocolOnButton", this);
        // The replaced procedure is kept for DefaultProc and is restored by the destructor.
        m_previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    }
    // The subclass is undone only while the window still exists. Any later message then goes to
    // the button's own procedure instead of to Proc, which would look up an object that no longer
    // exists.
    ~ProtocolOnButton() override
    {
        if (IsWindow(m_hButton))
        {
            SetWindowLongPtrA(m_hButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previous));
            RemovePropA(m_hButton, "ProtocolOnButton");
        }
    }

    // Records the pressed flag as it is at each redraw. PressAndReleaseInside expects the sequence
    // {0, 1, 1, 0}.
    void RedrawNow() override { redraws.push_back(pressed); }
    void OnClicked() override
    {
        ++clicks;
        // The low four bits of the style are the button type. Radio types take the group path;
        // every other type goes to CheckBoxClicked. CheckBoxesCycleByTheirStyle shows that path
        // leaves BS_CHECKBOX and BS_3STATE unchanged.
        const DWORD kind = GetWindowLongA(m_hButton, GWL_STYLE) & 0xF;
        if (kind == BS_AUTORADIOBUTTON || kind == BS_RADIOBUTTON)
            RadioClicked(m_hButton);
        else
            CheckBoxClicked(m_hButton);
    }
    // The tests use no tooltip, so there is nothing to hide.
    void HideTooltip() override {}
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Messages the protocol passes on reach the real button's own procedure. That procedure
        // keeps the window word that BM_GETCHECK reads.
        return CallWindowProcA(m_previous, m_hButton, message, wParam, lParam);
    }

    // The press state that HandleButtonClickMessage reads and changes through the reference Proc
    // passes to it.
    int pressed = 0;
    int clicks = 0;
    std::vector<int> redraws;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = static_cast<ProtocolOnButton*>(GetPropA(hWnd, "ProtocolOnButton"));
        // `pressed` is passed by reference, so the protocol's changes are visible to the tests
        // between messages.
        return HandleButtonClickMessage(hWnd, self->pressed, *self, message, wParam, lParam);
    }

    HWND m_hButton;
    WNDPROC m_previous;
};

class ButtonClick : public ::testing::Test
{
protected:
    ButtonClick() : host(150, 150, 400, 300) {}

    // Every control sits at x = 10 and is 120 by 24. Callers give distinct y values so the buttons
    // never overlap.
    HWND Add(DWORD style, int id, int y)
    {
        return host.AddControl("Button", "button", style, id, 10, y, 120, 24);
    }
    // The WM_COMMAND messages the host has received, after the posted ones arrived.
    std::vector<skintest::HostMessage> Commands()
    {
        PumpFor(10);
        return host.Of(WM_COMMAND);
    }
    static void Click(HWND hButton)
    {
        // Both points, (5, 5) and (6, 6), lie inside a 120 by 24 button, so this is always a
        // complete click inside.
        SendMessageA(hButton, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(hButton, WM_LBUTTONUP, 0, MAKELPARAM(6, 6));
    }

    HostWindow host;
};

} // namespace

TEST_F(ButtonClick, PressAndReleaseInsideSendsOneCommandWithTheIdAndTheWindow)
{
    const HWND h = Add(BS_PUSHBUTTON, 41, 10);
    ProtocolOnButton button(h);
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // The press captures the mouse, so later moves and the release reach this button even outside
    // it. It also takes the focus.
    EXPECT_EQ(h, GetCapture());
    EXPECT_EQ(h, GetFocus());
    EXPECT_EQ(1, button.pressed);
    // (50, 10) is still inside the 120 by 24 button, so the button stays pressed and redraws once
    // more.
    SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 10));
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(50, 10));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(0, button.pressed);
    EXPECT_EQ(std::vector<int>({0, 1, 1, 0}), button.redraws) << "focused, pressed, still pressed, released";

    const auto commands = Commands();
    ASSERT_EQ(1u, commands.size());
    // The command carries the control id in the low word and BN_CLICKED in the high word. lParam
    // below carries the button's window handle.
    EXPECT_EQ(MAKEWPARAM(41, BN_CLICKED), commands[0].wParam);
    EXPECT_EQ(reinterpret_cast<LPARAM>(h), commands[0].lParam);
    EXPECT_EQ(1, button.clicks);
}

TEST_F(ButtonClick, MovingOutAndReleasingOutsideSendsNothing)
{
    const HWND h = Add(BS_PUSHBUTTON, 42, 10);
    ProtocolOnButton button(h);
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // x = 300 lies past the button's 120-pixel width.
    SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 5));
    EXPECT_EQ(0, button.pressed) << "outside the button it is shown released";
    SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 5));
    EXPECT_EQ(1, button.pressed) << "back inside: pressed again";
    // y = -4 is above the top edge, so the release that follows happens outside the button.
    SendMessageA(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, -4));
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, -4));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(0, button.pressed);
    EXPECT_EQ(0u, Commands().size());
    EXPECT_EQ(0, button.clicks);

    // A release without a press (no capture) is not the protocol's.
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(0u, Commands().size());
}

TEST_F(ButtonClick, TheSpaceKeyPressesAndItsReleaseClicks)
{
    const HWND h = Add(BS_PUSHBUTTON, 43, 10);
    ProtocolOnButton button(h);
    // The space key shows the button pressed, but the command only comes with the key's release.
    SendMessageA(h, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_EQ(1, button.pressed);
    EXPECT_EQ(0u, Commands().size());
    SendMessageA(h, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(0, button.pressed);
    const auto commands = Commands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(43u, LOWORD(commands[0].wParam));

    SendMessageA(h, WM_KEYDOWN, 'A', 0);
    SendMessageA(h, WM_KEYUP, 'A', 0);
    // The count stays at 1 because the host's record is not cleared. The space-key click is still
    // in it, and nothing was added.
    EXPECT_EQ(1u, Commands().size()) << "other keys do not click";
}

TEST_F(ButtonClick, ACharacterDuringThePressReleasesIt)
{
    const HWND h = Add(BS_PUSHBUTTON, 44, 10);
    ProtocolOnButton button(h);
    SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // A character arriving mid-press ends the press and releases the capture. The mouse release
    // that follows is then no click.
    SendMessageA(h, WM_CHAR, 'x', 0);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(0, button.pressed);
    SendMessageA(h, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(0u, Commands().size());
}

TEST_F(ButtonClick, SetCheckReplacesOnlyTheCheckBitsOfTheWindowWord)
{
    const HWND h = Add(BS_CHECKBOX, 45, 10);
    ProtocolOnButton button(h);
    // Offset 0 is the window word that holds the state bits. It is written directly here, so the
    // test can see which bits BM_SETCHECK keeps.
    SetWindowLongPtrA(h, 0, BST_PUSHED | BST_FOCUS);
    SendMessageA(h, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(BST_PUSHED | BST_FOCUS | BST_CHECKED, GetWindowLongPtrA(h, 0)) << "pushed and focus bits kept";
    EXPECT_EQ(BST_CHECKED, SendMessageA(h, BM_GETCHECK, 0, 0));

    // Only the low two bits of the value are stored: 7 & 3 = 3 and 0x105 & 3 = 1. The result 2 is
    // the indeterminate state.
    struct Case { WPARAM set; LRESULT got; } cases[] = {{2, 2}, {0, 0}, {3, 3}, {7, 3}, {0x105, 1}};
    for (const Case& c : cases)
    {
        SendMessageA(h, BM_SETCHECK, c.set, 0);
        EXPECT_EQ(c.got, SendMessageA(h, BM_GETCHECK, 0, 0)) << "set " << c.set;
        // Masking with ~3 removes the check bits, so the pushed and focus bits must come through
        // every case unchanged.
        EXPECT_EQ(BST_PUSHED | BST_FOCUS, GetWindowLongPtrA(h, 0) & ~3) << "set " << c.set;
    }
    EXPECT_FALSE(button.redraws.empty());
}

TEST_F(ButtonClick, CheckBoxesCycleByTheirStyle)
{
    // Auto three-state steps 0, 1, 2, 0. An auto check box toggles. The non-auto styles keep their
    // state, which starts at 0.
    struct Case { DWORD style; std::vector<LRESULT> states; } cases[] = {
        {BS_AUTO3STATE, {1, 2, 0, 1}},
        {BS_AUTOCHECKBOX, {1, 0, 1, 0}},
        {BS_CHECKBOX, {0, 0, 0, 0}},
        {BS_3STATE, {0, 0, 0, 0}},
    };
    int row = 0;
    for (const Case& c : cases)
    {
        ++row;
        const HWND h = Add(c.style, 50 + row, 30 * row);
        // The handler is a local of this iteration, so each button is restored to its own
        // procedure before the next style is tried.
        ProtocolOnButton box(h);
        std::vector<LRESULT> seen;
        for (size_t i = 0; i < c.states.size(); ++i)
        {
            Click(h);
            seen.push_back(SendMessageA(h, BM_GETCHECK, 0, 0));
        }
        EXPECT_EQ(c.states, seen) << "style " << c.style;
        EXPECT_EQ(4u, Commands().size()) << "every click is reported, whatever the style";
        // Clearing the host's record makes each style's four commands counted on their own.
        host.Clear();
    }
}

TEST_F(ButtonClick, ARadioClickUnchecksTheOthersOfItsGroupOnly)
{
    // Group A: three radios and a check box; group B: two radios.
    const HWND a1 = Add(BS_AUTORADIOBUTTON | WS_GROUP, 61, 10);
    const HWND a2 = Add(BS_AUTORADIOBUTTON, 62, 40);
    const HWND box = Add(BS_AUTOCHECKBOX, 63, 70);
    const HWND a3 = Add(BS_AUTORADIOBUTTON, 64, 100);
    const HWND b1 = Add(BS_AUTORADIOBUTTON | WS_GROUP, 65, 130);
    const HWND b2 = Add(BS_AUTORADIOBUTTON, 66, 160);
    // Only the radios get handlers. The check box keeps its own procedure, and its check changes
    // only through BM_SETCHECK.
    std::vector<std::unique_ptr<ProtocolOnButton>> handlers;
    for (HWND h : {a1, a2, a3, b1, b2})
        handlers.emplace_back(new ProtocolOnButton(h));
    for (HWND h : {a1, box, b1})
        SendMessageA(h, BM_SETCHECK, BST_CHECKED, 0);

    // The click on a2 must clear a1 and a3 of its group. It must leave the check box checked,
    // because it is not a radio, and leave b1 of the other group checked.
    Click(a2);
    struct Expect { HWND h; const char* name; LRESULT check; } expects[] = {
        {a1, "a1", 0}, {a2, "a2", 1}, {box, "check box", 1}, {a3, "a3", 0}, {b1, "b1", 1}, {b2, "b2", 0},
    };
    for (const Expect& e : expects)
        EXPECT_EQ(e.check, SendMessageA(e.h, BM_GETCHECK, 0, 0)) << e.name << " after a click on a2";

    Click(a3);  // the group's first window lies two siblings back
    EXPECT_EQ(0, SendMessageA(a2, BM_GETCHECK, 0, 0));
    EXPECT_EQ(1, SendMessageA(a3, BM_GETCHECK, 0, 0));
    EXPECT_EQ(1, SendMessageA(b1, BM_GETCHECK, 0, 0));

    // b2's group starts at b1, so b1 is cleared, and a3 in group A keeps its check.
    Click(b2);
    EXPECT_EQ(0, SendMessageA(b1, BM_GETCHECK, 0, 0));
    EXPECT_EQ(1, SendMessageA(a3, BM_GETCHECK, 0, 0));
}

TEST_F(ButtonClick, WithoutAGroupStartTheWalkBeginsAtTheFirstSibling)
{
    const HWND r1 = Add(BS_AUTORADIOBUTTON, 71, 10);
    const HWND r2 = Add(BS_AUTORADIOBUTTON, 72, 40);
    const HWND r3 = Add(BS_AUTORADIOBUTTON, 73, 70);
    // r1 has no handler. Its clearing below can only come from the sibling walk started by r3's
    // click, which begins at the first sibling because no radio has WS_GROUP.
    ProtocolOnButton h2(r2), h3(r3);
    SendMessageA(r1, BM_SETCHECK, BST_CHECKED, 0);
    Click(r3);
    EXPECT_EQ(0, SendMessageA(r1, BM_GETCHECK, 0, 0));
    EXPECT_EQ(0, SendMessageA(r2, BM_GETCHECK, 0, 0));
    EXPECT_EQ(1, SendMessageA(r3, BM_GETCHECK, 0, 0));
}
