// CMessage, the overwrite prompt, run modally on template 170 and answered through its real
// buttons and keys.
#include "DravoltDlg.h"
#include "Message.h"
#include "resource.h"

#include "ModalAnswer.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

const char kTitle[] = "Overwrite existing file";
// The text holds a real line break followed by a space, which the prompt must show unchanged.
const char kEngineText[] = "v000000000000.cfg has already been created.\n Do you want to overwrite?";

// The number of bands of rows that hold something other than the background.
int TextBands(const Pixels& pixels)
{
    // Takes the top-left pixel as the background. A band is a run of rows with any other colour,
    // so two text lines with blank rows between them count as 2.
    const COLORREF background = pixels.At(0, 0);
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < pixels.Height(); ++y) {
        const bool ink = pixels.RowHasOtherThan(y, background);
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

} // namespace

TEST(Message, StartsClosedWithoutAnswer)
{
    CMessage prompt;
    // A new prompt's answer is 4, the same value that Escape and the system close give.
    EXPECT_EQ(CMessage::AnswerClosed, prompt.m_nAnswer);
    EXPECT_EQ(4, prompt.m_nAnswer);
}

TEST(Message, EachButtonAndKeyGivesItsAnswer)
{
    const struct {
        const char* how;
        ModalStep step;
        int answer;
    } cases[] = {
        {"Yes", ClickButton(IDC_ANSWER_YES), 0},
        {"No", ClickButton(IDC_ANSWER_NO), 1},
        {"Yes to all", ClickButton(IDC_ANSWER_YES_TO_ALL), 2},
        {"No to all", ClickButton(IDC_ANSWER_NO_TO_ALL), 3},
        {"Enter presses Yes", PressKey(VK_RETURN), 0},
        {"Escape", PressKey(VK_ESCAPE), 4},
        {"the system close", CloseBySystemMenu(), 4},
    };
    // Each case uses a new prompt. The Look step reads the shown text before the answering step,
    // and the ModalAnswerer goes out of scope before the checks. The answers are 0 to 3 for Yes,
    // No, Yes to all and No to all, Enter gives 0 like Yes, and Escape and the system close give
    // 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        CMessage prompt;
        prompt.SetText(kEngineText);
        std::string shown;
        {
            ModalAnswerer answer(
                {Look([&](HWND hPrompt) { shown = WindowText(GetDlgItem(hPrompt, IDC_MESSAGE_TEXT)); }), c.step},
                kTitle);
            prompt.DoModal();
        }
        EXPECT_EQ(c.answer, prompt.m_nAnswer);
        EXPECT_EQ(kEngineText, shown);
        EXPECT_EQ(nullptr, prompt.m_hWnd) << "the prompt is gone";
    }
}

TEST(Message, TheTextShowsItsLineBreak)
{
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"first\nsecond", 2}, {"first second", 1}, {"a\nb\nc", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CMessage prompt;
        prompt.SetText(c.text);
        int bands = -1;
        LONG style = 0;
        {
            ModalAnswerer answer({Look([&](HWND hPrompt) {
                                      HWND hText = GetDlgItem(hPrompt, IDC_MESSAGE_TEXT);
                                      style = GetWindowLongA(hText, GWL_STYLE);
                                      bands = TextBands(CapturePrinted(hText));
                                  }),
                                  PressKey(VK_ESCAPE)},
                                 kTitle);
            prompt.DoModal();
        }
        EXPECT_EQ(c.lines, bands);
        // The text control must use centred static style, checked through SS_TYPEMASK.
        EXPECT_EQ(SS_CENTER, style & SS_TYPEMASK);
    }
}

TEST(Message, YesIsTheDefaultButtonAndHasTheFocus)
{
    CMessage prompt;
    prompt.SetText("x");
    LRESULT defId = 0;
    HWND hFocus = nullptr, hYes = nullptr;
    {
        ModalAnswerer answer({Look([&](HWND hPrompt) {
                                  defId = SendMessageA(hPrompt, DM_GETDEFID, 0, 0);
                                  hFocus = GetFocus();
                                  hYes = GetDlgItem(hPrompt, IDC_ANSWER_YES);
                              }),
                              ClickButton(IDC_ANSWER_NO_TO_ALL)},
                             kTitle);
        prompt.DoModal();
    }
    // DM_GETDEFID returns the default button's id together with DC_HASDEFID when the dialog has a
    // default. The prompt is then answered with No to all, which also checks that answer.
    EXPECT_EQ(MAKELRESULT(IDC_ANSWER_YES, DC_HASDEFID), defId);
    EXPECT_EQ(hYes, hFocus);
    EXPECT_EQ(CMessage::AnswerNoToAll, prompt.m_nAnswer);
}

TEST(Message, ThePromptKeepsInputFromTheMainDialogWhileItIsUp)
{
    // The engine runs the prompt without a parent from inside a click of the main dialog: the
    // main dialog must not take another click meanwhile.
    CDravoltDlg* pMain = CDravoltDlg::GetInstance();
    ASSERT_NE(nullptr, pMain);
    ASSERT_TRUE(pMain->Create(IDD_DRAVOLT_DIALOG));
    pMain->ShowWindow(SW_SHOW);
    SetActiveWindow(pMain->m_hWnd);

    CMessage prompt;
    prompt.SetText("x");
    bool mainEnabled = true;
    {
        ModalAnswerer answer({Look([&](HWND) { mainEnabled = IsWindowEnabled(pMain->m_hWnd) != FALSE; }),
                              ClickButton(IDC_ANSWER_YES)},
                             kTitle);
        prompt.DoModal();
    }
    // The main dialog is disabled while the prompt is up and enabled again after it closes. This
    // test has no fixture, so it releases the instance itself at the end.
    EXPECT_FALSE(mainEnabled);
    EXPECT_TRUE(IsWindowEnabled(pMain->m_hWnd));
    EXPECT_EQ(CMessage::AnswerYes, prompt.m_nAnswer);
    CDravoltDlg::ReleaseInstance();
}
