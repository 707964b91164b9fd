// The modal answerer of the test support never lets a test hang: what goes wrong fails the
// test and ends the dialog.
#include "Framework.h"
#include "ModalAnswer.h"
#include "TestResources.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace testsupport;

// The dialog has no button 4242. The answerer reports that and destroys the dialog instead of
// ending it, so DoModal gives -1.
TEST(ModalAnswerer, AMissingButtonFailsAndEndsTheDialog)
{
    CDialog dialog(IDD_TEST);
    INT_PTR result = 0;
    // EXPECT_NONFATAL_FAILURE passes only if the block reports a nonfatal failure whose message
    // contains the given text.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer answer({ClickButton(4242)}, "Framework test");
            result = dialog.DoModal();
        },
        "has no button 4242");
    EXPECT_EQ(-1, result) << "destroyed, not ended";
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST(ModalAnswerer, ADialogStillOpenAfterTheTimeOutFailsAndIsEnded)
{
    CDialog dialog(IDD_TEST);
    // The Look step closes nothing, so the dialog stays open. With a 300 ms time-out the answerer
    // must fail and end the dialog, well inside 5 s.
    const DWORD start = GetTickCount();
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer answer({Look([](HWND) {})}, "Framework test", 300);
            dialog.DoModal();
        },
        "still open after every step");
    // Unsigned subtraction of tick counts stays correct even if the counter wraps between the two
    // reads.
    EXPECT_LT(GetTickCount() - start, 5000u);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

// A guard with no steps treats any dialog at all as unexpected.
TEST(ModalAnswerer, AGuardFailsOnAnyDialogAndEndsIt)
{
    CDialog dialog(IDD_TEST);
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer guard({});
            dialog.DoModal();
        },
        "\"Framework test\" appeared where none should");
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST(ModalAnswerer, ADialogThatNeverAppearsFails)
{
    // No dialog is ever shown, so the failure arises as the answerer leaves its scope.
    EXPECT_NONFATAL_FAILURE({ ModalAnswerer answer({PressKey(VK_RETURN)}, "Nothing"); }, "no dialog \"Nothing\" appeared");
}

// The title does not match, so the dialog is not answered. After 300 ms the answerer reports it
// and still ends the dialog, leaving m_hWnd null.
TEST(ModalAnswerer, OnlyADialogWithTheTitleIsAnswered)
{
    CDialog dialog(IDD_TEST);
    EXPECT_NONFATAL_FAILURE(
        {
            ModalAnswerer answer({ClickButton(IDOK)}, "Another title", 300);
            dialog.DoModal();
        },
        "no dialog appeared");
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}
