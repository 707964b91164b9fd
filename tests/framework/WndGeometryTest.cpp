// CWnd's geometry, style, region, capture and invalidation on real windows, the run-time
// classes, and the message-map entries of painting, sizing, the non-client area and the mouse.
#include "Framework.h"
#include "TestResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Makes a visible top-level STATIC window with plain Win32 calls, held by no CWnd. It gives the
// capture a second owner, and the caller must destroy it.
HWND MakePopup(int x, int y, int cx, int cy)
{
    return CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, x, y, cx, cy, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

} // namespace

TEST(WndGeometry, RectanglesAndCoordinates)
{
    CWnd window;
    // A borderless popup has a client area the size of its window: 150 - 50 by 100 - 40 gives 100
    // by 60.
    ASSERT_TRUE(window.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(50, 40, 150, 100), nullptr, 0));
    CRect rc;
    window.GetWindowRect(&rc);
    EXPECT_EQ(CRect(50, 40, 150, 100), rc);
    window.GetClientRect(&rc);
    EXPECT_EQ(CRect(0, 0, 100, 60), rc);
    // The screen point (60, 45) minus the window origin (50, 40) gives the client point (10, 5).
    // ClientToScreen reverses this exactly.
    CPoint pt(60, 45);
    window.ScreenToClient(&pt);
    EXPECT_EQ(CPoint(10, 5), pt);
    window.ClientToScreen(&pt);
    EXPECT_EQ(CPoint(60, 45), pt);
    CRect screen(60, 45, 70, 55);
    // The rectangle overload converts both corners: (60, 45, 70, 55) becomes (10, 5, 20, 15).
    window.ScreenToClient(&screen);
    EXPECT_EQ(CRect(10, 5, 20, 15), screen);
    // SWP_NOMOVE keeps the top-left corner at (50, 40), so the new size of 80 by 30 gives a right
    // edge of 130 and a bottom of 70.
    EXPECT_TRUE(window.SetWindowPos(nullptr, 0, 0, 80, 30, SWP_NOMOVE | SWP_NOZORDER));
    window.GetWindowRect(&rc);
    EXPECT_EQ(CRect(50, 40, 130, 70), rc);
    EXPECT_FALSE(window.IsZoomed());
    EXPECT_FALSE(window.IsIconic());

    CWnd none;
    // rc still holds (50, 40, 130, 70) here. A CWnd with no window overwrites it with an empty
    // rectangle instead of leaving the old values.
    none.GetClientRect(&rc);
    EXPECT_EQ(CRect(), rc) << "without a window: an empty rectangle";
}

TEST(WndGeometry, StylesChangeOnlyWhenTheBitsDo)
{
    CWnd window;
    ASSERT_TRUE(window.Create("STATIC", "", WS_POPUP | WS_CAPTION, CRect(0, 0, 50, 50), nullptr, 0));
    // TRUE means the bits really changed. The same call a second time finds the caption already
    // off and the thick frame already on, so it returns FALSE.
    EXPECT_TRUE(window.ModifyStyle(WS_CAPTION, WS_THICKFRAME));
    EXPECT_EQ(0u, window.GetStyle() & WS_CAPTION);
    EXPECT_NE(0u, window.GetStyle() & WS_THICKFRAME);
    EXPECT_FALSE(window.ModifyStyle(WS_CAPTION, WS_THICKFRAME));
    // WS_EX_LAYERED has to be set before SetLayeredWindowAttributes can succeed on the window.
    EXPECT_TRUE(window.ModifyStyleEx(0, WS_EX_LAYERED));
    EXPECT_NE(0u, window.GetExStyle() & WS_EX_LAYERED);
    // Only LWA_COLORKEY is given, so the alpha of 0 is not applied. Pixels of the key colour
    // become transparent.
    EXPECT_TRUE(window.SetLayeredWindowAttributes(RGB(255, 0, 255), 0, LWA_COLORKEY));
    COLORREF key = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window.m_hWnd, &key, nullptr, &flags));
    EXPECT_EQ(RGB(255, 0, 255), key);
    EXPECT_EQ(static_cast<DWORD>(LWA_COLORKEY), flags);
}

TEST(WndGeometry, TheWindowTakesItsRegionOver)
{
    CWnd window;
    ASSERT_TRUE(window.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 40), nullptr, 0));
    // The region is in window coordinates and covers the left half: x from 0 up to, but not
    // including, 20.
    HRGN hRegion = CreateRectRgn(0, 0, 20, 40);
    EXPECT_NE(0, window.SetWindowRgn(hRegion, TRUE));
    // Wine goes further than taking it over: the caller's handle is gone at once.
    EXPECT_EQ(0u, GetObjectType(hRegion));
    // GetWindowRgn copies into a region the caller already owns, so a placeholder is made first
    // and deleted afterwards.
    HRGN hCopy = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(SIMPLEREGION, GetWindowRgn(window.m_hWnd, hCopy));
    // The right edge of a rectangular region is exclusive, so x = 19 is inside and x = 20 is
    // outside.
    EXPECT_TRUE(PtInRegion(hCopy, 19, 5));
    EXPECT_FALSE(PtInRegion(hCopy, 20, 5));
    DeleteObject(hCopy);
}

TEST(WndGeometry, CaptureAndInvalidation)
{
    CWnd window;
    ASSERT_TRUE(window.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 40), nullptr, 0));
    HWND hOther = MakePopup(100, 100, 20, 20);
    // A second window takes the capture first. SetCapture's return value can then be checked as
    // the previous owner, wrapped in a CWnd.
    SetCapture(hOther);
    EXPECT_EQ(hOther, window.SetCapture()->m_hWnd);
    EXPECT_EQ(window.m_hWnd, GetCapture());
    // The capture is released before hOther is destroyed, so no capture is left on either window.
    ReleaseCapture();
    DestroyWindow(hOther);

    // Creation left the window needing paint. Painting it now empties the update region, so what
    // follows measures only the new invalidations.
    window.UpdateWindow();
    const RECT part = {5, 6, 15, 16};
    // FALSE asks for no background erase; only the update region grows.
    window.InvalidateRect(&part, FALSE);
    RECT update = {};
    ASSERT_TRUE(GetUpdateRect(window.m_hWnd, &update, FALSE));
    EXPECT_EQ(CRect(part), update);
    window.Invalidate();
    GetUpdateRect(window.m_hWnd, &update, FALSE);
    // Invalidate covers the whole client area, so the update rectangle grows to the full 40 by 40.
    EXPECT_EQ(CRect(0, 0, 40, 40), update);
}

TEST(RuntimeClass, WindowsKnowTheirClass)
{
    CWnd window;
    CDialog dialog(IDD_TEST);
    EXPECT_STREQ("CWnd", window.GetRuntimeClass()->m_lpszClassName);
    EXPECT_STREQ("CDialog", dialog.GetRuntimeClass()->m_lpszClassName);
    // IsKindOf walks the class and its bases. A CDialog is a CWnd, but a plain CWnd is not a
    // CDialog.
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CDialog)));
    EXPECT_FALSE(window.IsKindOf(RUNTIME_CLASS(CDialog)));
}

namespace {

// Records what its handlers were given.
class RecordingWindow : public CWnd
{
public:
    // One entry per handler call, in the order the calls arrive.
    std::vector<std::string> log;

protected:
    void OnSize(UINT nType, int cx, int cy)
    {
        log.push_back("size " + std::to_string(nType) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    LRESULT OnNcHitTest(CPoint pt)
    {
        log.push_back("hit " + std::to_string(pt.x) + "," + std::to_string(pt.y));
        // Always returns HTCAPTION, so the test can see the handler's value become SendMessage's
        // result.
        return HTCAPTION;
    }
    void OnMouseMove(UINT nFlags, CPoint pt) { Mouse("move", nFlags, pt); }
    void OnMouseHover(UINT nFlags, CPoint pt) { Mouse("hover", nFlags, pt); }
    void OnLButtonDown(UINT nFlags, CPoint pt) { Mouse("down", nFlags, pt); }
    void OnLButtonUp(UINT nFlags, CPoint pt) { Mouse("up", nFlags, pt); }
    void OnMouseLeave() { log.push_back("leave"); }
    // Writes 77 by 66 into the structure the sender passed, and the test reads x back from its own
    // copy.
    void OnGetMinMaxInfo(MINMAXINFO* pInfo) { pInfo->ptMinTrackSize = {77, 66}; }
    // Overwrites cx to 123 in the sender's WINDOWPOS, showing that the handler edits the caller's
    // structure.
    void OnWindowPosChanging(WINDOWPOS* pPos) { pPos->cx = 123; }
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams)
    {
        log.push_back(bCalcValidRects ? "calc valid" : "calc");
        (void)pParams;
    }
    BOOL OnNcActivate(BOOL bActive)
    {
        log.push_back(bActive ? "activate" : "deactivate");
        return TRUE;
    }
    void OnNcPaint() { log.push_back("ncpaint"); }
    // WM_CLOSE is not passed on, so DefWindowProc, which would destroy the window, never runs.
    void OnClose() { log.push_back("close"); }

    void Mouse(const char* what, UINT nFlags, CPoint pt)
    {
        // Entries read "what flags x,y". For example, MK_LBUTTON at (6, 7) gives "down 1 6,7".
        log.push_back(std::string(what) + " " + std::to_string(nFlags) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingWindow, CWnd)
    ON_WM_SIZE()
    ON_WM_NCHITTEST()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEHOVER()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_WM_GETMINMAXINFO()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_NCCALCSIZE()
    ON_WM_NCACTIVATE()
    ON_WM_NCPAINT()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

} // namespace

TEST(WindowMessageEntries, EachHandlerGetsItsMessagesArguments)
{
    RecordingWindow window;
    ASSERT_TRUE(window.Create("STATIC", "", WS_POPUP, CRect(0, 0, 40, 40), nullptr, 0));
    // Creating the window already sent messages such as WM_NCCALCSIZE to these handlers. Clearing
    // the log leaves only the messages sent below.
    window.log.clear();
    // SIZE_MAXIMIZED is 2, and MAKELPARAM puts 300 in the low word and 200 in the high word,
    // giving "size 2 300x200".
    window.SendMessage(WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, 200));
    // -3 travels as 0xFFFD in the low word. The entry must read it back as signed to log "-3",
    // while 700 is the y.
    EXPECT_EQ(HTCAPTION, window.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(-3, 700)));
    // MK_LBUTTON is 1, and -2 is sign-extended the same way, giving "move 1 -2,9".
    window.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-2, 9));
    window.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(4, 5));
    window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(6, 7));
    window.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(8, 9));
    window.SendMessage(WM_MOUSELEAVE);
    MINMAXINFO info = {};
    window.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(77, info.ptMinTrackSize.x);
    WINDOWPOS pos = {};
    window.SendMessage(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    EXPECT_EQ(123, pos.cx);
    RECT rc = {0, 0, 10, 10};
    // With wParam FALSE, lParam points to a plain RECT rather than to NCCALCSIZE_PARAMS, and the
    // handler logs "calc".
    window.SendMessage(WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rc));
    EXPECT_EQ(TRUE, window.SendMessage(WM_NCACTIVATE, FALSE));
    // A wParam of 1 for WM_NCPAINT stands for the whole window rather than a region handle.
    window.SendMessage(WM_NCPAINT, 1);
    window.SendMessage(WM_CLOSE);
    EXPECT_TRUE(IsWindow(window.m_hWnd)) << "the handler took WM_CLOSE";
    const std::vector<std::string> expected = {
        "size 2 300x200", "hit -3,700", "move 1 -2,9", "hover 0 4,5", "down 1 6,7",
        "up 0 8,9", "leave", "calc", "deactivate", "ncpaint", "close"};
    EXPECT_EQ(expected, window.log);
}
