// The drawer object: construction, measuring and drawing a whole text, and its settings.
#include "html/HtmlDrawer.h"
#include "html/HtmlText.h"

#include <algorithm>
#include <cstring>

using namespace htmltext;

// Link indices start at -1 so the first link counted is 0. A hover link of -2 matches no index
// while it keeps that value. The shadow and the style sheet are set through their own setters, so
// the same rules apply as for later calls.
HtmlDrawer::HtmlDrawer()
    : m_hImageList(nullptr), m_imageListCx(0), m_imageListCy(0), m_hModule(nullptr),
      m_hHandCursor(nullptr), m_hOldFont(nullptr), m_oldBkMode(0), m_oldTextColor(0),
      m_oldBkColor(0), m_linkCounter(-1), m_hoverLink(-2), m_newlineMode(1), m_shadowKind(0),
      m_shadowX(0), m_shadowY(0), m_shadowBlurX(0), m_shadowBlurY(0), m_shadowDarkness(0),
      m_shadowColor(0), m_tm(), m_baseFont(), m_hSelectedFont(nullptr), m_layout(), m_x(0), m_y(0),
      m_widest(0), m_lineIndex(0), m_tableCounter(-1), m_gridPositions(0)
{
    // A positive lfHeight asks GDI for a cell height of 12 pixels. SelectStyleFont replaces this
    // height with the style's own size, clamped.
    m_baseFont.lfHeight = 12;
    m_baseFont.lfWeight = 400;
    m_baseFont.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(m_baseFont.lfFaceName, "Verdana", LF_FACESIZE);
    ResetStyle(m_style);
    InitColorMap();
    LoadHandCursor();
    // Default shadow: offset 4 pixels right and down, 50 percent darkness (a grey of about 128
    // through SetShadow), blurred because kind is 1, and a blur of 7 by 7.
    SetShadow(4, 4, 50, 1, 7, 7);
    SetDefaultStyleSheet();
}

HtmlDrawer::~HtmlDrawer()
{
    // The cursor is always a CopyIcon copy of our own, so destroying it here leaves shared cursors
    // alone. Fonts are not released here because each Render deletes the fonts it made.
    if (m_hHandCursor)
        DestroyCursor(m_hHandCursor);
    if (m_hImageList)
        ImageList_Destroy(m_hImageList);
}

// Only a measuring render rebuilds the line, table and hot-area records that Draw reads later. A
// null text measures like an empty one: Render returns 1 by 1, and this adds 1 more, giving 2 by
// 2.
SIZE HtmlDrawer::Measure(HDC hDC, const char* text)
{
    const RECT empty = {0, 0, 0, 0};
    SIZE size = Render(hDC, text ? std::string(text) : std::string(), empty, true);
    size.cx = SatAdd(size.cx, 1);
    size.cy = SatAdd(size.cy, 1);
    return size;
}

void HtmlDrawer::Draw(HDC hDC, const char* text, int left, int top, int right, int bottom)
{
    // Taking one off right and bottom makes the rectangle inclusive. The line widths and
    // alignments still come from the last Measure of the same text.
    const RECT rect = {left, top, right - 1, bottom - 1};
    Render(hDC, text ? std::string(text) : std::string(), rect, false);
}

SIZE HtmlDrawer::Render(HDC hDC, const std::string& text, const RECT& rect, bool measuring)
{
    // A draw keeps these records and walks them again. The counters reset below make it meet lines
    // and tables in the same order the measure recorded them.
    if (measuring) {
        m_hotAreas.clear();
        m_lines.clear();
        m_tables.clear();
        m_cellRows.clear();
        m_gridPositions = 0;
    }
    m_tableCounter = -1;
    m_linkCounter = -1;
    m_lineIndex = 0;
    m_styleStack.clear();

    // The device context's font, background mode and colours are saved here and restored after the
    // loop, so a render leaves them as it found them.
    m_hOldFont = GetCurrentObject(hDC, OBJ_FONT);
    m_oldBkMode = GetBkMode(hDC);
    m_oldTextColor = GetTextColor(hDC);
    m_oldBkColor = GetBkColor(hDC);
    ResetStyle(m_style);
    ApplyBodyRule(hDC, m_style);
    SelectStyleColours(hDC);

    int width = 0, height = 0;
    size_t pos = 0;
    // The text is cut into inline segments and top-level tables, stacked downward. For example, an
    // inline segment 40 high followed by a table 60 high puts the table at rect.top + 40 and the
    // next segment at rect.top + 100. The width returned is the widest piece.
    while (pos < text.size()) {
        const size_t table = FindTag(text, pos, {"table"});
        // With no table left, the inline segment runs to the end of the text; otherwise it stops
        // at the table's '<'.
        const size_t inlineEnd = table == std::string::npos ? text.size() : table;
        RECT piece = rect;
        piece.top = SatAdd(rect.top, height);
        if (inlineEnd > pos) {
            const SIZE size = RenderInline(hDC, text, pos, inlineEnd, piece, measuring);
            width = std::max<int>(width, size.cx);
            height = SatAdd(height, size.cy);
        }
        // With no table found, the inline segment just rendered has already consumed the rest of
        // the text.
        if (table == std::string::npos)
            break;
        const size_t end = FindTableEnd(text, table);
        piece.top = SatAdd(rect.top, height);
        // Only the table's own text is passed on. Depth starts at 1 and is checked against
        // kMaxTableDepth as nested tables recurse.
        const SIZE size = RenderTable(hDC, text.substr(table, end - table), piece, measuring, 1);
        width = std::max<int>(width, size.cx);
        height = SatAdd(height, size.cy);
        pos = end;
    }

    SetBkMode(hDC, m_oldBkMode);
    SetBkColor(hDC, m_oldBkColor);
    SetTextColor(hDC, m_oldTextColor);
    // The old font is selected back before the kept fonts are deleted, so neither is still
    // selected into the DC when DeleteObject runs.
    SelectObject(hDC, m_hOldFont);
    // Both kept fonts are released at the end of every render, and the next render makes them
    // anew. m_hSelectedFont is cleared so SelectFont does not assume a kept font is still in the
    // DC.
    for (MadeFont* made : {&m_baseFontMade, &m_styleFontMade}) {
        if (made->handle)
            DeleteObject(made->handle);
        made->handle = nullptr;
    }
    m_hSelectedFont = nullptr;
    SIZE size = {SatAdd(width, 1), SatAdd(height, 1)};
    return size;
}

void HtmlDrawer::ApplyBodyRule(HDC hDC, HtmlStyle& style)
{
    // Every segment applies the rule again, in whatever style a table before it left: its "em"
    // and "ex" measure against the base font, not against the font selected at that moment.
    SelectFont(hDC, m_baseFont);
    ApplyStyleRule(hDC, "body", style);
}

void HtmlDrawer::SelectStyleFont(HDC hDC)
{
    LOGFONTA lf = m_baseFont;
    // The style's size is clamped to plus or minus kMaxFontHeight. For example, 10000 becomes 4096
    // and -9000 becomes -4096. lstrcpynA cuts a long face name to LF_FACESIZE - 1 characters.
    lf.lfHeight = std::max(-kMaxFontHeight, std::min(m_style.fontSize, kMaxFontHeight));
    lf.lfWeight = m_style.weight;
    lf.lfItalic = BYTE(m_style.italic != 0);
    lf.lfUnderline = BYTE(m_style.underline != 0);
    lf.lfStrikeOut = BYTE(m_style.strikeOut != 0);
    lstrcpynA(lf.lfFaceName, m_style.face.c_str(), LF_FACESIZE);
    SelectFont(hDC, lf);
    SelectStyleColours(hDC);
}

void HtmlDrawer::SelectFont(HDC hDC, const LOGFONTA& lf)
{
    // Most tags leave the font as it is: the one made is kept, with its metrics. Making it
    // again and reading its metrics took most of a render's time.
    MadeFont& made = memcmp(&lf, &m_baseFont, sizeof(lf)) == 0 ? m_baseFontMade : m_styleFontMade;
    if (!made.handle || memcmp(&lf, &made.logFont, sizeof(lf)) != 0) {
        HFONT hFont = CreateFontIndirectA(&lf);
        if (!hFont) {
            // When the font cannot be made, the slot and m_hSelectedFont stay as they are, and
            // m_tm takes the metrics of whatever font the DC still has.
            GetTextMetricsA(hDC, &m_tm);  // the font selected stays
            return;
        }
        // The new font is selected before the slot's old font is deleted, so the font being
        // deleted is never the DC's current font.
        SelectObject(hDC, hFont);
        m_hSelectedFont = hFont;
        if (made.handle)
            DeleteObject(made.handle);
        made.handle = hFont;
        made.logFont = lf;
        GetTextMetricsA(hDC, &made.metrics);
    } else if (m_hSelectedFont != made.handle) {
        SelectObject(hDC, made.handle);
        m_hSelectedFont = made.handle;
    }
    m_tm = made.metrics;
}

void HtmlDrawer::SelectStyleColours(HDC hDC)
{
    SetBkMode(hDC, m_style.bkMode);
    SetTextColor(hDC, m_style.textColor);
    SetBkColor(hDC, m_style.bkColor);
}

void HtmlDrawer::SetShadow(int offsetX, int offsetY, int darkness, int kind, int blurX, int blurY)
{
    m_shadowX = offsetX;
    m_shadowY = offsetY;
    // Darkness is capped at 100. The grey is 255 × (100 − darkness) / 100: 0 gives white, 100
    // gives black, and 50 gives about 128.
    m_shadowDarkness = std::min(darkness, 100);
    m_shadowKind = kind;
    m_shadowBlurX = blurX;
    m_shadowBlurY = blurY;
    const int grey = MulDiv(255, 100 - m_shadowDarkness, 100);
    m_shadowColor = RGB(grey, grey, grey);
}

std::string HtmlDrawer::LoadResString(UINT id) const
{
    // FindResourceA and SizeofResource only show that the resource holding the entry exists and
    // give a size for the buffer. LoadStringA reads the string itself into the zero-filled buffer.
    // A length of 0 or less gives an empty string.
    HRSRC hRes = FindResourceA(m_hModule, MAKEINTRESOURCEA(id / 16 + 1), MAKEINTRESOURCEA(6));
    if (!hRes)
        return std::string();
    const DWORD size = SizeofResource(m_hModule, hRes);
    if (size == 0)
        return std::string();
    std::vector<char> buffer(size + 1, '\0');
    const int length = LoadStringA(m_hModule, id, buffer.data(), int(buffer.size()));
    return std::string(buffer.data(), length > 0 ? size_t(length) : 0);
}

std::string HtmlDrawer::LoadResStringLine(UINT id, int n) const
{
    const std::string text = LoadResString(id);
    size_t start = 0;
    // The loop skips n line feeds. If the text holds fewer than n, the result is empty. For
    // "a\nb\nc", n = 1 gives "b" and n = 3 gives "". A '\r' before a line feed stays in the line.
    for (int line = 0; line < n; ++line) {
        const size_t feed = text.find('\n', start);
        if (feed == std::string::npos)
            return std::string();
        start = feed + 1;
    }
    const size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

HCURSOR HtmlDrawer::LoadHandCursor()
{
    // The cursor is looked up once and then kept. Each fallback stores only a CopyIcon copy, and
    // the library is freed after copying because the copy does not depend on the module.
    if (m_hHandCursor)
        return m_hHandCursor;
    // A shared system cursor must not be destroyed: keep a copy of our own.
    if (HCURSOR hShared = LoadCursorA(nullptr, MAKEINTRESOURCEA(32649)))
        m_hHandCursor = CopyIcon(hShared);
    if (!m_hHandCursor) {
        // The 20 spare characters hold the appended file name. The length check also rejects the
        // case where GetWindowsDirectoryA reports the size it would need instead of copying the
        // path.
        char path[MAX_PATH + 20] = {};
        const UINT length = GetWindowsDirectoryA(path, MAX_PATH);
        if (length > 0 && length < MAX_PATH) {
            lstrcatA(path, "\\winhlp32.exe");
            if (HMODULE hModule = LoadLibraryA(path)) {
                if (HCURSOR hCursor = LoadCursorA(hModule, MAKEINTRESOURCEA(106)))
                    m_hHandCursor = CopyIcon(hCursor);
                FreeLibrary(hModule);
            }
        }
    }
    return m_hHandCursor;
}

const std::vector<int>& HtmlDrawer::TableColumnWidths(size_t table) const
{
    // An index past the last table measured yields a shared empty vector, so callers need no
    // TableCount check. A reference into m_tables stays valid only until the next measure clears
    // it.
    static const std::vector<int> none;
    return table < m_tables.size() ? m_tables[table].widths : none;
}

const std::vector<int>& HtmlDrawer::TableRowHeights(size_t table) const
{
    static const std::vector<int> none;
    return table < m_tables.size() ? m_tables[table].heights : none;
}
