// The frame's composition, probed pixel by pixel away from text: background, bands, border,
// corners, title, dash, separators and the file count, and the maximised form without border,
// title, lines or count, where the background's faded edges show.
#include "ControlBase.h"
#include "FrameFixture.h"
#include "FrameTestResources.h"
#include "SkinProbes.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;

namespace {

const int W = 450;
const int H = 540;

class Composition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        background = BackgroundPicture();
        ASSERT_EQ(570, background.Width());
        ASSERT_EQ(700, background.Height());
        ASSERT_TRUE(frame.CreateShown());
    }

    Pixels background;
    TestFrame frame{IDD_FRAME_TEST};
};

int CountInRowBetween(const Pixels& pixels, int y, int x0, int x1, COLORREF colour)
{
    int count = 0;
    for (int x = x0; x < x1; ++x)
        count += pixels.At(x, y) == colour;
    return count;
}

bool RectHasColour(const Pixels& pixels, const RECT& rc, COLORREF colour)
{
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            if (pixels.At(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

TEST_F(Composition, BackgroundBandsAndBorderAwayFromText)
{
    const Pixels pixels = frame.Compose(W, H);
    const SkinProbe* probe = FindSkinProbe("BACKGROUND");
    ASSERT_NE(nullptr, probe);
    EXPECT_TRUE(PixelNear(pixels, probe->x, probe->y, probe->colour, 0));
    // The picture as it is (only its unfaded part shows at this size).
    for (POINT p : {POINT{438, 300}, POINT{300, 185}, POINT{200, 520}, POINT{10, 45}})
        EXPECT_TRUE(PixelNear(pixels, p.x, p.y, background.At(p.x, p.y), 0));
    // Inside each band, away from controls and text: black at alpha 178.
    for (POINT p : {POINT{410, 100}, POINT{425, 178}, POINT{420, 300}, POINT{425, 440}, POINT{121, 489}})
        EXPECT_TRUE(PixelNear(pixels, p.x, p.y, Blend(RGB(0, 0, 0), background.At(p.x, p.y), 178)));
    // Just outside the bands.
    EXPECT_TRUE(PixelNear(pixels, 431, 100, background.At(431, 100), 0));
    EXPECT_TRUE(PixelNear(pixels, 300, 180, background.At(300, 180), 0));
    // The border: the outer pixel line half black, the inner one half white.
    for (int y : {60, 300, 520}) {
        EXPECT_TRUE(PixelNear(pixels, 0, y, Blend(RGB(0, 0, 0), background.At(0, y), 128)));
        EXPECT_TRUE(PixelNear(pixels, 1, y, Blend(RGB(255, 255, 255), background.At(1, y), 128)));
        EXPECT_TRUE(PixelNear(pixels, W - 1, y, Blend(RGB(0, 0, 0), background.At(W - 1, y), 128)));
        EXPECT_TRUE(PixelNear(pixels, W - 2, y, Blend(RGB(255, 255, 255), background.At(W - 2, y), 128)));
        EXPECT_TRUE(PixelNear(pixels, 2, y, background.At(2, y), 0));
    }
    EXPECT_TRUE(PixelNear(pixels, 200, 0, Blend(RGB(0, 0, 0), background.At(200, 0), 128)));
    EXPECT_TRUE(PixelNear(pixels, 200, H - 2, Blend(RGB(255, 255, 255), background.At(200, H - 2), 128)));
}

TEST_F(Composition, CornersAreSmoothedAlongTheRegionSteps)
{
    const Pixels pixels = frame.Compose(W, H);
    auto twice = [](COLORREF over, COLORREF base) { return Blend(over, Blend(over, base, 128), 128); };
    const COLORREF black = RGB(0, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    // Top-left: (0,3) black on the black border line, (1,3) white on the white one; (2,1) and
    // (3,0) lie on the top border's two lines.
    EXPECT_TRUE(PixelNear(pixels, 0, 3, twice(black, background.At(0, 3)), 2));
    EXPECT_TRUE(PixelNear(pixels, 1, 3, twice(white, background.At(1, 3)), 2));
    EXPECT_TRUE(PixelNear(pixels, 2, 1, Blend(black, Blend(white, background.At(2, 1), 128), 128), 2));
    // Bottom-right: (W-2, H-3) black over the right border's white line, (W-2, H-4) white.
    EXPECT_TRUE(PixelNear(pixels, W - 2, H - 3, Blend(black, Blend(white, background.At(W - 2, H - 3), 128), 128), 2));
    EXPECT_TRUE(PixelNear(pixels, W - 2, H - 4, twice(white, background.At(W - 2, H - 4)), 2));
}

TEST_F(Composition, TitleDashSeparatorsAndCountOnlyWhenSet)
{
    Pixels pixels = frame.Compose(W, H);
    // The title: black text centred in the top 40 rows.
    EXPECT_TRUE(RectHasColour(pixels, {100, 5, 350, 35}, RGB(0, 0, 0)));
    EXPECT_FALSE(RectHasColour(pixels, {3, 5, 60, 35}, RGB(0, 0, 0)));
    // The dash between the MAC edits (1005 ends at 260, 1006 starts at 280): 265 to 274 on
    // row 270, white over the band.
    EXPECT_EQ(10, CountInRowBetween(pixels, 270, 260, 280, RGB(255, 255, 255)));
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(265, 270));
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(274, 270));
    EXPECT_NE(RGB(255, 255, 255), pixels.At(275, 270));
    // Dotted separators 10 below the key edit (175) and the worksheet edit (410), from 20 to
    // the width less 20.
    const COLORREF dot = RGB(0xEA, 0xEA, 0xEA);
    for (int y : {185, 420}) {
        SCOPED_TRACE(y);
        const int dots = CountInRowBetween(pixels, y, 20, W - 20, dot);
        EXPECT_GE(dots, 150);
        EXPECT_LE(dots, 260);
        EXPECT_EQ(0, CountInRowBetween(pixels, y, 0, 20, dot));
        EXPECT_EQ(0, CountInRowBetween(pixels, y, W - 20, W, dot));
        EXPECT_EQ(0, CountInRowBetween(pixels, y - 1, 20, W - 20, dot));
    }
    // The count label (355, 237, 30 x 12) has no text while the count text is empty.
    const RECT count = {355, 237, 385, 249};
    EXPECT_FALSE(RectHasColour(pixels, count, RGB(255, 255, 255)));
    frame.m_strFileCount = "88";
    pixels = frame.Compose(W, H);
    EXPECT_TRUE(RectHasColour(pixels, count, RGB(255, 255, 255)));
}

TEST_F(Composition, TheWindowPaintsWhatTheFrameComposes)
{
    const Pixels composed = frame.Compose(W, H);
    const Pixels painted = CapturePrinted(frame.m_hWnd);
    ASSERT_EQ(W, painted.Width());
    ASSERT_EQ(H, painted.Height());
    for (POINT p : {POINT{8, 30}, POINT{0, 300}, POINT{1, 300}, POINT{410, 100}, POINT{425, 440}, POINT{200, 520}})
        EXPECT_TRUE(PixelNear(painted, p.x, p.y, composed.At(p.x, p.y), 0));
}

TEST_F(Composition, MaximisedShowsTheFadeButNoBorderTitleLinesOrCount)
{
    frame.m_strFileCount = "88";
    frame.ShowWindow(SW_MAXIMIZE);
    ASSERT_TRUE(IsZoomed(frame.m_hWnd));
    const int w = 1024, h = 768;
    const Pixels pixels = frame.Compose(w, h);

    // No border: the edge pixels are the picture's.
    EXPECT_TRUE(PixelNear(pixels, 0, 300, background.At(0, 300), 0));
    EXPECT_TRUE(PixelNear(pixels, 1, 300, background.At(1, 300), 0));
    EXPECT_TRUE(PixelNear(pixels, 0, 3, background.At(0, 3), 0));
    // No title: the strip behind it is one flat colour.
    EXPECT_FALSE(RectHasColour(pixels, {0, 0, 400, 40}, RGB(0, 0, 0)));
    // No separators, no count.
    EXPECT_EQ(0, CountInRowBetween(pixels, 185, 0, w, RGB(0xEA, 0xEA, 0xEA)));
    EXPECT_FALSE(RectHasColour(pixels, {355, 237, 385, 249}, RGB(255, 255, 255)));
    EXPECT_EQ(0, CountInRowBetween(pixels, 270, 260, 280, RGB(255, 255, 255)));

    // The fade: columns 470 + i blend the picture into its average colour with 255 - i * 2.55;
    // below row 600 the average alone; beyond the picture white.
    const COLORREF average = frame.m_crAverage;
    for (int i : {0, 1, 50, 99}) {
        const int x = 470 + i;
        const int alpha = static_cast<int>(255 - i * 2.55);
        EXPECT_TRUE(PixelNear(pixels, x, 300, Blend(background.At(x, 300), average, alpha)));
    }
    EXPECT_TRUE(PixelNear(pixels, 100, 650, average, 0));
    EXPECT_TRUE(PixelNear(pixels, 469, 699, average, 0));
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(570, 300));
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(100, 700));
    // The corner square fades by the distance from its top-left corner.
    EXPECT_TRUE(PixelNear(pixels, 470, 600, background.At(470, 600)));
    EXPECT_TRUE(PixelNear(pixels, 500, 640, Blend(background.At(500, 640), average, static_cast<int>(255 - 50.0 / 100 * 100 * 2.55))));
    EXPECT_TRUE(PixelNear(pixels, 569, 699, Blend(background.At(569, 699), average, static_cast<int>(255 - 99.0 / 100 * 100 * 2.55))));
}

TEST_F(Composition, TheAverageColourIsThePicturesMean)
{
    unsigned long long red = 0, green = 0, blue = 0;
    for (int y = 0; y < background.Height(); ++y) {
        for (int x = 0; x < background.Width(); ++x) {
            const COLORREF c = background.At(x, y);
            red += GetRValue(c);
            green += GetGValue(c);
            blue += GetBValue(c);
        }
    }
    const unsigned long long n = 570ull * 700ull;
    EXPECT_EQ(Hex(RGB(red / n, green / n, blue / n)), Hex(frame.m_crAverage));
}

// A picture of the frame on the main dialog's template with its child windows, for a person to
// look at (not compared).
TEST(FramePicture, IsWrittenIntoTheBuildFolder)
{
    TestFrame frame(IDD_DRAVOLT_DIALOG);
    ASSERT_TRUE(frame.CreateShown());
    frame.m_strFileCount = "12";
    frame.Invalidate(TRUE);
    frame.UpdateWindow();
    const Pixels pixels = CaptureClient(frame.m_hWnd);
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    folder = folder.substr(0, folder.find_last_of("\\/") + 1);
    EXPECT_TRUE(WriteBmp(pixels, folder + "skinned_frame.bmp")) << folder;
}
