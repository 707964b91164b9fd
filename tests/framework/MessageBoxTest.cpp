// The plain message box: the system's box (one test on the real MessageBoxA), titled with the
// application's name, and the seam through which tests answer it without a window.
#include "Framework.h"
#include "ModalAnswer.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Holds what a probe of a shown box found: the IDs of its visible buttons, its icons, whether the
// expected text was there, and its owner along with whether that owner still takes input.
struct BoxContents
{
    std::vector<int> visibleButtons;
    int visibleIcons = 0;
    bool hasText = false;
    HWND hOwner = nullptr;
    bool ownerEnabled = true;
};

// Walks the box's direct children in Z order and skips hidden ones. Buttons add their IDs. Icon
// statics count only when they hold an icon. Any other child whose text equals the expected text
// marks it as found.
BoxContents ReadBox(HWND hBox, const std::string& text)
{
    BoxContents contents;
    for (HWND hChild = GetWindow(hBox, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (!IsWindowVisible(hChild))
            continue;
        char className[32] = "";
        GetClassNameA(hChild, className, sizeof className);
        const LONG style = GetWindowLongA(hChild, GWL_STYLE);
        if (lstrcmpiA(className, "Button") == 0)
            contents.visibleButtons.push_back(GetDlgCtrlID(hChild));
        else if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON)
            contents.visibleIcons += SendMessageA(hChild, STM_GETICON, 0, 0) != 0;  // may stand empty
        else if (WindowText(hChild) == text)
            contents.hasText = true;
    }
    // With no owner, ownerEnabled keeps its default of true.
    contents.hOwner = GetWindow(hBox, GW_OWNER);
    if (contents.hOwner)
        contents.ownerEnabled = IsWindowEnabled(contents.hOwner) != FALSE;
    return contents;
}

// Shows a plain box from its button, inside its own modal loop.
class AskingDialog : public CDialog
{
public:
    AskingDialog() : CDialog(IDD_TEST) {}
    int boxResult = 0;
    HWND hAsking = nullptr;

protected:
    // Stores its handle before showing the box, so the test can compare it with the owner the box
    // reports.
    void OnGo()
    {
        hAsking = m_hWnd;
        // Runs from the button's click handler, so the box's loop runs inside the dialog's own
        // loop.
        boxResult = AfxMessageBox("Invalid CFG Template Path !");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(AskingDialog, CDialog)
    ON_BN_CLICKED(IDC_TEST_BUTTON, &AskingDialog::OnGo)
END_MESSAGE_MAP()

} // namespace

TEST(PlainMessageBox, TheApplicationsNameIsTheProgramsName)
{
    // This program has no title string resource.
    EXPECT_STREQ("framework_tests", AfxGetAppName());
}

TEST(PlainMessageBox, ThePlainBoxIsTheSystemsBoxWithOkOnlyAndNoIcon)
{
    // Each case pairs a description, a style, the step that answers the box, and the number of
    // icons the probe should see.
    const struct {
        const char* how;
        UINT type;
        ModalStep answer;
        int icons;
    } cases[] = {
        {"plain, Enter", MB_OK, PressKey(VK_RETURN), 0},
        {"plain, the OK button", MB_OK, ClickButton(IDOK), 0},
        {"with an icon asked for, which the probe sees", MB_OK | MB_ICONINFORMATION, PressKey(VK_RETURN), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        BoxContents contents;
        int result = 0;
        {
            // The Look step runs while the box is open, before the answer step closes it. The box
            // is found by the application's name, since that is its title.
            ModalAnswerer answer({Look([&](HWND hBox) { contents = ReadBox(hBox, "AES Key Is Empty!"); }), c.answer},
                                 AfxGetAppName());
            // The MB_OK cases use the one-argument form, which checks that form's default style.
            result = c.type == MB_OK ? AfxMessageBox("AES Key Is Empty!") : AfxMessageBox("AES Key Is Empty!", c.type);
        }
        EXPECT_EQ(IDOK, result);
        // Only the OK button is visible, whichever way the box was answered.
        EXPECT_EQ(std::vector<int>{IDOK}, contents.visibleButtons);
        EXPECT_EQ(c.icons, contents.visibleIcons);
        EXPECT_TRUE(contents.hasText);
    }
}

TEST(PlainMessageBox, ABoxFromInsideADialogIsOwnedByItAndAnsweredFirst)
{
    AskingDialog dialog;
    BoxContents contents;
    INT_PTR result = 0;
    {
        // The dialog's answerer waits while the dialog is disabled by its box.
        ModalAnswerer answerDialog({ClickButton(IDC_TEST_BUTTON), PressKey(VK_ESCAPE)}, "Framework test");
        // The box's title is the application's name and the dialog's is "Framework test", so each
        // answerer takes only its own window.
        ModalAnswerer answerBox({Look([&](HWND hBox) { contents = ReadBox(hBox, "Invalid CFG Template Path !"); }),
                                 PressKey(VK_RETURN)},
                                AfxGetAppName());
        result = dialog.DoModal();
    }
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(IDOK, dialog.boxResult);
    EXPECT_TRUE(contents.hasText);
    ASSERT_NE(nullptr, dialog.hAsking);
    EXPECT_EQ(dialog.hAsking, contents.hOwner);
    // The box disables its owner while it is up, and the probe reads this before Enter closes the
    // box.
    EXPECT_FALSE(contents.ownerEnabled) << "the dialog takes no input while its box is up";
}

TEST(PlainMessageBox, TheSeamAnswersWithoutAWindow)
{
    struct Call
    {
        HWND hOwner;
        std::string text;
        std::string caption;
        UINT type;
    };
    std::vector<Call> calls;
    // A guard with no steps fails the test if any dialog appears, so both calls below must go
    // through the seam alone.
    ModalAnswerer guard({});
    // The seam gets owner, text, caption and style in place of MessageBoxA, and AfxMessageBox
    // returns its result unchanged.
    AfxMessageBoxShow previous = AfxSetMessageBoxShow([&](HWND hOwner, LPCSTR text, LPCSTR caption, UINT type) {
        calls.push_back({hOwner, text, caption, type});
        return IDRETRY;
    });
    // A null previous function means no seam was in place before.
    EXPECT_FALSE(previous) << "MessageBoxA was in place";

    EXPECT_EQ(IDRETRY, AfxMessageBox("Please enter 16 characters for the password!"));
    EXPECT_EQ(IDRETRY, AfxMessageBox("second", MB_OKCANCEL | MB_ICONSTOP));
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ("Please enter 16 characters for the password!", calls[0].text);
    // With no caption given, the caption is the application's name.
    EXPECT_EQ("framework_tests", calls[0].caption);
    // The one-argument form passes MB_OK as the style.
    EXPECT_EQ(static_cast<UINT>(MB_OK), calls[0].type);
    EXPECT_EQ(static_cast<UINT>(MB_OKCANCEL | MB_ICONSTOP), calls[1].type);

    // Putting MessageBoxA back hands the test's function back.
    AfxMessageBoxShow mine = AfxSetMessageBoxShow(nullptr);
    // Setting null returns the function that was in place. That function still works when called
    // directly, and its call lands in calls too.
    ASSERT_TRUE(mine);
    EXPECT_EQ(IDRETRY, mine(nullptr, "direct", "", MB_OK));
    EXPECT_EQ(3u, calls.size());
}

TEST(WindowMessageBox, TheWindowsOwnBoxHasItsCaptionAndGoesThroughTheSeam)
{
    CDialog window(IDD_TEST);
    ASSERT_TRUE(window.Create(IDD_TEST));
    struct Call
    {
        HWND hOwner;
        std::string caption;
        UINT type;
    };
    std::vector<Call> calls;
    // Only owner, caption and style are kept; the text is not checked in this test.
    AfxMessageBoxShow previous = AfxSetMessageBoxShow([&](HWND hOwner, LPCSTR, LPCSTR caption, UINT type) {
        calls.push_back({hOwner, caption, type});
        return IDOK;
    });
    EXPECT_EQ(IDOK, window.MessageBox("Convert Fail!", "Error", MB_ICONEXCLAMATION));
    EXPECT_EQ(IDOK, window.MessageBox("no caption"));
    // The seam is put back before the assertions, so a failing one cannot leave it set for the
    // system-box part below.
    AfxSetMessageBoxShow(previous);
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(window.m_hWnd, calls[0].hOwner) << "owned by the window, active or not";
    EXPECT_EQ("Error", calls[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), calls[0].type);
    EXPECT_EQ(AfxGetAppName(), calls[1].caption) << "no caption: the application's name";
    EXPECT_EQ(static_cast<UINT>(MB_OK), calls[1].type);

    // Without the seam it is the system's box, with its caption and icon.
    BoxContents contents;
    {
        // The system's box is found by the caption "Succeed" that is passed to MessageBox.
        ModalAnswerer answer({Look([&](HWND hBox) { contents = ReadBox(hBox, "Convert succeed!"); }),
                              PressKey(VK_RETURN)},
                             "Succeed");
        EXPECT_EQ(IDOK, window.MessageBox("Convert succeed!", "Succeed", MB_ICONINFORMATION));
        EXPECT_TRUE(answer.AllStepsTaken());
    }
    EXPECT_TRUE(contents.hasText);
    // MB_ICONINFORMATION shows exactly one icon.
    EXPECT_EQ(1, contents.visibleIcons);
    EXPECT_EQ(window.m_hWnd, contents.hOwner);
    window.DestroyWindow();
}
