// The drawer's style sheet: rules by selector, declarations applied to a style, and the parsers
// of lengths, colours and keywords.
#include "html/HtmlDrawer.h"
#include "html/HtmlText.h"

using namespace htmltext;

namespace
{

// Moves pos forward to the next character IsWordStart accepts, or to the text's end.
size_t SkipToWord(const std::string& text, size_t pos)
{
    while (pos < text.size() && !IsWordStart(text[pos]))
        ++pos;
    return pos;
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && IsBlank(text.back()))
        text.pop_back();
    return text;
}

// Built-in rules, one per entry. SetDefaultStyleSheet joins them with "\r\n" and parses them like
// any other sheet.
const char* const kDefaultStyleSheet[] = {
    "body {font-size: 10pt; color:black; font-family:Verdana}",
    "p {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}",
    "h1 {font-size: 14pt; color:black; font-family:Verdana; font-weight:bold}",
    "h2 {font-size: 13pt; color:#ff9900; font-family:Verdana; font-weight:bold}",
    "h3 {font-size: 12pt; color:#ff9900; font-family:Arial; font-weight:bold}",
    "h4 {font-size: 10pt; color:black; font-family:Verdana; font-weight:bold}",
    "h5 {font-size: 9pt; color:#ff9900; font-family:Verdana; font-weight:bold}",
    "h6 {font-size: 65%; color:#626262; font-family:Verdana; font-weight:normal}",
    "pre {font-size: 9pt; font-family:\"Courier\"; background-color:#fbedbb}",
    "code {color:#990000; font-family:Arial}",
    "a:link {text-decoration:none; color:blue}",
    "a:hover {text-decoration:underline; color:blue}",
    "sub {font-size:65%; vertical-align:bottom}",
    "sup {font-size:65%; vertical-align:top}",
    "big {font-size:125%}",
    "small {font-size:75%}",
    ".cpp-comment {color:green; font-style:italic}",
};
} // namespace

// Replaces every rule. A null text loads the built-in sheet instead, which calls back here with
// non-null text. The text is kept in m_styleSheetText and parsed from a local copy.
void HtmlDrawer::SetStyleSheet(const char* text)
{
    m_classMap.clear();
    if (!text) {
        SetDefaultStyleSheet();
        return;
    }
    m_styleSheetText = text;
    const std::string sheet = m_styleSheetText;
    size_t pos = 0;
    while (pos < sheet.size()) {
        const size_t start = SkipToWord(sheet, pos);
        if (start >= sheet.size())
            break;
        // The selector is only the first word, ending at a blank or '{'. Words between it and the
        // '{' are ignored, so "h1 h2 {...}" files the body under "h1" alone.
        size_t end = start;
        while (end < sheet.size() && !IsBlank(sheet[end]) && sheet[end] != '{')
            ++end;
        // A selector that runs to the end of the sheet, or a missing brace, stops the parse; rules
        // already read are kept.
        if (end >= sheet.size())
            break;
        const size_t open = sheet.find('{', start);
        if (open == std::string::npos)
            break;
        const size_t close = sheet.find('}', open + 1);
        if (close == std::string::npos)
            break;
        // Empty bodies such as "p {}" are not stored.
        if (close - open > 1)
            AddStyleRule(sheet.substr(start, end - start), sheet.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
}

void HtmlDrawer::SetDefaultStyleSheet()
{
    std::string sheet;
    for (const char* line : kDefaultStyleSheet) {
        sheet += line;
        sheet += "\r\n";
    }
    SetStyleSheet(sheet.c_str());
}

// Selectors are lowercased so lookups ignore case. A later rule for the same selector replaces the
// earlier body instead of merging with it.
void HtmlDrawer::AddStyleRule(const std::string& selector, const std::string& body)
{
    std::string key = selector;
    ToLower(key);
    m_classMap[key] = body;
}

// The returned pointer refers into m_classMap and stays valid only until the map changes, for
// example when SetStyleSheet clears it.
const std::string* HtmlDrawer::FindStyleRule(const std::string& name) const
{
    std::string key = name;
    ToLower(key);
    const auto found = m_classMap.find(key);
    return found == m_classMap.end() ? nullptr : &found->second;
}

void HtmlDrawer::ApplyStyleRule(HDC hDC, const std::string& name, HtmlStyle& style) const
{
    if (const std::string* body = FindStyleRule(name))
        ApplyStyleText(hDC, *body, style);
}

// Every field first returns to the HtmlStyle defaults, then the font fields are copied from
// m_baseFont. Colours, alignment, borders and links therefore never carry over from the old style.
void HtmlDrawer::ResetStyle(HtmlStyle& style) const
{
    style = HtmlStyle();
    style.fontSize = m_baseFont.lfHeight;
    style.weight = m_baseFont.lfWeight;
    style.italic = m_baseFont.lfItalic;
    style.underline = m_baseFont.lfUnderline;
    style.strikeOut = m_baseFont.lfStrikeOut;
    style.face = m_baseFont.lfFaceName;
}

// Declarations are read as "name: value" pairs separated by ';'. The whole body is lowercased
// first, so font-family faces and quoted values arrive lowercased. A name with no ':' gets an
// empty value, which most properties below treat as their reset value.
void HtmlDrawer::ApplyStyleText(HDC hDC, const std::string& bodyText, HtmlStyle& style) const
{
    std::string body = bodyText;
    ToLower(body);
    size_t pos = 0;
    while (true) {
        pos = SkipToWord(body, pos);
        if (pos >= body.size())
            break;
        const size_t nameStart = pos;
        while (pos < body.size() && !IsBlank(body[pos]) && body[pos] != ':')
            ++pos;
        const std::string name = body.substr(nameStart, pos - nameStart);
        while (pos < body.size() && IsBlank(body[pos]))
            ++pos;
        std::string value;
        if (pos < body.size() && body[pos] == ':') {
            ++pos;
            // Blanks and stray ';' right after the colon are skipped, so "color: ;red" reads
            // "red".
            while (pos < body.size() && (IsBlank(body[pos]) || body[pos] == ';'))
                ++pos;
            if (pos < body.size() && body[pos] == '"') {
                const size_t close = body.find('"', pos + 1);
                // An unclosed quote ends the body; the value stays empty and the property is still
                // applied with it.
                if (close == std::string::npos) {
                    pos = body.size();
                } else {
                    value = body.substr(pos + 1, close - pos - 1);
                    pos = close + 1;
                }
            } else {
                size_t end = body.find(';', pos);
                if (end == std::string::npos)
                    end = body.size();
                // Blanks before the ';' belong to the layout, not to the value.
                value = TrimRight(body.substr(pos, end - pos));
                pos = end;
            }
        }

        // Names matched by none of these branches fall through to the margin and padding checks
        // and are otherwise ignored.
        if (name == "font-size") {
            // Percentages are taken of the current font size, and a bare 1 to 7 is read as an HTML
            // font size.
            style.fontSize = ParseLength(hDC, value, style.fontSize, true);
        } else if (name == "font-family") {
            if (!value.empty())
                style.face = value;
        } else if (name == "font-style") {
            if (value.empty() || value == "normal")
                style.italic = 0;
            else if (value == "italic" || value == "oblique")
                style.italic = 1;
        } else if (name == "font-weight") {
            style.weight = ParseFontWeight(value);
        } else if (name == "text-align") {
            style.textAlign = ParseTextAlign(value, style.textAlign);
        } else if (name == "text-transform") {
            if (value.empty() || value == "none")
                style.textTransform = 0;
            else if (value == "uppercase")
                style.textTransform = 1;
            else if (value == "lowercase")
                style.textTransform = 2;
            else if (value == "capitalize")
                style.textTransform = 3;
        } else if (name == "color") {
            style.textColor = ParseColor(value, style.textColor);
        } else if (name == "background-color") {
            // Only the opaque mode takes a new bkColor; an empty value or "transparent" leaves the
            // colour as it was.
            if (value.empty() || value == "transparent") {
                style.bkMode = 1;
            } else {
                style.bkMode = 2;
                style.bkColor = ParseColor(value, style.bkColor);
            }
        } else if (name == "text-decoration") {
            ParseTextDecoration(value, style);
        } else if (name == "vertical-align") {
            style.verticalAlign = ParseVerticalAlign(value, style.verticalAlign);
        } else if (name == "border-color") {
            // One colour sets both the light and the dark border colour.
            style.borderColorLight = style.borderColorDark = ParseColor(value, style.borderColorLight);
        } else if (name == "border-width" || name == "size") {
            style.borderWidth = ParseBorderWidth(hDC, value, style.borderWidth);
        } else if (name == "border-style") {
            style.borderStyle = ParseBorderStyle(value, style.borderStyle);
        } else {
            // Sides are indexed as in HtmlSide (left 0, right 1, top 2, bottom 3), the order of
            // margins and paddings.
            static const char* const sides[4] = {"left", "right", "top", "bottom"};
            for (int side = 0; side < 4; ++side) {
                if (name == std::string("margin-") + sides[side])
                    style.margins[side] = ParseLength(hDC, value, style.margins[side], false);
                else if (name == std::string("padding-") + sides[side])
                    style.paddings[side] = ParseLength(hDC, value, style.paddings[side], false);
            }
        }
    }
}

// Keywords map to fixed weights; anything else is read as a decimal, so "600" gives 600.
int HtmlDrawer::ParseFontWeight(const std::string& value)
{
    if (value.empty() || value == "normal")
        return 400;
    if (value == "bold")
        return 700;
    if (value == "bolder")
        return 900;
    if (value == "lighter")
        return 100;
    return ReadDecimal(value);
}

// As in ParseTextAlign and ParseVerticalAlign, an empty value resets the setting and an
// unrecognised word keeps current. The codes follow the comments in HtmlStyle.
int HtmlDrawer::ParseBorderStyle(const std::string& value, int current)
{
    if (value.empty() || value == "none")
        return 0;
    if (value == "solid")
        return 1;
    if (value == "dashed")
        return 2;
    if (value == "dotted")
        return 3;
    if (value == "double")
        return 6;
    return current;
}

int HtmlDrawer::ParseTextAlign(const std::string& value, int current)
{
    if (value.empty() || value == "left")
        return 0;
    if (value == "center")
        return 1;
    if (value == "right")
        return 2;
    return current;
}

int HtmlDrawer::ParseVerticalAlign(const std::string& value, int current)
{
    // An empty value resets to baseline (3), not to top.
    if (value.empty() || value == "baseline")
        return 3;
    if (value == "middle" || value == "vcenter")
        return 1;
    if (value == "top")
        return 0;
    if (value == "bottom")
        return 2;
    return current;
}

// Words split at blanks or commas are applied in order, so "none underline" leaves only underline
// set. An empty value counts as "none".
void HtmlDrawer::ParseTextDecoration(const std::string& text, HtmlStyle& style) const
{
    const std::string value = text.empty() ? std::string("none") : text;
    size_t pos = 0;
    while (pos < value.size()) {
        while (pos < value.size() && (IsBlank(value[pos]) || value[pos] == ','))
            ++pos;
        size_t end = pos;
        while (end < value.size() && !IsBlank(value[end]) && value[end] != ',')
            ++end;
        const std::string word = value.substr(pos, end - pos);
        if (word == "none")
            style.underline = style.strikeOut = style.overline = 0;
        else if (word == "underline")
            style.underline = 1;
        else if (word == "line-through")
            style.strikeOut = 1;
        else if (word == "overline")
            style.overline = 1;
        pos = end;
    }
}

COLORREF HtmlDrawer::ParseColor(const std::string& value, COLORREF defaultColour) const
{
    if (value.empty())
        return defaultColour;
    // Only the six-digit "#rrggbb" form is read, with digits gathered until the first non-hex
    // character: "#ff9900" gives RGB(0xff, 0x99, 0x00). Any other length returns the default.
    if (value[0] == '#') {
        if (value.size() != 7)
            return defaultColour;
        uint32_t rgb = 0;
        for (size_t i = 1; i < 7 && HexDigit(value[i]) >= 0; ++i)
            rgb = rgb * 16 + uint32_t(HexDigit(value[i]));
        return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    // A value starting with a digit is taken as a raw COLORREF number; any other value is looked
    // up as a colour name.
    if (value[0] >= '0' && value[0] <= '9')
        return ReadUnsigned32(value);
    return FindColorName(value, defaultColour);
}

// Returns pixels. A trailing '%' scales base, so "150%" of 12 gives 18. Otherwise a leading sign
// is dropped, the last two characters are the unit and the rest is the number.
int HtmlDrawer::ParseLength(HDC hDC, const std::string& text, int base, bool allowHtmlSizes) const
{
    if (text.empty())
        return base;
    if (text.back() == '%')
        return SatMulDiv(base, ReadDecimal(text.substr(0, text.size() - 1)), 100);
    std::string value = text;
    if (value[0] == '+' || value[0] == '-')
        value.erase(0, 1);
    // Values shorter than three characters have no number part, so "12" reaches the unitless
    // branch with "12" as its unit.
    const int number = value.size() < 3 ? 0 : ReadDecimal(value.substr(0, value.size() - 2));
    const std::string unit = value.size() >= 2 ? value.substr(value.size() - 2) : value;

    HDC hScreen = nullptr;
    HDC hMetrics = hDC;
    // Absolute units need a DPI. Without hDC the screen DC is borrowed and released before
    // returning.
    if (!hMetrics && (unit == "in" || unit == "cm" || unit == "mm" || unit == "pt" || unit == "pc"))
        hMetrics = hScreen = GetDC(nullptr);
    int result;
    if (unit == "px") {
        result = number;
    } else if (unit == "ex") {
        // ex and em use the font selected into hDC. With a null hDC the metrics stay zero and so
        // does the result.
        SIZE x = {0, 0};
        if (hDC)
            GetTextExtentPoint32A(hDC, "x", 1, &x);
        result = SatMul(number, x.cy);
    } else if (unit == "em") {
        TEXTMETRICA tm = {};
        if (hDC)
            GetTextMetricsA(hDC, &tm);
        result = SatMul(number, tm.tmHeight);
    } else if (unit == "in" || unit == "cm" || unit == "mm" || unit == "pt" || unit == "pc") {
        // The number is scaled by the vertical DPI. At 96 DPI, "10pt" gives 10*96/72 = 13 and
        // "1in" gives 96; cm and mm use 1/2.54 and 1/25.4 of an inch.
        const int dpi = GetDeviceCaps(hMetrics, LOGPIXELSY);
        if (unit == "in")
            result = SatMul(number, dpi);
        else if (unit == "cm")
            result = Clamp(int64_t(double(number) * dpi * 0.39370078740157477));
        else if (unit == "mm")
            result = Clamp(int64_t(double(number) * dpi * 0.03937007874015748));
        else if (unit == "pt")
            result = Clamp(int64_t(number) * dpi / 72);
        else
            result = Clamp(int64_t(number) * dpi / 6);
    } else {
        // Unitless values are read whole as an unsigned number. With allowHtmlSizes, 1 to 7 map
        // through the table, so "3" gives 12 and "7" gives 36.
        result = ReadUnsigned(value);
        static const int htmlSizes[8] = {0, 8, 10, 12, 14, 18, 24, 36};
        if (allowHtmlSizes && result >= 1 && result <= 7)
            result = htmlSizes[result];
    }
    if (hScreen)
        ReleaseDC(nullptr, hScreen);
    return result;
}

// thin and thick scale the current width by 75% and 125%: from 4, thin gives 3 and thick gives 5.
// Other values are parsed as lengths, with current as the base for percentages.
int HtmlDrawer::ParseBorderWidth(HDC hDC, const std::string& value, int current) const
{
    if (value == "thin")
        return SatMulDiv(75, current, 100);
    if (value == "thick")
        return SatMulDiv(125, current, 100);
    if (value == "medium")
        return current;
    return ParseLength(hDC, value, current, false);
}

// Names map by position to -1 through 6: "transparent" -1, "solid" 0, "hgradient" 1 up to
// "3vgradient" 6, the codes of HtmlStyle::bkEffect. Any other value is parsed as a length.
int HtmlDrawer::ParseBackgroundEffect(HDC hDC, const std::string& value, int defaultEffect) const
{
    if (value.empty())
        return defaultEffect;
    static const char* const names[] = {"transparent", "solid", "hgradient", "vgradient",
                                        "hcgradient", "vcgradient", "3hgradient", "3vgradient"};
    for (int i = 0; i < 8; ++i)
        if (value == names[i])
            return i - 1;
    return ParseLength(hDC, value, defaultEffect, false);
}
