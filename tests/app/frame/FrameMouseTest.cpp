// The frame's mouse handling driven with real mouse messages (and the real pointer, which
// hover tracking follows): hover and pressed looks, click dispatch by code, releases outside
// the pressed control, presses that move the window, and a capture lost in mid-press.
#include "ControlBase.h"
#include "FrameFixture.h"
#include "FrameTestResources.h"
#include "SkinProbes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Stands in front of the frame's procedure and keeps a caption press (the start of a window
// move, which would run the system's move loop) from the system, recording it instead.
class MoveCatcher
{
public:
    explicit MoveCatcher(HWND hWnd) : m_hWnd(hWnd)
    {
        s_pCatcher = this;
        m_pfnPrevious = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CatchingProc)));
    }
    ~MoveCatcher()
    {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnPrevious));
        s_pCatcher = nullptr;
    }
    int moves = 0;

private:
    static LRESULT CALLBACK CatchingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
            ++s_pCatcher->moves;
            return 0;
        }
        return CallWindowProcA(s_pCatcher->m_pfnPrevious, hWnd, message, wParam, lParam);
    }

    static MoveCatcher* s_pCatcher;
    HWND m_hWnd;
    WNDPROC m_pfnPrevious;
};
MoveCatcher* MoveCatcher::s_pCatcher = nullptr;

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

class Mouse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateShown(20, 20));
        SetForegroundWindow(frame.m_hWnd);
        catcher = new MoveCatcher(frame.m_hWnd);
        Pump();
    }
    void TearDown() override
    {
        if (GetCapture())
            ReleaseCapture();
        delete catcher;
    }

    // The pointer over the client point, and the move the system would send.
    void MoveTo(POINT pt)
    {
        POINT screen = pt;
        ClientToScreen(frame.m_hWnd, &screen);
        SetCursorPos(screen.x, screen.y);
        SendMessageA(frame.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    }
    void Press(POINT pt) { SendMessageA(frame.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y)); }
    void Release(POINT pt) { SendMessageA(frame.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y)); }
    // Press at one point, release at another, as a hand would.
    void Click(POINT down, POINT up)
    {
        MoveTo(down);
        Press(down);
        MoveTo(up);
        Release(up);
        Pump();
    }
    void Click(POINT pt) { Click(pt, pt); }

    POINT CentreOf(int code)
    {
        ControlBase* pControl = frame.FindControl(code);
        EXPECT_NE(nullptr, pControl) << code;
        if (!pControl)
            return {-100, -100};
        const CRect& rc = pControl->GetRect();
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }

    TestFrame frame{IDD_FRAME_TEST};
    MoveCatcher* catcher = nullptr;
};

COLORREF Probe(const char* name)
{
    const SkinProbe* probe = FindSkinProbe(name);
    return probe ? probe->colour : CLR_INVALID;
}

} // namespace

TEST_F(Mouse, EachSkinButtonDispatchesItsCodeOnce)
{
    const struct {
        int code;
        const char* call;
    } cases[] = {
        {1, "close"},           {4, "minimize"},         {10, "clear"},       {11, "create"},
        {12, "browse file"},    {13, "browse template"}, {14, "browse dest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        frame.calls.clear();
        Click(CentreOf(c.code));
        EXPECT_EQ(std::vector<std::string>({c.call}), frame.calls);
        EXPECT_FALSE(frame.m_bPressed);
        EXPECT_EQ(nullptr, GetCapture());
    }
    EXPECT_EQ(0, catcher->moves);
}

TEST_F(Mouse, LabelsBandsAndDisabledOrHiddenControlsDoNothing)
{
    Click({60, 100});    // the "Mode" label
    Click({200, 65});    // the heading strip
    ControlBase* pBrowse = frame.FindControl(12);
    ASSERT_NE(nullptr, pBrowse);
    pBrowse->SetDisabled(TRUE);
    Click(CentreOf(12));
    pBrowse->SetDisabled(FALSE);
    pBrowse->SetVisible(FALSE);
    Click(CentreOf(12));
    EXPECT_TRUE(frame.calls.empty()) << frame.calls.front();
    EXPECT_EQ(0, catcher->moves) << "labels and the held hover control take the press";
    pBrowse->SetVisible(TRUE);
}

TEST_F(Mouse, AReleaseOutsideThePressedControlDoesNothing)
{
    Click(CentreOf(11), {200, 300});
    Click(CentreOf(11), CentreOf(10));  // released on another button
    EXPECT_TRUE(frame.calls.empty());
    Click(CentreOf(11));
    EXPECT_EQ(std::vector<std::string>({"create"}), frame.calls);
}

TEST_F(Mouse, APressOffTheControlsStartsTheWindowMove)
{
    MoveTo({200, 300});
    Press({200, 300});
    Release({200, 300});
    EXPECT_EQ(1, catcher->moves);
    EXPECT_FALSE(frame.m_bPressed);
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(Mouse, HoverAndPressShowTheirBitmaps)
{
    const POINT browse = CentreOf(13);
    const CRect rc = frame.FindControl(13)->GetRect();
    const int x = rc.left + 4, y = (rc.top + rc.bottom) / 2;
    EXPECT_TRUE(PixelNear(frame.Compose(450, 540), x, y, Probe("BUTTON_NORMAL"), 0));
    MoveTo(browse);
    EXPECT_EQ(frame.FindControl(13), frame.m_pHover);
    EXPECT_TRUE(PixelNear(frame.Compose(450, 540), x, y, Probe("BUTTON_HOVER"), 0));
    Press(browse);
    EXPECT_TRUE(frame.m_bPressed);
    EXPECT_EQ(frame.m_hWnd, GetCapture());
    EXPECT_TRUE(PixelNear(frame.Compose(450, 540), x, y, Probe("BUTTON_DOWN"), 0));
    // Held down, the hover does not follow the pointer to another control.
    MoveTo(CentreOf(14));
    EXPECT_EQ(frame.FindControl(13), frame.m_pHover);
    Release(browse);
    EXPECT_EQ(std::vector<std::string>({"browse template"}), frame.calls);
    EXPECT_TRUE(PixelNear(frame.Compose(450, 540), x, y, Probe("BUTTON_HOVER"), 0));
    // Away from every control the button is normal again.
    MoveTo({200, 300});
    EXPECT_EQ(nullptr, frame.m_pHover);
    EXPECT_TRUE(PixelNear(frame.Compose(450, 540), x, y, Probe("BUTTON_NORMAL"), 0));
}

// Another window takes the capture in mid-press: the press is over, and the next click on a
// control is a click, not a window move.
TEST_F(Mouse, ACaptureLostInMidPressEndsThePress)
{
    MoveTo(CentreOf(12));
    Press(CentreOf(12));
    ASSERT_TRUE(frame.m_bPressed);
    ASSERT_EQ(frame.m_hWnd, GetCapture());

    HWND hOther = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 600, 600, 50, 50,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, hOther);
    SetCapture(hOther);
    ReleaseCapture();
    DestroyWindow(hOther);
    Pump();
    EXPECT_FALSE(frame.m_bPressed);

    Click(CentreOf(13));
    EXPECT_EQ(std::vector<std::string>({"browse template"}), frame.calls);
    EXPECT_EQ(0, catcher->moves);
}

TEST_F(Mouse, LeavingTheWindowClearsTheHover)
{
    MoveTo(CentreOf(10));
    ASSERT_EQ(frame.FindControl(10), frame.m_pHover);
    SendMessageA(frame.m_hWnd, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(nullptr, frame.m_pHover);
    EXPECT_EQ(CPoint(-1, -1), frame.m_ptMouse);
}
