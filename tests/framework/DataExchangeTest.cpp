// Data exchange: UpdateData runs DoDataExchange in either direction, and the control
// notifications it causes are not handled.
#include "Framework.h"
#include "ModalAnswer.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

class ExchangeDialog : public CDialog
{
public:
    ExchangeDialog() : CDialog(IDD_TEST) {}

    std::string text = "from the member";
    int exchangesToControls = 0;
    int exchangesFromControls = 0;
    int changeNotifications = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        EXPECT_EQ(this, pDX->m_pDlgWnd);
        if (pDX->m_bSaveAndValidate) {
            ++exchangesFromControls;
            CString value;
            GetDlgItem(IDC_TEST_EDIT)->GetWindowText(value);
            text = static_cast<const char*>(value);
        } else {
            ++exchangesToControls;
            SetDlgItemText(IDC_TEST_EDIT, text.c_str());  // a single-line edit notifies EN_CHANGE
        }
    }

    void OnEditChange() { ++changeNotifications; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ExchangeDialog, CDialog)
    ON_CONTROL(EN_CHANGE, IDC_TEST_EDIT, &ExchangeDialog::OnEditChange)
END_MESSAGE_MAP()

std::string EditText(CWnd& dialog)
{
    CString text;
    dialog.GetDlgItem(IDC_TEST_EDIT)->GetWindowText(text);
    return static_cast<const char*>(text);
}

} // namespace

TEST(DataExchange, NotificationsCausedByTheExchangeAreNotHandled)
{
    ExchangeDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    // The framework's OnInitDialog exchanged the members into the controls.
    EXPECT_EQ(1, dialog.exchangesToControls);
    EXPECT_EQ("from the member", EditText(dialog));
    EXPECT_EQ(0, dialog.changeNotifications);

    dialog.text = "second";
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ("second", EditText(dialog));
    EXPECT_EQ(0, dialog.changeNotifications);

    // The same change outside an exchange is handled.
    SetDlgItemTextA(dialog.m_hWnd, IDC_TEST_EDIT, "typed");
    EXPECT_EQ(1, dialog.changeNotifications);

    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(1, dialog.exchangesFromControls);
    EXPECT_EQ("typed", dialog.text);
}

TEST(DataExchange, OkReadsTheControlsBeforeTheDialogEnds)
{
    ExchangeDialog dialog;
    INT_PTR result = 0;
    {
        ModalAnswerer answer({Look([](HWND hDialog) { SetDlgItemTextA(hDialog, IDC_TEST_EDIT, "answer"); }),
                              PressKey(VK_RETURN)},
                             "Framework test");
        result = dialog.DoModal();
    }
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ("answer", dialog.text);
    EXPECT_EQ(1, dialog.changeNotifications);

    // Cancel leaves the members as they were.
    ExchangeDialog cancelled;
    {
        ModalAnswerer answer({Look([](HWND hDialog) { SetDlgItemTextA(hDialog, IDC_TEST_EDIT, "dropped"); }),
                              PressKey(VK_ESCAPE)},
                             "Framework test");
        EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    }
    EXPECT_EQ("from the member", cancelled.text);
    EXPECT_EQ(0, cancelled.exchangesFromControls);
}

TEST(DataExchange, WithoutAWindowThereIsNothingToExchange)
{
    ExchangeDialog dialog;
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_FALSE(dialog.UpdateData(FALSE));
    EXPECT_EQ(0, dialog.exchangesFromControls + dialog.exchangesToControls);
}
