// The modal loop offers each message to PreTranslateMessage from the target window up to the
// dialog, and only then to the dialog's keyboard handling.
#include "Framework.h"
#include "ModalAnswer.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

std::string Describe(const char* who, const MSG& msg)
{
    const char* what = msg.message == WM_KEYDOWN ? "down" : msg.message == WM_KEYUP ? "up" : "char";
    const char* key = msg.wParam == VK_RETURN ? "Enter" : msg.wParam == VK_ESCAPE ? "Escape" : "other";
    return std::string(who) + " " + what + " " + key;
}

bool IsKeyMessage(const MSG& msg)
{
    return msg.message == WM_KEYDOWN || msg.message == WM_KEYUP || msg.message == WM_CHAR;
}

// An edit that keeps Enter's key-down from its dialog.
class KeyEatingEdit : public CWnd
{
public:
    explicit KeyEatingEdit(std::vector<std::string>& log) : m_log(log) {}

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (!IsKeyMessage(*pMsg))
            return FALSE;
        m_log.push_back(Describe("edit", *pMsg));
        return pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN;
    }

private:
    std::vector<std::string>& m_log;
};

class KeyDialog : public CDialog
{
public:
    KeyDialog() : CDialog(IDD_TEST), m_edit(log) {}

    std::vector<std::string> log;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_edit.SubclassDlgItem(IDC_TEST_EDIT, this);
        m_edit.SetFocus();
        return FALSE;  // the focus is set
    }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (IsKeyMessage(*pMsg))
            log.push_back(Describe("dialog", *pMsg));
        return CDialog::PreTranslateMessage(pMsg);
    }

private:
    KeyEatingEdit m_edit;
};

} // namespace

TEST(PreTranslateMessage, AChildSeesItsKeysBeforeTheDialog)
{
    KeyDialog dialog;
    INT_PTR result = 0;
    {
        ModalAnswerer answer({PressKey(VK_RETURN), PressKey(VK_ESCAPE)}, "Framework test");
        result = dialog.DoModal();
    }
    // Enter's key-down stays with the edit, so the default button is not pressed; Escape goes on
    // to the dialog, which cancels and ends before its key-up is read.
    const std::vector<std::string> expected = {
        "edit down Enter", "edit up Enter", "dialog up Enter", "edit down Escape", "dialog down Escape",
    };
    EXPECT_EQ(expected, dialog.log);
    EXPECT_EQ(IDCANCEL, result);
}

TEST(PreTranslateMessage, TheWalkStopsAtTheTopLevelWindow)
{
    // A key for a window of another dialog is offered to that dialog only.
    KeyDialog other;
    ASSERT_TRUE(other.Create(IDD_TEST));
    other.ShowWindow(SW_SHOW);
    KeyDialog dialog;
    {
        ModalAnswerer answer({Look([&](HWND) {
                                  PostMessageA(other.GetDlgItem(IDC_TEST_EDIT)->m_hWnd, WM_KEYUP, 'A', 0xC0000001);
                              }),
                              PressKey(VK_ESCAPE)},
                             "Framework test");
        dialog.DoModal();
    }
    EXPECT_EQ((std::vector<std::string>{"edit up other", "dialog up other"}), other.log);
    EXPECT_EQ((std::vector<std::string>{"edit down Escape", "dialog down Escape"}), dialog.log);
}
