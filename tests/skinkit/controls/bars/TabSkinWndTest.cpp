// The tab handler on a real tab control: the selected tab's text in the PRESSED colour and the
// others in the NORMAL one, the body in the skin's colour, children given the tab's drawing under
// them, and owner-drawn tab controls refused.
#include "controls/bars/TabSkinWnd.h"

#include "controls/bars/TabLayout.h"

#include "controls/SkinCtrlMessages.h"
#include "core/SkinManager.h"
#include "data/types/BarSkinObjects.h"
#include "draw/SkinMemDC.h"
#include "harness/HandlerSkinning.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using skintest::HostWindow;
using skintest::WindowPixel;
using skintest::SkinControl;
using skintest::CountColour;

namespace {

const COLORREF kNormalText = RGB(240, 240, 20);
const COLORREF kPressedText = RGB(240, 20, 20);
// The body colour is set as m_color1 and read back both from the tab itself and from the DC handed
// over for a child.
const COLORREF kBody = RGB(40, 90, 140);

TEST(TabSkinWnd, TabsBodyAndChildrenBackgrounds)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_TAB_CLASSES};
    InitCommonControlsEx(&init);
    HostWindow host(30, 30, 320, 220);
    // WS_CLIPCHILDREN is set on the tab, so the static child created later is kept out of the
    // tab's own painting.
    HWND hTab = host.AddControl(WC_TABCONTROLA, "", WS_CLIPCHILDREN, 16, 10, 10, 280, 180);
    const char* names[] = {"First", "Second"};
    for (int i = 0; i < 2; ++i)
    {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(names[i]);
        SendMessageA(hTab, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    // Tab 1 is selected, so it should take the PRESSED state's text colour and tab 0 the NORMAL
    // one.
    SendMessageA(hTab, TCM_SETCURSEL, 1, 0);
    TabSkinObject object;
    object.m_color1 = kBody;
    skintest::SetEffectColour(object.m_states[TABLOOK_NORMAL].effect, kNormalText);
    skintest::SetEffectColour(object.m_states[TABLOOK_PRESSED].effect, kPressedText);
    ASSERT_NE(nullptr, SkinControl<TabSkinWnd>(hTab, &object));
    RedrawWindow(hTab, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

    RECT first;
    RECT second;
    SendMessageA(hTab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    SendMessageA(hTab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_GT(CountColour(hTab, kNormalText, first), 0) << "the first tab's text in NORMAL's colour";
    // No PRESSED-coloured pixel may appear in tab 0, which shows that the two states are not both
    // drawn there.
    EXPECT_EQ(0, CountColour(hTab, kPressedText, first));
    EXPECT_GT(CountColour(hTab, kPressedText, second), 0) << "the selected tab's text in PRESSED's colour";
    // The point (140, 120) lies well below the tab row, inside the body.
    EXPECT_EQ(kBody, WindowPixel(hTab, 140, 120)) << "the body";

    // The child is created after skinning, and its 50 x 30 size matches the memory DC below.
    HWND hChild = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 40, 80, 50, 30, hTab, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    HDC screen = GetDC(nullptr);
    {
        SkinMemDC under(screen, 50, 30);
        // WM_SKIN_PAINTBACKGROUND asks the tab to draw what lies under the child in lParam into
        // the DC in wParam. A result of 1 means it drew, and the DC's centre (25, 15) should then
        // show the body colour.
        EXPECT_EQ(1, SendMessageA(hTab, WM_SKIN_PAINTBACKGROUND, reinterpret_cast<WPARAM>(under.GetDC()),
                                  reinterpret_cast<LPARAM>(hChild)));
        EXPECT_EQ(kBody, GetPixel(under.GetDC(), 25, 15)) << "the tab's body under the child";
    }
    ReleaseDC(nullptr, screen);
}

// A top tab's image leaves the skin's transparent colour out: the control's background shows.
TEST(TabSkinWnd, TopTabsLeaveTheTransparentColourOut)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_TAB_CLASSES};
    InitCommonControlsEx(&init);
    const COLORREF kKey = RGB(255, 0, 255);
    skintest::LoadedSkin skin;
    // Every pixel of KEYED is the transparent colour, so nothing of the image should remain once
    // it is drawn.
    skin.AddImage("KEYED", 4, 4, std::vector<COLORREF>(16, kKey));
    HostWindow host(30, 30, 320, 220);
    HWND hTab = host.AddControl(WC_TABCONTROLA, "", 0, 16, 10, 10, 280, 180);
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("First");
    SendMessageA(hTab, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    TabSkinObject object;
    skintest::NameImage(object.m_states[TABLOOK_NORMAL].tabImage, "KEYED", 4, 4);
    object.m_states[TABLOOK_NORMAL].tabImage.frameMode = 0;
    ASSERT_NE(nullptr, SkinControl<TabSkinWnd>(hTab, &object));
    RedrawWindow(hTab, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT tab;
    SendMessageA(hTab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
    // Two pixels in from the tab's corner, the control's default button-face background is
    // expected to show through.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), WindowPixel(hTab, tab.left + 2, tab.top + 2)) << "the background under";
}

// With WS_CLIPSIBLINGS the tab leaves out every visible sibling lying on it, whatever their order:
// a static made after the tab (so below it) keeps its own look when only the tab repaints. Where
// a hidden sibling lies, the tab paints.
TEST(TabSkinWnd, SiblingsLyingOnTheTabAreNotPaintedOver)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_TAB_CLASSES};
    InitCommonControlsEx(&init);
    HostWindow host(30, 30, 320, 220);
    // WS_CLIPSIBLINGS is the style under test, and the tab is skinned before the statics exist.
    HWND hTab = host.AddControl(WC_TABCONTROLA, "", WS_CLIPSIBLINGS, 16, 10, 10, 280, 180);
    TabSkinObject object;
    object.m_color1 = kBody;
    ASSERT_NE(nullptr, SkinControl<TabSkinWnd>(hTab, &object));
    // Both statics are host children created after the tab. In tab coordinates the first covers
    // (100, 100) to (140, 130) and the second covers (190, 100) to (230, 130).
    HWND hOnTab = host.AddControl("Static", "", SS_BLACKRECT, 100, 110, 110, 40, 30);
    HWND hHidden = host.AddControl("Static", "", SS_BLACKRECT, 101, 200, 110, 40, 30);
    // One full redraw with erasing paints the statics, so the first static's look can be recorded
    // before the tab repaints alone.
    RedrawWindow(host.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const COLORREF staticLook = WindowPixel(hOnTab, 20, 15);
    // If the static looked like the body, the later check could not tell it apart from the tab's
    // painting.
    ASSERT_NE(kBody, staticLook);
    // The second static is hidden, so its area no longer counts as a visible sibling for the tab
    // to leave out.
    ShowWindow(hHidden, SW_HIDE);

    // Only the tab is redrawn, not the static, so the static's pixel keeps its look only if the
    // tab left that area out.
    RedrawWindow(hTab, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(staticLook, WindowPixel(hOnTab, 20, 15)) << "the static lying on the tab";
    // The point (140, 80) lies in the body above the first static, and (210, 115) lies inside the
    // hidden static's area.
    EXPECT_EQ(kBody, WindowPixel(hTab, 140, 80)) << "the body beside it";
    EXPECT_EQ(kBody, WindowPixel(hTab, 210, 115)) << "where the hidden static lies";
}

TEST(TabSkinWnd, OwnerDrawnTabControlsAreRefused)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_TAB_CLASSES};
    InitCommonControlsEx(&init);
    HostWindow host(30, 30, 320, 220);
    HWND hTab = host.AddControl(WC_TABCONTROLA, "", TCS_OWNERDRAWFIXED, 16, 10, 10, 280, 180);
    TabSkinObject object;
    // SkinControl is expected to return nullptr for a tab control created with TCS_OWNERDRAWFIXED.
    EXPECT_EQ(nullptr, SkinControl<TabSkinWnd>(hTab, &object));
}

// Bottom and side tabs draw the tab image turned: its top half faces away from the body.
TEST(TabSkinWnd, BottomAndSideTabsTurnTheTabImage)
{
    INITCOMMONCONTROLSEX init = {sizeof(init), ICC_TAB_CLASSES};
    InitCommonControlsEx(&init);
    const COLORREF kTop = RGB(200, 60, 20);
    const COLORREF kBottom = RGB(20, 60, 200);
    skintest::LoadedSkin skin;
    // TAB has kTop in its top half and kBottom in its bottom half, so the colour at each edge of a
    // tab shows which way the image was turned.
    skin.AddTopAndBottom("TAB", kTop, kBottom);
    struct Case
    {
        DWORD style;
        const char* side;
        POINT (*outer)(const RECT&);  // a point near the edge the image's top half turns to
        POINT (*inner)(const RECT&);  // and near the opposite edge
    };
    // Outer edges are the bottom, left and right in turn. Each point sits two pixels in from the
    // last pixel row or column on its side: right and bottom are exclusive, hence the minus 3
    // there against the plus 2 on the left and top.
    const Case cases[] = {
        {TCS_BOTTOM, "bottom", [](const RECT& r) { return POINT{(r.left + r.right) / 2, r.bottom - 3}; },
         [](const RECT& r) { return POINT{(r.left + r.right) / 2, r.top + 2}; }},
        {TCS_VERTICAL | TCS_MULTILINE, "left", [](const RECT& r) { return POINT{r.left + 2, (r.top + r.bottom) / 2}; },
         [](const RECT& r) { return POINT{r.right - 3, (r.top + r.bottom) / 2}; }},
        {TCS_VERTICAL | TCS_MULTILINE | TCS_RIGHT, "right",
         [](const RECT& r) { return POINT{r.right - 3, (r.top + r.bottom) / 2}; },
         [](const RECT& r) { return POINT{r.left + 2, (r.top + r.bottom) / 2}; }},
    };
    for (const Case& c : cases)
    {
        // Each side gets a fresh host window and tab control.
        HostWindow host(30, 30, 320, 220);
        HWND hTab = host.AddControl(WC_TABCONTROLA, "", c.style, 16, 10, 10, 280, 180);
        for (int i = 0; i < 2; ++i)
        {
            TCITEMA item = {};
            item.mask = TCIF_TEXT;
            // Empty item text keeps any text off the probed pixels.
            item.pszText = const_cast<char*>("");
            SendMessageA(hTab, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        }
        // TCM_SETITEMSIZE sets the items to 60 x 24 before the control is skinned.
        SendMessageA(hTab, TCM_SETITEMSIZE, 0, MAKELPARAM(60, 24));
        TabSkinObject object;
        skintest::NameImage(object.m_states[TABLOOK_NORMAL].tabImage, "TAB", 4, 4);
        object.m_states[TABLOOK_NORMAL].tabImage.frameMode = 1;
        ASSERT_NE(nullptr, SkinControl<TabSkinWnd>(hTab, &object)) << c.side;
        RedrawWindow(hTab, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT rect = {};
        // Tab 1's rectangle is read after painting, and a zero result stops the test.
        ASSERT_TRUE(SendMessageA(hTab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&rect))) << c.side;
        const POINT outer = c.outer(rect);
        const POINT inner = c.inner(rect);
        EXPECT_EQ(kTop, WindowPixel(hTab, outer.x, outer.y)) << c.side << " tabs: the image's top half outside";
        EXPECT_EQ(kBottom, WindowPixel(hTab, inner.x, inner.y)) << c.side << " tabs: its bottom half by the body";
    }
}

} // namespace
