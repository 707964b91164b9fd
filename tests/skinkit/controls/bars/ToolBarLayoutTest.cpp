// The skinned toolbar's dock side under real docking control bars (classes registered by the
// test) and under an ordinary parent, button looks by state, the drop-down arrow, the tooltip
// line, and the header's text alignment.
#include "controls/bars/ToolBarLayout.h"

#include "harness/HostWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;

namespace {

// Registers a class that passes every message to DefWindowProcA. The result is not checked, since
// a name already used in an earlier case, such as AfxControlBar42sd, is registered by then.
void RegisterBarClass(const char* name)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

TEST(ToolBarLayout, DockSideFromTheDockingBar)
{
    InitCommonControls();
    HostWindow host(30, 30, 300, 200);
    struct Case
    {
        const char* className;
        DWORD barStyle;
        DWORD side;
    };
    // Each case pairs a parent's class name and alignment bits with the expected side. When two
    // bits are set, right wins over top and top wins over bottom. Style 0, the class
    // AfxControlBar42 and the unlisted class all give 0.
    const Case cases[] = {
        {"AfxControlBar42sd", kBarAlignLeft, kBarAlignLeft},
        {"AfxControlBar42s", kBarAlignRight | kBarAlignTop, kBarAlignRight},
        {"AfxControlBar42sud", kBarAlignTop | kBarAlignBottom, kBarAlignTop},
        {"AfxControlBar42su", kBarAlignBottom, kBarAlignBottom},
        {"AfxControlBar42sd", 0, 0},
        {"AfxControlBar42", kBarAlignLeft, 0},
        {"SkinkitPlainBar", kBarAlignLeft, 0},
    };
    for (const Case& c : cases)
    {
        RegisterBarClass(c.className);
        HWND hBar = CreateWindowExA(0, c.className, "", WS_CHILD | WS_VISIBLE | c.barStyle, 0, 0, 200, 40,
                                    host.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, hBar) << c.className;
        // The toolbar is a child of the bar, so ToolBarDockSide has that bar as its parent to
        // read.
        HWND hToolBar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 30, hBar, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, hToolBar);
        EXPECT_EQ(c.side, ToolBarDockSide(hToolBar)) << c.className << " style 0x" << std::hex << c.barStyle;
        // IsSideways is expected to be true only for the left and right sides; 0 counts among the
        // others.
        EXPECT_EQ(c.side == kBarAlignLeft || c.side == kBarAlignRight, IsSideways(c.side));
        // Destroying the bar also destroys its toolbar child.
        DestroyWindow(hBar);
    }
}

TEST(ToolBarLayout, ButtonLooks)
{
    struct Case
    {
        BYTE state;
        bool hot;
        ToolBarButtonLook look;
    };
    // CHECKED outranks HOT, and TBSTATE_PRESSED gives CHECKED even without TBSTATE_ENABLED.
    // INDETERMINATE, or a missing ENABLED bit, gives DISABLED even when the button is hot.
    const Case cases[] = {
        {TBSTATE_ENABLED, false, TBLOOK_NORMAL},
        {TBSTATE_ENABLED, true, TBLOOK_HOT},
        {TBSTATE_ENABLED | TBSTATE_CHECKED, true, TBLOOK_CHECKED},
        {TBSTATE_PRESSED, false, TBLOOK_CHECKED},
        {TBSTATE_ENABLED | TBSTATE_INDETERMINATE, true, TBLOOK_DISABLED},
        {0, true, TBLOOK_DISABLED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.look, ToolBarLookOf(c.state, c.hot)) << "state 0x" << std::hex << int(c.state) << " hot " << c.hot;
}

TEST(ToolBarLayout, DropArrowTooltipLineAndHeaderFormat)
{
    RECT button = {10, 0, 40, 21};
    RECT lines[4];
    // A 6-pixel arrow area is taken off the button's right, which moves from 40 to 34. The four
    // 1-pixel lines at y 9 to 12 span x 31 to 37, 32 to 36, 33 to 35 and 33 to 35, narrowing
    // downward.
    ToolBarDropArrow(button, lines);
    EXPECT_EQ(34, button.right);
    const int widths[] = {6, 4, 2, 2};
    const int rights[] = {37, 36, 35, 35};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(widths[i], lines[i].right - lines[i].left) << "line " << i;
        EXPECT_EQ(rights[i], lines[i].right) << "line " << i;
        EXPECT_EQ(9 + i, lines[i].top) << "line " << i;
        EXPECT_EQ(1, lines[i].bottom - lines[i].top);
    }

    // Each HDF alignment bit maps to its own DT flag, so HDF_CENTER with HDF_RIGHT yields both
    // DT_CENTER and DT_RIGHT.
    const UINT base = DT_SINGLELINE | DT_VCENTER | DT_WORD_ELLIPSIS;
    EXPECT_EQ(base, HeaderTextFormat(HDF_LEFT | HDF_STRING));
    EXPECT_EQ(base | DT_CENTER, HeaderTextFormat(HDF_CENTER | HDF_STRING));
    EXPECT_EQ(base | DT_RIGHT, HeaderTextFormat(HDF_RIGHT));
    EXPECT_EQ(base | DT_CENTER | DT_RIGHT, HeaderTextFormat(HDF_CENTER | HDF_RIGHT));
}

} // namespace
