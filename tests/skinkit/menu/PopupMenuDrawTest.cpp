// Popup menu items drawn into a DIB from a PopupMenu object: separators, the hot background, text
// colours by state, check marks, submenu arrows and command images, each told by its colour; item
// height and menu size measured in the item font.
#include "menu/PopupMenuDraw.h"
#include "menu/SkinMenu.h"

#include "data/types/FramedSkinObject.h"

#include "harness/DibCanvas.h"
#include "harness/TestChecks.h"
#include "harness/TestImages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using skintest::DibCanvas;
using skintest::CountColour;
using skintest::LoadedSkin;
using skintest::NameImage;
using skintest::SetEffectColour;

namespace {

// The canvas colour; any pixel still this colour was not drawn on.
const COLORREF kPaper = RGB(250, 250, 240);
// The text colours of the normal, disabled and active effects set in SetUp, each different so that
// each can be counted on its own.
const COLORREF kNormalText = RGB(0, 0, 160), kDisabledText = RGB(128, 128, 0), kActiveText = RGB(160, 0, 0);
// Every item is drawn into a 200 by 24 rectangle at the canvas origin.
const int kWidth = 200, kHeight = 24;

class PopupMenuItems : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Margins as left, top, right, bottom, which textArea's 2 + 1 and 1 build on.
        object.m_itemMargins = {2, 1, 2, 1};
        object.m_itemActiveColor = RGB(30, 200, 90);
        SetEffectColour(object.m_effects[0], kNormalText);
        SetEffectColour(object.m_effects[1], kDisabledText);
        SetEffectColour(object.m_effects[2], kActiveText);

        HMENU sub = CreatePopupMenu();
        AppendMenuA(sub, MF_STRING, 9, "inner");
        // Item indexes used by the tests: 0 a label with a tab-separated shortcut, 1 a separator,
        // 2 grayed, 3 checked, 4 a submenu.
        hMenu = CreatePopupMenu();
        AppendMenuA(hMenu, MF_STRING, 1, "Open\tCtrl+O");
        AppendMenuA(hMenu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(hMenu, MF_STRING | MF_GRAYED, 3, "Gray");
        AppendMenuA(hMenu, MF_STRING | MF_CHECKED, 4, "Checked");
        AppendMenuA(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "More");
        menu.Build(hMenu);
    }
    void TearDown() override { DestroyMenu(hMenu); }

    // Draws the item on a fresh canvas.
    std::unique_ptr<DibCanvas> Draw(int index, bool hot = false)
    {
        // A new canvas for each draw, so nothing from an earlier draw can show.
        std::unique_ptr<DibCanvas> canvas(new DibCanvas(kWidth, kHeight, kPaper));
        SkinMenuItem& item = *menu.GetItem(index);
        // The hot flag is set on the stored item itself and stays until the next Draw of that
        // index.
        item.m_hot = hot ? 1 : 0;
        DrawPopupMenuItem(canvas->Dc(), item, {0, 0, kWidth, kHeight}, object, images, RGB(255, 0, 255));
        return canvas;
    }
    LoadedSkin skin;
    PopupMenuSkinObject object;
    SkinPopupInfo images;
    HMENU hMenu = nullptr;
    SkinMenu menu;
    // The text rectangle: a square of the item's height stays free at each end.
    const RECT textArea = {2 + 1 + kHeight, 1, kWidth - 2 - kHeight, kHeight - 1};
};

} // namespace

TEST_F(PopupMenuItems, ASeparatorIsAnEtchedLineAtTheMiddleOrItsImageNarrowedToItsHeight)
{
    auto canvas = Draw(1);
    // The etched line: the shadow row at the middle, 12, the highlight row below it, 13, and paper
    // above and below both.
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), canvas->At(100, kHeight / 2));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), canvas->At(100, kHeight / 2 + 1));
    EXPECT_EQ(kPaper, canvas->At(100, kHeight / 2 - 1));
    EXPECT_EQ(kPaper, canvas->At(100, kHeight / 2 + 2));

    const COLORREF line = RGB(90, 60, 30);
    skin.AddImage("SEP", 4, 4, std::vector<COLORREF>(16, line));
    NameImage(object.m_itemSeparatorImage, "SEP", 4, 4);
    // With a separator image, the 4-pixel image fills rows 10 to 13, centred in the 24-pixel item:
    // (24 - 4) / 2 = 10.
    canvas = Draw(1);
    for (int y = 0; y < kHeight; ++y)
        EXPECT_EQ(y >= 10 && y < 14 ? line : kPaper, canvas->At(100, y)) << "row " << y;
}

TEST_F(PopupMenuItems, TextColourFollowsEnabledAndHot)
{
    // A hot disabled item keeps the disabled colour, so being hot changes only the text of an
    // enabled item.
    struct Case { int index; bool hot; COLORREF colour; const char* what; } cases[] = {
        {0, false, kNormalText, "enabled"},
        {2, false, kDisabledText, "disabled"},
        {0, true, kActiveText, "hot"},
        {2, true, kDisabledText, "hot and disabled"},
    };
    for (const Case& c : cases)
    {
        auto canvas = Draw(c.index, c.hot);
        EXPECT_GT(CountColour(*canvas, c.colour, textArea), 0) << c.what;
        for (COLORREF other : {kNormalText, kDisabledText, kActiveText})
        {
            if (other == c.colour)
                continue;
            // The other two colours must be absent from the whole item, not only from the text
            // area.
            EXPECT_EQ(0, CountColour(*canvas, other, {0, 0, kWidth, kHeight})) << c.what;
        }
    }
}

TEST_F(PopupMenuItems, TheShortcutIsRightAligned)
{
    auto canvas = Draw(0);
    // textArea runs from 27 to 174, so mid is 100; the label must lie left of it and the shortcut
    // right of it.
    const int mid = (textArea.left + textArea.right) / 2;
    EXPECT_GT(CountColour(*canvas, kNormalText, {textArea.left, 0, mid, kHeight}), 0) << "the label on the left";
    EXPECT_GT(CountColour(*canvas, kNormalText, {mid, 0, textArea.right, kHeight}), 0) << "the shortcut on the right";
    EXPECT_EQ(0, CountColour(*canvas, kNormalText, {textArea.right, 0, kWidth, kHeight})) << "not past the text area";
}

TEST_F(PopupMenuItems, AHotItemShowsTheActiveImageOrColour)
{
    auto canvas = Draw(0, true);
    // A hot item with no active image is filled with m_itemActiveColor, checked at two opposite
    // corners.
    EXPECT_EQ(object.m_itemActiveColor, canvas->At(kWidth - 1, 0));
    EXPECT_EQ(object.m_itemActiveColor, canvas->At(1, kHeight - 1));

    const COLORREF active = RGB(220, 180, 20);
    skin.AddImage("ACTIVE", 6, 6, std::vector<COLORREF>(36, active));
    NameImage(object.m_itemActiveImage, "ACTIVE", 6, 6);
    canvas = Draw(0, true);
    // Once set, the active image replaces the colour over the whole item.
    EXPECT_EQ(active, canvas->At(kWidth - 1, 0));
    EXPECT_EQ(active, canvas->At(1, kHeight - 1));
    EXPECT_EQ(kPaper, Draw(0, false)->At(kWidth - 1, 0)) << "not hot: no background";
}

TEST_F(PopupMenuItems, ACheckedItemShowsABlackSquareOrTheCheckImage)
{
    auto canvas = Draw(3);
    // The default check is a 6 by 6 black square around (14, 12), x 11 to 16 and y 9 to 14, with a
    // one-pixel ring of paper checked around it.
    const int cx = 2 + kHeight / 2, cy = kHeight / 2;
    for (int y = cy - 4; y <= cy + 3; ++y)
        for (int x = cx - 4; x <= cx + 3; ++x)
        {
            const bool inside = x >= cx - 3 && x < cx + 3 && y >= cy - 3 && y < cy + 3;
            EXPECT_EQ(inside ? RGB(0, 0, 0) : kPaper, canvas->At(x, y)) << "(" << x << ", " << y << ")";
        }

    const COLORREF check = RGB(0, 120, 220);
    skin.AddImage("CHECK", 5, 5, std::vector<COLORREF>(25, check));
    NameImage(object.m_itemCheckImage, "CHECK", 5, 5);
    // Cut mode draws the 5 by 5 image once at the square's top-left corner (3, 2) = (0 + 2 + 1, 0
    // + 1 + 1).
    canvas = Draw(3);
    EXPECT_EQ(check, canvas->At(3, 2)) << "cut: the image at the square's corner";
    EXPECT_EQ(kPaper, canvas->At(22, 21)) << "cut: the rest of the square left alone";
    object.m_itemCheckImage.drawMode = 2;  // stretched over the square
    canvas = Draw(3);
    // The square: from (L + mL + 1, T + mT + 1), side (B - mB - 1) - (T + mT + 1) = 20.
    EXPECT_EQ(check, canvas->At(3, 2));
    // Stretched, the image reaches the square's last pixel (22, 21), that is 3 + 20 - 1 and 2 + 20
    // - 1, and stops there.
    EXPECT_EQ(check, canvas->At(22, 21));
    EXPECT_EQ(kPaper, canvas->At(23, 22));
}

TEST_F(PopupMenuItems, ASubmenuItemShowsAnArrowOrTheSubmenuImage)
{
    auto canvas = Draw(4);
    // right is the item's right edge less its right margin: 200 - 2 = 198.
    const int middle = kHeight / 2, right = kWidth - 2;
    // The default arrow is black near the right edge, with (191, 12) on it and (196, 12) left as
    // paper.
    EXPECT_EQ(RGB(0, 0, 0), canvas->At(right - 7, middle));
    EXPECT_EQ(RGB(0, 0, 0), canvas->At(right - 8, middle - 3));
    EXPECT_EQ(kPaper, canvas->At(right - 2, middle));
    EXPECT_EQ(kPaper, Draw(0)->At(right - 7, middle)) << "plain items have no arrow";

    const COLORREF arrow = RGB(200, 100, 250);
    skin.AddImage("SUB", 5, 5, std::vector<COLORREF>(25, arrow));
    NameImage(object.m_itemSubmenu, "SUB", 5, 5);
    object.m_itemSubmenu.drawMode = 2;
    canvas = Draw(4);
    // Stretched with drawMode 2, the submenu image covers both (196, 12) and (178, 12).
    EXPECT_EQ(arrow, canvas->At(right - 2, middle));
    EXPECT_EQ(arrow, canvas->At(right - 20, middle));
}

TEST_F(PopupMenuItems, CommandImagesComeFromTheListOfTheItemsState)
{
    const COLORREF normal = RGB(10, 100, 10), hot = RGB(100, 10, 10), disabled = RGB(60, 60, 60);
    HIMAGELIST lists[3];
    const COLORREF colours[3] = {normal, hot, disabled};
    for (int i = 0; i < 3; ++i)
    {
        lists[i] = ImageList_Create(16, 16, ILC_COLOR32, 1, 0);
        std::vector<COLORREF> pixels(256, colours[i]);
        HBITMAP bitmap = skintest::MakeBitmap32(16, 16, pixels.data());
        ImageList_Add(lists[i], bitmap, nullptr);
        DeleteObject(bitmap);
    }
    // Commands 1 and 3, items 0 and 2, are mapped to image 0; the submenu item has no entry, so it
    // gets no image.
    images.imageOfCommand[1] = 0;
    images.imageOfCommand[3] = 0;
    images.normal = lists[0];
    images.hot = lists[1];
    images.disabled = lists[2];

    // The list follows the item's state: normal for an enabled item, hot when hot, disabled for
    // the grayed item.
    EXPECT_EQ(normal, Draw(0)->At(5, 5));
    EXPECT_EQ(hot, Draw(0, true)->At(5, 5));
    EXPECT_EQ(disabled, Draw(2)->At(5, 5));
    EXPECT_EQ(kPaper, Draw(4)->At(5, 5)) << "a command without an image";
    images.hot = nullptr;
    EXPECT_EQ(normal, Draw(0, true)->At(5, 5)) << "no hot list: the normal one";
    for (HIMAGELIST list : lists)
        ImageList_Destroy(list);
}

TEST_F(PopupMenuItems, ScrollArrowsPointUpAndDown)
{
    DibCanvas canvas(100, 40, kPaper);
    DrawPopupScrollArrows(canvas.Dc(), {0, 0, 100, 10}, {0, 30, 100, 40});
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(50, 2));
    EXPECT_EQ(kPaper, canvas.At(45, 1)) << "the up arrow is narrow at the top";
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(50, 36));
    EXPECT_EQ(kPaper, canvas.At(45, 38)) << "the down arrow is narrow at the bottom";
    EXPECT_EQ(kPaper, canvas.At(50, 20));
}

TEST_F(PopupMenuItems, ItemHeightAndMenuSizeAreMeasuredInTheItemFont)
{
    // A memory DC with the item font selected measures the texts the expected sizes are built
    // from; the font is deselected and deleted before the DC is passed on.
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFontIndirectA(&object.m_captionFont.logFont);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE test{}, open{}, shortcut{}, blanks{};
    GetTextExtentPoint32A(dc, "TEST", 4, &test);
    GetTextExtentPoint32A(dc, "Open", 4, &open);
    GetTextExtentPoint32A(dc, "Ctrl+O", 6, &shortcut);
    GetTextExtentPoint32A(dc, "    ", 4, &blanks);
    SelectObject(dc, old);
    DeleteObject(font);

    // The text height plus the top and bottom margins, 1 + 1, plus 2.
    const int height = GetPopupItemHeight(dc, object, nullptr);
    EXPECT_EQ(test.cy + 1 + 1 + 2, height);
    HIMAGELIST big = ImageList_Create(40, 36, ILC_COLOR32, 1, 0);
    // With a 40 by 36 image list, the height is 40 + 1 + 1 + 2 instead of the one from the text.
    EXPECT_EQ(40 + 1 + 1 + 2, GetPopupItemHeight(dc, object, big)) << "images taller than the text";
    ImageList_Destroy(big);

    // Five items, each of the measured height; the width is built from "Open", its shortcut and
    // the width of four blanks.
    const SIZE size = MeasurePopupMenu(dc, menu, object, height);
    // Frame side parts 4 + 4, margins 2 + 2, a square at each end, 1.
    EXPECT_EQ(open.cx + shortcut.cx + blanks.cx + 4 + 4 + 2 + 2 + 2 * height + 1, size.cx);
    // Top and bottom frame parts 4 + 4.
    EXPECT_EQ(5 * height + 4 + 4, size.cy);
    DeleteDC(dc);
}
