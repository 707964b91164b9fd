// Inline segments of the drawer's markup: text runs, style tags, lines, tabs, rules, images
// and resource strings.
#include "html/HtmlDrawer.h"
#include "html/HtmlText.h"

#include "draw/SkinMemDC.h"

#include <algorithm>

using namespace htmltext;

namespace
{
// Tab stops fall every 32 pixels, counted from the layout's left edge.
const int kTabWidth = 32;

// This marks a width given in percent: "50%" is true, while "50" and "" are false.
bool EndsWithPercent(const std::string& value)
{
    return !value.empty() && value.back() == '%';
}
} // namespace

// Lays out text[from, to) in rect and returns the widest line and the height used. Position,
// current line and widest width are kept in members shared with the helpers below. Line records
// are numbered on from m_lineIndex, so the segments of one render continue the same list.
SIZE HtmlDrawer::RenderInline(HDC hDC, const std::string& text, size_t from, size_t to,
                              const RECT& rect, bool measuring)
{
    m_layout = rect;
    m_widest = 0;
    m_x = rect.left;
    m_y = rect.top;
    // The first line index is remembered so that percent widths are settled below only for this
    // segment's lines.
    const int firstLine = m_lineIndex;
    // The first line's record must exist before any tag or run is handled, because measuring
    // writes into m_line and drawing reads the record's alignment.
    StartLine(measuring);

    // The segment is read as if wrapped in "<body>" and "</body>": the body rule applies in
    // every segment and is popped at its end. Reading the segment's own text between them
    // keeps a '<' at its very end literal and an unclosed tag inside it.
    Tag body;
    body.present = true;
    body.name = body.text = "body";
    HandleTag(hDC, body, measuring);

    const std::string segment = text.substr(from, to - from);
    size_t pos = 0;
    std::string run;
    Tag tag;
    // Each call yields either a text run or a tag. The newline mode is passed through to decide
    // how line breaks in the text are read.
    while (NextTextRun(segment, pos, run, tag, m_newlineMode != 0)) {
        if (tag.present)
            HandleTag(hDC, tag, measuring);
        else
            HandleTextRun(hDC, run, measuring, true);
    }

    // The closing body tag pops the style pushed by the opening one, because both carry the stack
    // name "body".
    Tag bodyEnd = body;
    bodyEnd.closing = true;
    bodyEnd.text = "/body";
    HandleTag(hDC, bodyEnd, measuring);

    const int top = rect.top;
    // The last line is closed so its width and height count in m_widest and m_y.
    NewLine(1, measuring);
    for (int line = firstLine; line < m_lineIndex && size_t(line) < m_lines.size(); ++line) {
        const HtmlLineRecord& record = m_lines[size_t(line)];
        if (record.percentSum != 0)
            m_widest = std::max(m_widest,
                                SatAdd(record.width, SatMulDiv(record.percentSum, m_widest, 100)));
    }
    // m_y started at rect.top, so subtracting top gives the height used.
    SIZE size = {m_widest, SatAdd(m_y, -top)};
    return size;
}

void HtmlDrawer::HandleTextRun(HDC hDC, std::string run, bool measuring, bool transform)
{
    if (run.empty())
        return;
    // Resource strings come in with transform false: no case change and no overline. The transform
    // codes are 1 for upper case, 2 for lower case and 3 for capitalised.
    if (transform) {
        if (m_style.textTransform == 1)
            ToUpper(run);
        else if (m_style.textTransform == 2)
            ToLower(run);
        else if (m_style.textTransform == 3)
            Capitalize(run);
    }
    SIZE size = {0, 0};
    GetTextExtentPoint32A(hDC, run.c_str(), int(run.size()), &size);
    // While measuring, the line takes the alignment of its last run, image or rule.
    if (measuring)
        m_line.align = m_style.textAlign;
    const int top = PlaceTextRun(size.cy, measuring);
    // Hot areas and output happen only while drawing. m_x advances in both passes, so the drawn
    // positions follow the measured ones.
    if (!measuring) {
        if (m_style.linkKind != 0)
            AddHotArea(m_x, top, SatAdd(m_x, size.cx), SatAdd(top, size.cy));
        TextOutA(hDC, m_x, top, run.c_str(), int(run.size()));
        // The overline runs along m_y, the line's top. The last argument is 2 for weights of 700
        // and up, else 1.
        if (transform && m_style.overline)
            m_gdi.DrawLine(hDC, m_x, m_y, SatAdd(m_x, size.cx), m_y, m_style.textColor, 1,
                           m_style.weight >= 700 ? 2 : 1);
    }
    m_x = SatAdd(m_x, size.cx);
}

void HtmlDrawer::PushPopStyle(const char* stackName, bool opening)
{
    // On opening, the copy pushed is the style before this tag's changes, which the caller applies
    // after pushing. A close pops only when the top was pushed under the same name. A mismatched
    // close, such as "</b>" over "italic", leaves the style and the stack as they are.
    m_style.tag = stackName;
    if (opening) {
        m_styleStack.push_back(m_style);
        return;
    }
    if (!m_styleStack.empty() && m_styleStack.back().tag == m_style.tag) {
        m_style = m_styleStack.back();
        m_styleStack.pop_back();
    }
    m_style.tag.clear();
}

void HtmlDrawer::HandleTag(HDC hDC, const Tag& tag, bool measuring)
{
    const std::string& name = tag.name;
    const bool open = !tag.closing;

    // Tags that only push or pop a style, by their stack name.
    const char* stackName = nullptr;
    // Tags with the same effect share one stack name ("i" and "em", "s" and "strike", "middle" and
    // "vcenter"), so "<i>…</em>" closes. h1 to h6 are matched by their two characters.
    if (name == "b")
        stackName = "bold";
    else if (name == "i" || name == "em")
        stackName = "italic";
    else if (name == "u")
        stackName = "underline";
    else if (name == "s" || name == "strike")
        stackName = "strikeout";
    else if (name == "font")
        stackName = "font";
    else if (name == "left" || name == "center" || name == "right" || name == "baseline" ||
             name == "top" || name == "bottom" || name == "body" || name == "code" ||
             name == "pre" || name == "big" || name == "small" || name == "sub" || name == "sup" ||
             (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6'))
        stackName = name.c_str();
    else if (name == "middle" || name == "vcenter")
        stackName = "vcenter";
    else if (name == "span")
        stackName = "span";
    else if (name == "a")
        stackName = "link";

    // A closing stack tag restores the saved style and selects its font again. Other closing tags
    // are ignored below.
    if (stackName && !open) {
        PushPopStyle(stackName, false);
        SelectStyleFont(hDC);
        return;
    }

    std::string attrName, value;
    size_t attrPos = tag.attrStart;
    if (stackName) {
        // Only a span whose first attribute is class="x" pushes a style and applies the rule ".x".
        // Any other span pushes nothing.
        if (name == "span") {
            // Only the first attribute counts; without a class the span changes nothing.
            if (!NextAttribute(tag, attrPos, attrName, value) || attrName != "class")
                return;
            PushPopStyle(stackName, true);
            ApplyStyleRule(hDC, "." + value, m_style);
            SelectStyleFont(hDC);
            return;
        }
        PushPopStyle(stackName, true);
        if (name == "b") {
            // The weight doubles, capped at 900: 400 becomes 800 and 700 becomes 900, and nested b
            // tags stay at 900.
            m_style.weight = std::min(SatMul(m_style.weight, 2), 900);
        } else if (name == "i" || name == "em") {
            // Italic, underline and strikeout toggle, so a nested pair such as "<i><i>" turns the
            // effect off again.
            m_style.italic = !m_style.italic;
        } else if (name == "u") {
            m_style.underline = !m_style.underline;
        } else if (name == "s" || name == "strike") {
            m_style.strikeOut = !m_style.strikeOut;
        } else if (name == "font") {
            // Attributes apply in order, so a later one overrides an earlier one. A size may use
            // HTML sizes. A bkgnd that is empty or "transparent" gives background mode 1
            // (TRANSPARENT); any other value gives mode 2 (OPAQUE) with the parsed colour.
            while (NextAttribute(tag, attrPos, attrName, value)) {
                if (attrName == "face")
                    m_style.face = value;
                else if (attrName == "size")
                    m_style.fontSize = ParseLength(hDC, value, m_style.fontSize, true);
                else if (attrName == "color")
                    m_style.textColor = ParseColor(value, m_style.textColor);
                else if (attrName == "style")
                    ParseFontStyleLetters(value, m_style);
                else if (attrName == "weight")
                    m_style.weight = ParseFontWeight(value);
                else if (attrName == "bkgnd") {
                    if (value.empty() || value == "transparent") {
                        m_style.bkMode = 1;
                    } else {
                        m_style.bkMode = 2;
                        m_style.bkColor = ParseColor(value, m_style.bkColor);
                    }
                }
            }
        } else if (name == "left" || name == "center" || name == "right") {
            // AlignLine reads these codes: 0 for left, 1 for centre, 2 for right.
            m_style.textAlign = name == "left" ? 0 : name == "center" ? 1 : 2;
        } else if (name == "baseline" || name == "top" || name == "middle" || name == "vcenter" ||
                   name == "bottom") {
            // PlaceTextRun and PlaceImage read these codes: 0 for top, 1 for middle, 2 for bottom,
            // 3 for baseline. "middle" and "vcenter" fall through to 1.
            m_style.verticalAlign =
                name == "baseline" ? 3 : name == "top" ? 0 : name == "bottom" ? 2 : 1;
        } else if (name == "a") {
            // A link is kind 1 with href and kind 2 with msg or with neither, and the last of
            // these attributes wins. The counter steps in both passes, so a link has the same
            // index when measured and when drawn. The hover link gets the "a:hover" rule.
            m_style.linkKind = 2;
            m_style.linkText.clear();
            while (NextAttribute(tag, attrPos, attrName, value)) {
                if (attrName == "href") {
                    m_style.linkKind = 1;
                    m_style.linkText = value;
                } else if (attrName == "msg") {
                    m_style.linkKind = 2;
                    m_style.linkText = value;
                }
            }
            ++m_linkCounter;
            ApplyStyleRule(hDC, m_linkCounter == m_hoverLink ? "a:hover" : "a:link", m_style);
        } else if (name == "body") {
            // The body rule goes through ApplyBodyRule, so its lengths measure against the base
            // font.
            ApplyBodyRule(hDC, m_style);
        } else {
            // Headings, code, pre, big, small, sub and sup change nothing themselves; they only
            // apply the style rule of their own name.
            ApplyStyleRule(hDC, name, m_style);
        }
        SelectStyleFont(hDC);
        return;
    }

    if (!open)
        return;
    if (name == "br" || name == "t") {
        const std::string count = DirectValue(tag);
        // "br=3" gives 3. Without a value the count is 1, and NewLine and AdvanceTab treat counts
        // below 1 as 1.
        const int n = count.empty() ? 1 : ParseLength(hDC, count, 1, false);
        if (name == "br")
            NewLine(n, measuring);
        else
            AdvanceTab(n);
    } else if (name == "hr") {
        HandleRule(hDC, tag, measuring);
    } else if (name == "bmp" || name == "icon" || name == "ilst") {
        HandleImage(hDC, tag, measuring);
    } else if (name == "string") {
        // An idres of 0, or none at all, draws nothing. Otherwise the string is drawn in the
        // current style without any transform.
        int id = 0;
        while (NextAttribute(tag, attrPos, attrName, value))
            if (attrName == "idres")
                id = ParseLength(hDC, value, id, false);
        if (id != 0)
            HandleTextRun(hDC, LoadResString(UINT(id)), measuring, false);
    } else {
        // Unknown opening tags return without selecting the font again.
        return;  // unknown tag
    }
    SelectStyleFont(hDC);
}

void HtmlDrawer::ParseFontStyleLetters(const std::string& value, HtmlStyle& style) const
{
    // A '-' clears only the next letter and a '+' sets it. The sign is reset after every other
    // character, so "-bi" gives weight 400 with italic on. 'b' sets the weight to 700 or 400.
    bool flag = true;
    for (char c : value) {
        if (c == '-') {
            flag = false;
            continue;
        }
        if (c == '+') {
            flag = true;
            continue;
        }
        if (c == 'b')
            style.weight = flag ? 700 : 400;
        else if (c == 'i')
            style.italic = flag;
        else if (c == 'u')
            style.underline = flag;
        else if (c == 's')
            style.strikeOut = flag;
        else if (c == 'o')
            style.overline = flag;
        flag = true;
    }
}

void HtmlDrawer::StartLine(bool measuring)
{
    // A measure starts a zeroed record with the current alignment, growing the list when needed. A
    // draw reads the measured record and adds the line's percent share of the layout width. For
    // example, a layout 300 wide with a width of 20 and 50 percent gives 170, so the alignment
    // counts the rule's room.
    if (measuring) {
        m_line = HtmlLineRecord();
        m_line.align = m_style.textAlign;
        if (m_lines.size() <= size_t(m_lineIndex))
            m_lines.resize(size_t(m_lineIndex) + 1);
        m_lines[size_t(m_lineIndex)] = m_line;
    } else {
        // Drawing without the measure of the same text finds no record: an empty line.
        m_line = size_t(m_lineIndex) < m_lines.size() ? m_lines[size_t(m_lineIndex)]
                                                      : HtmlLineRecord();
        if (m_line.percentSum != 0)
            m_line.width = SatAdd(m_line.width,
                                  SatMulDiv(m_layout.right - m_layout.left, m_line.percentSum, 100));
    }
    m_x = AlignLine();
}

int HtmlDrawer::AlignLine() const
{
    // Centring puts the line at left + (right − width − left) / 2. With left 0, right 300 and
    // width 100, centred gives 100 and right-aligned gives 200.
    if (m_line.align == 1)
        return SatAdd(m_layout.left, (SatAdd(SatAdd(m_layout.right, -m_line.width), -m_layout.left)) / 2);
    if (m_line.align == 2)
        return SatAdd(m_layout.right, -m_line.width);
    return m_layout.left;
}

void HtmlDrawer::NewLine(int n, bool measuring)
{
    if (measuring) {
        // An empty line still takes the font's height. The largest descent is then added, so a
        // measured height is the largest ascent plus the largest descent. For example, 14 + 4
        // gives 18.
        if (m_line.height == 0)
            m_line.height = m_tm.tmHeight;
        m_line.width = SatAdd(m_x, -m_layout.left);
        m_widest = std::max(m_widest, m_line.width);
        m_line.height = SatAdd(m_line.height, m_line.descent);
        if (size_t(m_lineIndex) < m_lines.size())
            m_lines[size_t(m_lineIndex)] = m_line;
    }
    m_y = SatAdd(m_y, SatMul(m_line.height, std::max(n, 1)));
    ++m_lineIndex;
    m_x = m_layout.left;
    StartLine(measuring);
}

void HtmlDrawer::AdvanceTab(int n)
{
    // Straight to the stop: a huge count costs no more than a small one.
    int64_t offset = int64_t(m_x) - m_layout.left;
    int64_t count = std::max(n, 1);
    int64_t stop = offset >= 0 ? offset / kTabWidth * kTabWidth
                               : -((-offset + kTabWidth - 1) / kTabWidth) * kTabWidth;
    if (stop != offset) {
        offset = stop + kTabWidth;
        --count;
    }
    m_x = Clamp(m_layout.left + offset + count * kTabWidth);
}

int HtmlDrawer::PlaceTextRun(int height, bool measuring)
{
    // While measuring, a run raises the line's ascent to the font's ascent and its descent to the
    // run height minus that ascent; a taller font raises both.
    if (measuring) {
        m_line.height = std::max<int>(m_line.height, m_tm.tmAscent);
        m_line.descent = std::max<int>(m_line.descent, height - m_tm.tmAscent);
        return m_y;
    }
    switch (m_style.verticalAlign) {
    case 0: return m_y;
    case 1: return SatAdd(m_y, (m_line.height - m_tm.tmHeight) / 2);
    case 2: return SatAdd(m_y, m_line.height - m_tm.tmAscent);
    // Baseline puts the run's top at y + H − ascent − D, using the measured line height H and
    // largest descent D. With H 18, D 4 and a run ascent of 10, the top is y + 4, so baselines
    // line up. Bottom gives y + 8.
    default: return SatAdd(m_y, SatAdd(m_line.height - m_tm.tmAscent, -m_line.descent));
    }
}

int HtmlDrawer::PlaceImage(int height, bool measuring)
{
    if (measuring) {
        // While measuring, an image raises only the line's height, never its descent.
        m_line.height = std::max(m_line.height, height);
        return m_y;
    }
    switch (m_style.verticalAlign) {
    case 0: return m_y;
    case 1: return SatAdd(m_y, SatAdd(m_line.height, -height) / 2);
    case 2: return SatAdd(m_y, SatAdd(m_line.height, -height));
    // Baseline stands the image on the line's baseline: with H 18, D 4 and an image 10 high, its
    // top is y + 4.
    default: return SatAdd(m_y, SatAdd(SatAdd(m_line.height, -m_line.descent), -height));
    }
}

void HtmlDrawer::AddHotArea(int left, int top, int right, int bottom)
{
    // The area keeps the link's kind, text and counter, so a caller can match it to the link index
    // used for hover.
    HtmlHotArea area;
    area.rect = {left, top, right, bottom};
    area.linkKind = m_style.linkKind;
    area.linkText = m_style.linkText;
    area.linkIndex = m_linkCounter;
    m_hotAreas.push_back(area);
}

void HtmlDrawer::HandleRule(HDC hDC, const Tag& tag, bool measuring)
{
    // A copy of the style keeps the "hr" rule out of the text that follows. borderWidth is set to
    // 1 first, so the thickness is 1 unless the rule or a size attribute changes it.
    HtmlStyle rule = m_style;
    rule.borderWidth = 1;
    ApplyStyleRule(hDC, "hr", rule);
    int width = 100;
    bool percent = true;
    int thickness = rule.borderWidth;
    std::string name, value;
    size_t pos = tag.attrStart;
    while (NextAttribute(tag, pos, name, value)) {
        if (name == "width") {
            percent = EndsWithPercent(value);
            width = ParseLength(hDC, value, 100, false);
        } else if (name == "size") {
            thickness = ParseLength(hDC, value, thickness, false);
        } else if (name == "color") {
            rule.textColor = ParseColor(value, rule.textColor);
        }
    }
    // While measuring, percent widths add to the line's percent sum and are sized later, and pixel
    // widths advance m_x. The line is at least thickness + 8 high: 9 for the default thickness.
    if (measuring) {
        m_line.align = m_style.textAlign;
        if (percent)
            m_line.percentSum = SatAdd(m_line.percentSum, width);
        else
            m_x = SatAdd(m_x, width);
        m_line.height = std::max(m_line.height, SatAdd(thickness, 8));
        return;
    }
    // A percent width is a share of the layout width: 50 percent of 300 is 150. The rule is drawn
    // across the middle of the line's height.
    const int pixels = percent ? SatMulDiv(m_layout.right - m_layout.left, width, 100) : width;
    const int y = SatAdd(m_y, m_line.height / 2);
    m_gdi.DrawLine(hDC, m_x, y, SatAdd(m_x, pixels), y, rule.textColor, 1, thickness);
    m_x = SatAdd(m_x, pixels);
}

int HtmlDrawer::ParseImageStyleLetters(const std::string& value) const
{
    int style = 0;
    for (char c : value) {
        if (c == 'g')
            style |= GdiHelper::FlagGray;
        else if (c == 'd')
            style |= GdiHelper::FlagDarker;
        else if (c == 'l')
            style |= GdiHelper::FlagLighter;
        else if (c == 's' && (m_shadowX != 0 || m_shadowY != 0))
            style |= m_shadowKind ? GdiHelper::BlurredShadow : GdiHelper::HardShadow;
    }
    return style;
}

void HtmlDrawer::ParseImageAttributes(HDC hDC, const Tag& tag, HtmlImageSpec& imageSpec)
{
    std::string name, value;
    size_t pos = tag.attrStart;
    // "style" sets both the normal and the hot style, so a "hotstyle" placed before it is
    // overwritten. One placed after it wins.
    while (NextAttribute(tag, pos, name, value)) {
        if (name == "index")
            imageSpec.index = ParseLength(hDC, value, imageSpec.index, false);
        else if (name == "idres")
            imageSpec.idres = ParseLength(hDC, value, imageSpec.idres, false);
        else if (name == "iddll")
            imageSpec.iddll = ParseLength(hDC, value, imageSpec.iddll, false);
        else if (name == "handle")
            imageSpec.handle = ReadUnsigned32(value);  // all 32 bits: a length would saturate
        else if (name == "file")
            imageSpec.file = value;
        else if (name == "srcdll")
            imageSpec.srcDll = value;
        else if (name == "mask") {
            imageSpec.maskColor = ParseColor(value, imageSpec.maskColor);
            imageSpec.mask = true;
        } else if (name == "style")
            imageSpec.style = imageSpec.hotStyle = ParseImageStyleLetters(value);
        else if (name == "hotstyle")
            imageSpec.hotStyle = ParseImageStyleLetters(value);
        else if (name == "cx")
            imageSpec.cx = ParseLength(hDC, value, imageSpec.cx, false);
        else if (name == "cy")
            imageSpec.cy = ParseLength(hDC, value, imageSpec.cy, false);
        else if (name == "width") {
            imageSpec.widthPercent = EndsWithPercent(value);
            imageSpec.width = ParseLength(hDC, value, 100, false);
        } else if (name == "height") {
            imageSpec.heightPercent = EndsWithPercent(value);
            imageSpec.height = ParseLength(hDC, value, 100, false);
        }
    }
}

void HtmlDrawer::HandleImage(HDC hDC, const Tag& tag, bool measuring)
{
    HtmlImageSpec imageSpec;
    // The defaults are 100 percent width and height (natural size), a magenta mask colour that
    // counts only with a mask attribute, and cells the size of a system icon.
    imageSpec.width = imageSpec.height = 100;
    imageSpec.widthPercent = imageSpec.heightPercent = true;
    imageSpec.maskColor = RGB(255, 0, 255);
    imageSpec.cx = GetSystemMetrics(SM_CXICON);
    imageSpec.cy = GetSystemMetrics(SM_CYICON);
    ParseImageAttributes(hDC, tag, imageSpec);
    auto scaled = [](int size, int value, bool percent) {
        return percent ? SatMulDiv(size, value, 100) : value;
    };

    // The icon source is tried in order: idres from the drawer's module, then file, then handle. A
    // handle from the text is not owned and is never destroyed. Icons take their own size, without
    // width or height scaling.
    if (tag.name == "icon") {
        HICON hIcon = nullptr;
        bool owned = true;
        if (imageSpec.idres)
            hIcon = HICON(LoadImageA(m_hModule, MAKEINTRESOURCEA(imageSpec.idres), IMAGE_ICON, imageSpec.cx,
                                     imageSpec.cy, 0));
        else if (!imageSpec.file.empty())
            hIcon = HICON(LoadImageA(nullptr, imageSpec.file.c_str(), IMAGE_ICON, imageSpec.cx, imageSpec.cy,
                                     LR_LOADFROMFILE));
        else if (imageSpec.handle) {
            hIcon = HICON(UINT_PTR(imageSpec.handle));
            owned = false;
        }
        const SIZE size = GdiHelper::GetIconSize(hIcon);
        PlaceAndDrawImage(hDC, imageSpec, nullptr, hIcon, size.cx, size.cy, measuring);
        if (hIcon && owned)
            DestroyIcon(hIcon);
        return;
    }

    HBITMAP hBitmap = nullptr;
    bool owned = true;
    if (imageSpec.idres)
        hBitmap = HBITMAP(LoadImageA(m_hModule, MAKEINTRESOURCEA(imageSpec.idres), IMAGE_BITMAP, 0, 0, 0));
    else if (!imageSpec.file.empty())
        hBitmap = HBITMAP(LoadImageA(nullptr, imageSpec.file.c_str(), IMAGE_BITMAP, 0, 0,
                                     LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_DEFAULTSIZE));
    else if (imageSpec.handle) {
        hBitmap = HBITMAP(UINT_PTR(imageSpec.handle));
        owned = false;
    }

    if (tag.name == "bmp") {
        const SIZE size = GdiHelper::GetBitmapSize(hBitmap);
        // The bitmap is scaled by the percentages or pixel sizes given. For example, a bitmap 64
        // wide with width="50%" is drawn 32 wide.
        PlaceAndDrawImage(hDC, imageSpec, hBitmap, nullptr, scaled(size.cx, imageSpec.width, imageSpec.widthPercent),
                          scaled(size.cy, imageSpec.height, imageSpec.heightPercent), measuring);
    } else if (hBitmap || imageSpec.iddll) {
        // A cell of a strip of cx x cy images.
        const SIZE size = GdiHelper::GetBitmapSize(hBitmap);
        // The strip holds cells of cx by cy, counted row by row. A 96 by 32 strip with cx = cy =
        // 32 has 3 columns and 1 row, so index 2 copies from x 64, y 0. An index past the cells,
        // or a cell above kMaxImagePixels, draws nothing and leaves m_x unchanged.
        const int columns = imageSpec.cx > 0 ? size.cx / imageSpec.cx : 0;
        const int rows = imageSpec.cy > 0 ? size.cy / imageSpec.cy : 0;
        if (hBitmap && imageSpec.index >= 0 && int64_t(imageSpec.index) < int64_t(rows) * columns &&
            int64_t(imageSpec.cx) * imageSpec.cy <= GdiHelper::kMaxImagePixels) {
            HDC hScreen = GetDC(nullptr);
            HBITMAP hCell = CreateCompatibleBitmap(hScreen, imageSpec.cx, imageSpec.cy);
            ReleaseDC(nullptr, hScreen);
            if (hCell) {
                {
                    // The inner block ends both memory DCs, deselecting the strip and the cell
                    // before the cell is drawn and deleted.
                    SkinMemDC source(hBitmap), cell(hCell);
                    BitBlt(cell.GetDC(), 0, 0, imageSpec.cx, imageSpec.cy, source.GetDC(),
                           (imageSpec.index % columns) * imageSpec.cx, (imageSpec.index / columns) * imageSpec.cy,
                           SRCCOPY);
                }
                PlaceAndDrawImage(hDC, imageSpec, hCell, nullptr,
                                  scaled(imageSpec.cx, imageSpec.width, imageSpec.widthPercent),
                                  scaled(imageSpec.cy, imageSpec.height, imageSpec.heightPercent), measuring);
                DeleteObject(hCell);
            }
        }
    } else if (m_hImageList && imageSpec.index >= 0 && imageSpec.index < ImageList_GetImageCount(m_hImageList)) {
        HICON hIcon = ImageList_GetIcon(m_hImageList, imageSpec.index, ILD_NORMAL);
        PlaceAndDrawImage(hDC, imageSpec, nullptr, hIcon,
                          scaled(m_imageListCx, imageSpec.width, imageSpec.widthPercent),
                          scaled(m_imageListCy, imageSpec.height, imageSpec.heightPercent), measuring);
        if (hIcon)
            DestroyIcon(hIcon);
    }
    // A bitmap loaded here is deleted here. A handle from the text stays with its owner.
    if (hBitmap && owned)
        DeleteObject(hBitmap);
}

void HtmlDrawer::PlaceAndDrawImage(HDC hDC, const HtmlImageSpec& imageSpec, HBITMAP hBitmap,
                                   HICON hIcon, int width, int height, bool measuring)
{
    // A missing image or a size of zero or less draws nothing and does not move m_x.
    if ((!hBitmap && !hIcon) || width <= 0 || height <= 0)
        return;
    // A shadow in either the normal or the hot style reserves the shadow offset in both passes, so
    // hovering never moves the layout. For example, 32 wide with a shadowX of 4 takes 36.
    const bool shadow = ((imageSpec.style | imageSpec.hotStyle) & (GdiHelper::HardShadow |
                                                         GdiHelper::BlurredShadow)) != 0;
    const int boxWidth = shadow ? SatAdd(width, m_shadowX) : width;
    const int boxHeight = shadow ? SatAdd(height, m_shadowY) : height;
    if (measuring) {
        m_line.align = m_style.textAlign;
        PlaceImage(boxHeight, true);
    } else {
        const int top = PlaceImage(boxHeight, false);
        if (m_style.linkKind != 0)
            AddHotArea(m_x, top, SatAdd(m_x, boxWidth), SatAdd(top, boxHeight));
        // The hot style applies only to images inside the link whose index matches the hover link.
        const bool hot = m_style.linkKind != 0 && m_linkCounter == m_hoverLink;
        const int style = hot ? imageSpec.hotStyle : imageSpec.style;
        if (hBitmap)
            m_gdi.DrawBitmapEx(hDC, m_x, top, width, height, hBitmap, imageSpec.mask, imageSpec.maskColor,
                               style, shadow, m_shadowX, m_shadowY, m_shadowBlurX, m_shadowBlurY,
                               m_shadowColor);
        else
            m_gdi.DrawIconEx(hDC, m_x, top, width, height, hIcon, style, shadow, m_shadowX,
                             m_shadowY, m_shadowBlurX, m_shadowBlurY, m_shadowColor);
    }
    m_x = SatAdd(m_x, boxWidth);
}
