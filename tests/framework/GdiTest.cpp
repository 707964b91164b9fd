// The drawing wrappers: rectangles and points, memory DCs with their blits, blends, fills,
// text and lines read back from a DIB, GDI objects' ownership, regions, and the paint and
// client DCs of a real window.
#include "Framework.h"
#include "WindowPixels.h"

#include <gtest/gtest.h>

using namespace testsupport;

// Right and bottom are exclusive edges. (10,20,40,60) is 30 wide and 40 high, (39,59) lies inside,
// and any point with x 40 or y 60 lies outside.
TEST(Rect, SizeAndPointTestWithTheRightAndBottomEdgesOutside)
{
    CRect rc(10, 20, 40, 60);
    EXPECT_EQ(30, rc.Width());
    EXPECT_EQ(40, rc.Height());
    EXPECT_TRUE(rc.PtInRect(CPoint(10, 20)));
    EXPECT_TRUE(rc.PtInRect(CPoint(39, 59)));
    EXPECT_FALSE(rc.PtInRect(CPoint(40, 30)));
    EXPECT_FALSE(rc.PtInRect(CPoint(20, 60)));
    // A rectangle with equal edges is empty, so no point is in it, not even its own corner.
    EXPECT_FALSE(CRect(-1, -1, -1, -1).PtInRect(CPoint(-1, -1))) << "the empty 'nothing pressed' rectangle";
    rc.OffsetRect(-10, 5);
    EXPECT_EQ(CRect(0, 25, 30, 65), rc);
    EXPECT_NE(CRect(0, 25, 30, 66), rc);
    EXPECT_EQ(CSize(3, 4), CSize(3, 4));
}

TEST(Point, AMousePointKeepsItsSign)
{
    // MAKELPARAM packs -5 and -7 as 16-bit words. The point must read them back sign-extended, not
    // as large positive numbers.
    const CPoint pt(MAKELPARAM(-5, -7));
    EXPECT_EQ(-5, pt.x);
    EXPECT_EQ(-7, pt.y);
    EXPECT_EQ(CPoint(-5, -7), pt);
    EXPECT_NE(CPoint(5, -7), pt);
}

TEST(Gdi, MemoryDcBlitsBlendsFillsAndText)
{
    // PaintWith hands over a DC for a 60x40 target and returns its pixels. The CDC attaches to
    // that handle and detaches at the end, so the wrapper never releases a DC it does not own.
    const Pixels pixels = PaintWith(60, 40, [](HDC hdc) {
        CDC target;
        target.Attach(hdc);
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(&target));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&target, 20, 20));
        BITMAP info = {};
        ASSERT_TRUE(bitmap.GetBitmap(&info));
        EXPECT_EQ(20, info.bmWidth);
        EXPECT_EQ(20, info.bmHeight);
        // Selecting the bitmap returns the memory DC's previous bitmap. It is kept so it can be
        // selected back before the CBitmap is deleted.
        HGDIOBJ hOld = memory.SelectObject(&bitmap);
        EXPECT_NE(nullptr, hOld);
        memory.FillSolidRect(0, 0, 20, 20, RGB(10, 200, 30));
        const CRect rcWhite(0, 0, 10, 10);
        memory.FillSolidRect(&rcWhite, RGB(255, 255, 255));
        target.FillSolidRect(0, 0, 60, 40, RGB(0, 0, 0));
        target.BitBlt(0, 0, 20, 20, &memory, 0, 0, SRCCOPY);
        // The 20x20 source is stretched into 40x20 at x 20. The white 10x10 corner becomes 20 wide
        // and covers x 20..39 in the top half, so (25,5) is white and (45,5) is green.
        target.StretchBlt(20, 0, 40, 20, &memory, 0, 0, 20, 20, SRCCOPY);
        // A constant alpha of 128 over black brings the white corner to about half intensity at
        // (5,25). Pixels from x 10 on lie outside the 10-wide destination and stay black.
        target.AlphaBlend(0, 20, 10, 10, &memory, 0, 0, 10, 10, 128);
        target.SetTextColor(RGB(255, 0, 0));
        // SetBkMode returns the previous mode; the test expects the DC's default, OPAQUE.
        const int nOldMode = target.SetBkMode(TRANSPARENT);
        EXPECT_EQ(OPAQUE, nOldMode);
        CRect rcText(20, 20, 60, 40);
        // The text lands in the lower-right quarter. The count over rows 20..39 only needs some
        // red pixels, not exact glyph shapes.
        EXPECT_GT(target.DrawText("WW", -1, &rcText, DT_LEFT | DT_TOP | DT_SINGLELINE), 0);
        EXPECT_EQ(bitmap.m_hObject, memory.SelectObject(hOld)) << "selecting back gives the bitmap";
        target.Detach();
    });
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(5, 5));
    EXPECT_EQ(RGB(10, 200, 30), pixels.At(15, 15));
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(25, 5)) << "stretched twice as wide";
    EXPECT_EQ(RGB(10, 200, 30), pixels.At(45, 5));
    const COLORREF half = pixels.At(5, 25);
    EXPECT_NEAR(128, GetRValue(half), 1);
    EXPECT_EQ(RGB(0, 0, 0), pixels.At(15, 25)) << "the blend stays in its rectangle";
    int red = 0;
    for (int y = 20; y < 40; ++y)
        red += pixels.CountInRow(y, RGB(255, 0, 0));
    EXPECT_GT(red, 5) << "the text is drawn in the text colour";
}

TEST(Gdi, ADottedPenDrawsEveryOtherPixelUpToTheEnd)
{
    const Pixels pixels = PaintWith(40, 10, [](HDC hdc) {
        CDC dc;
        dc.Attach(hdc);
        // The pen's grey differs from the white background, so only pixels drawn by the pen are
        // counted. The line covers 30 pixels, and every other one gives about 15, so the range
        // 10..25 allows for where the pattern starts.
        CPen pen(PS_DOT, 1, RGB(0xEA, 0xEA, 0xEA));
        ASSERT_NE(nullptr, pen.GetSafeHandle());
        HGDIOBJ hOld = dc.SelectObject(&pen);
        dc.MoveTo(5, 4);
        dc.LineTo(35, 4);
        dc.SelectObject(hOld);
        dc.Detach();
    });
    const int dots = pixels.CountInRow(4, RGB(0xEA, 0xEA, 0xEA));
    EXPECT_GE(dots, 10);
    EXPECT_LE(dots, 25);
    // (4,4) lies just left of the start point.
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(4, 4));
    // LineTo stops one pixel before its end point, so x 35 stays white.
    EXPECT_EQ(RGB(255, 255, 255), pixels.At(35, 4)) << "the end point is not drawn";
    // A one-pixel pen leaves the row above the line untouched.
    EXPECT_FALSE(pixels.RowHasOtherThan(3, RGB(255, 255, 255)));
}

TEST(Gdi, ObjectsAreDeletedWithTheirWrapperUnlessDetached)
{
    HGDIOBJ hKept = nullptr;
    HGDIOBJ hDeleted = nullptr;
    {
        CFont kept;
        LOGFONTA logFont = {};
        logFont.lfHeight = 12;
        ASSERT_TRUE(kept.CreateFontIndirect(&logFont));
        // A wrapper that already holds an object refuses to create a second one.
        EXPECT_FALSE(kept.CreateFontIndirect(&logFont)) << "one object per wrapper";
        // Detach hands the font out, so the wrapper's destructor leaves it alive; the test deletes
        // it itself below.
        hKept = kept.Detach();
        CFont deleted;
        ASSERT_TRUE(deleted.CreateFont(12, 0, 0, 0, 600, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                       FF_SWISS, "\xCB\xCE\xCC\xE5"));
        hDeleted = deleted.m_hObject;
    }
    EXPECT_EQ(static_cast<DWORD>(OBJ_FONT), GetObjectType(hKept));
    // GetObjectType gives 0 for a handle that is no longer valid, which shows the destructor
    // deleted the font.
    EXPECT_EQ(0u, GetObjectType(hDeleted));
    DeleteObject(hKept);

    CBitmap missing;
    // The load is expected to fail, and a wrapper still holding no object then has no bitmap to
    // report.
    EXPECT_FALSE(missing.LoadBitmap(4242));
    BITMAP info = {};
    EXPECT_FALSE(missing.GetBitmap(&info));
}

TEST(Gdi, RegionsCombine)
{
    CRgn all, corner;
    ASSERT_TRUE(all.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(corner.CreateRectRgn(0, 0, 3, 1));
    // XOR of the 10x10 square with the 3x1 strip at its top left cuts that strip out, leaving a
    // region that is no longer a rectangle. Combining into one of the region's own sources is
    // allowed.
    EXPECT_EQ(COMPLEXREGION, all.CombineRgn(&all, &corner, RGN_XOR));
    // (2,0) lay in the removed strip, while (3,0) and (2,1) lie just outside it.
    EXPECT_FALSE(PtInRegion(all, 2, 0));
    EXPECT_TRUE(PtInRegion(all, 3, 0));
    EXPECT_TRUE(PtInRegion(all, 2, 1));
    CRgn none;
    // none holds no region handle, so combining into it fails with ERROR.
    EXPECT_EQ(ERROR, none.CombineRgn(&all, &corner, RGN_OR));
}

namespace {

// Paints its client area red through CPaintDC and counts its paints.
class PaintingWindow : public CWnd
{
public:
    int paints = 0;
    bool erased = false;

protected:
    void OnPaint()
    {
        // CPaintDC begins the paint when built and ends it at scope exit. Ending the paint
        // validates the window, which the test checks through GetUpdateRect.
        CPaintDC dc(this);
        ++paints;
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, RGB(255, 0, 0));
    }
    BOOL OnEraseBkgnd(CDC* pDC)
    {
        // Records whether the framework passed a wrapper holding a real DC. Returning TRUE tells
        // the system the background is handled.
        erased = pDC && pDC->m_hDC;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintingWindow, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

} // namespace

TEST(Gdi, PaintAndClientDcsOfARealWindow)
{
    PaintingWindow window;
    // A visible 60x40 popup with no parent, so a paint is pending as soon as it exists.
    ASSERT_TRUE(window.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(30, 30, 90, 70), nullptr, 0));
    // UpdateWindow sends WM_PAINT at once because the update region is not empty, so paints is
    // counted before the next line.
    window.UpdateWindow();
    EXPECT_GE(window.paints, 1);
    EXPECT_TRUE(window.erased);
    RECT update = {};
    EXPECT_FALSE(GetUpdateRect(window.m_hWnd, &update, FALSE)) << "the paint DC validated the window";
    // (30,20) lies inside the 60x40 client area that OnPaint filled.
    EXPECT_EQ(RGB(255, 0, 0), CaptureClient(window.m_hWnd).At(30, 20));
    {
        // CClientDC draws outside WM_PAINT. Its scope ends before the capture, so the DC is
        // released first.
        CClientDC dc(&window);
        ASSERT_NE(nullptr, dc.m_hDC);
        dc.FillSolidRect(0, 0, 10, 10, RGB(0, 0, 255));
    }
    EXPECT_EQ(RGB(0, 0, 255), CaptureClient(window.m_hWnd).At(5, 5));
    window.DestroyWindow();
}
