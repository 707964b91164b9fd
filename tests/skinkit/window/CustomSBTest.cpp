// Custom scroll bars installed on real windows: the client area they leave, their hit codes, the
// stored state and its clamping, the mouse operating them, and their pixels in the window DC.
#include "window/CustomSB.h"
#include "window/CustomSBRecord.h"

#include "harness/ScrollTestWindow.h"

#include <gtest/gtest.h>

#include <vector>

using skintest::ScrollTestWindow;

namespace
{
// Screen placement and size of each test window; the tests below work out client and bar sizes
// from these.
const int kLeft = 120, kTop = 100, kWidth = 220, kHeight = 180;

RECT ClientOf(HWND hWnd)
{
    RECT rect{};
    GetClientRect(hWnd, &rect);
    return rect;
}

// A bar's rectangle in screen coordinates.
RECT BarOnScreen(HWND hWnd, int nBar)
{
    // The bar's rectangle is relative to the window's top-left, so adding the window origin gives
    // screen coordinates. This needs an installed bar, since the record is dereferenced.
    RECT bar = CustomSBBarRect(hWnd, *CustomSBGetRecord(hWnd), nBar);
    RECT window{};
    GetWindowRect(hWnd, &window);
    OffsetRect(&bar, window.left, window.top);
    return bar;
}

LPARAM ScreenPoint(int x, int y)
{
    // Non-client messages such as WM_NCHITTEST and WM_NCLBUTTONDOWN take screen coordinates.
    return MAKELPARAM(x, y);
}

LPARAM ClientPoint(HWND hWnd, int screenX, int screenY)
{
    // Messages sent to a window holding capture, such as WM_MOUSEMOVE and WM_LBUTTONUP, take
    // client coordinates.
    POINT pt{screenX, screenY};
    ScreenToClient(hWnd, &pt);
    return MAKELPARAM(pt.x, pt.y);
}

void SetRange(HWND hWnd, int nBar, int minimum, int maximum, UINT page, int position)
{
    // Sets range, page and position in one call and asks for a redraw.
    SCROLLINFO info{sizeof(info), SIF_ALL, minimum, maximum, page, position, 0};
    CustomSBSetScrollInfo(hWnd, nBar, &info, TRUE);
}

class CustomBars : public testing::Test
{
protected:
    void SetUp() override
    {
        window.reset(new ScrollTestWindow(kLeft, kTop, kWidth, kHeight, WS_HSCROLL | WS_VSCROLL));
        hWnd = window->Handle();
        ASSERT_NE(nullptr, hWnd);
        // Read before installing, so tests can compare against the client area the system's own
        // bars leave.
        systemClient = ClientOf(hWnd);
        ASSERT_TRUE(CustomSBInstall(hWnd));
        // With 0..100 and a page of 10, the highest position is 100 - 10 + 1 = 91.
        SetRange(hWnd, SB_VERT, 0, 100, 10, 0);
        SetRange(hWnd, SB_HORZ, 0, 100, 10, 0);
        skintest::PumpFor(0);
    }

    void TearDown() override
    {
        // A test that ends mid-drag would otherwise leave the capture on a destroyed window.
        if (GetCapture())
            ReleaseCapture();
        window.reset();
    }

    std::unique_ptr<ScrollTestWindow> window;
    HWND hWnd = nullptr;
    RECT systemClient{};
};

TEST_F(CustomBars, ClientAreaIsTheSystemsAndHitCodesAreTheBars)
{
    EXPECT_FALSE(CustomSBInstall(hWnd)) << "a second install is refused";
    const RECT client = ClientOf(hWnd);
    // Installing the custom bars leaves the client area as the system's bars left it.
    EXPECT_EQ(systemClient.right, client.right);
    EXPECT_EQ(systemClient.bottom, client.bottom);

    const RECT horz = BarOnScreen(hWnd, SB_HORZ);
    const RECT vert = BarOnScreen(hWnd, SB_VERT);
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), horz.bottom - horz.top);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), vert.right - vert.left);
    // The horizontal bar runs only under the client, stopping short of the corner under the
    // vertical bar.
    EXPECT_EQ(client.right, horz.right - horz.left) << "the bar spans the client's width";

    struct
    {
        const char* what;
        int x, y;
        LRESULT code;
    } const points[] = {
        {"horizontal bar", horz.left + 30, horz.top + 2, HTHSCROLL},
        {"vertical bar", vert.left + 2, vert.top + 30, HTVSCROLL},
        {"client", horz.left + 30, horz.top - 5, HTCLIENT},
    };
    for (const auto& p : points)
        EXPECT_EQ(p.code, SendMessageA(hWnd, WM_NCHITTEST, 0, ScreenPoint(p.x, p.y))) << p.what;
    // The corner square belongs to neither bar.
    const LRESULT corner = SendMessageA(hWnd, WM_NCHITTEST, 0, ScreenPoint(vert.left + 2, horz.top + 2));
    EXPECT_NE(HTHSCROLL, corner);
    EXPECT_NE(HTVSCROLL, corner);

    // The first uninstall succeeds and the second finds nothing to remove.
    EXPECT_EQ(S_OK, CustomSBUninstall(hWnd));
    EXPECT_EQ(E_FAIL, CustomSBUninstall(hWnd));
    EXPECT_FALSE(CustomSBIsInstalled(hWnd));
    EXPECT_EQ(systemClient.bottom, ClientOf(hWnd).bottom) << "the system's bars are back";
}

TEST_F(CustomBars, PositionsAreClampedSigned)
{
    struct
    {
        int minimum, maximum;
        UINT page;
        int request, stored;
    } const rows[] = {
        {-10, 10, 0, -20, -10},  // a negative minimum holds
        {-10, 10, 0, -5, -5},    // a negative position inside the range stays
        {-10, 10, 0, 11, 10},    // page 0 reaches the maximum, not beyond
        {0, 100, 10, 200, 91},   // maximum - page + 1
        {0, 100, 10, -3, 0},
        {0, 100, 0, 100, 100},
        {-50, -10, 5, 0, -14},
        {5, 5, 0, 9, 5},
    };
    for (const auto& r : rows)
    {
        // Resets the position to the minimum so each row starts from the same place.
        SetRange(hWnd, SB_VERT, r.minimum, r.maximum, r.page, r.minimum);
        CustomSBSetScrollPos(hWnd, SB_VERT, r.request, FALSE);
        EXPECT_EQ(r.stored, CustomSBGetScrollPos(hWnd, SB_VERT))
            << "range " << r.minimum << ".." << r.maximum << " page " << r.page << " asked "
            << r.request;
        SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, r.request, 0};
        // SetScrollInfo with SIF_POS returns the position as stored after clamping.
        EXPECT_EQ(r.stored, CustomSBSetScrollInfo(hWnd, SB_VERT, &info, FALSE));
    }

    // A page of 500 over 0..100 is cut to 101, the count of positions in the range.
    SCROLLINFO page{sizeof(page), SIF_RANGE | SIF_PAGE, 0, 100, 500, 0, 0};
    CustomSBSetScrollInfo(hWnd, SB_VERT, &page, FALSE);
    SCROLLINFO read{sizeof(read), SIF_ALL, 0, 0, 0, 0, 0};
    EXPECT_TRUE(CustomSBGetScrollInfo(hWnd, SB_VERT, &read));
    EXPECT_EQ(101u, read.nPage) << "a page is at most the range";
    // A null info or a null maximum pointer fails rather than writing.
    EXPECT_FALSE(CustomSBGetScrollInfo(hWnd, SB_VERT, nullptr));
    int minimum = 0;
    EXPECT_FALSE(CustomSBGetScrollRange(hWnd, SB_VERT, &minimum, nullptr));
}

TEST_F(CustomBars, VisibilityFollowsTheRange)
{
    const LONG bottomWithBar = ClientOf(hWnd).bottom;
    // A range with no span hides the bar: WS_HSCROLL goes and the client grows by the bar's
    // height.
    EXPECT_TRUE(CustomSBSetScrollRange(hWnd, SB_HORZ, 7, 7, TRUE));
    EXPECT_FALSE(GetWindowLongA(hWnd, GWL_STYLE) & WS_HSCROLL);
    EXPECT_EQ(bottomWithBar + GetSystemMetrics(SM_CYHSCROLL), ClientOf(hWnd).bottom);

    SetRange(hWnd, SB_HORZ, 0, 50, 10, 0);
    EXPECT_TRUE(GetWindowLongA(hWnd, GWL_STYLE) & WS_HSCROLL) << "a needed bar is shown";
    EXPECT_EQ(bottomWithBar, ClientOf(hWnd).bottom);

    // A page of 60 is larger than the 51 positions of 0..50, so the bar is not needed.
    SetRange(hWnd, SB_HORZ, 0, 50, 60, 0);
    EXPECT_FALSE(GetWindowLongA(hWnd, GWL_STYLE) & WS_HSCROLL) << "a page beyond the range";

    // All zeros with SIF_DISABLENOSCROLL leaves no room to scroll, yet the bar stays shown,
    // disabled.
    SCROLLINFO keep{sizeof(keep), SIF_ALL | SIF_DISABLENOSCROLL, 0, 0, 0, 0, 0};
    CustomSBSetScrollInfo(hWnd, SB_HORZ, &keep, TRUE);
    EXPECT_TRUE(GetWindowLongA(hWnd, GWL_STYLE) & WS_HSCROLL) << "disabled, not hidden";

    EXPECT_TRUE(CustomSBShowScrollBar(hWnd, SB_BOTH, FALSE));
    EXPECT_EQ(0, GetWindowLongA(hWnd, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
    // With both bars hidden only a one-pixel border on each side remains, so 180 - 2.
    EXPECT_EQ(kHeight - 2, ClientOf(hWnd).bottom) << "only the border is left";
    EXPECT_TRUE(CustomSBShowScrollBar(hWnd, SB_VERT, TRUE));
    EXPECT_EQ(kWidth - 2 - GetSystemMetrics(SM_CXVSCROLL), ClientOf(hWnd).right);
}

TEST_F(CustomBars, SizesStylesAndArrowFlags)
{
    // Sizes of 0, below 0 and 257 are refused, either as arrow length or as thickness, and so is a
    // null window.
    for (int bad : {0, -9, 257})
    {
        EXPECT_FALSE(CustomSBSetSize(hWnd, SB_BOTH, bad, 10)) << bad;
        EXPECT_FALSE(CustomSBSetSize(hWnd, SB_BOTH, 10, bad)) << bad;
    }
    EXPECT_FALSE(CustomSBSetSize(nullptr, SB_BOTH, 10, 10));
    // An arrow length of -2 is accepted and reads back as twice the system arrow size, and the
    // horizontal bar keeps its -1.
    ASSERT_TRUE(CustomSBSetSize(hWnd, SB_VERT, -2, 30));
    const CustomSBWindowRecord& record = *CustomSBGetRecord(hWnd);
    EXPECT_EQ(2 * GetSystemMetrics(SM_CYVSCROLL), CustomSBArrowLength(record.vert));
    EXPECT_EQ(30, CustomSBThickness(record.vert));
    EXPECT_EQ(-1, record.horz.nArrowLength) << "only the vertical bar";
    EXPECT_EQ(30, BarOnScreen(hWnd, SB_VERT).right - BarOnScreen(hWnd, SB_VERT).left);

    // Selector 5 still returns TRUE, but neither bar's style changes.
    EXPECT_TRUE(CustomSBSetStyle(hWnd, 5, 2)) << "another selector changes nothing";
    EXPECT_EQ(0u, record.vert.nStyle);
    EXPECT_TRUE(CustomSBSetStyle(hWnd, SB_BOTH, 2));
    EXPECT_EQ(2u, record.horz.nStyle);
    EXPECT_TRUE(CustomSBSetMinThumbSize(hWnd, SB_HORZ, 20));
    EXPECT_EQ(20, record.horz.nMinThumbSize);
    // -1 resets the minimum thumb size to 6.
    EXPECT_TRUE(CustomSBSetMinThumbSize(hWnd, SB_HORZ, -1));
    EXPECT_EQ(6, record.horz.nMinThumbSize) << "the NT 5 default";

    EXPECT_TRUE(CustomSBEnableScrollBar(hWnd, SB_VERT, ESB_DISABLE_DOWN));
    // Disabling an arrow that is already disabled returns FALSE.
    EXPECT_FALSE(CustomSBEnableScrollBar(hWnd, SB_VERT, ESB_DISABLE_DOWN)) << "already so";
    EXPECT_EQ(static_cast<UINT>(ESB_DISABLE_DOWN), record.vert.fFlags & ESB_DISABLE_BOTH);

    // A press on the disabled arrow does nothing at all.
    const RECT vert = BarOnScreen(hWnd, SB_VERT);
    // 3 pixels above the bottom falls on the disabled down arrow.
    EXPECT_EQ(0, SendMessageA(hWnd, WM_NCLBUTTONDOWN, HTVSCROLL,
                              ScreenPoint(vert.left + 5, vert.bottom - 3)));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_TRUE(window->Scrolls().empty());
}

TEST_F(CustomBars, BarShorterThanTwoArrowsHasTwoHalfArrowsAndNoThumb)
{
    // Arrows 100 long each need 200 pixels, more than the bar has, so each arrow takes half of it.
    ASSERT_TRUE(CustomSBSetSize(hWnd, SB_VERT, 100, -1));
    const CustomSBWindowRecord& record = *CustomSBGetRecord(hWnd);
    const RECT bar = CustomSBBarRect(hWnd, record, SB_VERT);
    const int length = bar.bottom - bar.top;
    ASSERT_LT(length, 200);
    const int x = bar.left + 2;
    // Just above the midpoint is the first arrow and at the midpoint from the bottom the second;
    // no pixel of the bar is thumb.
    EXPECT_EQ(kPartFirstArrow, CustomSBHitTestBar(record.vert, bar, POINT{x, bar.top + length / 2 - 1}));
    EXPECT_EQ(kPartSecondArrow,
              CustomSBHitTestBar(record.vert, bar, POINT{x, bar.bottom - length / 2}));
    for (int y = bar.top; y < bar.bottom; ++y)
        EXPECT_NE(kPartThumb, CustomSBHitTestBar(record.vert, bar, POINT{x, y})) << y;
}

TEST_F(CustomBars, ArrowPressScrollsWithCaptureAndRepeats)
{
    const RECT vert = BarOnScreen(hWnd, SB_VERT);
    const int x = vert.left + (vert.right - vert.left) / 2;
    const int y = vert.bottom - 4;  // inside the down arrow
    // Puts the real cursor on the arrow as well as in the message's point.
    SetCursorPos(x, y);
    // The press takes capture and sends one SB_LINEDOWN at once, before any repeat.
    ASSERT_EQ(0, SendMessageA(hWnd, WM_NCLBUTTONDOWN, HTVSCROLL, ScreenPoint(x, y)));
    EXPECT_EQ(hWnd, GetCapture());
    ASSERT_EQ(std::vector<int>{SB_LINEDOWN}, window->Codes());
    EXPECT_EQ(static_cast<UINT>(WM_VSCROLL), window->Scrolls()[0].message);

    skintest::PumpFor(450);  // 300 ms to the first repeat, then every 55 ms
    EXPECT_GE(window->Count(SB_LINEDOWN), 2) << "the held arrow repeats";

    // The release goes to the capturing window in client coordinates and ends with SB_ENDSCROLL.
    SendMessageA(hWnd, WM_LBUTTONUP, 0, ClientPoint(hWnd, x, y));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(SB_ENDSCROLL, window->Codes().back());
    const size_t count = window->Scrolls().size();
    skintest::PumpFor(150);
    EXPECT_EQ(count, window->Scrolls().size()) << "the repeat stopped with the release";
}

TEST_F(CustomBars, PageAreaPressSendsPageDown)
{
    const RECT horz = BarOnScreen(hWnd, SB_HORZ);
    const int y = horz.top + 3;
    // At position 0 the thumb sits next to the first arrow, so one arrow width plus 4 in from the
    // right end is page area after the thumb.
    const int x = horz.right - GetSystemMetrics(SM_CXHSCROLL) - 4;  // after the thumb
    SendMessageA(hWnd, WM_NCLBUTTONDOWN, HTHSCROLL, ScreenPoint(x, y));
    SendMessageA(hWnd, WM_LBUTTONUP, 0, ClientPoint(hWnd, x, y));
    // A page-area press sends SB_PAGEDOWN, and the release sends SB_ENDSCROLL.
    ASSERT_EQ((std::vector<int>{SB_PAGEDOWN, SB_ENDSCROLL}), window->Codes());
    EXPECT_EQ(static_cast<UINT>(WM_HSCROLL), window->Scrolls()[0].message);
}

// The thumb follows the mouse; the track positions count from the minimum.
TEST_F(CustomBars, ThumbDragSendsTrackPositions)
{
    for (int minimum : {0, -50})
    {
        SCOPED_TRACE(minimum);
        window->ClearScrolls();
        // Both runs span 100 with a page of 10, so the thumb covers 91 positions whatever the
        // minimum.
        SetRange(hWnd, SB_VERT, minimum, minimum + 100, 10, minimum);
        const CustomSBWindowRecord& record = *CustomSBGetRecord(hWnd);
        const RECT vert = BarOnScreen(hWnd, SB_VERT);
        const int length = vert.bottom - vert.top;
        // Offset 0 gives the thumb's start relative to the bar's top. travel is the pixels the
        // thumb can move, and it maps onto the 91 positions.
        const CustomSBThumb thumb = CustomSBCalcThumb(record.vert, 0, length);
        const int travel = thumb.space - thumb.length;
        ASSERT_GT(travel, 20);
        const int x = vert.left + 5;
        // Grabs the thumb at its middle.
        const int grab = vert.top + thumb.start + thumb.length / 2;

        SendMessageA(hWnd, WM_NCLBUTTONDOWN, HTVSCROLL, ScreenPoint(x, grab));
        EXPECT_TRUE(CustomSBIsThumbTracking(hWnd));
        EXPECT_EQ(hWnd, GetCapture());
        SendMessageA(hWnd, WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(hWnd, x, grab + 20));
        ASSERT_EQ(1u, window->Scrolls().size());
        EXPECT_EQ(SB_THUMBTRACK, window->Scrolls()[0].code);
        // Moving 20 pixels gives minimum + 20 * 91 / travel, rounded as MulDiv rounds.
        EXPECT_EQ(minimum + MulDiv(20, 91, travel), window->Scrolls()[0].position);
        SCROLLINFO track{sizeof(track), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        CustomSBGetScrollInfo(hWnd, SB_VERT, &track);
        // The track position read back matches the one sent with SB_THUMBTRACK.
        EXPECT_EQ(window->Scrolls()[0].position, track.nTrackPos);

        // Past the end the thumb stops at the last place.
        SendMessageA(hWnd, WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(hWnd, x, vert.bottom + 10));
        // Dragging below the bar stops at the last position, minimum + 91.
        EXPECT_EQ(minimum + 91, window->Scrolls().back().position);
        // Far off the bar (more than 24 pixels across) it goes back to where the drag began.
        SendMessageA(hWnd, WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(hWnd, vert.left - 40, grab + 20));
        EXPECT_EQ(minimum, window->Scrolls().back().position);
        // Back near the bar the mapping resumes from the original grab point: 40 pixels down.
        SendMessageA(hWnd, WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(hWnd, x, grab + 40));
        const int last = window->Scrolls().back().position;
        EXPECT_EQ(minimum + MulDiv(40, 91, travel), last);

        SendMessageA(hWnd, WM_LBUTTONUP, 0, ClientPoint(hWnd, x, grab + 40));
        const std::vector<skintest::ScrollMessage>& s = window->Scrolls();
        ASSERT_GE(s.size(), 2u);
        // On release the last tracked position comes as SB_THUMBPOSITION, then SB_ENDSCROLL, and
        // tracking and capture both end.
        EXPECT_EQ(SB_THUMBPOSITION, s[s.size() - 2].code);
        EXPECT_EQ(last, s[s.size() - 2].position);
        EXPECT_EQ(SB_ENDSCROLL, s.back().code);
        EXPECT_FALSE(CustomSBIsThumbTracking(hWnd));
        EXPECT_EQ(nullptr, GetCapture());
    }
}

// A click on the thumb that never moves it ends at the position it started from.
TEST_F(CustomBars, ThumbClickWithoutMoveKeepsThePosition)
{
    SetRange(hWnd, SB_VERT, 0, 100, 10, 30);
    const CustomSBWindowRecord& record = *CustomSBGetRecord(hWnd);
    const RECT vert = BarOnScreen(hWnd, SB_VERT);
    const CustomSBThumb thumb = CustomSBCalcThumb(record.vert, 0, vert.bottom - vert.top);
    const int x = vert.left + 5;
    const int y = vert.top + thumb.start + thumb.length / 2;
    SendMessageA(hWnd, WM_NCLBUTTONDOWN, HTVSCROLL, ScreenPoint(x, y));
    SendMessageA(hWnd, WM_LBUTTONUP, 0, ClientPoint(hWnd, x, y));
    // Pressing and releasing the thumb without a move still sends SB_THUMBPOSITION, carrying the
    // unchanged 30.
    ASSERT_EQ((std::vector<int>{SB_THUMBPOSITION, SB_ENDSCROLL}), window->Codes());
    EXPECT_EQ(30, window->Scrolls()[0].position);
}

// Wine's scroll-bar colour is white, like the highlight: a grey one for the pattern to show.
class ScrollBarColour
{
public:
    // Saves the current scroll-bar system colour before replacing it. The setting is global, so
    // the destructor puts it back for the tests that follow.
    explicit ScrollBarColour(COLORREF colour) : m_previous(GetSysColor(COLOR_SCROLLBAR))
    {
        const INT element = COLOR_SCROLLBAR;
        SetSysColors(1, &element, &colour);
    }
    ~ScrollBarColour()
    {
        const INT element = COLOR_SCROLLBAR;
        SetSysColors(1, &element, &m_previous);
    }

private:
    COLORREF m_previous;
};

TEST_F(CustomBars, DefaultDrawingInTheWindowDc)
{
    ScrollBarColour grey(RGB(200, 200, 200));
    SetRange(hWnd, SB_VERT, 0, 100, 10, 45);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    skintest::PumpFor(50);
    const CustomSBWindowRecord& record = *CustomSBGetRecord(hWnd);
    const RECT bar = CustomSBBarRect(hWnd, record, SB_VERT);
    // Offset bar.top puts the thumb's start in the same window coordinates as the bar, unlike the
    // offset of 0 used for the screen-relative drag tests.
    const CustomSBThumb thumb = CustomSBCalcThumb(record.vert, bar.top, bar.bottom - bar.top);
    const int cx = (bar.left + bar.right) / 2;

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(face, skintest::WindowPixel(hWnd, cx, thumb.start + thumb.length / 2))
        << "the thumb's face";

    // The page areas: an alternating pattern of the highlight and the scroll-bar colour.
    COLORREF highlight = GetSysColor(COLOR_3DHILIGHT);
    // When the 3D highlight is not white yet equals the window colour, the expected highlight for
    // the pattern becomes the face colour.
    if (highlight != RGB(255, 255, 255) && highlight == GetSysColor(COLOR_WINDOW))
        highlight = face;
    const COLORREF track = GetSysColor(COLOR_SCROLLBAR);
    ASSERT_NE(highlight, track);
    // Four pixels into the upper page area, below the first arrow.
    const int py = bar.top + thumb.arrow + 4;
    const COLORREF a = skintest::WindowPixel(hWnd, cx, py);
    const COLORREF b = skintest::WindowPixel(hWnd, cx + 1, py);
    const COLORREF c = skintest::WindowPixel(hWnd, cx, py + 1);
    EXPECT_TRUE((a == highlight && b == track) || (a == track && b == highlight))
        << std::hex << "pattern " << a << " " << b;
    // The pixel below a equals its right-hand neighbour, so the colours alternate both ways.
    EXPECT_EQ(b, c) << "checkered, not striped";

    // The corner of a pop-up (no parent client corner there) is filled with the face colour.
    const RECT horz = CustomSBBarRect(hWnd, record, SB_HORZ);
    // The corner square below the vertical bar and beside the horizontal bar.
    EXPECT_EQ(face, skintest::WindowPixel(hWnd, (bar.left + bar.right) / 2,
                                          (horz.top + horz.bottom) / 2));
}

TEST(CustomSB, DestroyingTheWindowUninstalls)
{
    HWND hWnd = nullptr;
    {
        ScrollTestWindow window(kLeft, kTop, kWidth, kHeight, WS_VSCROLL);
        hWnd = window.Handle();
        ASSERT_TRUE(CustomSBInstall(hWnd));
        ASSERT_TRUE(CustomSBIsInstalled(hWnd));
    }
    // Leaving the scope destroys the window, and with it the record the install made.
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_FALSE(CustomSBIsInstalled(hWnd));
}

TEST(CustomSB, WithoutRecordTheSystemBarsAnswer)
{
    ScrollTestWindow window(kLeft, kTop, kWidth, kHeight, WS_VSCROLL);
    HWND hWnd = window.Handle();
    EXPECT_TRUE(CustomSBSetScrollRange(hWnd, SB_VERT, 0, 40, FALSE));
    // With no custom bar, the call reaches the system's bar and returns the previous position, 0.
    EXPECT_EQ(0, CustomSBSetScrollPos(hWnd, SB_VERT, 12, FALSE));
    EXPECT_EQ(12, GetScrollPos(hWnd, SB_VERT));
    EXPECT_EQ(12, CustomSBGetScrollPos(hWnd, SB_VERT));
    // Style changes need a record, so they fail here.
    EXPECT_FALSE(CustomSBSetStyle(hWnd, SB_VERT, 1));
    EXPECT_FALSE(CustomSBIsThumbTracking(hWnd));
}
} // namespace

namespace
{
TEST(CustomSB, LeftScrollBarStandsAtTheLeft)
{
    ScrollTestWindow window(kLeft, kTop, kWidth, kHeight, WS_VSCROLL, nullptr, 0);
    HWND hWnd = window.Handle();
    // The extended style is set before installing, so the install sees the bar on the left.
    SetWindowLongA(hWnd, GWL_EXSTYLE, GetWindowLongA(hWnd, GWL_EXSTYLE) | WS_EX_LEFTSCROLLBAR);
    ASSERT_TRUE(CustomSBInstall(hWnd));
    SetRange(hWnd, SB_VERT, 0, 100, 10, 0);
    RECT windowRect{};
    GetWindowRect(hWnd, &windowRect);
    POINT origin{0, 0};
    ClientToScreen(hWnd, &origin);
    const int thickness = GetSystemMetrics(SM_CXVSCROLL);
    // The client starts after the one-pixel border and the bar's thickness.
    EXPECT_EQ(windowRect.left + 1 + thickness, origin.x) << "the client starts after the bar";
    // Half a thickness in from the left border is the bar; the same distance from the right edge
    // is client.
    EXPECT_EQ(HTVSCROLL, SendMessageA(hWnd, WM_NCHITTEST, 0,
                                      ScreenPoint(windowRect.left + 1 + thickness / 2, kTop + 50)));
    EXPECT_EQ(HTCLIENT, SendMessageA(hWnd, WM_NCHITTEST, 0,
                                     ScreenPoint(windowRect.right - 1 - thickness / 2, kTop + 50)));
}

// With the hot-tracked style, the arrow under the cursor is drawn on the shadow colour.
TEST_F(CustomBars, HotTrackedArrowFollowsTheCursor)
{
    // Style 2 is the hot-tracked style this test relies on.
    ASSERT_TRUE(CustomSBSetStyle(hWnd, SB_VERT, 2));
    const CustomSBWindowRecord& record = *CustomSBGetRecord(hWnd);
    const RECT bar = CustomSBBarRect(hWnd, record, SB_VERT);
    const RECT screen = BarOnScreen(hWnd, SB_VERT);
    // Top of the second (down) arrow, in the same window coordinates as the bar.
    const int arrowTop = bar.bottom - CustomSBArrowLength(record.vert);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);

    SetCursorPos(screen.left + 3, screen.bottom - 3);
    SendMessageA(hWnd, WM_NCMOUSEMOVE, HTVSCROLL, ScreenPoint(screen.left + 3, screen.bottom - 3));
    // Gives the hot state time to be drawn before the pixel is read.
    skintest::PumpFor(120);
    EXPECT_EQ(shadow, skintest::WindowPixel(hWnd, bar.left + 1, arrowTop + 1)) << "hot";

    // Moves the real cursor into the client, with no message sent; after the pause the arrow must
    // no longer be hot.
    SetCursorPos(kLeft + 10, kTop + 10);  // into the client area
    skintest::PumpFor(120);
    EXPECT_NE(shadow, skintest::WindowPixel(hWnd, bar.left + 1, arrowTop + 1)) << "no longer hot";
}
} // namespace

namespace
{
TEST_F(CustomBars, SetScrollInfoNowKeepsVisibility)
{
    // Range 0..10 with page 50: the page is cut to 11, which leaves 10 - 11 + 1 = 0 as the highest
    // position, so position 3 is clamped to the 0 returned.
    SCROLLINFO info{sizeof(info), SIF_ALL, 0, 10, 50, 3, 0};  // a page beyond the range
    EXPECT_EQ(0, CustomSBSetScrollInfoNow(hWnd, SB_VERT, &info, TRUE));
    // Unlike CustomSBSetScrollInfo, this call leaves the bar shown.
    EXPECT_TRUE(GetWindowLongA(hWnd, GWL_STYLE) & WS_VSCROLL) << "still shown";
    SCROLLINFO read{sizeof(read), SIF_ALL, 0, 0, 0, 0, 0};
    CustomSBGetScrollInfo(hWnd, SB_VERT, &read);
    EXPECT_EQ(11u, read.nPage);
    // A null info returns 0.
    EXPECT_EQ(0, CustomSBSetScrollInfoNow(hWnd, SB_VERT, nullptr, TRUE));
}

// A control's own bar (SB_CTL) stays the system's even on a window with custom bars.
TEST(CustomSB, ControlSelectorReachesTheSystem)
{
    HWND bar = CreateWindowExA(0, "ScrollBar", "", WS_POPUP | SBS_VERT, 0, 0, 20, 100, nullptr,
                               nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, bar);
    // Installing on a scroll-bar control itself succeeds, but SB_CTL calls still reach the
    // control.
    ASSERT_TRUE(CustomSBInstall(bar));
    EXPECT_TRUE(CustomSBSetScrollRange(bar, SB_CTL, 0, 10, FALSE));
    // The system returns the previous position, 0, and the system's own getters then report the
    // stored 7 and range maximum 10.
    EXPECT_EQ(0, CustomSBSetScrollPos(bar, SB_CTL, 7, FALSE));
    int minimum = -1, maximum = -1;
    GetScrollRange(bar, SB_CTL, &minimum, &maximum);
    EXPECT_EQ(10, maximum);
    EXPECT_EQ(7, GetScrollPos(bar, SB_CTL));
    EXPECT_EQ(7, CustomSBGetScrollPos(bar, SB_CTL));
    SCROLLINFO info{sizeof(info), SIF_POS, 0, 0, 0, 0, 0};
    EXPECT_TRUE(CustomSBGetScrollInfo(bar, SB_CTL, &info));
    EXPECT_EQ(7, info.nPos);
    DestroyWindow(bar);
}
} // namespace
