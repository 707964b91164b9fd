// The frame's window: style and size, the skin layout, hit-testing, the region or the layered
// colour key, the tracking sizes, the icon copy, and closing.
#include "ControlBase.h"
#include "FrameFixture.h"
#include "FrameTestResources.h"
#include "ModalAnswer.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

CRect WindowRect(HWND hWnd)
{
    CRect rc;
    GetWindowRect(hWnd, &rc);
    return rc;
}

// WM_NCHITTEST carries screen coordinates, so the client point is converted first; the answer is
// whatever the frame's handler returns.
LRESULT HitTest(HWND hWnd, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(hWnd, &pt);
    return SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
}

// Which of the window's pixels on row y lie inside its region, as a string of '#' and '.'
// for the first and the last `span` pixels.
std::string RegionRow(HWND hWnd, int y, int span)
{
    // Region coordinates are relative to the window's top-left corner; when the window has no
    // region GetWindowRgn returns ERROR and every pixel reads '#', the whole window.
    HRGN hRegion = CreateRectRgn(0, 0, 0, 0);
    const int type = GetWindowRgn(hWnd, hRegion);
    const CRect rc = WindowRect(hWnd);
    std::string row;
    for (int x = 0; x < span; ++x)
        row += type == ERROR || PtInRegion(hRegion, x, y) ? '#' : '.';
    row += ' ';
    // The right-hand run: at width 450 and span 8 it covers x 442 to 449.
    for (int x = rc.Width() - span; x < rc.Width(); ++x)
        row += type == ERROR || PtInRegion(hRegion, x, y) ? '#' : '.';
    DeleteObject(hRegion);
    return row;
}

} // namespace

TEST(Frame, NoCaptionAFixedSizeAndTheWholeWindowAsClientArea)
{
    TestFrame frame(IDD_FRAME_TEST);
    ASSERT_TRUE(frame.CreateShown(70, 50));
    const DWORD style = static_cast<DWORD>(GetWindowLongA(frame.m_hWnd, GWL_STYLE));
    EXPECT_EQ(0u, style & WS_CAPTION);
    // Every bit of the 0xF0000 mask must be set, while no caption bit is.
    EXPECT_EQ(0xF0000u, style & 0xF0000u);
    CRect rcWindow = WindowRect(frame.m_hWnd);
    // A 450 by 540 window placed at (70, 50) ends at (520, 590), and its client area has the same
    // size, so there is no non-client border.
    EXPECT_EQ(CRect(70, 50, 520, 590), rcWindow);
    CRect rcClient;
    GetClientRect(frame.m_hWnd, &rcClient);
    EXPECT_EQ(CRect(0, 0, 450, 540), rcClient);
    POINT origin = {0, 0};
    ClientToScreen(frame.m_hWnd, &origin);
    EXPECT_EQ(70, origin.x);
    EXPECT_EQ(50, origin.y);

    // Dragging an edge can't change the size: tracking sizes and the position change.
    MINMAXINFO info = {};
    // Sent directly, the message lets the frame fill the struct: the minimum and maximum tracking
    // sizes are both 450 by 540.
    SendMessageA(frame.m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(450, info.ptMinTrackSize.x);
    EXPECT_EQ(540, info.ptMinTrackSize.y);
    EXPECT_EQ(450, info.ptMaxTrackSize.x);
    EXPECT_EQ(540, info.ptMaxTrackSize.y);
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // The maximised position and size are those of the work area, not the whole screen.
    EXPECT_EQ(work.left, info.ptMaxPosition.x);
    EXPECT_EQ(work.top, info.ptMaxPosition.y);
    EXPECT_EQ(work.right - work.left, info.ptMaxSize.x);
    EXPECT_EQ(work.bottom - work.top, info.ptMaxSize.y);
    // A request for 300 by 200 must still leave the window at 450 by 540.
    SetWindowPos(frame.m_hWnd, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    rcWindow = WindowRect(frame.m_hWnd);
    EXPECT_EQ(450, rcWindow.Width());
    EXPECT_EQ(540, rcWindow.Height());
}

class SkinLayout : public ::testing::TestWithParam<UINT>
{
};

// On the tests' template and on the program's main dialog template with its real controls.
INSTANTIATE_TEST_SUITE_P(Templates, SkinLayout, ::testing::Values(IDD_FRAME_TEST, IDD_DRAVOLT_DIALOG));

TEST_P(SkinLayout, FollowsTheOwnerEdits)
{
    TestFrame frame(GetParam());
    ASSERT_TRUE(frame.CreateShown());
    const struct {
        int code;
        RECT rect;
        const char* text;
    } buttons[] = {
        {1, {411, 5, 436, 28}, ""},          {4, {383, 5, 408, 28}, ""},
        {12, {352, 390, 422, 410}, "Browse"}, {13, {352, 436, 422, 456}, "Browse"},
        {14, {352, 465, 422, 485}, "Browse"}, {10, {20, 505, 100, 530}, "Reset"},
        {11, {350, 505, 430, 530}, "Create cfg"},
    };
    // m_controls holds the seven skin buttons first, in the order listed, and then the twelve
    // labels, 19 in all; the iterator walks both lists against it, so their order matters.
    ASSERT_EQ(19u, frame.m_controls.size());
    auto it = frame.m_controls.begin();
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.code);
        ControlBase* pControl = *it++;
        EXPECT_EQ(b.code, pControl->GetCode());
        // Each rectangle must be the same on both templates, since the fixture places the owner
        // controls alike on each.
        EXPECT_EQ(CRect(b.rect), pControl->GetRect());
        EXPECT_TRUE(pControl->GetText() == b.text);
        EXPECT_FALSE(pControl->IsDisabled());
        EXPECT_EQ(pControl, frame.FindControl(b.code));
    }
    const char* labels[] = {"Template Transform", "Mode", "File Name", "AES Key", "MAC-CFG>>",
                            "Select", "Unit", "Sequential", "Listing", "File", "CFG Template",
                            "DestinationPath"};
    for (const char* text : labels) {
        ControlBase* pLabel = *it++;
        EXPECT_TRUE(pLabel->GetText() == text) << text;
        // Labels carry their text but are disabled and stay visible.
        EXPECT_TRUE(pLabel->IsDisabled()) << text;
        EXPECT_TRUE(pLabel->IsVisible()) << text;
    }
    const RECT bands[] = {{120, 91, 430, 179}, {120, 230, 430, 416}, {120, 431, 430, 491}};
    ASSERT_EQ(3u, frame.m_bands.size());
    // The three bands are compared in top-to-bottom order.
    auto band = frame.m_bands.begin();
    for (const RECT& rc : bands)
        EXPECT_EQ(CRect(rc), (*band++)->GetRect());
    // Codes 2 and 3 have no control, though 1 and 4 do.
    EXPECT_EQ(nullptr, frame.FindControl(2));
    EXPECT_EQ(nullptr, frame.FindControl(3));
}

// The owner may be missing, or lack the controls the frame reads: what depends on them is
// left out, and the frame still builds and paints.
TEST(Frame, WithoutOwnerControlsTheFrameLeavesOutWhatDependsOnThem)
{
    // false builds the frame with no owner, true makes it its own owner; both use the template
    // without controls.
    for (bool bOwnOwner : {false, true}) {
        SCOPED_TRACE(bOwnOwner ? "owner without controls" : "no owner");
        TestFrame frame(IDD_FRAME_TEST_EMPTY, bOwnOwner);
        ASSERT_TRUE(frame.CreateShown());
        // 14 is the 19 of the full template less the five buttons 10 to 14, the ones that depend
        // on owner controls.
        EXPECT_EQ(14u, frame.m_controls.size());
        for (int code : {10, 11, 12, 13, 14})
            EXPECT_EQ(nullptr, frame.FindControl(code)) << code;
        EXPECT_NE(nullptr, frame.FindControl(1));
        frame.m_strFileCount = "5";
        const Pixels pixels = frame.Compose(450, 540);
        // Row 185 is where the first dotted separator lies below the owner's key edit; without
        // that edit the row has none, even with a file count set.
        EXPECT_EQ(0, pixels.CountInRow(185, RGB(0xEA, 0xEA, 0xEA)));
        const Pixels painted = CapturePrinted(frame.m_hWnd);
        // The window's own paint still matches the composition at (8, 30).
        EXPECT_EQ(pixels.At(8, 30), painted.At(8, 30));
    }
}

// Resize margins are three pixels on the left, top and right (0-2, 447-449) but two at the bottom
// (538-539); the bottom corners reach further in, so (3, 537) is bottom-left while (3, 100) is
// client. (225, 20) in the title strip and (420, 15) on the close button at 411-436 are client, so
// no point answers as the caption.
TEST(Frame, HitTestGivesResizeEdgesButNeverTheCaption)
{
    TestFrame frame(IDD_FRAME_TEST);
    ASSERT_TRUE(frame.CreateShown(60, 40));
    const struct {
        int x, y;
        LRESULT expected;
    } cases[] = {
        {0, 0, HTTOPLEFT},        {2, 2, HTTOPLEFT},      {3, 537, HTBOTTOMLEFT},
        {0, 539, HTBOTTOMLEFT},   {448, 2, HTTOPRIGHT},   {447, 2, HTRIGHT},
        {447, 537, HTBOTTOMRIGHT}, {449, 539, HTBOTTOMRIGHT}, {2, 100, HTLEFT},
        {3, 100, HTCLIENT},       {447, 100, HTRIGHT},    {446, 100, HTCLIENT},
        {100, 2, HTTOP},          {100, 3, HTCLIENT},     {100, 538, HTBOTTOM},
        {100, 537, HTCLIENT},     {225, 20, HTCLIENT},    {420, 15, HTCLIENT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, HitTest(frame.m_hWnd, c.x, c.y)) << "at (" << c.x << ", " << c.y << ")";
}

TEST(Frame, WithoutTheLayeredFlagOnlyTheTopCornersAreCut)
{
    TestFrame frame(IDD_FRAME_TEST);
    ASSERT_TRUE(frame.CreateShown());
    // Row 0 cuts five pixels at each end, the cut shrinks to one pixel on rows 3 and 4, and from
    // row 5 down, the last row 539 included, the rows are whole.
    const char* expected[] = {".....### ###.....", "...##### #####...", "..###### ######..",
                              ".####### #######.", ".####### #######.", "######## ########"};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(expected[y], RegionRow(frame.m_hWnd, y, 8)) << "row " << y;
    EXPECT_EQ("######## ########", RegionRow(frame.m_hWnd, 539, 8));
    EXPECT_EQ(0, GetWindowLongA(frame.m_hWnd, GWL_EXSTYLE) & WS_EX_LAYERED);

    // A second size change gives the window a new region of the same shape.
    frame.ShowWindow(SW_MAXIMIZE);
    // Maximising and restoring makes two size changes; the restored window must get the same top
    // corners again.
    frame.ShowWindow(SW_RESTORE);
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(expected[y], RegionRow(frame.m_hWnd, y, 8)) << "row " << y;
}

TEST(Frame, LayeredAllFourCornersAreCutAndMagentaIsTheColourKey)
{
    TestFrame frame(IDD_FRAME_TEST);
    // Before creation the first call returns FALSE and a repeat with the same value returns TRUE.
    EXPECT_FALSE(frame.SetLayered(TRUE));
    EXPECT_TRUE(frame.SetLayered(TRUE));
    ASSERT_TRUE(frame.CreateShown());
    EXPECT_NE(0, GetWindowLongA(frame.m_hWnd, GWL_EXSTYLE) & WS_EX_LAYERED);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(frame.m_hWnd, &key, &alpha, &flags));
    EXPECT_EQ(0xFF00FFu, key);
    EXPECT_EQ(static_cast<DWORD>(LWA_COLORKEY), flags & LWA_COLORKEY);
    // Here each corner loses three, two, one and then no pixels, and 539 - y mirrors the top rows
    // onto the bottom ones.
    const char* top[] = {"...# #...", "..## ##..", ".### ###.", "#### ####"};
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(top[y], RegionRow(frame.m_hWnd, y, 4)) << "row " << y;
        EXPECT_EQ(top[y], RegionRow(frame.m_hWnd, 539 - y, 4)) << "row " << 539 - y;
    }
    // (1, 1) lies outside the region, in the cut, yet still answers HTTOPLEFT.
    EXPECT_EQ(HTTOPLEFT, HitTest(frame.m_hWnd, 1, 1));

    // Maximised: no corner cut, no resize margins.
    frame.ShowWindow(SW_MAXIMIZE);
    ASSERT_TRUE(IsZoomed(frame.m_hWnd));
    // Maximised, row 0 is whole, and (0, 0) and (1, 100), which are resize edges when restored,
    // answer HTCLIENT.
    EXPECT_EQ("#### ####", RegionRow(frame.m_hWnd, 0, 4));
    EXPECT_EQ(HTCLIENT, HitTest(frame.m_hWnd, 0, 0));
    EXPECT_EQ(HTCLIENT, HitTest(frame.m_hWnd, 1, 100));
    frame.ShowWindow(SW_RESTORE);
    // Restoring brings back both the corner cut and the top-left margin.
    EXPECT_EQ("...# #...", RegionRow(frame.m_hWnd, 0, 4));
    EXPECT_EQ(HTTOPLEFT, HitTest(frame.m_hWnd, 1, 1));
}

// The icon copy: a second small icon replaces the first, which is destroyed once, and never
// while the window still shows it as its big icon.
TEST(Frame, SetIconKeepsEveryIconTheWindowShowsAlive)
{
    HICON hFirst = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));   // IDI_APPLICATION
    HICON hSecond = LoadIconA(nullptr, MAKEINTRESOURCEA(32516));  // IDI_INFORMATION
    ASSERT_TRUE(hFirst && hSecond);
    TestFrame frame(IDD_FRAME_TEST);
    ASSERT_TRUE(frame.CreateShown());
    // WM_GETICON answers with the handle the window currently holds for that size.
    auto icon = [&](WPARAM size) {
        return reinterpret_cast<HICON>(SendMessageA(frame.m_hWnd, WM_GETICON, size, 0));
    };
    // GetIconInfo fails for a destroyed icon; on success it makes colour and mask bitmaps that the
    // caller owns, which are deleted here.
    auto alive = [](HICON hIcon) {
        ICONINFO info = {};
        if (!GetIconInfo(hIcon, &info))
            return false;
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        return true;
    };

    // As the main dialog does it: the big-icon call first sets the copy kept so far (none).
    frame.SetIcon(hFirst, TRUE);
    // No small icon has been set yet, so the first big-icon call hands the window no icon.
    EXPECT_EQ(nullptr, icon(ICON_BIG));
    frame.SetIcon(hFirst, FALSE);
    HICON hCopy = icon(ICON_SMALL);
    ASSERT_NE(nullptr, hCopy);
    EXPECT_NE(hFirst, hCopy) << "the frame sends a copy";
    frame.SetIcon(hFirst, TRUE);
    // The second big-icon call hands over the copy made by the small-icon call.
    EXPECT_EQ(hCopy, icon(ICON_BIG));

    frame.SetIcon(hSecond, FALSE);
    HICON hNewCopy = icon(ICON_SMALL);
    // A new small icon makes a new copy, while the big icon keeps the old copy alive.
    EXPECT_NE(hCopy, hNewCopy);
    EXPECT_TRUE(alive(hNewCopy));
    EXPECT_EQ(hCopy, icon(ICON_BIG));
    EXPECT_TRUE(alive(hCopy)) << "the big icon still in use was destroyed";

    frame.SetIcon(hSecond, TRUE);
    EXPECT_EQ(hNewCopy, icon(ICON_BIG));
    // Only once the big icon moves to the new copy is the old copy destroyed.
    EXPECT_FALSE(alive(hCopy)) << "the first copy, shown nowhere now, is destroyed";
    EXPECT_TRUE(alive(hNewCopy));
    EXPECT_TRUE(alive(hFirst)) << "the caller's icon is left alone";
}

TEST(Frame, WmCloseEndsTheDialogAsTheCloseButtonDoes)
{
    TestFrame frame(IDD_FRAME_TEST);
    frame.bRealClose = true;
    // The answerer closes the modal loop through the system menu; with bRealClose set the recorded
    // close goes on to the base, and DoModal must return IDCANCEL.
    ModalAnswerer answer({CloseBySystemMenu()});
    EXPECT_EQ(IDCANCEL, frame.DoModal());
    EXPECT_TRUE(answer.AllStepsTaken());
    // Exactly one close is recorded, so WM_CLOSE reaches the same OnSkinClose handler as the close
    // button.
    EXPECT_EQ(std::vector<std::string>({"close"}), frame.calls);
}

TEST(Frame, CarriesItsRunTimeClass)
{
    TestFrame frame(IDD_FRAME_TEST);
    EXPECT_TRUE(frame.IsKindOf(RUNTIME_CLASS(CDlgBase)));
    EXPECT_TRUE(frame.IsKindOf(RUNTIME_CLASS(CDialog)));
    // TestFrame declares no run-time class of its own, so it reports CDlgBase's name.
    EXPECT_STREQ("CDlgBase", frame.GetRuntimeClass()->m_lpszClassName);
    // GetFrameOwner already returns the frame after construction, before any window exists.
    EXPECT_EQ(&frame, CDlgBase::GetFrameOwner());
    CDialog plain(IDD_FRAME_TEST);
    EXPECT_FALSE(plain.IsKindOf(RUNTIME_CLASS(CDlgBase)));
}
