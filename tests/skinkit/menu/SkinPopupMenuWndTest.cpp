// Skinned popup menus tracked for real and scripted from inside their own message loop: keys,
// clicks, submenus after their delay, scrolling, placement at the screen's edges, the commands
// delivered and the menu's end.
#include "menu/SkinPopupMenuWnd.h"

#include "menu/SkinMenuLoop.h"

#include "data/types/AppSkinObjects.h"

#include "harness/DibCanvas.h"
#include "harness/HostWindow.h"
#include "harness/ScrollTestWindow.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using skintest::HostWindow;

namespace {

// Every fixture constructor calls this; registering the same class again just returns 0, which is
// ignored here.
void RegisterPopupClass()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = SkinPopupMenuWnd::ClassProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kSkinPopupMenuClassName;
    RegisterClassA(&wc);
}

// EnumThreadWindows callback: takes the first visible window of the popup class that has a "this"
// property and an owner that is not itself a popup, and returns FALSE to stop the enumeration
// there.
BOOL CALLBACK FindTopPopup(HWND h, LPARAM out)
{
    char name[64] = "";
    GetClassNameA(h, name, sizeof(name));
    // The "this" window property leads from the handle back to its SkinPopupMenuWnd.
    auto* popup = static_cast<SkinPopupMenuWnd*>(GetPropA(h, "this"));
    const HWND owner = GetWindow(h, GW_OWNER);
    // A submenu's owner is its parent popup.
    if (std::string(name) == kSkinPopupMenuClassName && popup && IsWindowVisible(h) && owner &&
        GetPropA(owner, "this") == nullptr)
    {
        *reinterpret_cast<SkinPopupMenuWnd**>(out) = popup;
        return FALSE;
    }
    return TRUE;
}

// The top-level popup shown on this thread, or none.
SkinPopupMenuWnd* TopPopup()
{
    SkinPopupMenuWnd* found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindTopPopup, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Posts the Escape to the thread with no window, so whichever message loop is running picks it up.
void CALLBACK EscapeTheMenu(HWND, UINT, UINT_PTR, DWORD)
{
    PostThreadMessageA(GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
}

// The centre of an item in the popup's client coordinates.
POINT ItemCentre(SkinPopupMenuWnd& popup, int index)
{
    RECT client;
    GetClientRect(popup.GetSafeHwnd(), &client);
    // The popup's own scroll state, item height and first visible item are used, so the point
    // follows the menu as it scrolls.
    const RECT item = GetPopupItemRect(client, popup.GetScroll(), popup.GetItemHeight(), popup.GetFirstVisible(), index);
    return POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
}

LPARAM Point(POINT p) { return MAKELPARAM(p.x, p.y); }

// Steps run one after the other from a thread timer, which the menu's own loop dispatches. A step
// returns false to be tried again on the next tick. Past the time-out the test fails and the menu
// is ended with an Escape.
class MenuScript
{
public:
    using Step = std::function<bool(SkinPopupMenuWnd& top)>;

    // The script registers itself as the one current script, so only one may exist at a time, and
    // it starts a 30 ms thread timer that only a loop dispatching messages will run.
    explicit MenuScript(std::vector<Step> steps, DWORD timeoutMs = 4000)
        : m_steps(std::move(steps)), m_deadline(GetTickCount() + timeoutMs)
    {
        s_current = this;
        m_timer = SetTimer(nullptr, 0, 30, &OnTimer);
    }
    // After a time-out m_next is one past the end, so the step check fails along with the time-out
    // check.
    ~MenuScript()
    {
        KillTimer(nullptr, m_timer);
        s_current = nullptr;
        EXPECT_EQ(m_steps.size(), m_next) << "not every step was taken";
        EXPECT_FALSE(m_timedOut) << "the script timed out";
    }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD)
    {
        if (s_current)
            s_current->Tick();
    }
    // A step is tried only while a top-level popup is visible, so early ticks wait for the menu to
    // appear; a step that returns false stays current.
    void Tick()
    {
        if (m_next >= m_steps.size())
            return;
        if (GetTickCount() > m_deadline)
        {
            m_timedOut = true;
            // One past the end keeps the first check in Tick true, so no later tick runs a step.
            m_next = m_steps.size() + 1;
            // The Escape is posted to the thread, so it ends the menu whichever popup has focus.
            PostThreadMessageA(GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
            return;
        }
        SkinPopupMenuWnd* top = TopPopup();
        if (top && m_steps[m_next](*top))
            ++m_next;
    }

    // The script the static timer callback forwards to; it is null between scripts.
    static MenuScript* s_current;
    std::vector<Step> m_steps;
    DWORD m_deadline;
    UINT_PTR m_timer = 0;
    size_t m_next = 0;
    bool m_timedOut = false;
};
MenuScript* MenuScript::s_current = nullptr;

// Walks down to the deepest open submenu and posts the key there, so keys sent after a submenu
// opens act on that submenu.
MenuScript::Step Key(UINT key)
{
    return [key](SkinPopupMenuWnd& top) {
        SkinPopupMenuWnd* target = &top;
        while (target->GetChild())
            target = target->GetChild();
        PostMessageA(target->GetSafeHwnd(), WM_KEYDOWN, key, 0);
        return true;
    };
}

class PopupMenus : public ::testing::Test
{
protected:
    PopupMenus() : host(200, 150, 300, 200, WS_CAPTION)
    {
        RegisterPopupClass();
        // Positions: 0 "&One" (101), 1 a separator, 2 "&Two" (102), 3 "&More", which opens hSub
        // with "&Deep" (301) and "D&eeper" (302).
        hMenu = CreatePopupMenu();
        hSub = CreatePopupMenu();
        AppendMenuA(hSub, MF_STRING, 301, "&Deep");
        AppendMenuA(hSub, MF_STRING, 302, "D&eeper");
        AppendMenuA(hMenu, MF_STRING, 101, "&One");
        AppendMenuA(hMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(hMenu, MF_STRING, 102, "&Two\tCtrl+T");
        AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), "&More");
    }
    ~PopupMenus() override
    {
        // hSub is attached to hMenu, so destroying hMenu frees both.
        DestroyMenu(hMenu);
        skintest::PumpFor(20);  // the menu's end and its commands reach the host
    }
    // The script lives only for the tracking call, so its destructor checks the steps once
    // TrackSkinPopupMenu has returned; x and y are a screen point.
    int Track(UINT flags, std::vector<MenuScript::Step> steps, int x = 300, int y = 250)
    {
        MenuScript script(std::move(steps));
        return TrackSkinPopupMenu(hMenu, flags, x, y, host.Handle(), FALSE);
    }
    std::vector<skintest::HostMessage> Commands()
    {
        // Pumps first, because posted commands reach the host only after tracking returns.
        skintest::PumpFor(20);
        return host.Of(WM_COMMAND);
    }

    HostWindow host;
    HMENU hMenu = nullptr;
    HMENU hSub = nullptr;
};

} // namespace

TEST_F(PopupMenus, DownDownEnterReturnsTheCommandWithoutPostingIt)
{
    // Down from none gives the first item, the next Down skips the separator.
    EXPECT_EQ(102, Track(TPM_RETURNCMD, {Key(VK_DOWN), Key(VK_DOWN), Key(VK_RETURN)}));
    EXPECT_TRUE(Commands().empty()) << "no WM_COMMAND with TPM_RETURNCMD";
    EXPECT_EQ(nullptr, TopPopup()) << "the popup is gone";
}

TEST_F(PopupMenus, WithoutTheReturnFlagTheCommandIsPosted)
{
    // Without TPM_RETURNCMD the call returns 1, and command 101 goes to the host as a WM_COMMAND.
    EXPECT_EQ(1, Track(0, {Key(VK_DOWN), Key(VK_RETURN)}));
    const auto commands = Commands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(101u, commands[0].wParam);
}

TEST_F(PopupMenus, AMnemonicChoosesItsItem)
{
    // 'T' matches "&Two\tCtrl+T" at position 2, whose command is 102.
    EXPECT_EQ(102, Track(TPM_RETURNCMD, {Key('T')}));
}

TEST_F(PopupMenus, EscapeAndAClickOutsideEndWithZero)
{
    // One menu after the other, as a program opens a menu from another's command: the end of one
    // does not end the next.
    EXPECT_EQ(0, Track(TPM_RETURNCMD, {Key(VK_DOWN), Key(VK_ESCAPE)}));
    EXPECT_EQ(0, Track(0, {Key(VK_ESCAPE)})) << "Escape without the return flag";
    EXPECT_EQ(0, Track(TPM_RETURNCMD, {[](SkinPopupMenuWnd& top) {
        // (-40, -40) in client coordinates lies above and left of the popup, so the click lands
        // outside it.
        PostMessageA(top.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-40, -40));
        return true;
    }}));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(PopupMenus, AClickOnAnItemChoosesItAndOnASeparatorDoesNot)
{
    EXPECT_EQ(102, Track(TPM_RETURNCMD, {[](SkinPopupMenuWnd& top) {
        // Position 1 is the separator; the next step checks that the menu is still open.
        PostMessageA(top.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(ItemCentre(top, 1)));
        return true;
    }, [](SkinPopupMenuWnd& top) {
        EXPECT_FALSE(top.DoneFlag()) << "a separator keeps the menu open";
        PostMessageA(top.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(ItemCentre(top, 2)));
        return true;
    }}));
}

TEST_F(PopupMenus, ASubmenuOpensAfterItsDelayAndItsItemIsChosen)
{
    DWORD moved = 0, opened = 0;
    // Position 3 is "&More". The second step returns false on every 30 ms tick until the child
    // exists, so opened minus moved measures the delay to within about one tick.
    const int result = Track(TPM_RETURNCMD, {
        [&](SkinPopupMenuWnd& top) {
            PostMessageA(top.GetSafeHwnd(), WM_MOUSEMOVE, 0, Point(ItemCentre(top, 3)));
            moved = GetTickCount();
            return true;
        },
        [&](SkinPopupMenuWnd& top) {
            if (!top.GetChild())
                return false;
            opened = GetTickCount();
            return true;
        },
        [&](SkinPopupMenuWnd& top) {
            // The top popup has the mouse: a click on the submenu arrives in its coordinates.
            SkinPopupMenuWnd& child = *top.GetChild();
            EXPECT_TRUE(IsWindowVisible(child.GetSafeHwnd()));
            RECT topRect, childRect;
            GetWindowRect(top.GetSafeHwnd(), &topRect);
            GetWindowRect(child.GetSafeHwnd(), &childRect);
            EXPECT_GE(childRect.left, topRect.right - 8) << "the submenu opens beside the item";
            // Position 1 of the submenu is "D&eeper", command 302.
            POINT p = ItemCentre(child, 1);
            MapWindowPoints(child.GetSafeHwnd(), top.GetSafeHwnd(), &p, 1);
            PostMessageA(top.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(p));
            return true;
        }});
    EXPECT_EQ(302, result);
    EXPECT_GE(opened - moved, 450u) << "the submenu waited for its delay";
}

TEST_F(PopupMenus, RightOpensASubmenuAtOnceAndEnterThereChooses)
{
    // Up from no hot item must reach "&More", the last item, for Right to open its submenu; the
    // third step waits for the child, and Down there gives "&Deep" (301).
    EXPECT_EQ(301, Track(TPM_RETURNCMD, {Key(VK_UP), Key(VK_RIGHT), [](SkinPopupMenuWnd& top) {
        return top.GetChild() != nullptr;
    }, Key(VK_DOWN), Key(VK_RETURN)}));
}

TEST_F(PopupMenus, ALongMenuScrollsOneItemPerArrowClick)
{
    // 200 items are more than the work area can show, so the popup has to scroll.
    HMENU hLong = CreatePopupMenu();
    for (int i = 0; i < 200; ++i)
        AppendMenuA(hLong, MF_STRING, 1000 + i, ("Item " + std::to_string(i)).c_str());
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    // The script is built here rather than through Track, because Track always tracks hMenu.
    MenuScript script({
        [&](SkinPopupMenuWnd& top) {
            RECT window;
            GetWindowRect(top.GetSafeHwnd(), &window);
            EXPECT_EQ(area.top, window.top);
            EXPECT_EQ(area.bottom, window.bottom) << "the work area's height";
            EXPECT_TRUE(top.GetScroll().scrolling);
            EXPECT_LT(top.GetScroll().visibleCount, 200);
            const RECT& down = top.GetScroll().downArrow;
            PostMessageA(top.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                         MAKELPARAM((down.left + down.right) / 2, (down.top + down.bottom) / 2));
            return true;
        },
        [](SkinPopupMenuWnd& top) {
            // One click on the down arrow moved the first visible item from 0 to 1.
            EXPECT_EQ(1, top.GetFirstVisible());
            const RECT& down = top.GetScroll().downArrow;
            PostMessageA(top.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                         MAKELPARAM((down.left + down.right) / 2, (down.top + down.bottom) / 2));
            return true;
        },
        [](SkinPopupMenuWnd& top) {
            EXPECT_EQ(2, top.GetFirstVisible());
            const RECT& up = top.GetScroll().upArrow;
            PostMessageA(top.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                         MAKELPARAM((up.left + up.right) / 2, (up.top + up.bottom) / 2));
            return true;
        },
        [](SkinPopupMenuWnd& top) {
            EXPECT_EQ(1, top.GetFirstVisible());
            // The first visible item is the one at the top of the items.
            PostMessageA(top.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, Point(ItemCentre(top, 1)));
            return true;
        }});
    // Item 1 holds command 1000 + 1, the item the last step clicks.
    EXPECT_EQ(1001, TrackSkinPopupMenu(hLong, TPM_RETURNCMD, 300, 100, host.Handle(), FALSE));
    DestroyMenu(hLong);
}

TEST_F(PopupMenus, APopupAtTheScreensEdgesStaysInsideTheWorkArea)
{
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    // Near the bottom-right corner with default alignment, the popup would run past the right and
    // bottom edges; near the top-left corner, right and bottom alignment would push it past the
    // left and top edges.
    struct Case { int x, y; UINT flags; } cases[] = {
        {area.right - 3, area.bottom - 3, 0},
        {area.left + 3, area.top + 3, TPM_RIGHTALIGN | TPM_BOTTOMALIGN},
    };
    for (const Case& c : cases)
    {
        RECT window{};
        EXPECT_EQ(0, Track(TPM_RETURNCMD | c.flags, {[&](SkinPopupMenuWnd& top) {
            GetWindowRect(top.GetSafeHwnd(), &window);
            return true;
        }, Key(VK_ESCAPE)}, c.x, c.y));
        EXPECT_GE(window.left, area.left);
        EXPECT_GE(window.top, area.top);
        EXPECT_LE(window.right, area.right);
        EXPECT_LE(window.bottom, area.bottom);
        EXPECT_GT(window.right - window.left, 40) << "a real popup was shown";
        EXPECT_TRUE(window.right == area.right || window.left == area.left) << "moved against the edge";
    }
}

TEST_F(PopupMenus, TheSystemMenuModePostsASystemCommand)
{
    // Built here because Track always passes FALSE for the system menu mode.
    MenuScript script({Key(VK_DOWN), Key(VK_RETURN)});
    // The last argument TRUE selects the system menu mode, so command 101 arrives as WM_SYSCOMMAND
    // instead of WM_COMMAND.
    EXPECT_EQ(1, TrackSkinPopupMenu(hMenu, 0, 300, 250, host.Handle(), TRUE));
    skintest::PumpFor(20);
    const auto commands = host.Of(WM_SYSCOMMAND);
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ(101u, commands[0].wParam);
    EXPECT_TRUE(host.Of(WM_COMMAND).empty());
}

TEST_F(PopupMenus, AQuitDuringTheMenuEndsItAndReachesTheProgram)
{
    EXPECT_EQ(0, Track(TPM_RETURNCMD, {[](SkinPopupMenuWnd&) {
        // Posted from inside a step, while the menu's own loop is pumping.
        PostQuitMessage(9);
        return true;
    }}));
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit was lost";
    EXPECT_EQ(9u, msg.wParam);
}

TEST_F(PopupMenus, APopupThatCannotBeCreatedEndsTheMenuAtOnce)
{
    // With the class gone, creating the popup window fails.
    UnregisterClassA(kSkinPopupMenuClassName, GetModuleHandleA(nullptr));
    // Should the menu wait, the guard ends it with an Escape after two seconds.
    const UINT_PTR guard = SetTimer(nullptr, 0, 2000, &EscapeTheMenu);
    const DWORD start = GetTickCount();
    EXPECT_EQ(0, TrackSkinPopupMenu(hMenu, TPM_RETURNCMD, 300, 250, host.Handle(), FALSE));
    EXPECT_LT(GetTickCount() - start, 1000u) << "the menu waited for a popup that does not exist";
    KillTimer(nullptr, guard);
    // Registered again so later tests can create popups.
    RegisterPopupClass();
}

namespace {

const COLORREF kKey = RGB(0, 128, 0);     // the skin's transparent colour
const COLORREF kInk = RGB(200, 40, 160);  // what the item images show besides it
// The canvas background, neither the transparent colour nor the ink.
const COLORREF kPaper = RGB(250, 250, 240);

// A popup window of the menu, not shown, in a skin whose Application object names kKey as its
// transparent colour: "KEY" is a 4 x 4 image, its left half kKey, its right half kInk.
class SkinnedPopup : public PopupMenus
{
protected:
    void SetUp() override
    {
        // The Application object holds the transparent colour in m_color3, enabled by
        // m_useTransparentColor.
        std::unique_ptr<SkinObject> application(new ApplicationSkinObject);
        // A raw pointer is kept before the store takes ownership, so a test can change the flag
        // later.
        this->application = static_cast<ApplicationSkinObject*>(application.get());
        this->application->m_color3 = kKey;
        this->application->m_useTransparentColor = 1;
        ASSERT_TRUE(skin.Store().AddObject(application));
        skin.AddImage("KEY", 4, 4, {kKey, kKey, kInk, kInk, kKey, kKey, kInk, kInk,
                                    kKey, kKey, kInk, kInk, kKey, kKey, kInk, kInk});
        object.m_itemMargins = {2, 1, 2, 1};
        skintest::NameImage(object.m_itemSeparatorImage, "KEY", 4, 4);
        skintest::NameImage(object.m_itemActiveImage, "KEY", 4, 4);
        skintest::NameImage(object.m_itemCheckImage, "KEY", 4, 4);
        skintest::NameImage(object.m_itemSubmenu, "KEY", 4, 4);
        // The popup is created but never shown; tests draw it into a canvas or send it messages
        // directly.
        popup.reset(new SkinPopupMenuWnd(host.Handle(), nullptr, SkinPopupMenuWnd::ReturnCommandMenu));
        ASSERT_TRUE(popup->Create());
        popup->ApplySkin(&object);
    }
    void TearDown() override
    {
        // The window is closed before its object is destroyed.
        popup->Close();
        popup.reset();
    }

    skintest::LoadedSkin skin;
    ApplicationSkinObject* application = nullptr;
    PopupMenuSkinObject object;
    std::unique_ptr<SkinPopupMenuWnd> popup;
};

// The check image, the hot item's background, the separator and the submenu arrow all leave out
// the transparent colour the popup's skinned-window base took from the skin; the command images
// are those the base's popup record names.
TEST_F(SkinnedPopup, ItemsLeaveOutTheSkinsTransparentColourAndShowThePopupRecordsImages)
{
    const COLORREF imageColour = RGB(10, 90, 200);
    // A one-image list of solid 16 x 16 pixels; imageOfCommand maps command 102 to image 0 of the
    // normal list.
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32, 1, 0);
    std::vector<COLORREF> pixels(256, imageColour);
    HBITMAP bitmap = skintest::MakeBitmap32(16, 16, pixels.data());
    ImageList_Add(list, bitmap, nullptr);
    DeleteObject(bitmap);
    SkinPopupInfo info;
    info.imageOfCommand[102] = 0;
    info.normal = list;
    popup->SetPopupInfo(info);

    // Item 101 is checked so that its check image is drawn.
    CheckMenuItem(hMenu, 101, MF_BYCOMMAND | MF_CHECKED);
    popup->SetMenu(hMenu);
    const SIZE size = popup->Measure();
    // The window gets the measured size, so its client rectangle matches what Measure laid out.
    SetWindowPos(popup->GetSafeHwnd(), nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // SendMessageA makes the hover take effect before the next line reads the hot item.
    SendMessageA(popup->GetSafeHwnd(), WM_MOUSEMOVE, 0, Point(ItemCentre(*popup, 0)));  // item 0 is hot
    ASSERT_EQ(0, popup->GetHotItem());

    RECT client{};
    GetClientRect(popup->GetSafeHwnd(), &client);
    skintest::DibCanvas canvas(client.right, client.bottom, kPaper);
    popup->Draw(canvas.Dc());

    const struct
    {
        int index;
        const char* what;
    } items[] = {{0, "checked and hot"}, {1, "separator"}, {3, "submenu"}};
    for (const auto& item : items)
    {
        // First visible item 0, since the unshown popup has not scrolled.
        RECT rect = GetPopupItemRect(client, popup->GetScroll(), popup->GetItemHeight(), 0, item.index);
        EXPECT_GT(skintest::CountColour(canvas, kInk, rect), 0) << item.what << ": its image is drawn";
        EXPECT_EQ(0, skintest::CountColour(canvas, kKey, rect)) << item.what << ": the transparent colour is left out";
    }
    const RECT two = GetPopupItemRect(client, popup->GetScroll(), popup->GetItemHeight(), 0, 2);
    // A point 5 pixels in from the item's corner is expected to fall on the 16 x 16 command image.
    EXPECT_EQ(imageColour, canvas.At(two.left + 5, two.top + 5)) << "the command's image from the popup record";
    ImageList_Destroy(list);
}

// A skin change forgets the window rectangle the non-client paint saw: the next paint makes the
// region anew even at the same size (here the new skin wants none).
TEST_F(SkinnedPopup, ASkinChangeRenewsTheRegionAtTheSameSize)
{
    const HWND hWnd = popup->GetSafeHwnd();
    // A wParam of 1 asks for the whole frame, so the popup builds its region from the skin's
    // transparent colour.
    SendMessageA(hWnd, WM_NCPAINT, 1, 0);
    // An empty region to receive the window's region; GetWindowRgn returns ERROR when the window
    // has none.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(ERROR, GetWindowRgn(hWnd, region)) << "the skin's transparent colour shapes the window";
    EXPECT_FALSE(IsRectEmpty(&popup->GetSeenWindowRect()));

    // Changed through the kept pointer, then the same popup object is applied again.
    application->m_useTransparentColor = 0;
    popup->ApplySkin(&object);
    EXPECT_TRUE(IsRectEmpty(&popup->GetSeenWindowRect())) << "forgotten at the skin change";
    SendMessageA(hWnd, WM_NCPAINT, 1, 0);
    EXPECT_EQ(ERROR, GetWindowRgn(hWnd, region)) << "the new skin's window has no region";
    DeleteObject(region);
}

} // namespace
