// The rich-text drawer's inline markup: measured against GetTextExtentPoint32A in the fonts it
// selects, drawn into DIB sections and probed away from glyphs.
#include "html/HtmlDrawer.h"
#include "html/HtmlTestFonts.h"
#include "html/HtmlText.h"
#include "harness/DibCanvas.h"
#include "harness/TestIcons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

using skintest::DibCanvas;
using skintest::Extent;
using skintest::FontSpec;

namespace
{
// The colour of untouched canvas; probes expect it wherever nothing was drawn.
const COLORREF kWhite = RGB(255, 255, 255);

// Each test gets a fresh drawer and a 400 × 200 canvas whose device context both measures and
// draws.
class HtmlDrawerInline : public ::testing::Test
{
protected:
    HtmlDrawer drawer;
    DibCanvas canvas{400, 200};

    SIZE Measure(const std::string& text) { return drawer.Measure(canvas.Dc(), text.c_str()); }
    // What a single line of these runs measures: their widths summed, the tallest height,
    // plus the 2 the drawer adds.
    SIZE Line(std::initializer_list<SIZE> runs)
    {
        // The 2 of width is added once per line, not per run: runs of 30 × 14 and 10 × 16 give 42
        // × 18.
        SIZE size = {2, 0};
        for (const SIZE& run : runs) {
            size.cx += run.cx;
            size.cy = std::max(size.cy, run.cy);
        }
        size.cy += 2;
        return size;
    }
    // A default FontSpec changed only in weight and slant, for the expected runs of style tags.
    static FontSpec Weight(int weight, bool italic = false)
    {
        FontSpec font;
        font.weight = weight;
        font.italic = italic;
        return font;
    }
};

// Evaluates each argument once, and the do-while lets it stand as a single statement after an if.
#define EXPECT_SIZE(expected, got, what)                                                 \
    do {                                                                                 \
        const SIZE e_ = (expected), g_ = (got);                                          \
        EXPECT_TRUE(e_.cx == g_.cx && e_.cy == g_.cy)                                    \
            << what << ": expected " << e_.cx << " x " << e_.cy << ", got " << g_.cx     \
            << " x " << g_.cy;                                                           \
    } while (0)
} // namespace

TEST_F(HtmlDrawerInline, PlainTextAndLiteralBrackets)
{
    // With no text only the 2 × 2 the drawer adds remains.
    EXPECT_SIZE(SIZE({2, 2}), Measure(""), "empty text");
    const HDC dc = canvas.Dc();
    EXPECT_SIZE(Line({Extent(dc, "Hello")}), Measure("Hello"), "plain text");
    // A doubled '<' stands for one literal bracket, so only "a<b" is measured.
    EXPECT_SIZE(Line({Extent(dc, "a<b")}), Measure("a<<b"), "two '<' draw one");
    EXPECT_SIZE(Line({Extent(dc, "a<")}), Measure("a<"), "a '<' that ends the text");
    // Everything after a '<' with no closing '>' is swallowed, leaving "a".
    EXPECT_SIZE(Line({Extent(dc, "a")}), Measure("a<b c"), "a tag without '>' runs to the end");
    EXPECT_SIZE(Line({Extent(dc, "ab")}), Measure("a<unknown x=1>b"), "unknown tags are ignored");
    EXPECT_SIZE(Line({Extent(dc, "a&nbsp;b")}), Measure("a<p>&nbsp;</p>b"),
                "no character entities; a p tag is ignored");
}

TEST_F(HtmlDrawerInline, StyleTagsAndTheirStack)
{
    const HDC dc = canvas.Dc();
    // The default weight 400 doubled gives 800; after the closing tag the text is back to the
    // default spec.
    EXPECT_SIZE(Line({Extent(dc, "Hi", Weight(800)), Extent(dc, "x")}), Measure("<b>Hi</b>x"),
                "bold doubles the weight and ends with its tag");
    // Two bold tags would make 1600, which is held to 900.
    EXPECT_SIZE(Line({Extent(dc, "Hi", Weight(900))}), Measure("<b><b>Hi"), "weight at most 900");
    // The closing "b" does not match the top of the stack ("italic"); the closing "i" restores
    // the style saved when "i" opened, which is already bold.
    EXPECT_SIZE(Line({Extent(dc, "A", Weight(800, true)), Extent(dc, "x", Weight(800))}),
                Measure("<b><i>A</b></i>x"), "mismatched closing tag");
    FontSpec big;
    big.height = 24;
    EXPECT_SIZE(Line({Extent(dc, "Big", big)}), Measure("<font size=6>Big</font>"), "HTML font size 6");
    FontSpec arial;
    arial.face = "Arial";
    arial.weight = 700;
    // A style letter b sets weight 700 rather than doubling, and the lower-case face is expected
    // to measure as Arial.
    EXPECT_SIZE(Line({Extent(dc, "W", arial)}), Measure("<font face=arial style=b>W"), "face and style letters");
    FontSpec comment;
    comment.italic = true;
    EXPECT_SIZE(Line({Extent(dc, "A", comment)}), Measure("<span class=cpp-comment>A</span>"),
                "span with a class applies its rule");
    // The id attribute comes first, so the class is ignored and the default spec applies.
    EXPECT_SIZE(Line({Extent(dc, "A")}), Measure("<span id=x class=cpp-comment>A</span>"),
                "only a span's first attribute counts");
    FontSpec h1;
    h1.height = 18;
    h1.weight = 700;
    // The heading rule gives 18 pixels and weight 700, ending with its closing tag.
    EXPECT_SIZE(Line({Extent(dc, "T", h1), Extent(dc, "t")}), Measure("<h1>T</h1>t"), "heading rule");
}

TEST_F(HtmlDrawerInline, TextTransformFromTheSheet)
{
    // Expected runs use the default FontSpec, so only the transform changes what is measured.
    drawer.SetStyleSheet("body {font-size:10pt; font-family:verdana; text-transform:uppercase}");
    EXPECT_SIZE(Line({Extent(canvas.Dc(), "ABC DEF")}), Measure("abc def"), "uppercase");
    drawer.SetStyleSheet("body {font-size:10pt; font-family:verdana; text-transform:capitalize}");
    EXPECT_SIZE(Line({Extent(canvas.Dc(), "Abc Def")}), Measure("aBC dEF"), "capitalize");
}

// "em" and "ex" in the body rule measure against the drawer's 12-pixel base font, whatever font
// the caller's DC holds: in the first segment, in a table's cell and in the text after a table.
TEST_F(HtmlDrawerInline, BodyRuleEmAndExMeasureAgainstTheBaseFont)
{
    const HDC dc = canvas.Dc();
    FontSpec base;
    base.height = 12;
    // em is the base font's full cell height; ex is the measured height of "x" in it.
    const int em = skintest::Metrics(dc, base).tmHeight;
    const int ex = Extent(dc, "x", base).cy;
    FontSpec large;
    large.height = 40;
    // A 40-pixel font left in the DC, which the drawer must not measure against.
    HFONT hLarge = CreateFontA(large.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Verdana");
    const HGDIOBJ hOld = SelectObject(dc, hLarge);
    const struct
    {
        const char* size;
        int height;
    } cases[] = {{"2em", 2 * em}, {"3ex", 3 * ex}};
    // Each size checks a plain line and a table line whose cell uses the same font.
    for (const auto& c : cases) {
        drawer.SetStyleSheet((std::string("body {font-family:verdana; font-size:") + c.size + "}").c_str());
        FontSpec expected;
        expected.height = c.height;
        const SIZE hello = Extent(dc, "Hello", expected);
        EXPECT_SIZE(Line({hello}), Measure("Hello"), c.size);
        // A one-cell table (its cell's outer size is the content's plus the cell padding of 2 on
        // each side), then the line after it, in the same font as the cell's text.
        const SIZE cell = Extent(dc, "a", expected);
        // A cell run of 10 × 24 and a hello of 50 × 24 would give max(14, 50) + 2 = 52 wide and 24
        // + 4 + 24 + 2 = 54 high.
        const SIZE afterTable = {std::max<LONG>(cell.cx + 4, hello.cx) + 2, cell.cy + 4 + hello.cy + 2};
        EXPECT_SIZE(afterTable, Measure("<table><tr><td>a</td></tr></table>Hello"), c.size << " after a table");
    }
    // Puts the canvas's font back before the 40-pixel one is deleted.
    SelectObject(dc, hOld);
    DeleteObject(hLarge);
}

// Ordinary large sizes are made as asked; only sizes far beyond any screen are made at the cap,
// and are measured and drawn without delay.
TEST_F(HtmlDrawerInline, FontSizesAreCappedOnlyFarBeyondTheScreen)
{
    const HDC dc = canvas.Dc();
    const struct
    {
        int asked;
        int made;
    } cases[] = {{300, 300}, {1000, 1000}, {HtmlDrawer::kMaxFontHeight, HtmlDrawer::kMaxFontHeight},
                 {2000000, HtmlDrawer::kMaxFontHeight}};
    for (const auto& c : cases) {
        drawer.SetStyleSheet(("body {font-family:verdana; font-size:" + std::to_string(c.asked) + "px}").c_str());
        FontSpec made;
        made.height = c.made;
        // The two-second bound covers both the Measure and the Draw of each size.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_SIZE(Line({Extent(dc, "Wy", made)}), Measure("Wy"), c.asked << " pixels");
        drawer.Draw(dc, "Wy", 0, 0, 400, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.asked << " pixels";
    }
}

TEST_F(HtmlDrawerInline, LinesAndTabs)
{
    const HDC dc = canvas.Dc();
    const SIZE a = Extent(dc, "a");
    EXPECT_SIZE(SIZE({a.cx + 2, 2 * a.cy + 2}), Measure("a\nb"), "a line feed starts a line");
    EXPECT_SIZE(SIZE({a.cx + 2, 2 * a.cy + 2}), Measure("a\r\nb"), "CR LF is one line break");
    // br=3 moves down three lines, so with the first there are four: 4 × a.cy + 2.
    EXPECT_SIZE(SIZE({a.cx + 2, 4 * a.cy + 2}), Measure("a<br=3>b"), "br=3 advances three lines");
    EXPECT_SIZE(SIZE({a.cx + 2, 2 * a.cy + 2}), Measure("a<br=0>b"), "br=0 counts as 1");

    const SIZE y = Extent(dc, "Y");
    // X must end before the first stop at 32 for the expected tab positions to hold.
    ASSERT_LT(Extent(dc, "X").cx, 32);
    // Stops are 32 pixels apart: Y starts at 32, so the width is 32 + Y's width + 2.
    EXPECT_SIZE(Line({SIZE({32, 0}), y}), Measure("X\tY"), "a tab moves to the next stop");
    // The tab reaches 32; t=2 from a stop adds two stops, reaching 96.
    EXPECT_SIZE(Line({SIZE({96, 0}), y}), Measure("\t<t=2>Y"), "from a stop, t=2 moves 64");
    // From X, short of 32, the first step goes to 32 and the second to 64.
    EXPECT_SIZE(Line({SIZE({64, 0}), y}), Measure("X<t=2>Y"), "off a stop, the stop counts as one");

    // A huge count is one step, and the position saturates instead of overflowing.
    const auto start = std::chrono::steady_clock::now();
    // Two billion stops of 32 pixels would pass the int range; the width stops at
    // htmltext::kLimit.
    const SIZE distant = Measure("<t=2000000000>Y");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(htmltext::kLimit, distant.cx);
    // A huge br count saturates the height in the same way.
    EXPECT_EQ(htmltext::kLimit, Measure("<br=2000000000>").cy);
}

TEST_F(HtmlDrawerInline, LongRunIsNotWrapped)
{
    const std::string text = "a rather long run of text that does not fit";
    const SIZE measured = Measure(text);
    EXPECT_SIZE(Line({Extent(canvas.Dc(), text)}), measured, "one line");
    // Drawn into a rectangle narrower than the run: still one line, nothing below it.
    drawer.Draw(canvas.Dc(), text.c_str(), 0, 0, 40, 200);
    // Nothing below the one measured line may be drawn, so the run was not wrapped.
    const RECT below = {0, measured.cy, 400, 200};
    EXPECT_FALSE(canvas.AnyOtherThan(below, kWhite));
    // Ink at x 100 and beyond, though the rectangle is 40 wide, shows the draw is not clipped to
    // it.
    EXPECT_TRUE(canvas.AnyOtherThan(RECT({100, 0, 400, measured.cy}), kWhite)) << "text beyond the rectangle";
}

TEST_F(HtmlDrawerInline, RuleOfHalfTheWidth)
{
    // A percentage width takes no room when measuring; the line is thickness + 8 high.
    EXPECT_SIZE(SIZE({2, 11}), Measure("<hr width=50%>"), "hr 50%");
    drawer.Draw(canvas.Dc(), "<hr width=50%>", 0, 0, 201, 100);
    // Half of the 200-pixel rectangle, at half the line's height (9 / 2).
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(0, 4));
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(99, 4));
    EXPECT_EQ(kWhite, canvas.At(100, 4));
    // Rows 3 and 5 staying white show the default rule is one pixel thick.
    EXPECT_EQ(kWhite, canvas.At(50, 3));
    EXPECT_EQ(kWhite, canvas.At(50, 5));

    canvas.Fill(kWhite);
    // 40 + 2 = 42 wide; 3 + 8 + 2 = 13 high.
    EXPECT_SIZE(SIZE({42, 13}), Measure("<hr width=40 size=3 color=red>"), "hr of 40 pixels, 3 thick");
    drawer.Draw(canvas.Dc(), "<hr width=40 size=3 color=red>", 0, 0, 201, 100);
    // Probed in the middle of the 40-pixel rule, then at x 60 past its end.
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(20, 5));
    EXPECT_EQ(kWhite, canvas.At(60, 5));
}

TEST_F(HtmlDrawerInline, OpaqueBackgroundAndOverlineProbedAwayFromGlyphs)
{
    // Blanks have no ink: their whole cell shows the background colour.
    const std::string text = "<font bkgnd=yellow>      </font>";
    const SIZE measured = Measure(text);
    // Drawn at (10, 10) into a rectangle of exactly the measured size.
    drawer.Draw(canvas.Dc(), text.c_str(), 10, 10, 10 + measured.cx, 10 + measured.cy);
    const SIZE blanks = Extent(canvas.Dc(), "      ");
    // Probed at the middle of the blanks' cell, then 2 pixels past its right end.
    EXPECT_EQ(RGB(255, 255, 0), canvas.At(10 + blanks.cx / 2, 10 + blanks.cy / 2));
    EXPECT_EQ(kWhite, canvas.At(10 + blanks.cx + 2, 10 + blanks.cy / 2));

    // An overline runs along the line's top in the text colour.
    canvas.Fill(kWhite);
    drawer.Measure(canvas.Dc(), "<font style=o color=red>WWW</font>");
    drawer.Draw(canvas.Dc(), "<font style=o color=red>WWW</font>", 10, 10, 300, 100);
    const int width = Extent(canvas.Dc(), "WWW").cx;
    // Row 10 is the line's top: red from x 11 to the last column of "WWW", white one column past
    // it and in row 9 above.
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(11, 10));
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(10 + width - 1, 10));
    EXPECT_EQ(kWhite, canvas.At(10 + width + 1, 10));
    EXPECT_EQ(kWhite, canvas.At(11, 9));
}

TEST_F(HtmlDrawerInline, LinksRegisterHotAreas)
{
    const std::string text = "<a href=\"Target\">go</a> <a>m</a>";
    const SIZE measured = Measure(text);
    EXPECT_TRUE(drawer.HotAreas().empty()) << "measuring registers nothing";
    drawer.Draw(canvas.Dc(), text.c_str(), 0, 0, measured.cx, measured.cy);
    const auto& areas = drawer.HotAreas();
    // Draw registers one area per link, indexed in order.
    ASSERT_EQ(2u, areas.size());
    EXPECT_EQ(1, areas[0].linkKind);
    EXPECT_EQ("target", areas[0].linkText) << "tag texts are lower-cased";
    EXPECT_EQ(0, areas[0].linkIndex);
    EXPECT_EQ(0, areas[0].rect.left);
    EXPECT_EQ(Extent(canvas.Dc(), "go").cx, areas[0].rect.right);
    EXPECT_EQ(2, areas[1].linkKind) << "a link without attributes is a message link";
    EXPECT_EQ("", areas[1].linkText);
    EXPECT_EQ(1, areas[1].linkIndex);
    // The second area begins after "go " including the space between the links.
    EXPECT_EQ(Extent(canvas.Dc(), "go ").cx, areas[1].rect.left);
    // The next measure clears them.
    Measure(text);
    EXPECT_TRUE(drawer.HotAreas().empty());
}

TEST_F(HtmlDrawerInline, ResourceStrings)
{
    // Lines of resource string 17001 are counted from 0; past the last line, and for an id with no
    // string, the result is empty.
    EXPECT_EQ("Open", drawer.LoadResStringLine(17001, 0));
    EXPECT_EQ("Open a file", drawer.LoadResStringLine(17001, 1));
    EXPECT_EQ("third", drawer.LoadResStringLine(17001, 2));
    EXPECT_EQ("", drawer.LoadResStringLine(17001, 3));
    EXPECT_EQ("", drawer.LoadResStringLine(17099, 0));
    EXPECT_SIZE(Measure("Hello"), Measure("<string idres=17002>"), "a string resource is a text run");
    // A missing string takes no room: what is left is one empty line of the font's height.
    const int emptyLine = skintest::Metrics(canvas.Dc()).tmHeight + 2;
    EXPECT_SIZE(SIZE({2, emptyLine}), Measure("<string idres=17099>"), "a missing string");
}

TEST_F(HtmlDrawerInline, BitmapByHandleWithShadow)
{
    DibCanvas image(10, 10, RGB(255, 0, 0));
    // The red DIB is copied into a device-dependent bitmap through a memory DC, so the drawer gets
    // an ordinary bitmap handle.
    HBITMAP hBitmap = CreateCompatibleBitmap(canvas.Dc(), 10, 10);
    {
        HDC hDC = CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = SelectObject(hDC, hBitmap);
        BitBlt(hDC, 0, 0, 10, 10, image.Dc(), 0, 0, SRCCOPY);
        SelectObject(hDC, hOld);
        // The old bitmap is put back before the DC is deleted, so hBitmap is no longer selected
        // anywhere.
        DeleteDC(hDC);
    }
    // The handle is written into the tag as a decimal integer.
    const std::string handle = std::to_string(reinterpret_cast<UINT_PTR>(hBitmap));
    const std::string plain = "<bmp handle=" + handle + ">";
    EXPECT_SIZE(SIZE({12, 12}), Measure(plain), "a 10 x 10 bitmap");
    drawer.Draw(canvas.Dc(), plain.c_str(), 0, 0, 12, 12);
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(5, 5));
    EXPECT_EQ(kWhite, canvas.At(10, 5));

    // A percent width scales only the width: 200% of 10 is 20, plus 2; the height stays 10 + 2.
    EXPECT_SIZE(SIZE({22, 12}), Measure("<bmp handle=" + handle + " width=200%>"), "scaled by percent");
    // width=7 gives 7 + 2 = 9; height 30% of 10 gives 3 + 2 = 5.
    EXPECT_SIZE(SIZE({9, 5}), Measure("<bmp handle=" + handle + " width=7 height=30%>"), "pixels and percent");
    // A shadow letter grows the image's room by the shadow offsets (4, 4).
    const std::string shadowed = "<bmp handle=" + handle + " style=s>";
    EXPECT_SIZE(SIZE({16, 16}), Measure(shadowed), "a shadowed bitmap");
    canvas.Fill(kWhite);
    drawer.Draw(canvas.Dc(), shadowed.c_str(), 0, 0, 16, 16);
    EXPECT_EQ(RGB(255, 0, 0), canvas.At(5, 5));
    // (11, 8) lies past the image's right edge at 10; (15, 1) stays white because the shadow is
    // also offset downwards.
    EXPECT_NE(kWhite, canvas.At(11, 8)) << "the blurred shadow right of the image";
    EXPECT_EQ(kWhite, canvas.At(15, 1));
    EXPECT_TRUE(GetObjectType(hBitmap) == OBJ_BITMAP) << "a bitmap given by handle is not deleted";
    DeleteObject(hBitmap);

    const int emptyLine = skintest::Metrics(canvas.Dc()).tmHeight + 2;
    // Neither a missing file nor a missing icon resource adds room, so only the empty line is
    // left.
    EXPECT_SIZE(SIZE({2, emptyLine}), Measure("<bmp file=z:\\no\\such.bmp><icon idres=9999>"),
                "images that do not load take no room");
}

TEST(HtmlDrawer, SettingsOfANewDrawer)
{
    HtmlDrawer drawer;
    // A new drawer's shadow darkness is 50, shown as mid-grey; SetShadow's third argument sets the
    // darkness.
    EXPECT_NE(nullptr, drawer.HandCursor()) << "the hand cursor is loaded";
    EXPECT_EQ(RGB(128, 128, 128), drawer.ShadowColor()) << "darkness 50";
    drawer.SetShadow(4, 4, 150, 1, 7, 7);
    EXPECT_EQ(RGB(0, 0, 0), drawer.ShadowColor()) << "darkness capped at 100";
    drawer.SetShadow(4, 4, 0, 1, 7, 7);
    // Darkness 0 gives white.
    EXPECT_EQ(RGB(255, 255, 255), drawer.ShadowColor());
    EXPECT_EQ(17u, drawer.StyleRuleCount());
}

TEST_F(HtmlDrawerInline, ImageStripCellsAndIconsByHandle)
{
    // A strip of two 10 x 10 cells: red, then blue.
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    std::vector<COLORREF> colours(20 * 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            colours[size_t(y * 20 + x)] = x < 10 ? red : blue;
    HBITMAP hStrip = skintest::MakeBitmap32(20, 10, colours.data());
    const std::string strip = "<ilst handle=" + std::to_string(reinterpret_cast<UINT_PTR>(hStrip)) +
                              " cx=10 cy=10 index=";
    // One 10 × 10 cell plus 2 each way.
    EXPECT_SIZE(SIZE({12, 12}), Measure(strip + "1>"), "one cell of the strip");
    drawer.Draw(canvas.Dc(), (strip + "1>").c_str(), 0, 0, 12, 12);
    EXPECT_EQ(blue, canvas.At(5, 5));
    const int emptyLine = skintest::Metrics(canvas.Dc()).tmHeight + 2;
    // Index 2 would start at column 20, past the end of the 20-pixel strip.
    EXPECT_SIZE(SIZE({2, emptyLine}), Measure(strip + "2>"), "an index past the strip draws nothing");
    DeleteObject(hStrip);

    // An icon by handle: its own size, its mask keeps the destination.
    HICON hIcon = skintest::MakeLeftHalfIcon(RGB(0, 255, 0));
    ASSERT_NE(nullptr, hIcon);
    const std::string icon = "<icon handle=" + std::to_string(reinterpret_cast<UINT_PTR>(hIcon)) + ">";
    // The icon's own 16 × 16 plus 2.
    EXPECT_SIZE(SIZE({18, 18}), Measure(icon), "a 16 x 16 icon");
    canvas.Fill(kWhite);
    drawer.Draw(canvas.Dc(), icon.c_str(), 0, 0, 18, 18);
    // (3, 8) lies in the opaque left half; (12, 8), in the transparent right half, keeps the white
    // canvas.
    EXPECT_EQ(RGB(0, 255, 0), canvas.At(3, 8));
    EXPECT_EQ(kWhite, canvas.At(12, 8));
    DestroyIcon(hIcon);
}
