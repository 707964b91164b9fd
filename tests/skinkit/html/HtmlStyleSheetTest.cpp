// The drawer's style sheet, the value parsers and the colour names.
#include "html/HtmlDrawer.h"
#include "html/HtmlText.h"
#include "harness/DibCanvas.h"

#include <gtest/gtest.h>

#include <string>

using skintest::DibCanvas;

namespace
{
// Each test gets a fresh drawer and an 8 x 8 DIB canvas. The canvas's DC supplies the device
// metrics (DPI, font sizes) that the length parsers read.
class HtmlStyleSheet : public ::testing::Test
{
protected:
    HtmlDrawer drawer;
    DibCanvas canvas{8, 8};

    // The style is reset before the body is applied, so each call starts from the reset defaults
    // and carries nothing over from an earlier call or rule.
    HtmlStyle Applied(const std::string& body)
    {
        HtmlStyle style;
        drawer.ResetStyle(style);
        drawer.ApplyStyleText(canvas.Dc(), body, style);
        return style;
    }
    std::string Rule(const char* name)
    {
        const std::string* body = drawer.FindStyleRule(name);
        return body ? *body : std::string("<none>");
    }
};
} // namespace

TEST_F(HtmlStyleSheet, LengthsAt96Dpi)
{
    // The absolute units in the table are worked out for 96 pixels per inch and truncated. For
    // example, 10pt is 10 * 96 / 72 = 13.3, giving 13, and 2cm is 2 * 96 / 2.54 = 75.6, giving 75.
    ASSERT_EQ(96, GetDeviceCaps(canvas.Dc(), LOGPIXELSY)) << "the table below assumes 96 DPI";
    // A font of known metrics for the units that depend on it.
    HFONT hFont = CreateFontA(20, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Verdana");
    // With this font selected, the em rows follow its tmHeight and the ex rows follow the height
    // of "x". The old object goes back in before DeleteObject, because GDI should not delete a
    // font still selected into a DC.
    HGDIOBJ hOld = SelectObject(canvas.Dc(), hFont);
    TEXTMETRICA tm = {};
    GetTextMetricsA(canvas.Dc(), &tm);
    SIZE x = {};
    GetTextExtentPoint32A(canvas.Dc(), "x", 1, &x);

    // base is the size that percentages and the empty value resolve against. html lets a bare
    // number read as an HTML font size; in these rows, 3 and 2 map to 12 and 10, while 9 stays 9
    // pixels.
    struct Case { const char* value; int base; bool html; int expected; };
    // Percentages scale base, so 75% of 16 is 12 and 200% of -10 is -20. Text that is not a number
    // gives 0 whatever the base. Oversized values saturate at htmltext::kLimit instead of wrapping
    // to negative.
    const Case cases[] = {
        {"", 16, true, 16},
        {"75%", 16, true, 12},
        {"3", 16, true, 12},       // HTML size 3
        {"9", 16, true, 9},
        {"+2", 16, true, 10},      // sign dropped, HTML size 2
        {"-2", 16, true, 10},
        {"3", 16, false, 3},       // HTML sizes only where allowed
        {"7", 0, true, 36},
        {"10pt", 0, false, 13},
        {"2cm", 0, false, 75},
        {"5mm", 0, false, 18},
        {"1in", 0, false, 96},
        {"2pc", 0, false, 32},
        {"12px", 0, false, 12},
        {"-12px", 0, false, 12},
        {"1.5px", 0, false, 1},    // the number is read as a whole decimal
        {"2em", 0, false, 2 * tm.tmHeight},
        {"3ex", 0, false, 3 * x.cy},
        {"0x1f", 0, false, 31},    // C base detection
        {"010", 0, false, 8},
        {"abc", 5, false, 0},      // not a number
        {"px", 5, false, 0},
        {"200%", -10, false, -20},
        {"99999999999999px", 0, false, htmltext::kLimit},  // saturated, never negative
        {"99999999999999", 0, false, htmltext::kLimit},
        {"99999999in", 0, false, htmltext::kLimit},
        {"99999999cm", 0, false, htmltext::kLimit},
        {"99999999999%", 1000, false, htmltext::kLimit},
    };
    // The failure message names all three inputs, since one wrong row otherwise looks like any
    // other.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, drawer.ParseLength(canvas.Dc(), c.value, c.base, c.html))
            << "ParseLength(\"" << c.value << "\", " << c.base << ", " << c.html << ")";

    // The keywords are relative to the third argument: with 20, thin gives 15, thick gives 25 and
    // medium keeps 20. A number is parsed as a length, so "4px" gives 4.
    EXPECT_EQ(15, drawer.ParseBorderWidth(canvas.Dc(), "thin", 20));
    EXPECT_EQ(25, drawer.ParseBorderWidth(canvas.Dc(), "thick", 20));
    EXPECT_EQ(20, drawer.ParseBorderWidth(canvas.Dc(), "medium", 20));
    EXPECT_EQ(4, drawer.ParseBorderWidth(canvas.Dc(), "4px", 20));
    // The original font goes back into the DC before the created font is deleted.
    SelectObject(canvas.Dc(), hOld);
    DeleteObject(hFont);
}

TEST_F(HtmlStyleSheet, Colours)
{
    // keep is the fallback that ParseColor returns for anything it cannot read, so each row that
    // expects it shows a rejected input.
    const COLORREF keep = RGB(1, 2, 3);
    struct Case { const char* value; COLORREF expected; };
    // A "#rrggbb" value lands in COLORREF byte order, red in the low byte: #ff9900 becomes
    // 0x0099FF. A plain number is taken as the COLORREF itself, so 255 is pure red.
    const Case cases[] = {
        {"#ff9900", 0x0099FF},
        {"#FF9900", 0x0099FF},
        {"#f90", keep},         // wrong length
        {"#ff99000", keep},
        {"255", RGB(255, 0, 0)},
        {"0xff", RGB(255, 0, 0)},
        {"010", 8},             // octal
        {"", keep},
        {"brown", RGB(0xA5, 0x2A, 0x2A)},
        {"gold", RGB(0xFF, 0xD7, 0x00)},
        {"lightgrey", RGB(0xD3, 0xD3, 0xD3)},
        {"lightgray", keep},    // only one grey spelling of that name
        {"darkslategray", RGB(0x2F, 0x4F, 0x4F)},
        {"yellowgreen", RGB(0x9A, 0xCD, 0x32)},
        {"Red", keep},          // names are looked up as given
        {"nosuchcolour", keep},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, drawer.ParseColor(c.value, keep)) << "ParseColor(\"" << c.value << "\")";
    // An empty effect returns the given default unchanged.
    EXPECT_EQ(RGB(1, 1, 1), drawer.ParseBackgroundEffect(canvas.Dc(), "", RGB(1, 1, 1)));
    const char* const effects[] = {"transparent", "solid", "hgradient", "vgradient", "hcgradient",
                                   "vcgradient", "3hgradient", "3vgradient"};
    // The eight keywords map in order to -1 through 6, transparent being -1 and solid 0. A number
    // such as "4" passes through as its value.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(i - 1, drawer.ParseBackgroundEffect(canvas.Dc(), effects[i], 99)) << effects[i];
    EXPECT_EQ(4, drawer.ParseBackgroundEffect(canvas.Dc(), "4", 99));
}

TEST_F(HtmlStyleSheet, ColourMapHoldsTheNamedAndTheSystemColours)
{
    EXPECT_EQ(168u, drawer.ColorNameCount()) << "140 named colours and 28 system colours";
    struct SystemName { const char* name; int index; };
    const SystemName names[] = {
        {"activeborder", 10}, {"activecaption", 2}, {"appworkspace", 12}, {"background", 1},
        {"buttonface", 15}, {"buttonhighlight", 20}, {"buttonshadow", 16}, {"buttontext", 18},
        {"captiontext", 9}, {"graytext", 17}, {"highlight", 13}, {"highlighttext", 14},
        {"inactiveborder", 11}, {"inactivecaption", 3}, {"inactivecaptiontext", 19},
        {"infobackground", 24}, {"infotext", 23}, {"menu", 4}, {"menutext", 7}, {"scrollbar", 0},
        {"threeddarkshadow", 21}, {"threedface", 15}, {"threedhighlight", 20},
        {"threedlightshadow", 22}, {"threedshadow", 16}, {"window", 5}, {"windowframe", 6},
        {"windowtext", 8},
    };
    // System names resolve to GetSysColor at test time, so no fixed RGB is compared. Pairs such as
    // buttonface and threedface share one index.
    for (const SystemName& n : names)
        EXPECT_EQ(GetSysColor(n.index), drawer.FindColorName(n.name, CLR_INVALID)) << n.name;
    drawer.SetColorName("brown", RGB(9, 9, 9));
    EXPECT_EQ(RGB(9, 9, 9), drawer.FindColorName("brown", 0)) << "a name set again is replaced";
    EXPECT_EQ(168u, drawer.ColorNameCount());
}

TEST_F(HtmlStyleSheet, SheetsWellFormedAndMalformed)
{
    struct Case { const char* sheet; size_t rules; const char* selector; const char* body; };
    // Each row gives a sheet, how many rules it should yield, one selector to look up and the body
    // expected for it. A malformed rule is dropped without losing the well-formed rules before it.
    const Case cases[] = {
        {"td {color:red}", 1, "td", "color:red"},
        {"TD{color:red}", 1, "td", "color:red"},
        {"  \r\n.note {margin-left:4px}", 1, ".note", "margin-left:4px"},
        {"a:hover {color:red}", 1, "a:hover", "color:red"},
        {"h1, h2 {color:red}", 1, "h1,", "color:red"},  // a comma list keeps its first word
        {"td {}", 0, "td", "<none>"},                   // empty body
        {"td {color:red", 0, "td", "<none>"},           // no closing brace
        {"td color:red}", 0, "td", "<none>"},           // no opening brace
        {"td", 0, "td", "<none>"},
        {"", 0, "td", "<none>"},
        {"{}}}{{", 0, "td", "<none>"},
        {"td {color:red} tr {", 1, "td", "color:red"},
        {"td {a} td {b}", 1, "td", "b"},                 // a repeated selector replaces the first
    };
    // Each SetStyleSheet replaces every rule from the previous case; otherwise the counts would
    // accumulate.
    for (const Case& c : cases) {
        drawer.SetStyleSheet(c.sheet);
        EXPECT_EQ(c.rules, drawer.StyleRuleCount()) << "sheet \"" << c.sheet << "\"";
        EXPECT_EQ(c.body, Rule(c.selector)) << "sheet \"" << c.sheet << "\"";
        // The sheet text is kept as given, even when no rule could be parsed from it.
        EXPECT_EQ(c.sheet, drawer.StyleSheetText());
    }
    // The sheet still in force is the last case's "td {a} td {b}", so the upper-case lookup finds
    // its surviving body "b".
    EXPECT_EQ("b", Rule("TD")) << "look-ups are case-insensitive";
}

TEST_F(HtmlStyleSheet, NullSheetRestoresTheDefaultRules)
{
    drawer.SetStyleSheet("td {color:red}");
    // A null sheet brings back the 17 built-in rules, and the text returned begins with the body
    // rule.
    drawer.SetStyleSheet(nullptr);
    EXPECT_EQ(17u, drawer.StyleRuleCount());
    EXPECT_EQ("font-size: 10pt; color:black; font-family:Verdana", Rule("body"));
    EXPECT_EQ("font-size: 9pt; font-family:\"Courier\"; background-color:#fbedbb", Rule("pre"));
    EXPECT_EQ("color:green; font-style:italic", Rule(".cpp-comment"));
    EXPECT_EQ(0u, drawer.StyleSheetText().find("body {font-size: 10pt;"));
    EXPECT_NE(std::string::npos, drawer.StyleSheetText().find("small {font-size:75%}\r\n"));

    // 9pt at 96 DPI is 9 * 96 / 72 = 12 pixels. The quoted family name comes out lower-cased, and
    // a background colour sets bkMode to 2.
    const HtmlStyle pre = Applied(Rule("pre"));
    EXPECT_EQ(12, pre.fontSize);
    EXPECT_EQ("courier", pre.face);
    EXPECT_EQ(2, pre.bkMode);
    EXPECT_EQ(RGB(0xFB, 0xED, 0xBB), pre.bkColor);
    EXPECT_EQ(RGB(0x62, 0x62, 0x62), Applied(Rule("h6")).textColor);
}

TEST_F(HtmlStyleSheet, Declarations)
{
    HtmlStyle style = Applied("Color: BLUE");
    EXPECT_EQ(RGB(0, 0, 255), style.textColor) << "bodies are lower-cased before parsing";

    style = Applied("color: red ; font-size: 10pt ;");
    EXPECT_EQ(RGB(255, 0, 0), style.textColor) << "blanks before the ';' are not part of the value";
    EXPECT_EQ(13, style.fontSize);

    style = Applied("background-color: transparent");
    EXPECT_EQ(1, style.bkMode);
    EXPECT_EQ(RGB(255, 255, 255), style.bkColor);
    style = Applied("background-color: red");
    EXPECT_EQ(2, style.bkMode);
    EXPECT_EQ(RGB(255, 0, 0), style.bkColor);

    style = Applied("text-decoration: underline overline");
    EXPECT_EQ(1, style.underline);
    EXPECT_EQ(1, style.overline);
    EXPECT_EQ(0, style.strikeOut);
    // strikeOut is set by hand so that "none" is seen to clear all three decoration flags, not
    // just the two set before.
    style.strikeOut = 1;
    drawer.ApplyStyleText(canvas.Dc(), "text-decoration:none", style);
    EXPECT_EQ(0, style.underline + style.overline + style.strikeOut);
    // Decoration keywords are also recognised when separated by a comma.
    drawer.ApplyStyleText(canvas.Dc(), "text-decoration:line-through,underline", style);
    EXPECT_EQ(1, style.strikeOut);
    EXPECT_EQ(1, style.underline);

    // Later declarations override earlier ones, and percentages apply to the size in force: 16px
    // then 75% gives 12. margins[HtmlRight] keeping 2 shows that margin-left touches only its own
    // side.
    style = Applied("font-size:16px; font-size:75%; font-weight:bolder; font-style:oblique; "
                    "font-family:\"Courier New\"; text-align:center; vertical-align:vcenter; "
                    "text-transform:capitalize; border-style:double; border-width:3px; "
                    "border-color:#102030; margin-left:7px; padding-bottom:5px; unknown:1");
    EXPECT_EQ(12, style.fontSize);
    EXPECT_EQ(900, style.weight);
    EXPECT_EQ(1, style.italic);
    EXPECT_EQ("courier new", style.face);
    EXPECT_EQ(1, style.textAlign);
    EXPECT_EQ(1, style.verticalAlign);
    EXPECT_EQ(3, style.textTransform);
    EXPECT_EQ(6, style.borderStyle);
    EXPECT_EQ(3, style.borderWidth);
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), style.borderColorLight);
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), style.borderColorDark);
    EXPECT_EQ(7, style.margins[HtmlLeft]);
    EXPECT_EQ(2, style.margins[HtmlRight]);
    EXPECT_EQ(5, style.paddings[HtmlBottom]);

    // Unknown keyword values keep what is in force; an empty value means the default keyword.
    style = Applied("text-align:right; text-align:sideways; font-weight:650; color:nosuch");
    // sideways is unknown, so the earlier right (2) stays. The weight 650 is taken as a number,
    // and nosuch leaves the reset black.
    EXPECT_EQ(2, style.textAlign);
    EXPECT_EQ(650, style.weight);
    EXPECT_EQ(RGB(0, 0, 0), style.textColor);
    // A name without a colon has an empty value. ("a:;b" would read "b" as a's value: blanks
    // and semicolons after the colon are skipped; and a name runs up to a blank or a colon.)
    drawer.ApplyStyleText(canvas.Dc(), "color ; text-align ; font-family:", style);
    // An empty value resets text-align to 0 and font-family to the default face, Verdana.
    EXPECT_EQ(0, style.textAlign);
    EXPECT_EQ("Verdana", style.face);
    // An unclosed quote gives an empty value.
    drawer.ApplyStyleText(canvas.Dc(), "font-family:\"Arial", style);
    EXPECT_EQ("Verdana", style.face);
}

TEST(HtmlText, CaseMappingLeavesDoubleByteCharactersWhole)
{
    // In code page 936, 0x81 and 0xB0 are lead bytes, so the byte after each must be left alone as
    // a trail byte.
    ASSERT_TRUE(IsDBCSLeadByte(0x81)) << "the tests run in code page 936";
    // GBK characters whose trail bytes look like ASCII letters.
    std::string upper = "ab\x81" "a" "c\xB0" "Z";
    htmltext::ToUpper(upper);
    EXPECT_EQ("AB\x81" "a" "C\xB0" "Z", upper);
    std::string lower = "AB\x81" "A" "C\xB0" "Z";
    htmltext::ToLower(lower);
    EXPECT_EQ("ab\x81" "A" "c\xB0" "Z", lower);
    std::string words = "HELLO wORLD \x81" "a x";
    // The lead byte itself starts a word, so its trail byte is not changed, and the "x" after the
    // next blank is capitalised.
    htmltext::Capitalize(words);
    EXPECT_EQ("Hello World \x81" "a X", words);
}
