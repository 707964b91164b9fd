// Where popups and submenus go at the screen's edges, how a tall menu scrolls, which item a point
// hits and where Up and Down move the highlight.
#include "menu/PopupMenuLayout.h"
#include "menu/SkinMenu.h"

#include "harness/TestChecks.h"

#include <gtest/gtest.h>

using skintest::SameRect;

namespace {

RECT WorkArea()
{
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

} // namespace

TEST(PopupMenuPlacement, AlignsOnThePointAndStaysInsideTheWorkArea)
{
    const RECT a = WorkArea();
    ASSERT_GT(a.right - a.left, 400);
    const SIZE size = {100, 60};
    struct Case { int x, y; UINT flags; RECT expected; } cases[] = {
        {200, 200, 0, {200, 200, 300, 260}},
        {200, 200, TPM_CENTERALIGN, {150, 200, 250, 260}},
        {200, 200, TPM_RIGHTALIGN, {100, 200, 200, 260}},
        {200, 200, TPM_CENTERALIGN | TPM_RIGHTALIGN, {150, 200, 250, 260}},  // centre wins
        {200, 200, TPM_BOTTOMALIGN, {200, 140, 300, 200}},
        {200, 200, TPM_VCENTERALIGN, {200, 170, 300, 230}},
        {200, 200, TPM_BOTTOMALIGN | TPM_VCENTERALIGN, {200, 140, 300, 200}},  // bottom wins
        // Past the right and bottom edges: moved back inside.
        {a.right - 10, a.bottom - 5, 0, {a.right - 100, a.bottom - 60, a.right, a.bottom}},
        // Past the left and top edges.
        {a.left + 10, a.top + 10, TPM_RIGHTALIGN | TPM_BOTTOMALIGN, {a.left, a.top, a.left + 100, a.top + 60}},
    };
    for (const Case& c : cases)
    {
        RECT place{};
        PlacePopupMenu(place, c.x, c.y, size, c.flags);
        EXPECT_TRUE(SameRect(c.expected, place)) << "at (" << c.x << ", " << c.y << ") flags " << c.flags;
    }
}

TEST(PopupMenuPlacement, APopupLargerThanTheWorkAreaTakesItsFullWidthAndHeight)
{
    const RECT a = WorkArea();
    const SIZE size = {a.right - a.left + 50, a.bottom - a.top + 300};
    RECT place{};
    PlacePopupMenu(place, 300, 300, size, 0);
    EXPECT_TRUE(SameRect(a, place));
}

TEST(PopupMenuPlacement, SubmenuOpensRightOfTheItemOrLeftOfItNearTheEdge)
{
    const RECT area = {0, 0, 1024, 768};
    const SIZE size = {120, 90};
    struct Case { RECT item; RECT expected; const char* what; } cases[] = {
        {{100, 100, 250, 120}, {250, 100, 370, 190}, "room everywhere"},
        {{100, 700, 250, 720}, {250, 677, 370, 767}, "bottom moved up to one above the edge"},
        {{950, 100, 1000, 120}, {830, 100, 950, 190}, "left of the item at the right edge"},
        {{900, 700, 1000, 720}, {780, 677, 900, 767}, "both"},
        {{60, 100, 1000, 120}, {0, 100, 120, 190}, "no room on the left either: kept at the work area's left"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameRect(c.expected, PlaceSubmenu(c.item, size, area))) << c.what;
    // Taller than the work area: the top stops one below its edge.
    EXPECT_TRUE(SameRect({250, 1, 370, 767}, PlaceSubmenu({100, 10, 250, 30}, {120, 800}, area)));
}

TEST(PopupMenuScrolling, AMenuTallerThanItsClientScrollsBetweenTwoArrows)
{
    const RECT client = {0, 0, 150, 100};
    // 100 / 20 = 5 rows with no remainder: one row less, leaving 10 pixels for each arrow.
    PopupMenuScroll scroll = LayoutPopupMenuScroll(client, 20, 8);
    EXPECT_TRUE(scroll.scrolling);
    EXPECT_EQ(4, scroll.visibleCount);
    EXPECT_TRUE(SameRect({0, 0, 150, 10}, scroll.upArrow));
    EXPECT_TRUE(SameRect({0, 90, 150, 100}, scroll.downArrow));

    // A remainder of 10 or more is room enough for the arrows.
    scroll = LayoutPopupMenuScroll({0, 0, 150, 112}, 17, 8);  // 6 rows and 10 over
    EXPECT_EQ(6, scroll.visibleCount);
    EXPECT_TRUE(SameRect({0, 0, 150, 5}, scroll.upArrow));
    EXPECT_TRUE(SameRect({0, 107, 150, 112}, scroll.downArrow));

    // Everything fits: no arrows.
    scroll = LayoutPopupMenuScroll(client, 20, 5);
    EXPECT_FALSE(scroll.scrolling);
    EXPECT_EQ(5, scroll.visibleCount);
    EXPECT_TRUE(IsRectEmpty(&scroll.upArrow));
    EXPECT_TRUE(IsRectEmpty(&scroll.downArrow));
}

TEST(PopupMenuScrolling, ItemRectanglesAndHitsFollowTheFirstVisibleItem)
{
    const RECT client = {0, 0, 150, 100};
    const PopupMenuScroll scroll = LayoutPopupMenuScroll(client, 20, 8);
    EXPECT_TRUE(SameRect({0, 10, 150, 30}, GetPopupItemRect(client, scroll, 20, 0, 0)));
    EXPECT_TRUE(SameRect({0, 50, 150, 70}, GetPopupItemRect(client, scroll, 20, 1, 3)));

    struct Case { int y, first, expected; } cases[] = {
        {5, 0, -1},    // on the up arrow
        {10, 0, 0}, {29, 0, 0}, {30, 0, 1}, {89, 0, 3},
        {95, 0, -1},   // on the down arrow
        {10, 4, 4}, {89, 4, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, HitTestPopupItem(client, scroll, 20, c.first, 8, {75, c.y}))
            << "y " << c.y << " first visible " << c.first;
    EXPECT_EQ(-1, HitTestPopupItem(client, scroll, 20, 0, 8, {200, 20})) << "right of the client";
    EXPECT_EQ(-1, HitTestPopupItem(client, scroll, 20, 0, 0, {75, 20})) << "an empty menu";
}

TEST(PopupMenuScrolling, BelowTheLastItemOfAShortMenuHitsNothing)
{
    // A client taller than its items: the rows below the last item are no item.
    const RECT client = {0, 0, 150, 100};
    const PopupMenuScroll scroll = LayoutPopupMenuScroll(client, 20, 3);
    EXPECT_EQ(2, HitTestPopupItem(client, scroll, 20, 0, 3, {75, 59}));
    EXPECT_EQ(-1, HitTestPopupItem(client, scroll, 20, 0, 3, {75, 60}));
    EXPECT_EQ(-1, HitTestPopupItem(client, scroll, 20, 0, 3, {75, 99}));
}

TEST(PopupMenuKeys, UpAndDownWrapAndSkipSeparators)
{
    HMENU h = CreatePopupMenu();
    AppendMenuA(h, MF_STRING, 1, "one");
    AppendMenuA(h, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(h, MF_STRING | MF_GRAYED, 3, "three");  // disabled items can be highlighted
    AppendMenuA(h, MF_STRING, 4, "four");
    AppendMenuA(h, MF_SEPARATOR, 0, nullptr);
    SkinMenu menu;
    menu.Build(h);
    DestroyMenu(h);

    struct Case { int hot; bool up; int expected; } cases[] = {
        {-1, true, 3},   // Up from none: the last item that is not a separator
        {-1, false, 0},  // Down from none: the first
        {0, false, 2}, {2, false, 3}, {3, false, 0},
        {0, true, 3}, {3, true, 2}, {2, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, StepPopupItem(menu, c.hot, c.up)) << "from " << c.hot << (c.up ? " up" : " down");

    HMENU hSeparators = CreatePopupMenu();
    AppendMenuA(hSeparators, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(hSeparators, MF_SEPARATOR, 0, nullptr);
    SkinMenu onlySeparators;
    onlySeparators.Build(hSeparators);
    DestroyMenu(hSeparators);
    EXPECT_EQ(-1, StepPopupItem(onlySeparators, -1, false)) << "no item to move to: stays";
}

TEST(PopupMenuScrolling, EachArrowClickScrollsOneItemUntilTheEnd)
{
    // 10 items, 4 visible.
    struct Case { int first; bool down; int expected; } cases[] = {
        {0, true, 1}, {5, true, 6}, {6, true, 6},  // items 6..9 visible: the last one shows
        {6, false, 5}, {1, false, 0}, {0, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ScrollPopupMenu(c.first, 4, 10, c.down)) << "from " << c.first << (c.down ? " down" : " up");
}

TEST(PopupMenuKeys, AMnemonicFindsTheFirstItemWithIt)
{
    HMENU h = CreatePopupMenu();
    AppendMenuA(h, MF_STRING, 1, "&Open");
    AppendMenuA(h, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(h, MF_STRING, 2, "Cl&ose");
    AppendMenuA(h, MF_STRING, 3, "&Save");
    SkinMenu menu;
    menu.Build(h);
    DestroyMenu(h);
    EXPECT_EQ(0, FindMnemonicItem(menu, 'O'));
    EXPECT_EQ(3, FindMnemonicItem(menu, 'S'));
    EXPECT_EQ(-1, FindMnemonicItem(menu, 'X'));
    EXPECT_EQ(-1, FindMnemonicItem(menu, 0)) << "the separator's missing mnemonic is no match";
}
