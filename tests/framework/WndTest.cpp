// CWnd: holding windows (attach, subclass, creation), routing through WindowProc and the map,
// letting go on destruction, and the window operations.
#include "Framework.h"
#include "MessageRecorder.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Counts what reaches it and rewrites one message through its map and Default().
class CountingEdit : public CWnd
{
public:
    // Counts every message routed through WindowProc. A count above zero shows the object is in
    // the window's chain.
    int messages = 0;
    // Counts PostNcDestroy calls; after the window is destroyed it should be exactly 1.
    int lastMessages = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        ++messages;
        // The base WindowProc looks up the map and otherwise falls back to the window's previous
        // procedure.
        return CWnd::WindowProc(message, wParam, lParam);
    }

    // Shouts every text it is given: the map's handler runs, then the edit's own procedure.
    LRESULT OnSetText(WPARAM, LPARAM lParam)
    {
        // For WM_SETTEXT, lParam points to a NUL-terminated string. It is copied so the sender's
        // buffer is never changed.
        std::string text = reinterpret_cast<const char*>(lParam);
        for (char& c : text)
            c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        // DefWindowProc on a subclassed window reaches the edit's original procedure. The edit
        // stores the upper-cased copy, so "quiet" reads back as "QUIET".
        return CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }

    // Default() passes the message being handled to the previous procedure unchanged.
    LRESULT OnGetTextLength(WPARAM, LPARAM) { return Default() + 1000; }

    // Runs after the window's last message. By then the object's handle is already cleared.
    void PostNcDestroy() override { ++lastMessages; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingEdit, CWnd)
    ON_MESSAGE(WM_SETTEXT, &CountingEdit::OnSetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, &CountingEdit::OnGetTextLength)
END_MESSAGE_MAP()

class TestDialog : public CDialog
{
public:
    TestDialog() : CDialog(IDD_TEST) {}
};

std::string Text(HWND hWnd)
{
    char buffer[256] = "";
    // At most 255 characters plus the NUL are read. An invalid handle leaves the buffer empty.
    GetWindowTextA(hWnd, buffer, sizeof buffer);
    return buffer;
}

} // namespace

TEST(Wnd, ASubclassedWindowRoutesThroughTheObjectUntilReleased)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    HWND hEdit = GetDlgItem(dialog.m_hWnd, IDC_TEST_EDIT);
    // Saved so the test can check that letting go restores exactly this procedure.
    const LONG_PTR original = GetWindowLongPtrA(hEdit, GWLP_WNDPROC);

    CountingEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(hEdit));
    EXPECT_EQ(hEdit, edit.m_hWnd);
    EXPECT_EQ(&edit, CWnd::FromHandlePermanent(hEdit));
    SetWindowTextA(hEdit, "quiet");
    EXPECT_EQ("QUIET", Text(hEdit));
    EXPECT_GT(edit.messages, 0);
    // The edit holds "QUIET", 5 characters. OnGetTextLength adds 1000 to what Default returns,
    // giving 1005.
    EXPECT_EQ(1005, GetWindowTextLengthA(hEdit));

    // One holder per window.
    CWnd second;
    // Both ways of taking hold are refused while another object holds the window.
    EXPECT_FALSE(second.SubclassWindow(hEdit));
    EXPECT_FALSE(second.Attach(hEdit));

    // Returns the handle, puts the old procedure back, clears m_hWnd and removes the permanent-map
    // entry. The window itself is left alone.
    EXPECT_EQ(hEdit, edit.UnsubclassWindow());
    EXPECT_EQ(nullptr, edit.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hEdit));
    EXPECT_EQ(original, GetWindowLongPtrA(hEdit, GWLP_WNDPROC));
    SetWindowTextA(hEdit, "quiet");
    EXPECT_EQ("quiet", Text(hEdit));
    EXPECT_TRUE(IsWindow(hEdit)) << "releasing does not destroy";
}

TEST(Wnd, AWindowSubclassedAfterUsStillWorksOnceWeLetGo)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    HWND hEdit = GetDlgItem(dialog.m_hWnd, IDC_TEST_EDIT);
    CountingEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(hEdit));
    // The recorder subclasses after the object, so its procedure sits in front of ours.
    MessageRecorder recorder(hEdit, {WM_SETTEXT});
    edit.UnsubclassWindow();  // the recorder is in front: our procedure stays in the chain
    SetWindowTextA(hEdit, "passed on");
    // The text arrives unchanged, not upper-cased. Once released, the object's procedure only
    // forwards and no longer uses the map.
    EXPECT_EQ("passed on", Text(hEdit));
    EXPECT_EQ(std::vector<std::string>{"WM_SETTEXT"}, recorder.Names());
}

TEST(Wnd, TheWindowsLastMessageReleasesTheObject)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    HWND hEdit = GetDlgItem(dialog.m_hWnd, IDC_TEST_EDIT);
    CountingEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(hEdit));
    ::DestroyWindow(hEdit);
    EXPECT_EQ(nullptr, edit.m_hWnd);
    EXPECT_EQ(1, edit.lastMessages);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hEdit));
}

TEST(Wnd, DeletingTheObjectDestroysItsWindow)
{
    HWND hDialog = nullptr;
    HWND hAttached = nullptr;
    {
        TestDialog dialog;
        ASSERT_TRUE(dialog.Create(IDD_TEST));
        hDialog = dialog.m_hWnd;

        // Attached only: its messages don't come through the object, but it still goes with it.
        CWnd attached;
        hAttached = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        // Attach records the handle in the object and the permanent map without changing the
        // window's procedure.
        ASSERT_TRUE(attached.Attach(hAttached));
        EXPECT_EQ(&attached, CWnd::FromHandlePermanent(hAttached));
    }
    EXPECT_FALSE(IsWindow(hDialog));
    EXPECT_FALSE(IsWindow(hAttached));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hDialog));

    // Detached first, the window stays.
    CWnd detached;
    HWND hKept = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(detached.Attach(hKept));
    // Detach hands the handle back and forgets it, so the destructor leaves the window. The test
    // destroys it itself.
    EXPECT_EQ(hKept, detached.Detach());
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hKept));
    EXPECT_TRUE(IsWindow(hKept));
    ::DestroyWindow(hKept);
}

TEST(Wnd, CreateHoldsTheWindowFromItsFirstMessage)
{
    class Child : public CWnd
    {
    public:
        std::vector<UINT> first;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            // Only the first two messages are kept, enough to show which messages arrive before
            // CreateWindowEx returns.
            if (first.size() < 2)
                first.push_back(message);
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    Child child;
    const RECT rect = {5, 6, 55, 26};
    ASSERT_TRUE(child.Create("STATIC", "child", WS_CHILD | WS_VISIBLE, rect, &dialog, 777));
    // WM_NCCREATE is a new window's first message. Seeing it in the object's WindowProc shows the
    // object holds the window during creation, not only after it.
    EXPECT_EQ((std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE}), child.first);
    EXPECT_EQ(GetDlgItem(dialog.m_hWnd, 777), child.m_hWnd);
    EXPECT_EQ(777, child.GetDlgCtrlID());
    RECT placed = {};
    GetWindowRect(child.m_hWnd, &placed);
    // A null source means screen coordinates. The two points are the RECT's corners, now in the
    // dialog's client coordinates.
    MapWindowPoints(nullptr, dialog.m_hWnd, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(5, placed.left);
    EXPECT_EQ(6, placed.top);
    EXPECT_EQ(55, placed.right);
    EXPECT_EQ(26, placed.bottom);
    // The object already holds a window, so Create refuses and the first window stays.
    EXPECT_FALSE(child.Create("STATIC", "again", WS_CHILD, rect, &dialog, 778)) << "one window per object";
    // Destroying through the object also clears m_hWnd.
    EXPECT_TRUE(child.DestroyWindow());
    EXPECT_EQ(nullptr, child.m_hWnd);
}

TEST(Wnd, GetDlgItemGivesTheHolderOrAWrapper)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    HWND hEdit = GetDlgItem(dialog.m_hWnd, IDC_TEST_EDIT);
    HWND hButton = GetDlgItem(dialog.m_hWnd, IDC_TEST_BUTTON);

    CountingEdit edit;
    ASSERT_TRUE(edit.SubclassWindow(hEdit));
    // A subclassed control gives back its holding object itself.
    EXPECT_EQ(&edit, dialog.GetDlgItem(IDC_TEST_EDIT));

    // An unheld control gives back a temporary wrapper, cached per window.
    CWnd* pWrapper = dialog.GetDlgItem(IDC_TEST_BUTTON);
    ASSERT_NE(nullptr, pWrapper);
    EXPECT_EQ(hButton, pWrapper->m_hWnd);
    EXPECT_EQ(pWrapper, dialog.GetDlgItem(IDC_TEST_BUTTON)) << "one wrapper per window";
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hButton)) << "a wrapper holds nothing";
    // The wrappers are freed here, so pWrapper must not be used after this call.
    CWnd::DeleteTempMap();
    EXPECT_TRUE(IsWindow(hButton)) << "dropping a wrapper leaves its window";

    // An unknown id and an object without a window both give null, not a wrapper.
    EXPECT_EQ(nullptr, dialog.GetDlgItem(4242));
    CWnd none;
    EXPECT_EQ(nullptr, none.GetDlgItem(IDC_TEST_EDIT));
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
}

TEST(Wnd, WindowOperations)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    EXPECT_FALSE(IsWindowVisible(dialog.m_hWnd));
    dialog.ShowWindow(SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(dialog.m_hWnd));

    CWnd* pEdit = dialog.GetDlgItem(IDC_TEST_EDIT);
    CWnd* pButton = dialog.GetDlgItem(IDC_TEST_BUTTON);
    pEdit->SetFocus();
    EXPECT_EQ(pEdit->m_hWnd, GetFocus());
    // SetFocus returns the window that had the focus, wrapped as a CWnd.
    CWnd* pPrevious = pButton->SetFocus();
    ASSERT_NE(nullptr, pPrevious);
    EXPECT_EQ(pEdit->m_hWnd, pPrevious->m_hWnd);
    EXPECT_EQ(pButton->m_hWnd, GetFocus());

    dialog.SetWindowText("renamed");
    CString title;
    // The return value is the text length: 7 for "renamed".
    EXPECT_EQ(7, dialog.GetWindowText(title));
    EXPECT_EQ("renamed", title);
    dialog.SetDlgItemText(IDC_TEST_EDIT, "item");
    EXPECT_EQ("item", Text(pEdit->m_hWnd));
    // pEdit is a plain wrapper, not a CountingEdit, so the edit's own length of 4 comes back with
    // nothing added.
    EXPECT_EQ(4, pEdit->SendMessage(WM_GETTEXTLENGTH));

    // Painting happens inside the call, not later from the queue.
    MessageRecorder paints(dialog.m_hWnd, {WM_PAINT});
    // TRUE marks the background for erasing, and the whole client area needs painting.
    InvalidateRect(dialog.m_hWnd, nullptr, TRUE);
    dialog.UpdateWindow();
    EXPECT_EQ(std::vector<std::string>{"WM_PAINT"}, paints.Names());
    paints.Clear();
    // The update region is already empty, so no WM_PAINT is sent.
    dialog.UpdateWindow();
    EXPECT_TRUE(paints.Names().empty()) << "nothing left to paint";
    // RedrawWindow with its defaults invalidates and paints at once, so exactly one WM_PAINT is
    // recorded.
    EXPECT_TRUE(dialog.RedrawWindow());
    EXPECT_EQ(std::vector<std::string>{"WM_PAINT"}, paints.Names());

    dialog.ShowWindow(SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(dialog.m_hWnd));
}

TEST(Wnd, AnObjectWithoutAWindowDoesNothing)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    dialog.ShowWindow(SW_SHOW);
    dialog.GetDlgItem(IDC_TEST_EDIT)->SetFocus();
    HWND hFocus = GetFocus();
    ASSERT_NE(nullptr, hFocus);

    CWnd none;
    // Without a window, SetFocus returns null, and the focus stays on the edit.
    EXPECT_EQ(nullptr, none.SetFocus());
    EXPECT_EQ(hFocus, GetFocus()) << "the focus stays where it was";
    EXPECT_FALSE(none.ShowWindow(SW_SHOW));
    EXPECT_FALSE(none.RedrawWindow());
    none.UpdateWindow();
    none.SetWindowText("x");
    none.SetDlgItemText(1, "x");
    // The text starts non-empty, to show that GetWindowText clears it even when there is no
    // window.
    CString text("left");
    EXPECT_EQ(0, none.GetWindowText(text));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(0, none.GetDlgCtrlID());
    // Destroying, detaching and unsubclassing all report failure instead of acting on a null
    // handle.
    EXPECT_FALSE(none.DestroyWindow());
    EXPECT_EQ(nullptr, none.Detach());
    EXPECT_EQ(nullptr, none.UnsubclassWindow());
}
