// Data exchange: UpdateData runs DoDataExchange in either direction; the control notifications
// it causes are handled at once, and a handler that reads the controls back while they are
// being written finds the members as they are.
#include "Framework.h"
#include "ModalAnswer.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

class ExchangeDialog : public CDialog
{
public:
    ExchangeDialog() : CDialog(IDD_TEST) {}

    CString text = "from the member";
    CString caption = "Go";
    bool readBackOnChange = false;
    int exchangesToControls = 0;
    int exchangesFromControls = 0;
    // The edit's text at each change notification the dialog handled.
    std::vector<std::string> changesSeen;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        EXPECT_EQ(this, pDX->m_pDlgWnd);
        ++(pDX->m_bSaveAndValidate ? exchangesFromControls : exchangesToControls);
        DDX_Text(pDX, IDC_TEST_EDIT, text);
        DDX_Text(pDX, IDC_TEST_BUTTON, caption);  // written after the edit
    }

    void OnEditChange()
    {
        CString seen;
        GetDlgItem(IDC_TEST_EDIT)->GetWindowText(seen);
        changesSeen.push_back(static_cast<const char*>(seen));
        if (readBackOnChange)
            UpdateData(TRUE);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ExchangeDialog, CDialog)
    ON_CONTROL(EN_CHANGE, IDC_TEST_EDIT, &ExchangeDialog::OnEditChange)
END_MESSAGE_MAP()

std::string ItemText(CWnd& dialog, int nID)
{
    CString text;
    dialog.GetDlgItem(nID)->GetWindowText(text);
    return static_cast<const char*>(text);
}

using Seen = std::vector<std::string>;

} // namespace

TEST(DataExchange, NotificationsCausedByTheExchangeAreHandled)
{
    ExchangeDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    // The framework's OnInitDialog exchanged the members into the controls.
    EXPECT_EQ(1, dialog.exchangesToControls);
    EXPECT_EQ("from the member", ItemText(dialog, IDC_TEST_EDIT));
    EXPECT_EQ(Seen{"from the member"}, dialog.changesSeen);

    // The text the edit already holds is not written again: no notification.
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(Seen{"from the member"}, dialog.changesSeen);

    dialog.text = "second";
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ("second", ItemText(dialog, IDC_TEST_EDIT));
    EXPECT_EQ((Seen{"from the member", "second"}), dialog.changesSeen);

    SetDlgItemTextA(dialog.m_hWnd, IDC_TEST_EDIT, "typed");
    EXPECT_EQ((Seen{"from the member", "second", "typed"}), dialog.changesSeen);
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(1, dialog.exchangesFromControls);
    EXPECT_EQ(CString("typed"), dialog.text);
}

// A handler run by the write of the edit reads the controls back before the button, written
// after the edit, has its new text: the read must not put the button's old text over its member.
TEST(DataExchange, AReadBackWhileTheControlsAreWrittenKeepsTheMembers)
{
    ExchangeDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST));
    dialog.readBackOnChange = true;
    dialog.text = "new";
    dialog.caption = "Stop";
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ((Seen{"from the member", "new"}), dialog.changesSeen);
    EXPECT_EQ("new", ItemText(dialog, IDC_TEST_EDIT));
    EXPECT_EQ("Stop", ItemText(dialog, IDC_TEST_BUTTON));
    EXPECT_EQ(CString("new"), dialog.text);
    EXPECT_EQ(CString("Stop"), dialog.caption);

    // Outside an exchange the handler's read takes the controls' texts.
    SetDlgItemTextA(dialog.m_hWnd, IDC_TEST_BUTTON, "Pressed");
    SetDlgItemTextA(dialog.m_hWnd, IDC_TEST_EDIT, "typed");
    EXPECT_EQ(CString("typed"), dialog.text);
    EXPECT_EQ(CString("Pressed"), dialog.caption);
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
    EXPECT_EQ(CString("answer"), dialog.text);
    EXPECT_EQ((Seen{"from the member", "answer"}), dialog.changesSeen);

    // Cancel leaves the members as they were.
    ExchangeDialog cancelled;
    {
        ModalAnswerer answer({Look([](HWND hDialog) { SetDlgItemTextA(hDialog, IDC_TEST_EDIT, "dropped"); }),
                              PressKey(VK_ESCAPE)},
                             "Framework test");
        EXPECT_EQ(IDCANCEL, cancelled.DoModal());
    }
    EXPECT_EQ(CString("from the member"), cancelled.text);
    EXPECT_EQ(0, cancelled.exchangesFromControls);
}

TEST(DataExchange, WithoutAWindowThereIsNothingToExchange)
{
    ExchangeDialog dialog;
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    EXPECT_FALSE(dialog.UpdateData(FALSE));
    EXPECT_EQ(0, dialog.exchangesFromControls + dialog.exchangesToControls);
}
