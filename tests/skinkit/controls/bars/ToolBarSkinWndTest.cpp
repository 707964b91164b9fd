// The toolbar and control-bar handlers on real controls: the background from the skin, each
// button's image by its look, the hot button following the mouse and let go when it leaves.
#include "controls/bars/ToolBarSkinWnd.h"

#include "controls/bars/ToolBarLayout.h"

#include "core/SkinManager.h"
#include "data/types/BarSkinObjects.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"
#include "window/SkinTooltipWnd.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::WindowPixel;
using skintest::SkinControl;

namespace {

// Four solid colours: the bar's background set as m_color1 and the three that fill the NORMAL,
// CHECKED and HOT skin images, so each pixel read tells which image was drawn at that spot.
const COLORREF kBack = RGB(60, 60, 90);
const COLORREF kNormal = RGB(200, 200, 200);
const COLORREF kChecked = RGB(20, 160, 20);
const COLORREF kHot = RGB(230, 200, 40);

// Sits over the handler and swallows paint messages, so only the handler's own drawing shows.
WNDPROC g_handlerProc;
// Every message but WM_PAINT goes on to the procedure saved in g_handlerProc, so g_handlerProc
// must hold the handler's procedure before this one is installed. WM_PAINT draws nothing, so any
// colour read afterwards must come from drawing done while handling some other message.
LRESULT CALLBACK HoldPaintProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return CallWindowProcA(g_handlerProc, hWnd, message, wParam, lParam);
    // Validating the whole client empties the update region; without it the window would stay
    // invalid and WM_PAINT would keep coming.
    ValidateRect(hWnd, nullptr);
    return 0;
}

// A flat toolbar across the host with one enabled button of the command.
HWND AddOneButtonToolBar(HostWindow& host, DWORD extraStyle, int command, HIMAGELIST images)
{
    // Child id 23 at the host's origin, 300 by 40. CCS_NORESIZE keeps that size, so points such as
    // x = 290 stay inside the bar and right of every button.
    HWND hToolBar = host.AddControl(TOOLBARCLASSNAMEA, "", CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_FLAT | extraStyle,
                                    23, 0, 0, 300, 40);
    // The TBBUTTON size has to be set before any TB_ADDBUTTONS.
    SendMessageA(hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(hToolBar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    // Bitmap index 0, the given command, enabled, a plain push button, no item data and no text.
    TBBUTTON button = {0, command, TBSTATE_ENABLED, BTNS_BUTTON, {0}, 0, 0};
    SendMessageA(hToolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
    return hToolBar;
}

// One plain button and one checked check button, with NORMAL, CHECKED and HOT images. The test
// checks which image each button is drawn with, the hot index the handler tracks as the mouse
// moves, and the pressed look drawn while paint messages are held back.
TEST(ToolBarSkinWnd, ButtonsByTheirLookAndTheHotButton)
{
    InitCommonControls();
    skintest::LoadedSkin skin;
    skin.AddImage("NORMAL", 4, 4, std::vector<COLORREF>(16, kNormal));
    skin.AddImage("CHECKED", 4, 4, std::vector<COLORREF>(16, kChecked));
    skin.AddImage("HOT", 4, 4, std::vector<COLORREF>(16, kHot));
    HostWindow host(30, 30, 320, 100);
    HWND hToolBar = host.AddControl(TOOLBARCLASSNAMEA, "", CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_FLAT, 23, 0, 0,
                                    300, 40);
    SendMessageA(hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // Room for two 16x16 images; the 32x16 bitmap added next gives image indexes 0 and 1, one for
    // each button.
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 2, 0);
    HBITMAP bitmap = CreateBitmap(32, 16, 1, 32, nullptr);
    ImageList_Add(images, bitmap, nullptr);
    DeleteObject(bitmap);
    SendMessageA(hToolBar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    TBBUTTON buttons[2] = {};
    buttons[0] = {0, 101, TBSTATE_ENABLED, BTNS_BUTTON, {0}, 0, 0};
    // Button 102 is a check button that starts checked, so it should be drawn with the CHECKED
    // image and not the NORMAL one.
    buttons[1] = {1, 102, TBSTATE_ENABLED | TBSTATE_CHECKED, BTNS_CHECK, {0}, 0, 0};
    SendMessageA(hToolBar, TB_ADDBUTTONSA, 2, reinterpret_cast<LPARAM>(buttons));

    ToolBarSkinObject object;
    object.m_color1 = kBack;
    // The button looks use image slots 1 to 3. Slot 0 is left empty here; the side-docked test
    // below puts the background image in it.
    skintest::NameImage(object.m_images[1], "NORMAL", 4, 4);
    skintest::NameImage(object.m_images[2], "CHECKED", 4, 4);
    skintest::NameImage(object.m_images[3], "HOT", 4, 4);
    object.m_images[1].frameMode = object.m_images[2].frameMode = object.m_images[3].frameMode = 0;
    ToolBarSkinWnd* handler = SkinControl<ToolBarSkinWnd>(hToolBar, &object);
    ASSERT_NE(nullptr, handler);
    // RDW_UPDATENOW paints before the call returns, so the pixels can be read right away.
    RedrawWindow(hToolBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT first;
    RECT second;
    // TB_GETRECT takes a command id, not an index, and gives the button's rectangle in toolbar
    // client coordinates. The pixel one in from its corner stays clear of the button's edge.
    SendMessageA(hToolBar, TB_GETRECT, 101, reinterpret_cast<LPARAM>(&first));
    SendMessageA(hToolBar, TB_GETRECT, 102, reinterpret_cast<LPARAM>(&second));
    EXPECT_EQ(kNormal, WindowPixel(hToolBar, first.left + 1, first.top + 1));
    EXPECT_EQ(kChecked, WindowPixel(hToolBar, second.left + 1, second.top + 1));
    EXPECT_EQ(kBack, WindowPixel(hToolBar, 290, 20)) << "the background beyond the buttons";

    // The same point is sent before and after naming the bar, so only the name changes between the
    // two readings.
    SendMessageA(hToolBar, WM_MOUSEMOVE, 0, MAKELPARAM(first.left + 3, first.top + 3));
    EXPECT_EQ(-1, handler->GetHotButton()) << "an unnamed toolbar tracks no hot button";
    handler->SetName("tools");
    SendMessageA(hToolBar, WM_MOUSEMOVE, 0, MAKELPARAM(first.left + 3, first.top + 3));
    // The hot button is given as an index (0), not as the command id 101.
    EXPECT_EQ(0, handler->GetHotButton());
    SendMessageA(hToolBar, WM_MOUSEMOVE, 0, MAKELPARAM(290, 20));
    EXPECT_EQ(0, handler->GetHotButton()) << "off a button the hot one stays";
    SendMessageA(hToolBar, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(-1, handler->GetHotButton()) << "leaving the bar lets it go";
    // Puts the tooltip back to no owner and no text, so the next test does not start with what the
    // named toolbar's hover left there.
    GetSkinTooltip().SetOwner(nullptr);
    GetSkinTooltip().SetText("");

    // The control's own hot item is the one drawn hot.
    SendMessageA(hToolBar, TB_SETHOTITEM, 0, 0);
    // Here the hot state is the toolbar's own (TB_SETHOTITEM), not the handler's tracked index,
    // and the HOT image must follow it.
    RedrawWindow(hToolBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kHot, WindowPixel(hToolBar, first.left + 1, first.top + 1)) << "the control's hot item";
    // -1 means no hot item; it is cast because WPARAM is unsigned.
    SendMessageA(hToolBar, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    RedrawWindow(hToolBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kNormal, WindowPixel(hToolBar, first.left + 1, first.top + 1));

    // A press shows at once, drawn by the handler itself: paint messages are held back here.
    g_handlerProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hToolBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HoldPaintProc)));
    // Because HoldPaintProc swallows WM_PAINT, seeing the CHECKED colour right after the
    // button-down means the handler drew the pressed button while handling that message.
    SendMessageA(hToolBar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(first.left + 3, first.top + 3));
    EXPECT_EQ(kChecked, WindowPixel(hToolBar, first.left + 1, first.top + 1)) << "the pressed button at once";
    SendMessageA(hToolBar, WM_LBUTTONUP, 0, MAKELPARAM(first.left + 3, first.top + 3));
    // Lets go of any mouse capture the press left behind, so it does not carry over into later
    // tests.
    ReleaseCapture();
    // Puts the handler's procedure back before destruction, so the destroy messages reach it
    // directly and not through HoldPaintProc.
    SetWindowLongPtrA(hToolBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_handlerProc));
    DestroyWindow(hToolBar);
    // The image list is destroyed only after the toolbar that uses it is gone.
    ImageList_Destroy(images);
}

// The border of a toolbar shows the bar's background; the client is left to the buttons.
TEST(ToolBarSkinWnd, TheBorderCarriesTheBackground)
{
    InitCommonControls();
    HostWindow host(30, 30, 320, 100);
    // WS_BORDER gives a one-pixel non-client frame. WindowPixel counts from the window's top-left
    // corner, so (0,0) and (150,0) both lie on that frame.
    HWND hToolBar = host.AddControl(TOOLBARCLASSNAMEA, "", CCS_NORESIZE | CCS_NODIVIDER | WS_BORDER, 23, 0, 0, 300,
                                    40);
    ToolBarSkinObject object;
    object.m_color1 = kBack;
    ASSERT_NE(nullptr, SkinControl<ToolBarSkinWnd>(hToolBar, &object));
    // RDW_FRAME adds WM_NCPAINT; without it only the client would be repainted and the border
    // would keep its default look.
    RedrawWindow(hToolBar, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kBack, WindowPixel(hToolBar, 0, 0)) << "the border's corner";
    EXPECT_EQ(kBack, WindowPixel(hToolBar, 150, 0)) << "the border's top edge";
    DestroyWindow(hToolBar);
}

// A button image leaves the skin's transparent colour out: the bar's background shows.
TEST(ToolBarSkinWnd, ButtonsLeaveTheTransparentColourOut)
{
    InitCommonControls();
    skintest::LoadedSkin skin;
    // A 4x4 image made only of the skin's transparent colour, so no pixel of it should reach the
    // bar.
    skin.AddImage("KEYED", 4, 4, std::vector<COLORREF>(16, RGB(255, 0, 255)));
    HostWindow host(30, 30, 320, 100);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 1, 0);
    HWND hToolBar = AddOneButtonToolBar(host, 0, 101, images);
    ToolBarSkinObject object;
    object.m_color1 = kBack;
    skintest::NameImage(object.m_images[1], "KEYED", 4, 4);
    object.m_images[1].frameMode = 0;
    // Only the NORMAL slot is named; the button is enabled and not hot, so that is the image it
    // gets.
    ASSERT_NE(nullptr, SkinControl<ToolBarSkinWnd>(hToolBar, &object));
    RedrawWindow(hToolBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT button;
    SendMessageA(hToolBar, TB_GETRECT, 101, reinterpret_cast<LPARAM>(&button));
    EXPECT_EQ(kBack, WindowPixel(hToolBar, button.left + 1, button.top + 1)) << "the bar's background under";
    DestroyWindow(hToolBar);
    ImageList_Destroy(images);
}

// Under the icon, a button's text takes one line of the height of "A": a second line of the text
// is not drawn.
TEST(ToolBarSkinWnd, ButtonTextUnderTheIconTakesOneLine)
{
    InitCommonControls();
    const COLORREF kText = RGB(250, 0, 0);
    HostWindow host(30, 30, 320, 140);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 1, 0);
    HWND hToolBar = host.AddControl(TOOLBARCLASSNAMEA, "", CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_FLAT, 23, 0, 0,
                                    300, 120);
    SendMessageA(hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(hToolBar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    // The button text holds two lines separated by a newline; only the part before the newline is
    // expected on screen.
    TBBUTTON button = {0, 101, TBSTATE_ENABLED, BTNS_BUTTON, {0}, 0, reinterpret_cast<INT_PTR>("WWWW\nWWWW")};
    SendMessageA(hToolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
    // A button 80 by 100, tall enough for both lines, so an empty area below the first line shows
    // that the second line was cut off and not squeezed out.
    SendMessageA(hToolBar, TB_SETBUTTONSIZE, 0, MAKELPARAM(80, 100));
    ToolBarSkinObject object;
    object.m_color1 = kBack;
    // m_color2 is the text colour here: pure red, so its pixels can be counted apart from
    // everything else.
    object.m_color2 = kText;
    ASSERT_NE(nullptr, SkinControl<ToolBarSkinWnd>(hToolBar, &object));
    RedrawWindow(hToolBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT rect;
    SendMessageA(hToolBar, TB_GETRECT, 101, reinterpret_cast<LPARAM>(&rect));
    HDC dc = GetDC(hToolBar);
    // Measures with the toolbar's own font so that line.cy matches the line height the drawing
    // uses.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(hToolBar, WM_GETFONT, 0, 0)));
    SIZE line = {};
    GetTextExtentPoint32A(dc, "A", 1, &line);
    SelectObject(dc, old);
    ReleaseDC(hToolBar, dc);
    // A 2-pixel margin plus the 16-pixel icon. For example, with rect.top = 2 and line.cy = 13,
    // text is expected in rows 20 to 32 and none from row 33 down to the bottom.
    const int textTop = rect.top + 2 + 16;
    // Without this room the "nothing below" check could pass only because the button is too short.
    ASSERT_GE(rect.bottom, textTop + 2 * line.cy) << "room for two lines";
    const RECT first = {rect.left, textTop, rect.right, textTop + line.cy};
    const RECT below = {rect.left, textTop + line.cy, rect.right, rect.bottom};
    EXPECT_GT(skintest::CountColour(hToolBar, kText, first), 0) << "the first line";
    EXPECT_EQ(0, skintest::CountColour(hToolBar, kText, below)) << "nothing below it";
    DestroyWindow(hToolBar);
    ImageList_Destroy(images);
}

// The control-bar handler on a plain Static window (system class, so no common-control setup is
// needed) must fill its client with the toolbar object's m_color1.
TEST(ControlBarSkinWnd, TheToolBarObjectsBackground)
{
    HostWindow host(30, 30, 320, 100);
    HWND hBar = host.AddControl("Static", "", 0, 24, 0, 0, 200, 30);
    ToolBarSkinObject object;
    object.m_color1 = kBack;
    ASSERT_NE(nullptr, SkinControl<ControlBarSkinWnd>(hBar, &object));
    RedrawWindow(hBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(kBack, WindowPixel(hBar, 100, 15));
}

// A bar standing on its side turns the background: the image's top half lies along the left.
TEST(ToolBarSkinWnd, SideDockedBarsTurnTheBackground)
{
    InitCommonControls();
    const COLORREF kTop = RGB(210, 120, 30);
    const COLORREF kBottom = RGB(30, 120, 210);
    skintest::LoadedSkin skin;
    // BACK is drawn with kTop in its top half and kBottom in its bottom half.
    skin.AddTopAndBottom("BACK", kTop, kBottom);
    ToolBarSkinObject object;
    skintest::NameImage(object.m_images[0], "BACK", 4, 4);
    object.m_images[0].frameMode = 1;
    WNDCLASSA barClass = {};
    barClass.lpfnWndProc = DefWindowProcA;
    barClass.hInstance = GetModuleHandleA(nullptr);
    // A bare window class under this name stands in as the toolbar's parent. Its window style bits
    // carry the dock side through the kBarAlign values.
    barClass.lpszClassName = "AfxControlBar42sd";
    RegisterClassA(&barClass);
    HostWindow host(30, 30, 300, 300);

    struct Case
    {
        const char* what;
        DWORD barStyle;
        bool turned;
    };
    // Only the left and right dock sides should turn the image; a top-docked bar draws it upright.
    const Case cases[] = {{"docked left", kBarAlignLeft, true},
                          {"docked right", kBarAlignRight, true},
                          {"docked at the top", kBarAlignTop, false}};
    for (const Case& c : cases)
    {
        // A tall bar, 60 by 240, created fresh for each case with that case's align bit in its
        // style.
        HWND hBar = CreateWindowExA(0, "AfxControlBar42sd", "", WS_CHILD | WS_VISIBLE | c.barStyle, 0, 0, 60, 240,
                                    host.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, hBar) << c.what;
        HWND hToolBar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "",
                                        WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NODIVIDER | CCS_VERT, 0, 0, 40, 200,
                                        hBar, nullptr, GetModuleHandleA(nullptr), nullptr);
        // Both windows use one skin object: the vertical toolbar inside the bar, and the bar
        // itself.
        ASSERT_NE(nullptr, SkinControl<ToolBarSkinWnd>(hToolBar, &object)) << c.what;
        ASSERT_NE(nullptr, SkinControl<ControlBarSkinWnd>(hBar, &object)) << c.what;
        for (HWND hWnd : {hToolBar, hBar})
        {
            RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            RECT client;
            GetClientRect(hWnd, &client);
            // A quarter of the way down. For a 200-high client, y = 50, which lies in the image's
            // top half when the image is upright.
            const int y = client.bottom / 4;
            const char* which = hWnd == hBar ? "control bar " : "toolbar ";
            EXPECT_EQ(kTop, WindowPixel(hWnd, 2, y)) << which << c.what;
            // At x = 2 the colour is always kTop. At the right side, client.right − 3 (37 for the
            // 40-wide toolbar), a turned image has its bottom half there and shows kBottom, while
            // an upright one still shows kTop at this height.
            EXPECT_EQ(c.turned ? kBottom : kTop, WindowPixel(hWnd, client.right - 3, y)) << which << c.what;
        }
        // Destroying the bar also destroys its child toolbar, so each case starts without leftover
        // windows.
        DestroyWindow(hBar);
    }
}

// A named toolbar starts the toolkit's tooltip over a button and answers line 1 of the button's
// command string (and no line after it) as the text; an unnamed one leaves the tooltip alone.
TEST(ToolBarSkinWnd, TooltipsForANamedToolBar)
{
    InitCommonControls();
    HostWindow host(30, 30, 320, 100);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 1, 0);
    // Style bit 0x10 is added at creation; once the bar is named, the test expects that bit to be
    // gone.
    HWND hToolBar = AddOneButtonToolBar(host, 0x10, 17101, images);
    ToolBarSkinObject object;
    ToolBarSkinWnd* handler = SkinControl<ToolBarSkinWnd>(hToolBar, &object);
    ASSERT_NE(nullptr, handler);
    SkinTooltipWnd& tooltip = GetSkinTooltip();
    RECT button;
    SendMessageA(hToolBar, TB_GETRECT, 17101, reinterpret_cast<LPARAM>(&button));
    // The button's centre, well inside it, and a point at x = 290 past every button.
    const POINT onButton = {(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    const POINT offButton = {290, 20};

    SendMessageA(hToolBar, WM_MOUSEMOVE, 0, MAKELPARAM(onButton.x, onButton.y));
    EXPECT_NE(handler, tooltip.GetOwner()) << "an unnamed toolbar starts no tooltip";
    // Moving off the button before naming the bar means the next move enters the button fresh.
    SendMessageA(hToolBar, WM_MOUSEMOVE, 0, MAKELPARAM(offButton.x, offButton.y));

    handler->SetName("tools");
    EXPECT_EQ(0, GetWindowLongA(hToolBar, GWL_STYLE) & 0x10) << "the bit goes with the name";
    SendMessageA(hToolBar, WM_MOUSEMOVE, 0, MAKELPARAM(onButton.x, onButton.y));
    EXPECT_EQ(handler, tooltip.GetOwner()) << "over a button the tooltip is started for the toolbar";
    EXPECT_EQ("TB", tooltip.GetText());

    POINT screen = onButton;
    ClientToScreen(hToolBar, &screen);
    // GetName takes screen coordinates, which is why each point goes through ClientToScreen first.
    EXPECT_STREQ("Saves the file", handler->GetName(screen.x, screen.y));
    screen = offButton;
    ClientToScreen(hToolBar, &screen);
    EXPECT_STREQ("", handler->GetName(screen.x, screen.y)) << "nothing off a button";

    tooltip.SetOwner(nullptr);
    tooltip.SetText("");
    DestroyWindow(hToolBar);
    ImageList_Destroy(images);
}

} // namespace
