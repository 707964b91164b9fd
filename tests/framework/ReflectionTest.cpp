// Message reflection: a control's notification is offered back to the control's own object
// first; what the control handles never reaches its parent's map.
#include "Framework.h"
#include "TestResources.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Appends "dialog" only when its own map receives BN_CLICKED from the button. The shared log
// therefore shows which object handled each click.
class ClickDialog : public CDialog
{
public:
    ClickDialog() : CDialog(IDD_TEST) {}
    std::vector<std::string> clicks;

protected:
    void OnGo() { clicks.push_back("dialog"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClickDialog, CDialog)
    ON_BN_CLICKED(IDC_TEST_BUTTON, &ClickDialog::OnGo)
END_MESSAGE_MAP()

// Handles its own click.
class SelfClickingButton : public CWnd
{
public:
    // Holds the dialog's vector by reference, so both sides append to one log in order. The vector
    // must outlive the button.
    explicit SelfClickingButton(std::vector<std::string>& clicks) : m_clicks(clicks) {}

protected:
    void OnReflectedClick() { m_clicks.push_back("button"); }
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string>& m_clicks;
};

// The reflected entry catches the BN_CLICKED that the button sends to its parent and runs it on
// this object instead.
BEGIN_MESSAGE_MAP(SelfClickingButton, CWnd)
    ON_CONTROL_REFLECT(BN_CLICKED, &SelfClickingButton::OnReflectedClick)
END_MESSAGE_MAP()

// Paints itself from the reflected WM_DRAWITEM and answers reflected notifications.
class SelfDrawingButton : public CWnd
{
public:
    static constexpr COLORREF kFace = RGB(200, 30, 40);
    int drawn = 0;

protected:
    // The parent offers WM_DRAWITEM and WM_NOTIFY to the child object first. Returning TRUE ends
    // the parent's handling, and *pResult becomes the message's result.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_DRAWITEM) {
            const DRAWITEMSTRUCT* pItem = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            // The brush is created and deleted on every draw, so repeated redraws do not
            // accumulate brushes.
            HBRUSH hBrush = CreateSolidBrush(kFace);
            FillRect(pItem->hDC, &pItem->rcItem, hBrush);
            DeleteObject(hBrush);
            ++drawn;
            *pResult = TRUE;
            return TRUE;
        }
        // Answers every WM_NOTIFY with 42, whatever its code. The third test reads that number
        // back from the dialog's SendMessage.
        if (message == WM_NOTIFY) {
            *pResult = 42;
            return TRUE;
        }
        // Any other message goes to CWnd's own child-notify handling, unanswered here.
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
};

} // namespace

TEST(Reflection, AControlThatHandlesItsClickKeepsItFromTheParent)
{
    ClickDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    // The raw handle is kept so that the same window can be clicked while different objects hold
    // it.
    HWND hButton = GetDlgItem(dialog.m_hWnd, IDC_TEST_BUTTON);

    // Not held by an object: the dialog's map handles the click.
    SendMessageA(hButton, BM_CLICK, 0, 0);
    // BM_CLICK is sent, not posted, so the button's BN_CLICKED has reached the dialog by the time
    // SendMessageA returns.
    EXPECT_EQ(std::vector<std::string>{"dialog"}, dialog.clicks);

    // Held, with a reflected entry: the button handles it.
    dialog.clicks.clear();
    SelfClickingButton button(dialog.clicks);
    // From here the button's messages pass through this object's map, including the click
    // reflected from the parent.
    ASSERT_TRUE(button.SubclassDlgItem(IDC_TEST_BUTTON, &dialog));
    SendMessageA(hButton, BM_CLICK, 0, 0);
    EXPECT_EQ(std::vector<std::string>{"button"}, dialog.clicks);

    // Held without a reflected entry: back to the dialog.
    dialog.clicks.clear();
    // The first holder must let go before another object can subclass the same window.
    button.UnsubclassWindow();
    CWnd plain;
    // A plain CWnd has no reflected entry, so the click is not taken on the child's side.
    ASSERT_TRUE(plain.SubclassWindow(hButton));
    SendMessageA(hButton, BM_CLICK, 0, 0);
    EXPECT_EQ(std::vector<std::string>{"dialog"}, dialog.clicks);
    plain.UnsubclassWindow();
}

TEST(Reflection, AnOwnerDrawnControlPaintsItselfFromTheReflectedDrawItem)
{
    ClickDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    SelfDrawingButton button;
    ASSERT_TRUE(button.SubclassDlgItem(IDC_TEST_OWNERDRAW, &dialog));
    dialog.ShowWindow(SW_SHOW);
    // RedrawWindow paints at once. The parent therefore receives WM_DRAWITEM and reflects it
    // before the count is read.
    button.RedrawWindow();
    EXPECT_GT(button.drawn, 0);

    const Pixels pixels = CapturePrinted(button.m_hWnd);
    ASSERT_FALSE(pixels.Empty());
    EXPECT_EQ(SelfDrawingButton::kFace, pixels.At(pixels.Width() / 2, pixels.Height() / 2));
    // The centre pixel and the pixel at (1, 1) must both be the face colour. Together they show
    // that the whole item rectangle was filled, not just its middle.
    EXPECT_EQ(SelfDrawingButton::kFace, pixels.At(1, 1));
}

TEST(Reflection, ANotificationAnsweredByTheControlGivesItsResult)
{
    ClickDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    SelfDrawingButton button;
    ASSERT_TRUE(button.SubclassDlgItem(IDC_TEST_OWNERDRAW, &dialog));
    // hwndFrom names the button and idFrom its id. NM_CLICK plays no part in the answer, since the
    // button answers every WM_NOTIFY alike.
    NMHDR header = {button.m_hWnd, IDC_TEST_OWNERDRAW, NM_CLICK};
    EXPECT_EQ(42, dialog.SendMessage(WM_NOTIFY, IDC_TEST_OWNERDRAW, reinterpret_cast<LPARAM>(&header)));
}
