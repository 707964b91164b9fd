// Modal and modeless dialogs: the layer's own loop, its ends, its owner, and the object attached
// from the dialog's first message on.
#include "Framework.h"
#include "ModalAnswer.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Logs every message the object receives, from the first one on.
class LoggingDialog : public CDialog
{
public:
    explicit LoggingDialog(UINT nIDTemplate = IDD_TEST, CWnd* pParent = nullptr) : CDialog(nIDTemplate, pParent) {}

    // Holds every message that reached WindowProc, in the order received.
    std::vector<UINT> log;
    bool createHandlerRan = false;
    // Returned from OnCreate once the base has accepted creation; -1 refuses it.
    int createAnswer = 0;
    int endInInit = 0;  // when not 0, OnInitDialog ends the dialog with it

    BOOL OnInitDialog() override
    {
        // The base runs first, so an EndDialog from endInInit comes after the framework's own
        // initialisation of the dialog.
        CDialog::OnInitDialog();
        if (endInInit)
            EndDialog(endInInit);
        return TRUE;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The message is logged before the base handles it, so a message that ends the window is
        // still recorded.
        log.push_back(message);
        return CDialog::WindowProc(message, wParam, lParam);
    }

    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        createHandlerRan = true;
        if (CDialog::OnCreate(lpCreateStruct) == -1)
            return -1;
        return createAnswer;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LoggingDialog, CDialog)
    ON_WM_CREATE()
END_MESSAGE_MAP()

std::vector<UINT> Only(const std::vector<UINT>& log, std::vector<UINT> wanted)
{
    // Keeps the log's order and any repeats, and drops every message that is not in wanted.
    std::vector<UINT> kept;
    for (UINT message : log) {
        if (std::find(wanted.begin(), wanted.end(), message) != wanted.end())
            kept.push_back(message);
    }
    return kept;
}

} // namespace

TEST(ModalDialog, EachWayOfEndingGivesItsResult)
{
    // Each way of closing the dialog is paired with the result DoModal must return for it.
    const struct {
        const char* how;
        ModalStep step;
        INT_PTR result;
    } cases[] = {
        {"OK button", ClickButton(IDOK), IDOK},
        {"Cancel button", ClickButton(IDCANCEL), IDCANCEL},
        {"Enter presses the default button", PressKey(VK_RETURN), IDOK},
        {"Escape", PressKey(VK_ESCAPE), IDCANCEL},
        {"system close", CloseBySystemMenu(), IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        LoggingDialog dialog;
        HWND hSeen = nullptr;
        bool heldByObject = false;
        {
            // The Look step runs while the dialog is open. The object must hold the handle both as
            // m_hWnd and in the permanent map.
            ModalAnswerer answer({Look([&](HWND hDialog) {
                                      hSeen = hDialog;
                                      heldByObject = CWnd::FromHandlePermanent(hDialog) == &dialog &&
                                                     dialog.m_hWnd == hDialog;
                                  }),
                                  c.step},
                                 "Framework test");
            EXPECT_EQ(c.result, dialog.DoModal());
        }
        EXPECT_TRUE(heldByObject);
        // After DoModal returns, the window is gone, the member is cleared, and the map no longer
        // knows the handle.
        EXPECT_FALSE(IsWindow(hSeen)) << "the dialog is destroyed when DoModal returns";
        EXPECT_EQ(nullptr, dialog.m_hWnd);
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hSeen));
    }
}

TEST(ModalDialog, TheObjectSeesTheWindowFromItsFirstMessage)
{
    LoggingDialog dialog;
    {
        ModalAnswerer answer({PressKey(VK_ESCAPE)}, "Framework test");
        dialog.DoModal();
    }
    ASSERT_FALSE(dialog.log.empty());
    // WM_NCCREATE coming first shows the object is attached before creation completes, which is
    // also why OnCreate runs through the message map.
    EXPECT_EQ(static_cast<UINT>(WM_NCCREATE), dialog.log.front());
    EXPECT_TRUE(dialog.createHandlerRan);
    // Only filters out every other message, so this checks just the relative order of these five.
    const std::vector<UINT> expected = {WM_NCCREATE, WM_CREATE, WM_SETFONT, WM_INITDIALOG, WM_NCDESTROY};
    EXPECT_EQ(expected, Only(dialog.log, expected));
    EXPECT_EQ(static_cast<UINT>(WM_NCDESTROY), dialog.log.back());
}

TEST(ModalDialog, AModelessDialogIsHeldFromCreationToo)
{
    LoggingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    EXPECT_TRUE(dialog.createHandlerRan);
    EXPECT_EQ(static_cast<UINT>(WM_NCCREATE), dialog.log.front());
    const std::vector<UINT> expected = {WM_NCCREATE, WM_CREATE, WM_INITDIALOG};
    EXPECT_EQ(expected, Only(dialog.log, {WM_NCCREATE, WM_CREATE, WM_INITDIALOG}));
    // Create refuses an object that already has a window.
    EXPECT_FALSE(dialog.Create(IDD_TEST)) << "one window per object";
    HWND hWnd = dialog.m_hWnd;
    // EndDialog on a modeless dialog hides it and leaves the window alive.
    dialog.EndDialog(5);
    EXPECT_TRUE(IsWindow(hWnd)) << "a modeless dialog is only hidden";
    EXPECT_FALSE(IsWindowVisible(hWnd));
}

TEST(ModalDialog, ARefusedCreationEndsWithoutALoop)
{
    LoggingDialog modal;
    // OnCreate returning -1 refuses the window, so no loop runs, the guard sees no dialog, and
    // DoModal gives -1.
    modal.createAnswer = -1;
    ModalAnswerer guard({});
    EXPECT_EQ(-1, modal.DoModal());
    EXPECT_TRUE(modal.createHandlerRan);
    EXPECT_EQ(nullptr, modal.m_hWnd);

    LoggingDialog modeless;
    modeless.createAnswer = -1;
    EXPECT_FALSE(modeless.Create(IDD_TEST));
    EXPECT_EQ(nullptr, modeless.m_hWnd);
}

TEST(ModalDialog, AMissingTemplateGivesMinusOne)
{
    ModalAnswerer guard({});
    // The template is expected to be missing, so no window is made and nothing is logged.
    LoggingDialog dialog(999);
    EXPECT_EQ(-1, dialog.DoModal());
    EXPECT_TRUE(dialog.log.empty());
    EXPECT_FALSE(dialog.Create(999));
}

TEST(ModalDialog, EndingInOnInitDialogReturnsAtOnce)
{
    ModalAnswerer guard({});
    LoggingDialog dialog;
    dialog.endInInit = 42;
    EXPECT_EQ(42, dialog.DoModal());
    // Ending during OnInitDialog returns before the dialog is ever shown, so no WM_SHOWWINDOW is
    // logged.
    EXPECT_EQ(0, std::count(dialog.log.begin(), dialog.log.end(), static_cast<UINT>(WM_SHOWWINDOW)))
        << "the dialog was never shown";
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST(ModalDialog, TheOwnerTakesNoInputWhileTheDialogRuns)
{
    LoggingDialog owner;
    ASSERT_TRUE(owner.Create(IDD_TEST));
    owner.ShowWindow(SW_SHOW);

    // With a parent: the parent's top-level window owns the dialog.
    CWnd* pEdit = owner.GetDlgItem(IDC_TEST_EDIT);
    ASSERT_NE(nullptr, pEdit);
    {
        // The parent passed is a child edit; the owner is expected to be that edit's top-level
        // window, owner.
        LoggingDialog dialog(IDD_TEST, pEdit);
        bool ownerEnabled = true;
        HWND hOwnerSeen = nullptr;
        ModalAnswerer answer({Look([&](HWND hDialog) {
                                  // This is read while the dialog runs, when the owner should be
                                  // disabled.
                                  ownerEnabled = IsWindowEnabled(owner.m_hWnd) != FALSE;
                                  hOwnerSeen = GetWindow(hDialog, GW_OWNER);
                              }),
                              PressKey(VK_ESCAPE)},
                             "Framework test");
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        EXPECT_FALSE(ownerEnabled);
        EXPECT_EQ(owner.m_hWnd, hOwnerSeen);
        // DoModal enables the owner again before it returns.
        EXPECT_TRUE(IsWindowEnabled(owner.m_hWnd)) << "enabled again afterwards";
    }

    // Without a parent: the active window owns it.
    SetActiveWindow(owner.m_hWnd);
    ASSERT_EQ(owner.m_hWnd, GetActiveWindow());
    {
        LoggingDialog dialog;
        HWND hOwnerSeen = nullptr;
        // No parent is given, so the window made active above becomes the owner.
        ModalAnswerer answer({Look([&](HWND hDialog) { hOwnerSeen = GetWindow(hDialog, GW_OWNER); }),
                              ClickButton(IDOK)},
                             "Framework test");
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_EQ(owner.m_hWnd, hOwnerSeen);
        EXPECT_TRUE(IsWindowEnabled(owner.m_hWnd));
    }
}

TEST(ModalDialog, AQuitMessageEndsTheLoopAndStaysForTheOuterOne)
{
    LoggingDialog dialog;
    INT_PTR result = 0;
    {
        // The quit is posted from inside the loop. The loop ends with -1 and leaves WM_QUIT queued
        // for an outer loop, carrying the exit code 7 as wParam.
        ModalAnswerer answer({Look([](HWND) { PostQuitMessage(7); })}, "Framework test");
        result = dialog.DoModal();
    }
    EXPECT_EQ(-1, result);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
    MSG msg = {};
    // PM_REMOVE takes the quit out of the queue, so it cannot end a later test's loop.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, msg.wParam);
}
