// The skin window base on real windows: the skin type of real controls, attach and detach with
// messages passing through, children skinned by handlers, and destruction leaving nothing behind.
#include "window/SkinWnd.h"

#include "core/SkinManager.h"
#include "data/SkinDataStore.h"
#include "data/types/ButtonSkinObjects.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>
#include <vector>

namespace
{
// Answered with 42 only by the windows' own procedure, so a 42 result shows that a message passed
// through any subclassing to it.
const UINT kProbe = WM_APP + 7;

// The windows' own procedure: answers the probe and notes what reached it.
struct Reached
{
    int probes = 0;
    int sysColorChanges = 0;
    bool ncDestroy = false;
    bool objectGoneAtNcDestroy = false;
};
// Global because OwnProc is a free function; SetUp resets it for each test.
Reached g_reached;

LRESULT CALLBACK OwnProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case kProbe:
        ++g_reached.probes;
        return 42;
    case WM_SYSCOLORCHANGE:
        ++g_reached.sysColorChanges;
        break;
    case WM_NCDESTROY:
        g_reached.ncDestroy = true;
        // At the window's last message, both the manager's child map and the "OBJECT" property
        // must already be empty, so the skin layer lets go before the own procedure sees
        // WM_NCDESTROY.
        g_reached.objectGoneAtNcDestroy = GetSkinManager().FindChildWnd(hWnd) == nullptr &&
                                          GetPropA(hWnd, "OBJECT") == nullptr;
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

const char kOwnClass[] = "SkinWndTestOwn";

void RegisterOwnClass()
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = OwnProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kOwnClass;
    RegisterClassA(&wc);
}

// A child with the id as its HMENU when a parent is given, otherwise a popup.
HWND Make(const char* className, DWORD style, HWND parent, int id = 0)
{
    return CreateWindowExA(0, className, "", style | (parent ? WS_CHILD : WS_POPUP), 0, 0, 120,
                           80, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           GetModuleHandleA(nullptr), nullptr);
}

TEST(GetControlKind, RealControls)
{
    // Registers the common-control classes so that CreateWindowExA finds them for the rows below.
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES | ICC_DATE_CLASSES |
                                                ICC_INTERNET_CLASSES | ICC_COOL_CLASSES |
                                                ICC_ANIMATE_CLASS | ICC_LINK_CLASS};
    InitCommonControlsEx(&init);
    RegisterOwnClass();
    HWND parent = Make(kOwnClass, 0, nullptr);
    ASSERT_NE(nullptr, parent);
    const struct
    {
        const char* className;
        DWORD style;
        int kind;
    } rows[] = {
        {"Button", BS_PUSHBUTTON, SkinTypeButton},
        {"Button", BS_DEFPUSHBUTTON, SkinTypeButton},
        {"Button", BS_CHECKBOX, SkinTypeCheckBox},
        {"Button", BS_AUTOCHECKBOX, SkinTypeCheckBox},
        {"Button", BS_3STATE, SkinTypeCheckBox},
        {"Button", BS_AUTO3STATE, SkinTypeCheckBox},
        {"Button", BS_RADIOBUTTON, SkinTypeRadio},
        {"Button", BS_AUTORADIOBUTTON, SkinTypeRadio},
        {"Button", BS_GROUPBOX, SkinTypeGroupBox},
        {"Static", 0, SkinTypeStatic},
        {"Edit", 0, SkinTypeEdit},
        {"ListBox", 0, SkinTypeListBox},
        {"ComboBox", CBS_DROPDOWNLIST, SkinTypeComboBox},
        {"ScrollBar", 0, SkinTypeScrollBar},
        {"msctls_progress32", 0, SkinTypeProgressBar},
        {"msctls_trackbar32", 0, SkinTypeSlider},
        {"msctls_updown32", 0, SkinTypeSpin},
        {"msctls_statusbar32", 0, SkinTypeStatusBar},
        {"ToolbarWindow32", 0, SkinTypeToolBar},
        {"SysListView32", 0, SkinTypeListView},
        {"SysTreeView32", 0, SkinTypeTreeView},
        {"SysTabControl32", 0, SkinTypeTab},
        {"SysHeader32", 0, SkinTypeHeader},
        {"ReBarWindow32", 0, SkinTypeRebar},
        {"SysIPAddress32", 0, SkinTypeScrollControl},
        {"SysDateTimePick32", 0, SkinTypeDateTime},
        {"SysMonthCal32", 0, SkinTypeMonthCalendar},
        {"SysAnimate32", 0, SkinTypeAnimate},
        {"SysLink", 0, 0},
        {kOwnClass, 0, 0},
    };
    for (const auto& row : rows)
    {
        // SysLink and the test's own class expect 0: no skin type.
        HWND control = Make(row.className, row.style, parent);
        ASSERT_NE(nullptr, control) << row.className;
        EXPECT_EQ(row.kind, GetControlKind(control)) << row.className << " style " << row.style;
    }

    // A combo box's list: its own list box only in a simple combo box.
    for (DWORD style : {static_cast<DWORD>(CBS_SIMPLE), static_cast<DWORD>(CBS_DROPDOWN),
                        static_cast<DWORD>(CBS_DROPDOWNLIST)})
    {
        HWND combo = Make("ComboBox", style, parent);
        COMBOBOXINFO info{};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(GetComboBoxInfo(combo, &info));
        ASSERT_NE(nullptr, info.hwndList);
        // Only the simple combo box's list maps to the list-box type; the lists of both drop-down
        // styles map to 0.
        EXPECT_EQ(style == CBS_SIMPLE ? SkinTypeListBox : 0, GetControlKind(info.hwndList))
            << "combo style " << style;
    }
    // Destroying the parent also destroys every control made under it.
    DestroyWindow(parent);
}

// A handler that counts itself and can refuse its window.
int g_handlersAlive = 0;
bool g_refuseAttach = false;

// Counts live instances so TearDown can check that every handler was deleted; Attach can be
// refused through g_refuseAttach; and the gray stock brush from GetEditColour lets a
// WM_CTLCOLOREDIT answer show that this handler replied.
class TestHandler : public SkinWnd
{
public:
    TestHandler() { ++g_handlersAlive; }
    ~TestHandler() override { --g_handlersAlive; }
    WNDPROC Attach(HWND hWnd) override { return g_refuseAttach ? nullptr : SkinWnd::Attach(hWnd); }
    HBRUSH GetEditColour(HDC) override
    {
        return static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    }
};

// Ignores both arguments, so every child handler the manager makes in these tests is a
// TestHandler.
SkinWnd* MakeTestHandler(int, SkinWnd*)
{
    return new TestHandler;
}

class SkinnedDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterOwnClass();
        g_reached = Reached();
        g_handlersAlive = 0;
        g_refuseAttach = false;
        // The previous maker is kept so TearDown can put it back.
        m_previousMaker = SetSkinHandlerMaker(&MakeTestHandler);
        // The manager's own store is the skin; it is empty in this program.
        std::unique_ptr<SkinObject> button(new SkinObject(SkinTypeButton));
        button->SetName("Button");
        ASSERT_NE(nullptr, GetSkinManager().GetDataStore());
        ASSERT_TRUE(GetSkinManager().GetDataStore()->AddObject(button));
        // Counted after the store is set up and before any window is made, so TearDown can compare
        // against it.
        windowsBefore = GetSkinManager().GetWindowCount();

        dialog = Make(kOwnClass, 0, nullptr);
        button1 = Make("Button", BS_PUSHBUTTON, dialog, 1001);
        edit = Make("Edit", 0, dialog, 1002);  // no Edit object in the skin: left alone
        ASSERT_TRUE(dialog && button1 && edit);
        // Read before any subclassing: this is the procedure the windows must get back on detach.
        ownProc = reinterpret_cast<WNDPROC>(GetWindowLongA(dialog, GWL_WNDPROC));
    }

    // The dialog is destroyed first unless a test already did, which removes its handlers; then
    // the maker is restored and the store cleared before the window count and the handler count
    // are checked.
    void TearDown() override
    {
        if (IsWindow(dialog))
            DestroyWindow(dialog);
        SetSkinHandlerMaker(m_previousMaker);
        GetSkinManager().GetDataStore()->Clear();
        EXPECT_EQ(windowsBefore, GetSkinManager().GetWindowCount()) << "the window map is empty";
        EXPECT_EQ(0, g_handlersAlive) << "every handler deleted";
    }

    // Registers a frame object for the dialog and attaches it.
    SkinWnd* AttachFrame()
    {
        // AddSkinWnd must return 1, and Attach must return the procedure it replaced, the window's
        // own.
        auto* frame = new TestHandler;
        EXPECT_EQ(1, GetSkinManager().AddSkinWnd(frame, dialog));
        EXPECT_EQ(ownProc, frame->Attach(dialog));
        return frame;
    }

    size_t windowsBefore = 0;
    HWND dialog = nullptr;
    HWND button1 = nullptr;
    HWND edit = nullptr;
    WNDPROC ownProc = nullptr;

private:
    SkinHandlerMaker m_previousMaker = nullptr;
};

TEST_F(SkinnedDialog, AttachAndDetachLetMessagesThrough)
{
    SkinWnd* frame = AttachFrame();
    // After attach the window runs SkinWndProc and the "OBJECT" property points at the frame.
    EXPECT_EQ(reinterpret_cast<LONG>(&SkinWndProc), GetWindowLongA(dialog, GWL_WNDPROC));
    EXPECT_EQ(frame, GetPropA(dialog, "OBJECT"));
    EXPECT_EQ(1, g_reached.sysColorChanges) << "attach tells the window its colours changed";
    EXPECT_EQ(42, SendMessageA(dialog, kProbe, 0, 0)) << "messages reach the window's own procedure";
    EXPECT_EQ(1, g_reached.probes);

    // Attaching skins the children: the button gets a handler because the store has a Button
    // object, and the edit does not because it has no Edit object.
    SkinWnd* handler = GetSkinManager().FindChildWnd(button1);
    ASSERT_NE(nullptr, handler) << "the button has a Button object in the skin";
    EXPECT_EQ(1u, frame->GetChildMap().size());
    EXPECT_EQ(handler, frame->GetChildMap().at(button1));
    EXPECT_EQ(nullptr, GetSkinManager().FindChildWnd(edit));
    EXPECT_EQ(frame, GetSkinManager().FindSkinWnd(button1)) << "a child's frame";

    // DetachWindow returns 1, restores the own procedure, removes both properties and drops the
    // child handlers, while messages still reach the own procedure.
    EXPECT_EQ(1, GetSkinManager().DetachWindow(dialog, 0));
    EXPECT_EQ(reinterpret_cast<LONG>(ownProc), GetWindowLongA(dialog, GWL_WNDPROC));
    EXPECT_EQ(nullptr, GetPropA(dialog, "OBJECT"));
    EXPECT_EQ(nullptr, GetPropA(button1, "OBJECT"));
    EXPECT_EQ(nullptr, GetSkinManager().FindChildWnd(button1)) << "children detached with it";
    EXPECT_EQ(42, SendMessageA(dialog, kProbe, 0, 0));
}

TEST_F(SkinnedDialog, DestroyWindowDeletesTheObjectsAndEmptiesTheMaps)
{
    AttachFrame();
    // Two handlers: the frame and the button's.
    ASSERT_EQ(2, g_handlersAlive);
    DestroyWindow(dialog);
    EXPECT_EQ(0, g_handlersAlive);
    EXPECT_TRUE(g_reached.ncDestroy) << "WM_NCDESTROY reaches the window's own procedure";
    EXPECT_TRUE(g_reached.objectGoneAtNcDestroy) << "after the object is gone";
}

TEST_F(SkinnedDialog, ResetDetachesFramesAndChildrenOnce)
{
    AttachFrame();
    // Reset must delete both handlers, restore the procedure and swap in a fresh empty store,
    // which is also the one GetLoadedSkinStore returns.
    GetSkinManager().Reset();
    EXPECT_EQ(0, g_handlersAlive);
    EXPECT_EQ(reinterpret_cast<LONG>(ownProc), GetWindowLongA(dialog, GWL_WNDPROC));
    ASSERT_NE(nullptr, GetSkinManager().GetDataStore());
    EXPECT_EQ(nullptr, GetSkinManager().GetDataStore()->FindObjectByType(SkinTypeButton))
        << "a fresh, empty store";
    EXPECT_EQ(GetSkinManager().GetDataStore(), GetLoadedSkinStore());
}

TEST_F(SkinnedDialog, ColourMessagesAndChildRemoval)
{
    std::unique_ptr<SkinObject> editObject(new SkinObject(SkinTypeEdit));
    editObject->SetName("Edit");
    // Added before attach, so the dialog's edit now gets a handler.
    ASSERT_TRUE(GetSkinManager().GetDataStore()->AddObject(editObject));
    HWND plainEdit = Make("Edit", 0, nullptr);  // not a child: never skinned
    SkinWnd* frame = AttachFrame();
    ASSERT_NE(nullptr, GetSkinManager().FindChildWnd(edit));
    HDC hdc = GetDC(dialog);
    // The gray brush can only have come from the edit's TestHandler.
    EXPECT_EQ(reinterpret_cast<LRESULT>(GetStockObject(GRAY_BRUSH)),
              SendMessageA(dialog, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc),
                           reinterpret_cast<LPARAM>(edit)))
        << "the edit's handler answers";
    EXPECT_NE(reinterpret_cast<LRESULT>(GetStockObject(GRAY_BRUSH)),
              SendMessageA(dialog, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc),
                           reinterpret_cast<LPARAM>(plainEdit)))
        << "an edit without a handler gets the window's own answer";
    ReleaseDC(dialog, hdc);
    DestroyWindow(plainEdit);

    ASSERT_EQ(2u, frame->GetChildMap().size());
    // The message returns 0 and shrinks the map to one; a later RemoveChild for the same button
    // also returns 0.
    EXPECT_EQ(0, SendMessageA(dialog, WM_SKIN_REMOVECHILD, reinterpret_cast<WPARAM>(button1), 0));
    EXPECT_EQ(1u, frame->GetChildMap().size()) << "a child handler going away tells its parent";
    EXPECT_EQ(0, frame->RemoveChild(button1));
}

TEST_F(SkinnedDialog, ReapplyingASkinRebindsTheSameHandlers)
{
    SkinWnd* frame = AttachFrame();
    SkinWnd* handler = GetSkinManager().FindChildWnd(button1);
    ASSERT_NE(nullptr, handler);
    SkinObject* button = GetSkinManager().GetDataStore()->FindObjectByType(SkinTypeButton);
    EXPECT_EQ(button, handler->GetSkinObject());
    // The binding is cleared so that the reapply below has to restore it.
    handler->SetSkinObject(nullptr);

    SkinObject frameObject(SkinTypeFrameWnd);
    // ApplySkin returns the object it replaced, null here. The handler count staying at 2 shows
    // the existing handler is rebound, not replaced.
    EXPECT_EQ(nullptr, frame->ApplySkin(&frameObject));
    EXPECT_EQ(handler, GetSkinManager().FindChildWnd(button1)) << "no new handler";
    EXPECT_EQ(2, g_handlersAlive);
    EXPECT_EQ(button, handler->GetSkinObject()) << "bound again";
    // Restoring null returns the local frameObject, so the frame keeps no pointer to it once the
    // test ends.
    EXPECT_EQ(&frameObject, frame->ApplySkin(nullptr));
}

// A control with an object of its own under the frame's object (same type, same control id) is
// drawn from it; the others from the skin's first object of their type.
TEST_F(SkinnedDialog, ControlObjectsByControlId)
{
    HWND button2 = Make("Button", BS_PUSHBUTTON, dialog, 1003);
    SkinObject frameObject(SkinTypeFrameWnd);
    std::unique_ptr<SkinObject> own(new ButtonSkinObject);
    own->SetName("OK button");
    own->SetControlId(1001);
    SkinObject* ownObject = own.get();
    // AddChild returns 1 and takes the object.
    ASSERT_EQ(1, frameObject.AddChild(own));
    // The lookup matches on both id and type: a wrong type, an id with no object of its own, or a
    // null parent all give null.
    EXPECT_EQ(ownObject, FindControlObjectById(&frameObject, 1001, SkinTypeButton));
    EXPECT_EQ(nullptr, FindControlObjectById(&frameObject, 1001, SkinTypeStatic));
    EXPECT_EQ(nullptr, FindControlObjectById(&frameObject, 1003, SkinTypeButton));
    EXPECT_EQ(nullptr, FindControlObjectById(nullptr, 1001, SkinTypeButton));

    auto* frame = new TestHandler;
    ASSERT_EQ(1, GetSkinManager().AddSkinWnd(frame, dialog));
    // The skin is applied before Attach, so the children are skinned with the frame's object in
    // place.
    frame->ApplySkin(&frameObject);
    frame->Attach(dialog);
    EXPECT_EQ(ownObject, GetSkinManager().FindChildWnd(button1)->GetSkinObject());
    EXPECT_EQ(GetSkinManager().GetDataStore()->FindObjectByType(SkinTypeButton),
              GetSkinManager().FindChildWnd(button2)->GetSkinObject());
    // Detached while frameObject, a local, is still alive.
    EXPECT_EQ(1, GetSkinManager().DetachWindow(dialog, 0));
}

// A handler that cannot subclass its window must not stay registered for the handle.
TEST_F(SkinnedDialog, RefusedAttachLeavesNoHandlerBehind)
{
    g_refuseAttach = true;
    // A plain SkinWnd, so it is not counted; only the refused child handler would change the
    // count.
    SkinWnd* frame = new SkinWnd;
    ASSERT_EQ(1, GetSkinManager().AddSkinWnd(frame, dialog));
    // The refused handler must be deleted and must appear in neither the manager nor the frame's
    // map.
    EXPECT_EQ(1, frame->SkinChild(button1, nullptr));
    EXPECT_EQ(nullptr, GetSkinManager().FindChildWnd(button1));
    EXPECT_TRUE(frame->GetChildMap().empty());
    EXPECT_EQ(0, g_handlersAlive);
    EXPECT_EQ(1, GetSkinManager().DetachWindow(dialog, 0));
}

// A window property "OBJECT" that the manager does not know is not followed.
TEST_F(SkinnedDialog, ForeignObjectPropertyIsNotTrusted)
{
    // A class whose procedure is SkinWndProc itself, for a window the manager never registered.
    WNDCLASSA wc{};
    wc.lpfnWndProc = SkinWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "SkinWndTestBare";
    RegisterClassA(&wc);
    HWND bare = Make("SkinWndTestBare", 0, nullptr);
    ASSERT_NE(nullptr, bare);
    struct Stranger : SkinWnd
    {
        bool called = false;
        LRESULT WindowProc(UINT, WPARAM, LPARAM) override
        {
            called = true;
            return 7;
        }
    } stranger;
    // The property points at a live SkinWnd the manager does not know, so the expected answer is
    // the default procedure's 0, and WindowProc must never run.
    SetPropA(bare, "OBJECT", &stranger);
    EXPECT_EQ(0, SendMessageA(bare, kProbe, 0, 0)) << "the default procedure answered";
    EXPECT_FALSE(stranger.called);
    // The property is removed before the window and the local stranger go away.
    RemovePropA(bare, "OBJECT");
    DestroyWindow(bare);
    UnregisterClassA("SkinWndTestBare", GetModuleHandleA(nullptr));
}
} // namespace
