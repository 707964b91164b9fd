// Tables of the rich-text drawer: the grid, spans, widths, borders and backgrounds, measured
// against GetTextExtentPoint32A and drawn into DIB sections.
#include "html/HtmlDrawer.h"
#include "html/HtmlTestFonts.h"
#include "harness/DibCanvas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using skintest::DibCanvas;
using skintest::Extent;

namespace
{
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);

class HtmlTable : public ::testing::Test
{
protected:
    HtmlDrawer drawer;
    DibCanvas canvas{600, 400};

    SIZE Measure(const std::string& text) { return drawer.Measure(canvas.Dc(), text.c_str()); }
    // A cell's outer width with the reset cell padding (margins 2 + 2) and no border.
    int Outer(const char* text) { return Extent(canvas.Dc(), text).cx + 4; }
    int LineHeight() { return Extent(canvas.Dc(), "x").cy; }
    std::vector<int> Widths(size_t table = 0) { return drawer.TableColumnWidths(table); }
    std::vector<int> Heights(size_t table = 0) { return drawer.TableRowHeights(table); }
};
} // namespace

TEST_F(HtmlTable, TwoByTwoWithoutAttributes)
{
    const SIZE size = Measure("<table><tr><td>a</td><td>bbbb</td></tr>"
                              "<tr><td>cccccc</td><td>d</td></tr></table>");
    const std::vector<int> widths = {Outer("cccccc"), Outer("bbbb")};
    EXPECT_EQ(widths, Widths()) << "each column as wide as its widest cell";
    const int row = LineHeight() + 4;
    EXPECT_EQ(std::vector<int>({row, row}), Heights());
    EXPECT_EQ(widths[0] + widths[1] + 2, size.cx);
    EXPECT_EQ(2 * row + 2, size.cy);
}

TEST_F(HtmlTable, ColumnSpanWiderThanItsColumns)
{
    const char* wide = "a much wider spanning cell";
    Measure(std::string("<table><tr><td>a</td><td>b</td></tr><tr><td colspan=2>") + wide +
            "</td></tr></table>");
    const int w0 = Outer("a"), w1 = Outer("b");
    const int spread = Outer(wide) - (w0 + w1);
    ASSERT_GT(spread, 0);
    EXPECT_EQ(std::vector<int>({w0 + spread / 2, w1 + spread / 2 + spread % 2}), Widths());
}

TEST_F(HtmlTable, RowSpanTallerThanItsRows)
{
    Measure("<table><tr><td rowspan=3>1\n2\n3\n4\n5</td><td>r1</td></tr>"
            "<tr><td>r2</td></tr><tr><td>r3</td></tr></table>");
    const int line = LineHeight();
    const int row = line + 4;
    const int spread = (5 * line + 4) - 3 * row;
    ASSERT_GT(spread, 0);
    EXPECT_EQ(std::vector<int>({row + spread / 3 + spread % 3, row + spread / 3, row + spread / 3}), Heights());
    // The later rows' cells sit right of the spanning one.
    EXPECT_EQ(2u, Widths().size());
    EXPECT_EQ(Outer("r1"), Widths()[1]);
}

TEST_F(HtmlTable, PercentageWidth)
{
    const std::string table = "<table width=50% border=1 bordercolor=red><tr><td>ab</td></tr></table>";
    const SIZE size = Measure(table);
    // Content: the cell's outer width (text + 4 + 2 for the border) plus 2 x the border.
    const int content = Extent(canvas.Dc(), "ab").cx + 4 + 2 + 2;
    EXPECT_EQ(2 * content + 2, size.cx) << "measured: twice its content";
    // Drawn into 400 pixels (the rectangle ends one before `right`): half of them.
    drawer.Draw(canvas.Dc(), table.c_str(), 0, 0, 401, 300);
    const int y = 2;
    EXPECT_EQ(kRed, canvas.At(0, y)) << "left side of the table frame";
    EXPECT_EQ(kRed, canvas.At(200, y)) << "right side at half the width";
    EXPECT_EQ(kWhite, canvas.At(201, y));
    EXPECT_EQ(kWhite, canvas.At(300, y));
}

TEST_F(HtmlTable, BorderAttributes)
{
    const SIZE plain = Measure("<table><tr><td>a</td></tr></table>");
    // A border of 2 makes the frame solid: 2 x 2 around the table, 2 around the cell's box.
    const SIZE framed = Measure("<table border=2><tr><td>a</td></tr></table>");
    EXPECT_EQ(plain.cx + 4 + 2, framed.cx);
    EXPECT_EQ(plain.cy + 4 + 2, framed.cy);
    // A border of 0 turns the style off, even when a style is given.
    EXPECT_EQ(plain.cx, Measure("<table borderstyle=solid border=0><tr><td>a</td></tr></table>").cx);
    // Double borders: three times the width around the table, 6 around each cell.
    const SIZE doubled = Measure("<table border=1 borderstyle=double><tr><td>a</td></tr></table>");
    EXPECT_EQ(plain.cx + 6 + 6, doubled.cx);
    // Padding and spacing.
    const SIZE padded = Measure("<table cellpadding=5 cellspacing=3><tr><td>a</td></tr></table>");
    EXPECT_EQ(plain.cx + 2 * (5 - 2) + 2 * 3, padded.cx);
}

TEST_F(HtmlTable, StylesOfTheSheetApplyAndOuterTextStylesDoNot)
{
    drawer.SetStyleSheet("body {font-size:10pt; font-family:verdana} table {font-weight:bold}");
    skintest::FontSpec bold;
    bold.weight = 700;
    Measure("<i>x<table><tr><td>Word</td></tr></table>");
    EXPECT_EQ(std::vector<int>({Extent(canvas.Dc(), "Word", bold).cx + 4}), Widths());

    drawer.SetStyleSheet("body {font-size:10pt; font-family:verdana} td {margin-left:10px}");
    Measure("<table><tr><td>Word</td></tr></table>");
    EXPECT_EQ(std::vector<int>({Extent(canvas.Dc(), "Word").cx + 12}), Widths());
}

TEST_F(HtmlTable, NestedTableInsideACell)
{
    const std::string text = "<table><tr><td>left</td><td>"
                             "<table border=1><tr><td>in</td><td>ner</td></tr></table>"
                             "</td></tr></table>after";
    const SIZE size = Measure(text);
    ASSERT_EQ(2u, drawer.TableCount());
    const int inner = Extent(canvas.Dc(), "in").cx + 6 + Extent(canvas.Dc(), "ner").cx + 6 + 2;
    EXPECT_EQ(inner, drawer.TableColumnWidths(1)[0] + drawer.TableColumnWidths(1)[1] + 2);
    EXPECT_EQ(std::vector<int>({Outer("left"), inner + 4}), Widths(0));
    const int innerHeight = LineHeight() + 6 + 2;
    EXPECT_EQ(std::vector<int>({innerHeight + 4}), Heights(0));
    EXPECT_EQ(innerHeight + 4 + LineHeight() + 2, size.cy) << "the text after the table below it";

    // Drawn: the inner table's frame lies inside the outer cell's box.
    drawer.Draw(canvas.Dc(), text.c_str(), 0, 0, size.cx, size.cy);
    // Outer column 0 (plus the one spare pixel of the drawing rectangle, which the first
    // column takes), then the cell padding.
    const int cellLeft = Widths(0)[0] + 1 + 2;
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(cellLeft, 2 + innerHeight / 2)) << "left side of the inner frame";
    EXPECT_EQ(kWhite, canvas.At(cellLeft - 1, 2 + innerHeight / 2));
}

TEST_F(HtmlTable, BackgroundsAreFilled)
{
    const std::string solid = "<table width=100 bgcolor=red><tr><td></td></tr></table>";
    const SIZE size = Measure(solid);
    drawer.Draw(canvas.Dc(), solid.c_str(), 0, 0, size.cx + 200, size.cy);
    EXPECT_EQ(kRed, canvas.At(50, 1));
    EXPECT_EQ(kRed, canvas.At(99, 1));
    EXPECT_EQ(kWhite, canvas.At(101, 1));

    canvas.Fill(kWhite);
    const std::string gradient =
        "<table width=128 bgcolor=red bgendcolor=blue bgeffect=hgradient><tr><td></td></tr></table>";
    Measure(gradient);
    drawer.Draw(canvas.Dc(), gradient.c_str(), 0, 0, 400, 100);
    EXPECT_EQ(kRed, canvas.At(0, 1));
    EXPECT_EQ(RGB((255 * 32) >> 6, 0, (255 * 32) >> 6), canvas.At(64, 1)) << "band 32 of 64";
}

TEST_F(HtmlTable, RowSpanPositionsWidenTheGrid)
{
    // The second row's cells sit right of the first row's spanning cell: three columns.
    const std::string text = "<table><tr><td rowspan=2>a</td></tr><tr><td>b</td><td>cc</td></tr></table>";
    EXPECT_EQ(3, drawer.CountTableGrid(canvas.Dc(), text).cx);
    Measure(text);
    EXPECT_EQ(std::vector<int>({Outer("a"), Outer("b"), Outer("cc")}), Widths());
}

TEST_F(HtmlTable, RowWithoutClosingTagCounts)
{
    const std::string text = "<table><tr><td>a</td><td>bb</td><tr><td>c</td></tr></table>";
    const SIZE grid = drawer.CountTableGrid(canvas.Dc(), text);
    EXPECT_EQ(2, grid.cx);
    EXPECT_EQ(2, grid.cy);
    Measure(text);
    EXPECT_EQ(std::vector<int>({Outer("a"), Outer("bb")}), Widths());
    EXPECT_EQ(2u, Heights().size());
}

TEST_F(HtmlTable, OversizedSpansStopAtTheGridsEdges)
{
    // A row span of 9 in a table of 2 rows covers those 2: their heights share the excess.
    Measure("<table><tr><td rowspan=9>1\n2\n3</td><td>x</td></tr><tr><td>y</td></tr></table>");
    const int row = LineHeight() + 4;
    const int spread = (3 * LineHeight() + 4) - 2 * row;
    ASSERT_GT(spread, 0);
    EXPECT_EQ(std::vector<int>({row + spread / 2 + spread % 2, row + spread / 2}), Heights());
    // A column span beyond the widest grid stops at its last column.
    Measure("<table><tr><td colspan=5000>a</td></tr></table>");
    const std::vector<int> widths = Widths();
    ASSERT_EQ(size_t(HtmlDrawer::kMaxGridColumns), widths.size());
    EXPECT_EQ(Outer("a"), widths.back()) << "the last spanned column takes the remainder";
}

// A column span of 0 adds no column: the position does not move, so the next cell takes it. Widths
// and heights are settled over the cells of each span from 1 up, so a cell with a span of 0
// widens no column (column span) or raises no row (row span). Drawn, such a cell's box spans no
// column or no row: its background is nowhere, and the other cells fill exactly the columns and
// rows measured for them.
TEST_F(HtmlTable, SpansOfZero)
{
    const COLORREF kBlue = RGB(0, 0, 255), kLime = RGB(0, 255, 0);
    const int row = LineHeight() + 4;
    struct Painted
    {
        COLORREF colour;
        int row, column;
    };
    const struct
    {
        const char* text;
        std::vector<int> widths;
        std::vector<int> heights;
        std::vector<Painted> painted;  // cells of span 1, at their grid positions
        std::vector<COLORREF> hidden;  // backgrounds of cells that span nothing
    } cases[] = {
        {"<table><tr><td colspan=0 bgcolor=blue>a much wider cell</td><td bgcolor=red>b</td></tr></table>",
         {Outer("b")}, {row}, {{kRed, 0, 0}}, {kBlue}},
        {"<table><tr><td colspan=0 bgcolor=blue>x</td></tr><tr><td bgcolor=red>a</td><td bgcolor=lime>b</td></tr></table>",
         {Outer("a"), Outer("b")}, {row, row}, {{kRed, 1, 0}, {kLime, 1, 1}}, {kBlue}},
        {"<table><tr><td rowspan=0 bgcolor=blue>a</td><td bgcolor=red>b</td></tr></table>",
         {Outer("a"), Outer("b")}, {row}, {{kRed, 0, 1}}, {kBlue}},
        {"<table><tr><td colspan=0 bgcolor=blue>a</td><td rowspan=0 bgcolor=red>b</td></tr></table>",
         {Outer("b")}, {0}, {}, {kBlue, kRed}},
        {"<table><tr><td bgcolor=red>a</td><td colspan=0 bgcolor=blue>b</td></tr></table>",
         {Outer("a")}, {row}, {{kRed, 0, 0}}, {kBlue}},
        {"<table><tr><td colspan=0 rowspan=2 bgcolor=blue>a</td><td bgcolor=red>b</td></tr>"
         "<tr><td bgcolor=lime>c</td></tr></table>",
         {Outer("b"), Outer("c")}, {row, row}, {{kRed, 0, 0}, {kLime, 1, 1}}, {kBlue}},
        {"<table><tr><td colspan=-200% bgcolor=blue>a</td><td bgcolor=red>b</td></tr></table>",
         {Outer("b")}, {row}, {{kRed, 0, 0}}, {kBlue}},
    };
    auto anywhere = [this](COLORREF colour) {
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                if (canvas.At(x, y) == colour)
                    return true;
        return false;
    };
    auto sum = [](const std::vector<int>& values, size_t count) {
        int total = 0;
        for (size_t i = 0; i < count && i < values.size(); ++i)
            total += values[i];
        return total;
    };
    for (const auto& c : cases) {
        Measure(c.text);
        EXPECT_EQ(c.widths, Widths()) << c.text;
        EXPECT_EQ(c.heights, Heights()) << c.text;

        // Drawn into exactly the measured columns (the rectangle ends one before `right`), so
        // that no spare width is spread over them.
        canvas.Fill(kWhite);
        drawer.Draw(canvas.Dc(), c.text, 0, 0, sum(c.widths, c.widths.size()) + 1,
                    sum(c.heights, c.heights.size()) + 1);
        for (const Painted& cell : c.painted) {
            const int x0 = sum(c.widths, size_t(cell.column)), x1 = x0 + c.widths[size_t(cell.column)];
            const int y0 = sum(c.heights, size_t(cell.row)), y1 = y0 + c.heights[size_t(cell.row)];
            for (const POINT& corner : {POINT{x0, y0}, POINT{x1 - 1, y0}, POINT{x0, y1 - 1}, POINT{x1 - 1, y1 - 1}})
                EXPECT_EQ(cell.colour, canvas.At(corner.x, corner.y))
                    << c.text << ": corner (" << corner.x << ", " << corner.y << ") of the cell in row "
                    << cell.row << ", column " << cell.column;
            for (const POINT& outside : {POINT{x0 - 1, y0}, POINT{x1, y0}, POINT{x0, y0 - 1}, POINT{x1 - 1, y1}}) {
                if (outside.x >= 0 && outside.y >= 0) {
                    EXPECT_NE(cell.colour, canvas.At(outside.x, outside.y))
                        << c.text << ": (" << outside.x << ", " << outside.y << ") beside the cell in row "
                        << cell.row << ", column " << cell.column;
                }
            }
        }
        for (COLORREF colour : c.hidden)
            EXPECT_FALSE(anywhere(colour)) << c.text << ": a cell that spans nothing has a background";

        // Drawn after another text's measure: no index leaves the grid.
        Measure(cases[0].text);
        drawer.Draw(canvas.Dc(), c.text, 0, 0, 400, 300);
    }
}

TEST_F(HtmlTable, CellsOutsideTheGridAreLeftOut)
{
    const char* red = "<font color=red>WWW</font>";
    auto anyRed = [this] {
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                if (canvas.At(x, y) == kRed)
                    return true;
        return false;
    };
    // Drawn after the measure of a 1 x 1 table: a second cell and a second row have no place.
    Measure("<table><tr><td>a</td></tr></table>");
    drawer.Draw(canvas.Dc(), (std::string("<table><tr><td>a</td><td>") + red + "</td></tr><tr><td>" +
                              red + "</td></tr></table>").c_str(), 0, 0, 600, 400);
    EXPECT_FALSE(anyRed()) << "a cell outside the measured grid was drawn";
    EXPECT_TRUE(canvas.AnyOtherThan(RECT({0, 0, 600, 400}), kWhite)) << "the cell inside it is drawn";

    // A row wider than the grid may be: the cells past its last column are left out in the
    // measure and the drawing alike. Empty cells without padding are 0 wide, so an extra
    // cell would land on the canvas.
    std::string wide = "<table cellpadding=0><tr>";
    for (int i = 0; i < HtmlDrawer::kMaxGridColumns; ++i)
        wide += "<td></td>";
    wide += std::string("<td>") + red + "</td></tr></table>";
    canvas.Fill(kWhite);
    Measure(wide);
    ASSERT_EQ(size_t(HtmlDrawer::kMaxGridColumns), Widths().size());
    drawer.Draw(canvas.Dc(), wide.c_str(), 0, 0, 1, 400);
    EXPECT_FALSE(anyRed()) << "a cell past the grid's last column was drawn";
}

TEST_F(HtmlTable, AllTablesOfATextShareOneBudgetOfGridPositions)
{
    // Each table asks for 1024 x 200 positions from a kilobyte of text: a few hundred of them
    // would take gigabytes. The first fits in the budget; the second is left out whole.
    std::string big = "<table><tr><td colspan=1024>x</td>";
    for (int i = 1; i < 200; ++i)
        big += "<tr>";
    big += "</table>";
    const SIZE size = Measure(big + big + "after");
    ASSERT_EQ(2u, drawer.TableCount());
    EXPECT_EQ(1024u, Widths(0).size());
    EXPECT_EQ(200u, Heights(0).size());
    EXPECT_TRUE(Widths(1).empty()) << "the second table is past the budget";
    EXPECT_EQ(Heights(0)[0] + Extent(canvas.Dc(), "after").cy + 2, size.cy)
        << "the first table, nothing of the second, then the text after it";
    // The budget is the render's: the next measure starts afresh.
    Measure(big);
    EXPECT_EQ(1024u, Widths(0).size());
}

TEST_F(HtmlTable, DeepNestingIsCappedAndDrawingWithoutMeasureIsSafe)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "<table><tr><td>";
    text += "core";
    for (int i = 0; i < 200; ++i)
        text += "</td></tr></table>";
    const auto start = std::chrono::steady_clock::now();
    const SIZE size = Measure(text);
    EXPECT_EQ(size_t(HtmlDrawer::kMaxTableDepth), drawer.TableCount());
    EXPECT_GT(size.cx, 2);
    drawer.Draw(canvas.Dc(), text.c_str(), 0, 0, 600, 400);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // Drawing another text than the one measured finds tables and lines that do not fit it.
    Measure("plain");
    drawer.Draw(canvas.Dc(), text.c_str(), 0, 0, 600, 400);
    Measure("<table><tr><td>a</td></tr></table>");
    drawer.Draw(canvas.Dc(), "<table><tr><td>a</td><td>b</td></tr><tr><td colspan=3>c</td></tr></table>",
                0, 0, 600, 400);
    SUCCEED();
}

TEST_F(HtmlTable, EmptyGridHasNoSize)
{
    EXPECT_EQ(2, Measure("<table></table>").cx);
    EXPECT_EQ(2, Measure("<table><tr></tr></table>").cx);
    EXPECT_EQ(0u, Widths().size());
    // An empty table ends at its own "/table": the text after it is still drawn.
    const SIZE after = Extent(canvas.Dc(), "after");
    const SIZE size = Measure("<table></table>after");
    EXPECT_EQ(after.cx + 2, size.cx);
    EXPECT_EQ(after.cy + 2, size.cy);
    EXPECT_EQ(after.cy + 2, Measure("<table><table></table></table>after").cy);
}
