// CProgressCtrl: a real progress bar, its range and position, and what it paints.
#include "Framework.h"
#include "TestResources.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Each test starts from a freshly created, shown dialog holding a smooth progress bar. Range,
// position and painting therefore begin at the control's own defaults, not at anything left by an
// earlier test.
class ProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create(IDD_TEST));
        dialog.ShowWindow(SW_SHOW);
        // The rectangle is in the dialog's client coordinates. Left 10 to right 210 makes the bar
        // 200 pixels wide and 20 high.
        const RECT rect = {10, 50, 210, 70};
        ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, rect, &dialog, 555));
    }

    // The share of the bar's middle row painted in the bar colour.
    double FilledShare()
    {
        const Pixels pixels = CapturePrinted(progress.m_hWnd);
        // -1 lies outside every expected share. A failed capture therefore makes EXPECT_NEAR fail
        // instead of matching a share by chance.
        if (pixels.Empty())
            return -1;
        const COLORREF bar = GetSysColor(COLOR_HIGHLIGHT);
        // Only the middle row is counted, so the top and bottom edges play no part. For position
        // 37 of 0..100 on a 200-pixel capture, about 74 pixels should be in the bar colour, and 74
        // / 200 gives 0.37.
        return static_cast<double>(pixels.CountInRow(pixels.Height() / 2, bar)) / pixels.Width();
    }

    CDialog dialog{IDD_TEST};
    CProgressCtrl progress;
};

} // namespace

TEST_F(ProgressTest, IsACommonControlsProgressBarChildOfItsParent)
{
    char className[64] = "";
    GetClassNameA(progress.m_hWnd, className, sizeof className);
    EXPECT_STREQ(PROGRESS_CLASSA, className);
    EXPECT_EQ(dialog.m_hWnd, GetParent(progress.m_hWnd));
    EXPECT_EQ(555, progress.GetDlgCtrlID());
    EXPECT_TRUE(GetWindowLongA(progress.m_hWnd, GWL_STYLE) & PBS_SMOOTH);
    // FromHandlePermanent finding this object shows that Create ties the new window to the
    // CProgressCtrl, not only to a wrapper.
    EXPECT_EQ(&progress, CWnd::FromHandlePermanent(progress.m_hWnd));
}

TEST_F(ProgressTest, RangeAndPosition)
{
    int lower = -1, upper = -1;
    progress.GetRange(lower, upper);
    EXPECT_EQ(0, lower);
    EXPECT_EQ(100, upper) << "the control's own default";

    progress.SetRange(10, 30);
    progress.GetRange(lower, upper);
    EXPECT_EQ(10, lower);
    EXPECT_EQ(30, upper);

    // SetRange(10, 30) has already moved the default position 0 up to the new lower end. So SetPos
    // reports 10 as the old position.
    EXPECT_EQ(10, progress.SetPos(25)) << "the previous position";
    EXPECT_EQ(25, progress.GetPos());
    progress.SetPos(99);
    // 99 is above the upper end 30, so the control stores 30.
    EXPECT_EQ(30, progress.GetPos()) << "kept inside the range";
}

TEST_F(ProgressTest, PaintsThePositionsShareOfItsWidth)
{
    progress.SetRange(0, 100);
    // Each position is checked against its expected share with a tolerance of 0.03. On a 200-pixel
    // row that allows about 6 pixels of edge or border.
    const struct { int pos; double share; } cases[] = {{0, 0.0}, {37, 0.37}, {100, 1.0}};
    for (const auto& c : cases) {
        progress.SetPos(c.pos);
        EXPECT_NEAR(c.share, FilledShare(), 0.03) << "position " << c.pos;
    }
}
