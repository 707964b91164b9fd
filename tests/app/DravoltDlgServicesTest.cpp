// The services through which the engine reports to the user, on the one real main dialog.
#include "DravoltDlg.h"
#include "resource.h"

#include "MessageRecorder.h"
#include "WindowPixels.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Carries the wanted id in and the matches out through EnumChildWindows' LPARAM.
struct ChildSearch
{
    int id;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChildWithId(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<ChildSearch*>(lParam);
    if (GetDlgCtrlID(hWnd) == search->id)
        search->found.push_back(hWnd);
    // Returning TRUE keeps the enumeration going, so every descendant with the id is collected,
    // not just the first.
    return TRUE;
}

std::vector<HWND> ChildrenWithId(HWND hParent, int id)
{
    ChildSearch search = {id, {}};
    EnumChildWindows(hParent, &CollectChildWithId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Returns null unless exactly one window has IDC_PROGRESS, so a duplicate bar fails the tests just
// as a missing one does.
HWND ProgressBar(CDravoltDlg* pDialog)
{
    std::vector<HWND> bars = ChildrenWithId(pDialog->m_hWnd, IDC_PROGRESS);
    return bars.size() == 1 ? bars.front() : nullptr;
}

int BarPos(HWND hBar)
{
    return static_cast<int>(SendMessageA(hBar, PBM_GETPOS, 0, 0));
}

BOOL CALLBACK CountWindow(HWND, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

// Counts only top-level windows of this thread; EnumThreadWindows skips child windows.
int ThreadWindowCount()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

class Services : public ::testing::Test
{
protected:
    // Releasing the instance after every test means each test starts from a new dialog.
    // OneInstanceUntilReleased shows that the status does not carry over.
    void TearDown() override { CDravoltDlg::ReleaseInstance(); }

    // The instance with its window, shown.
    CDravoltDlg* Shown()
    {
        CDravoltDlg* pDialog = CDravoltDlg::GetInstance();
        // The window is created only if the instance has none yet. If Create fails, the dialog
        // comes back with a null m_hWnd, which the tests assert against.
        if (pDialog && !pDialog->m_hWnd && pDialog->Create(IDD_DRAVOLT_DIALOG))
            pDialog->ShowWindow(SW_SHOW);
        return pDialog;
    }
};

} // namespace

TEST_F(Services, OneInstanceUntilReleased)
{
    CDravoltDlg* pFirst = CDravoltDlg::GetInstance();
    ASSERT_NE(nullptr, pFirst);
    EXPECT_EQ(pFirst, CDravoltDlg::GetInstance());
    EXPECT_EQ(nullptr, pFirst->m_hWnd) << "made without a window";
    pFirst->SetStatus("JUMP");

    CDravoltDlg::ReleaseInstance();
    // A second release with no instance left must do no harm.
    CDravoltDlg::ReleaseInstance();  // nothing left to release
    CDravoltDlg* pSecond = CDravoltDlg::GetInstance();
    ASSERT_NE(nullptr, pSecond);
    EXPECT_EQ("", pSecond->GetStatus()) << "a new dialog";
}

TEST_F(Services, ReleasingTheInstanceDestroysItsWindow)
{
    CDravoltDlg* pDialog = Shown();
    ASSERT_NE(nullptr, pDialog);
    ASSERT_NE(nullptr, pDialog->m_hWnd);
    pDialog->ShowProgress(true);
    HWND hDialog = pDialog->m_hWnd;
    HWND hBar = ProgressBar(pDialog);
    ASSERT_NE(nullptr, hBar);
    CDravoltDlg::ReleaseInstance();
    EXPECT_FALSE(IsWindow(hBar));
    EXPECT_FALSE(IsWindow(hDialog));
}

TEST_F(Services, StatusIsKeptExactly)
{
    CDravoltDlg* pDialog = CDravoltDlg::GetInstance();
    ASSERT_NE(nullptr, pDialog);
    EXPECT_EQ("", pDialog->GetStatus());
    pDialog->SetStatus("JUMP");
    EXPECT_EQ("JUMP", pDialog->GetStatus());
    pDialog->SetStatus("jump");
    EXPECT_EQ("jump", pDialog->GetStatus());
    EXPECT_NE("JUMP", pDialog->GetStatus()) << "\"jump\" is not \"JUMP\"";
    pDialog->SetStatus("");
    EXPECT_EQ("", pDialog->GetStatus());
}

// Calling ShowProgress twice must reuse the first bar. The bar sits at 120,195 to 425,215 in
// dialog client coordinates; MapWindowPoints with a null source converts its screen rect to those
// coordinates. It is a smooth, visible child with range 0-100 and starts at position 0.
TEST_F(Services, ShowProgressMakesOneBarInItsPlace)
{
    CDravoltDlg* pDialog = Shown();
    ASSERT_NE(nullptr, pDialog);
    pDialog->ShowProgress(true);
    HWND hBar = ProgressBar(pDialog);
    pDialog->ShowProgress(true);
    ASSERT_EQ(1u, ChildrenWithId(pDialog->m_hWnd, IDC_PROGRESS).size()) << "shown twice, made once";
    ASSERT_EQ(hBar, ProgressBar(pDialog));

    char className[64] = "";
    GetClassNameA(hBar, className, sizeof className);
    EXPECT_STREQ(PROGRESS_CLASSA, className);
    RECT rc = {};
    GetWindowRect(hBar, &rc);
    MapWindowPoints(nullptr, pDialog->m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    EXPECT_EQ(120, rc.left);
    EXPECT_EQ(195, rc.top);
    EXPECT_EQ(425, rc.right);
    EXPECT_EQ(215, rc.bottom);
    const LONG style = GetWindowLongA(hBar, GWL_STYLE);
    EXPECT_TRUE(style & PBS_SMOOTH);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_TRUE(IsWindowVisible(hBar));
    PBRANGE range = {-1, -1};
    SendMessageA(hBar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(0, range.iLow);
    EXPECT_EQ(100, range.iHigh);
    EXPECT_EQ(0, BarPos(hBar));
}

TEST_F(Services, SetProgressPutsTheBarAtItsShare)
{
    CDravoltDlg* pDialog = Shown();
    ASSERT_NE(nullptr, pDialog);
    pDialog->ShowProgress(true);
    HWND hBar = ProgressBar(pDialog);
    ASSERT_NE(nullptr, hBar);
    // The expected position is done * 100 / total, truncated: 3 of 8 is 300 / 8 = 37.5, which
    // gives 37, and 2 of 3 gives 66. A total of 0 or below leaves the bar where the previous case
    // put it, at 66. In the last case 30000000 * 100 exceeds INT_MAX (2147483647), so 75 can come
    // out only if that product is not formed in int.
    const struct {
        int done, total, pos;
    } cases[] = {
        {3, 8, 37},     // integer division
        {8, 8, 100},
        {0, 8, 0},
        {1, 3, 33},
        {2, 3, 66},
        {3, 0, 66},     // no total: nothing happens
        {3, -4, 66},
        {30000000, 40000000, 75},  // done * 100 beyond int
    };
    for (const auto& c : cases) {
        pDialog->SetProgress(c.done, c.total);
        EXPECT_EQ(c.pos, BarPos(hBar)) << c.done << " of " << c.total;
    }
}

TEST_F(Services, TheBarPaintsItsShare)
{
    CDravoltDlg* pDialog = Shown();
    ASSERT_NE(nullptr, pDialog);
    pDialog->ShowProgress(true);
    pDialog->SetProgress(3, 8);
    HWND hBar = ProgressBar(pDialog);
    ASSERT_NE(nullptr, hBar);
    const Pixels pixels = CapturePrinted(hBar);
    ASSERT_FALSE(pixels.Empty());
    // Measures the share of the middle pixel row painted in the highlight colour. At 3 of 8 this
    // share should be near 0.37.
    const double share =
        static_cast<double>(pixels.CountInRow(pixels.Height() / 2, GetSysColor(COLOR_HIGHLIGHT))) / pixels.Width();
    EXPECT_NEAR(0.37, share, 0.03);
}

TEST_F(Services, ShowProgressFalseRemovesTheBar)
{
    CDravoltDlg* pDialog = Shown();
    ASSERT_NE(nullptr, pDialog);
    pDialog->ShowProgress(true);
    HWND hBar = ProgressBar(pDialog);
    ASSERT_NE(nullptr, hBar);
    pDialog->ShowProgress(false);
    EXPECT_FALSE(IsWindow(hBar));
    EXPECT_TRUE(ChildrenWithId(pDialog->m_hWnd, IDC_PROGRESS).empty());

    // Without a bar: setting the position does nothing, hiding again leaves none.
    pDialog->SetProgress(1, 2);
    pDialog->ShowProgress(false);
    EXPECT_TRUE(ChildrenWithId(pDialog->m_hWnd, IDC_PROGRESS).empty());

    // And a new job gets a new bar at 0.
    pDialog->ShowProgress(true);
    HWND hNewBar = ProgressBar(pDialog);
    ASSERT_NE(nullptr, hNewBar);
    EXPECT_EQ(0, BarPos(hNewBar));
}

// Before Create, none of the services may create a top-level window, move focus or give the dialog
// a window. Afterwards Create alone, without showing the window, is enough for the bar to work: 1
// of 2 gives 50.
TEST_F(Services, DoNothingWhileTheDialogHasNoWindow)
{
    // The engine can run before the dialog is shown.
    CDravoltDlg* pDialog = CDravoltDlg::GetInstance();
    ASSERT_NE(nullptr, pDialog);
    const int windowsBefore = ThreadWindowCount();
    HWND hFocus = GetFocus();
    pDialog->ShowProgress(true);
    pDialog->SetProgress(3, 8);
    pDialog->SetProgress(1, 0);
    pDialog->RepaintNow();
    pDialog->FocusTemplateEdit();
    pDialog->ShowProgress(false);
    EXPECT_EQ(windowsBefore, ThreadWindowCount());
    EXPECT_EQ(hFocus, GetFocus());
    EXPECT_EQ(nullptr, pDialog->m_hWnd);

    // Once it has a window, the services work.
    ASSERT_TRUE(pDialog->Create(IDD_DRAVOLT_DIALOG));
    pDialog->ShowProgress(true);
    pDialog->SetProgress(1, 2);
    ASSERT_NE(nullptr, ProgressBar(pDialog));
    EXPECT_EQ(50, BarPos(ProgressBar(pDialog)));
}

TEST_F(Services, ABarLeftFromAnEarlierWindowIsReplaced)
{
    CDravoltDlg* pDialog = Shown();
    ASSERT_NE(nullptr, pDialog);
    pDialog->ShowProgress(true);
    // DestroyWindow takes the bar with it, so any bar handle the dialog kept is now stale. After
    // the window is re-created, ShowProgress must make exactly one new bar rather than trust the
    // old one.
    pDialog->DestroyWindow();  // the bar's window goes with it
    pDialog->SetProgress(1, 2);  // nothing to move

    ASSERT_TRUE(pDialog->Create(IDD_DRAVOLT_DIALOG));
    pDialog->ShowProgress(true);
    ASSERT_EQ(1u, ChildrenWithId(pDialog->m_hWnd, IDC_PROGRESS).size());
    pDialog->SetProgress(1, 4);
    EXPECT_EQ(25, BarPos(ProgressBar(pDialog)));
}

TEST_F(Services, RepaintNowPaintsAtOnce)
{
    CDravoltDlg* pDialog = Shown();
    ASSERT_NE(nullptr, pDialog);
    pDialog->UpdateWindow();
    HWND hEdit = GetDlgItem(pDialog->m_hWnd, IDC_TEMPLATE_PATH);
    // Pending paints are flushed first, so the WM_PAINT messages recorded next come from
    // RepaintNow alone. Exactly one must reach the dialog and one its edit, both before the call
    // returns.
    RedrawWindow(pDialog->m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    MessageRecorder dialogPaints(pDialog->m_hWnd, {WM_PAINT});
    MessageRecorder editPaints(hEdit, {WM_PAINT});
    pDialog->RepaintNow();
    EXPECT_EQ(std::vector<std::string>{"WM_PAINT"}, dialogPaints.Names()) << "inside the call";
    EXPECT_EQ(std::vector<std::string>{"WM_PAINT"}, editPaints.Names()) << "children too";
}

TEST_F(Services, FocusTemplateEditFocusesEdit1017)
{
    CDravoltDlg* pDialog = Shown();
    ASSERT_NE(nullptr, pDialog);
    // Clearing focus first proves that FocusTemplateEdit is what puts focus on the edit.
    SetFocus(nullptr);
    pDialog->FocusTemplateEdit();
    EXPECT_EQ(GetDlgItem(pDialog->m_hWnd, IDC_TEMPLATE_PATH), GetFocus());
}
