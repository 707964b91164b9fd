// The skinned scroll-bar drawer over a loaded skin: which images paint which part in which
// state, the fallbacks to the normal state, and the stages at which nothing is painted.
#include "window/SkinScrollBarDraw.h"

#include "core/ApiRedirection.h"
#include "data/types/AppSkinObjects.h"
#include "data/types/RangeSkinObjects.h"
#include "harness/DibCanvas.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace
{
// Pure primary and secondary colours, so a sampled pixel tells at once which image column painted
// it, or that nothing did and the white background remains.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kYellow = RGB(255, 255, 0);
const COLORREF kCyan = RGB(0, 255, 255);

// Two-pixel columns of one colour each in the image "SB".
SkinImageProperty Image(int column)
{
    // Column n covers x from 2n to 2n+2 of the 10×2 image "SB", so Image(3) cuts RECT{6,0,8,2},
    // the yellow pair; value-initialisation leaves every other field zero.
    SkinImageProperty image{};
    std::strcpy(image.name, "SB");
    image.source = RECT{2 * column, 0, 2 * column + 2, 2};
    image.drawMode = 2;  // stretched
    return image;
}

// The same two-pixel column cut as Image, but as the frame record that the track and thumb slots
// take.
SkinFrameImageProperty Frame(int column)
{
    SkinFrameImageProperty frame{};
    std::strcpy(frame.name, "SB");
    frame.source = RECT{2 * column, 0, 2 * column + 2, 2};
    frame.frameMode = 0;
    return frame;
}

// Slot indexes into m_states: the SB_HORZ calls in these tests read slots 0 to 3 and the SB_VERT
// calls read slots 4 upward, and 5 and 7 stay unnamed because SetUp fills nothing there.
enum State
{
    Normal = 0,
    Pressed = 1,
    Highlighted = 2,
    Disabled = 3,
    VNormal = 4,
    VHighlighted = 6
};

class SkinnedScrollBar : public testing::Test
{
protected:
    void SetUp() override
    {
        // Both rows repeat the five colour pairs, so any pixel of a two-pixel column has one
        // colour: columns 0 to 4 are red, green, blue, yellow and cyan.
        skin.AddImage("SB", 10, 2,
                      {kRed, kRed, kGreen, kGreen, kBlue, kBlue, kYellow, kYellow, kCyan, kCyan,
                       kRed, kRed, kGreen, kGreen, kBlue, kBlue, kYellow, kYellow, kCyan, kCyan});
        std::unique_ptr<SkinObject> object(new ScrollBarSkinObject);
        // bar is taken before AddObject, and the states below are written through it, so the test
        // depends on the store keeping this same object.
        bar = static_cast<ScrollBarSkinObject*>(object.get());
        bar->m_states[Normal].arrow1 = Image(0);         // red
        bar->m_states[Pressed].arrow2 = Image(1);        // green; PRESSED.ARROW1 stays empty
        bar->m_states[VNormal].scrollBar = Frame(2);     // blue track
        // HotThumb expects blue at x 1 and 18 and yellow at x 10 of the 20-pixel-wide rect, so
        // these 3-pixel side margins are what keep the thumb off the track's edges.
        bar->m_states[VNormal].scrollBar.margins = RECT{3, 0, 3, 0};
        bar->m_states[VNormal].thumb = Frame(3);         // yellow thumb
        bar->m_states[VHighlighted].scrollBar = Frame(4);  // cyan track, but no thumb
        ASSERT_TRUE(skin.Store().AddObject(object));
    }

    // Builds one notification record the way a custom-draw sender would and passes it with a zero
    // first argument; every call paints the same 20×40 rect, so a second call in a test overwrites
    // the first unless the canvas is refilled.
    LRESULT Call(DWORD stage, UINT item, UINT state, int nBar)
    {
        CustomSBCustomDraw draw{};
        draw.hdr.code = kCustomSBNotifyCode;
        draw.dwDrawStage = stage;
        draw.hdc = canvas.Dc();
        draw.rc = RECT{0, 0, 20, 40};
        draw.uItem = item;
        draw.uState = state;
        draw.nBar = nBar;
        return SkinScrollBarCustomDraw(0, &draw);
    }

    // Checks every pixel of the 20×40 canvas; a single non-white pixel means the drawer painted
    // something.
    bool Untouched()
    {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 20; ++x)
                if (canvas.At(x, y) != kWhite)
                    return false;
        return true;
    }

    skintest::LoadedSkin skin;
    skintest::DibCanvas canvas{20, 40, kWhite};
    ScrollBarSkinObject* bar = nullptr;
};

// Only an empty loaded skin: with no scroll-bar object, both paint stages return 0 for the
// horizontal bar, the vertical bar and the corner.
TEST(SkinScrollBarCustomDraw, WithoutAScrollBarObjectEveryPartIsDefault)
{
    skintest::LoadedSkin skin;
    skintest::DibCanvas canvas(8, 8, kWhite);
    CustomSBCustomDraw draw{};
    draw.hdc = canvas.Dc();
    draw.rc = RECT{0, 0, 8, 8};
    for (DWORD stage : {kCustomSBPrePaint, kCustomSBItemPrePaint})
    {
        draw.dwDrawStage = stage;
        for (int nBar : {SB_HORZ, SB_VERT, kCustomSBCornerBar})
        {
            draw.nBar = nBar;
            EXPECT_EQ(0, SkinScrollBarCustomDraw(0, &draw)) << "stage " << stage << " bar " << nBar;
        }
    }
    // The no-draw bar returns 4 even with no object and still leaves the canvas white, and a null
    // record returns 0 instead of being read.
    draw.nBar = kCustomSBNoDrawBar;
    EXPECT_EQ(4, SkinScrollBarCustomDraw(0, &draw));
    EXPECT_EQ(kWhite, canvas.At(4, 4));
    EXPECT_EQ(0, SkinScrollBarCustomDraw(0, nullptr));
}

TEST_F(SkinnedScrollBar, PrePaintTakesTheBarAndPaintsNothing)
{
    EXPECT_EQ(4, Call(kCustomSBPrePaint, 0, kCustomSBStateNormal, SB_HORZ));
    EXPECT_TRUE(Untouched());
}

// The bar's post-paint call carries no part of its own: painting there would paint whatever the
// record still describes.
TEST_F(SkinnedScrollBar, PostPaintPaintsNothing)
{
    for (UINT item : {0u, 1u, 2u, 5u})
    {
        EXPECT_EQ(0, Call(kCustomSBPostPaint, item, kCustomSBStateNormal, SB_VERT)) << item;
        EXPECT_TRUE(Untouched()) << "item " << item;
    }
}

TEST_F(SkinnedScrollBar, PressedArrowWithoutItsImageUsesTheNormalOne)
{
    // Item 0 in the pressed state finds no arrow1 in the Pressed slot, so the red arrow1 of the
    // Normal slot is painted; item 1 then finds the Pressed slot's own green arrow2.
    EXPECT_EQ(4, Call(kCustomSBItemPrePaint, 0, kCustomSBStatePressed, SB_HORZ));
    EXPECT_EQ(kRed, canvas.At(10, 20));
    EXPECT_EQ(4, Call(kCustomSBItemPrePaint, 1, kCustomSBStatePressed, SB_HORZ));
    EXPECT_EQ(kGreen, canvas.At(10, 20)) << "the pressed state's own second arrow";
}

TEST_F(SkinnedScrollBar, HotThumbWithoutItsImageUsesTheNormalTrackAndThumb)
{
    // Item 5 on the vertical bar in the hot state: slot 6 has a cyan track but no thumb, so the
    // test expects track and thumb both from slot 4, blue around yellow, never cyan around yellow.
    EXPECT_EQ(4, Call(kCustomSBItemPrePaint, 5, kCustomSBStateHot, SB_VERT));
    EXPECT_EQ(kBlue, canvas.At(1, 20)) << "the normal track, not the hot one";
    EXPECT_EQ(kYellow, canvas.At(10, 20)) << "the thumb inside the track's side margins";
    EXPECT_EQ(kBlue, canvas.At(18, 20));
}

// Only the thumb trades its state's track for the normal one when the state has no thumb: a track
// area is drawn with its own state's track, the normal one only where that is empty.
TEST_F(SkinnedScrollBar, TrackAreasUseTheirStatesOwnTrack)
{
    const struct
    {
        UINT item;
        UINT state;
        COLORREF expected;
        const char* what;
    } cases[] = {
        {2, kCustomSBStateHot, kCyan, "hot track without a hot thumb: its own track"},
        {3, kCustomSBStateHot, kCyan, "the other track area likewise"},
        {2, kCustomSBStatePressed, kBlue, "pressed state without a track: the normal track"},
        {2, kCustomSBStateNormal, kBlue, "the normal track"},
    };
    for (const auto& c : cases)
    {
        // Refilled for each row, because every call paints the same rect and a colour left from
        // the previous row could let a wrong result pass.
        canvas.Fill(kWhite);
        EXPECT_EQ(4, Call(kCustomSBItemPrePaint, c.item, c.state, SB_VERT)) << c.what;
        EXPECT_EQ(c.expected, canvas.At(1, 20)) << c.what;
    }
}

TEST_F(SkinnedScrollBar, SizeBoxWithoutGripperIsButtonFace)
{
    // Item 32 on the corner bar is the size box, and the skin gives it no image, so the expected
    // colour is the system button face read at test time.
    EXPECT_EQ(4, Call(kCustomSBItemPrePaint, 32, kCustomSBStateNormal, kCustomSBCornerBar));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), canvas.At(10, 20));
}

TEST(SkinGetSysColor, TheSkinsColourTableAnswers)
{
    skintest::LoadedSkin skin;
    SysColorTableSkinObject table;
    // Entry i holds RGB(i, 2i, 3i), so COLOR_WINDOW, index 5 in the Windows headers, must read
    // RGB(5, 10, 15).
    for (int i = 0; i < SysColorTableSkinObject::UsedColors; ++i)
        table.m_colors[i] = RGB(i, 2 * i, 3 * i);
    // The brushes are made after the colours are set, so the brush returned for COLOR_BTNFACE is
    // the table's own.
    table.CreateGdiObjects(&skin.Store());
    skin.Store().SetSysColorTable(&table);
    EXPECT_EQ(RGB(5, 10, 15), SkinGetSysColor(COLOR_WINDOW));
    EXPECT_EQ(RGB(0, 0, 0), SkinGetSysColor(31)) << "beyond the table: entry 0";
    EXPECT_EQ(table.GetBrush(COLOR_BTNFACE), SkinGetSysColorBrush(COLOR_BTNFACE));
    // With the table removed, the lookup falls back to the system colour.
    skin.Store().SetSysColorTable(nullptr);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), SkinGetSysColor(COLOR_WINDOW));
}
} // namespace
