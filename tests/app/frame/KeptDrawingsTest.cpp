// The frame's kept drawing objects have one home: a frame's first paint makes them, a later
// frame uses the same ones, and releasing the home (as the process's end does) gives every one of
// them back; frames drawn afterwards make them again and paint the same pixels.
#include "FrameFixture.h"
#include "FrameTestResources.h"
#include "GdiObjects.h"
#include "KeptDrawings.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace testsupport;

namespace {

// A frame shown and painted (skin controls, bands, border, background), then destroyed; its
// client area as it was painted.
Pixels PaintAFrame()
{
    TestFrame frame(IDD_FRAME_TEST);
    if (!frame.CreateShown())
        return Pixels();
    frame.Invalidate(TRUE);
    frame.UpdateWindow();
    const Pixels pixels = CaptureClient(frame.m_hWnd);
    frame.DestroyWindow();
    return pixels;
}

// A frame's drawing of a client area of another size, into memory. The window itself keeps one
// size, and maximised it draws no border: this is how a border of a second size gets drawn.
Pixels ComposeAFrame(int width, int height)
{
    TestFrame frame(IDD_FRAME_TEST);
    if (!frame.CreateShown())
        return Pixels();
    const Pixels pixels = frame.Compose(width, height);
    frame.DestroyWindow();
    return pixels;
}

// Which kinds hold objects: skin bitmaps, stretches, faded backgrounds, band scratches, border.
std::vector<bool> KindsHeld()
{
    const KeptDrawings& kept = KeptDrawings::Get();
    return {!kept.skinBitmaps.Empty(), !kept.stretchedBitmaps.Empty(), !kept.fadedBackgrounds.Empty(),
            !kept.bandScratches.Empty(), !kept.borderScratch.Empty()};
}

bool SamePixels(const Pixels& a, const Pixels& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.At(x, y) != b.At(x, y))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(KeptDrawings, ReleasingTheHomeGivesEveryKeptObjectBack)
{
    // Whatever the system makes on a first window of the kind is made before counting.
    ASSERT_FALSE(PaintAFrame().Empty());
    KeptDrawings::Get().Release();
    const DWORD before = GdiObjectCount();

    const Pixels first = PaintAFrame();
    ASSERT_FALSE(first.Empty());
    const std::pair<int, int> firstSize(first.Width(), first.Height());
    ASSERT_TRUE(KeptDrawings::Get().borderScratch.Has(firstSize));
    // A second client size: the border's scratch is made for it, and the first size's one goes.
    const Pixels taller = ComposeAFrame(first.Width(), first.Height() + 20);
    ASSERT_FALSE(taller.Empty());
    const Pixels picture = BackgroundPicture();
    ASSERT_GT(picture.Height(), taller.Height());
    // Its border drawn: the outer lines half black over the picture, the bottom one moved down.
    for (POINT p : {POINT{taller.Width() - 1, 300}, POINT{200, taller.Height() - 1}})
        EXPECT_TRUE(PixelNear(taller, p.x, p.y, Blend(RGB(0, 0, 0), picture.At(p.x, p.y), 128)));
    EXPECT_TRUE(KeptDrawings::Get().borderScratch.Has({taller.Width(), taller.Height()}));
    EXPECT_FALSE(KeptDrawings::Get().borderScratch.Has(firstSize)) << "only the last size's border scratch is kept";
    const DWORD kept = GdiObjectCount();
    EXPECT_GT(kept, before) << "the frame's drawing objects are kept after it";
    EXPECT_EQ(std::vector<bool>(5, true), KindsHeld());
    EXPECT_TRUE(SamePixels(first, PaintAFrame()));
    EXPECT_EQ(kept, GdiObjectCount()) << "a later frame of a size drawn before adds no object";

    KeptDrawings::Get().Release();
    EXPECT_EQ(std::vector<bool>(5, false), KindsHeld());
    EXPECT_EQ(before, GdiObjectCount()) << "every kept object given back";
    EXPECT_TRUE(SamePixels(first, PaintAFrame())) << "made again, the same";
}
