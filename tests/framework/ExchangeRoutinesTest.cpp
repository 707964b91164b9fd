// The exchange routines: texts and ints in both directions, a text set only when it differs,
// the edit's length limit, and controls bound once.
#include "Framework.h"
#include "MessageRecorder.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

// The exchange binds the button on every pass. It then sends either the int or the text to the
// same edit, chosen by exchangeNumber. A nonzero limit adds the length check after the text.
class RoutinesDialog : public CDialog
{
public:
    RoutinesDialog() : CDialog(IDD_TEST) {}

    CString text = "member text";
    int number = 42;
    bool exchangeNumber = false;
    int limit = 0;
    CButton button;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // DDX_Control runs on every exchange in both directions; the last test checks that the
        // member is still bound only once.
        DDX_Control(pDX, IDC_TEST_BUTTON, button);
        if (exchangeNumber) {
            DDX_Text(pDX, IDC_TEST_EDIT, number);
        } else {
            DDX_Text(pDX, IDC_TEST_EDIT, text);
            // A limit of 0 means no length check at all.
            if (limit)
                DDV_MaxChars(pDX, text, limit);
        }
    }
};

// Reads at most 63 characters plus the terminator, which is enough for the short texts these tests
// use.
std::string EditText(HWND hDialog)
{
    char text[64] = "";
    GetDlgItemTextA(hDialog, IDC_TEST_EDIT, text, sizeof text);
    return text;
}

} // namespace

TEST(ExchangeRoutines, TextIsSetOnlyWhenItDiffers)
{
    RoutinesDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    HWND hEdit = GetDlgItem(dialog.m_hWnd, IDC_TEST_EDIT);
    EXPECT_EQ("member text", EditText(dialog.m_hWnd));

    // Only WM_SETTEXT reaching the edit is recorded, which tells a skipped write apart from a
    // repeated one.
    MessageRecorder recorder(hEdit, {WM_SETTEXT});
    dialog.UpdateData(FALSE);
    EXPECT_TRUE(recorder.Messages().empty()) << "the same text is not set again";
    dialog.text = "changed";
    dialog.UpdateData(FALSE);
    EXPECT_EQ(1u, recorder.Messages().size());
    EXPECT_EQ("changed", EditText(dialog.m_hWnd));

    SetDlgItemTextA(dialog.m_hWnd, IDC_TEST_EDIT, "typed");
    dialog.UpdateData(TRUE);
    EXPECT_EQ(CString("typed"), dialog.text);
}

TEST(ExchangeRoutines, IntsAsDecimalText)
{
    RoutinesDialog dialog;
    dialog.exchangeNumber = true;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    EXPECT_EQ("42", EditText(dialog.m_hWnd));
    dialog.number = -7;
    dialog.UpdateData(FALSE);
    EXPECT_EQ("-7", EditText(dialog.m_hWnd));

    // Each read follows the one before it. After "-3" sets the member, the empty text, the
    // trailing letters and the text without digits all leave it at -3. The spaces around " 15 "
    // are accepted.
    const struct { const char* text; int expected; } reads[] = {
        {"123", 123}, {" 15 ", 15}, {"-3", -3}, {"", -3}, {"12abc", -3}, {"abc", -3}};
    for (const auto& r : reads) {
        SetDlgItemTextA(dialog.m_hWnd, IDC_TEST_EDIT, r.text);
        dialog.UpdateData(TRUE);
        EXPECT_EQ(r.expected, dialog.number) << "\"" << r.text << "\": no whole number leaves the member";
    }
}

TEST(ExchangeRoutines, MaxCharsLimitsTheEditTowardsTheControl)
{
    RoutinesDialog dialog;
    dialog.limit = 5;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    HWND hEdit = GetDlgItem(dialog.m_hWnd, IDC_TEST_EDIT);
    // The limit reaches the control during the exchange at creation, so the edit itself refuses
    // characters past five.
    EXPECT_EQ(5, SendMessageA(hEdit, EM_GETLIMITTEXT, 0, 0));
    SetDlgItemTextA(dialog.m_hWnd, IDC_TEST_EDIT, "");
    // WM_CHAR imitates typing, which the edit's limit applies to. Setting the text directly would
    // not be limited.
    for (char c : std::string("abcdefgh"))
        SendMessageA(hEdit, WM_CHAR, static_cast<WPARAM>(c), 0);
    EXPECT_EQ("abcde", EditText(dialog.m_hWnd));
}

TEST(ExchangeRoutines, ControlIsBoundOnceAndFreedWithItsWindow)
{
    RoutinesDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    HWND hButton = GetDlgItem(dialog.m_hWnd, IDC_TEST_BUTTON);
    EXPECT_EQ(hButton, dialog.button.m_hWnd);
    // The permanent map shows that the member object itself is attached to the button's handle,
    // not a temporary wrapper.
    EXPECT_EQ(&dialog.button, CWnd::FromHandlePermanent(hButton));
    dialog.UpdateData(TRUE);
    dialog.UpdateData(FALSE);
    EXPECT_EQ(hButton, dialog.button.m_hWnd) << "bound once";
    // Destroying the dialog detaches the member and clears the map entry, so a later Create can
    // bind the member again.
    dialog.DestroyWindow();
    EXPECT_EQ(nullptr, dialog.button.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hButton));

    // A new window of the same dialog binds the member again.
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    EXPECT_EQ(GetDlgItem(dialog.m_hWnd, IDC_TEST_BUTTON), dialog.button.m_hWnd);
}
