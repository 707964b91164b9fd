// The rich-text drawer: measures and draws a small HTML-like markup with CSS-like styles and
// tables into a device context (the tooltip's text).
#pragma once

#include "draw/GdiHelper.h"
#include "html/HtmlStyle.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// A drawn link's rectangle.
struct HtmlHotArea
{
    RECT rect;
    int linkKind;
    std::string linkText;
    int linkIndex;
};

// One laid-out line, built when measuring and read when drawing.
struct HtmlLineRecord
{
    int width = 0;
    int height = 0;
    int descent = 0;
    int percentSum = 0;  // percentage widths on the line (rules), which take room when drawn
    int align = 0;
};

// One grid position of a table; a position covered by a spanning cell holds spans of -1.
struct HtmlCellRecord
{
    int colspan = 0;
    int rowspan = 0;
    int contentWidth = 0;
    int contentHeight = 0;
    int outerWidth = 0;
    int outerHeight = 0;
};

// Attributes of an image tag.
struct HtmlImageSpec
{
    int index = 0;
    int idres = 0;
    int iddll = 0;
    uint32_t handle = 0;
    int cx = 0;
    int cy = 0;
    int width = 0;
    int height = 0;
    int style = 0;
    int hotStyle = 0;
    bool mask = false;
    bool widthPercent = false;
    bool heightPercent = false;
    COLORREF maskColor = 0;
    std::string file;
    std::string srcDll;
};

class HtmlDrawer
{
public:
    HtmlDrawer();
    virtual ~HtmlDrawer();
    HtmlDrawer(const HtmlDrawer&) = delete;
    HtmlDrawer& operator=(const HtmlDrawer&) = delete;

    // The laid-out size of the text plus 2 in each direction.
    SIZE Measure(HDC hDC, const char* text);
    // Draws into (left, top, right - 1, bottom - 1) with the lines and tables of the last
    // Measure of the same text.
    void Draw(HDC hDC, const char* text, int left, int top, int right, int bottom);
    SIZE Render(HDC hDC, const std::string& text, const RECT& rect, bool measuring);

    // Darkness in percent (at most 100) gives the shadow's grey; kind non-zero blurs it.
    void SetShadow(int offsetX, int offsetY, int darkness, int kind, int blurX, int blurY);
    COLORREF ShadowColor() const { return m_shadowColor; }

    // Line n (from 0) of a string-table entry of the drawer's module; empty when missing.
    std::string LoadResStringLine(UINT id, int n) const;
    std::string LoadResString(UINT id) const;
    HCURSOR LoadHandCursor();
    HCURSOR HandCursor() const { return m_hHandCursor; }

    // Style sheet and styles.
    void SetStyleSheet(const char* text);
    void SetDefaultStyleSheet();
    const std::string& StyleSheetText() const { return m_styleSheetText; }
    void AddStyleRule(const std::string& selector, const std::string& body);
    // The body of a rule, or null.
    const std::string* FindStyleRule(const std::string& name) const;
    size_t StyleRuleCount() const { return m_classMap.size(); }
    void ApplyStyleText(HDC hDC, const std::string& body, HtmlStyle& style) const;
    void ApplyStyleRule(HDC hDC, const std::string& name, HtmlStyle& style) const;
    void ResetStyle(HtmlStyle& style) const;

    // Colour names.
    void InitColorMap();
    void SetColorName(const std::string& name, COLORREF colour);
    COLORREF FindColorName(const std::string& name, COLORREF defaultColour) const;
    size_t ColorNameCount() const { return m_colorMap.size(); }

    // Value parsers: the new value, or the given default when the text is not understood.
    COLORREF ParseColor(const std::string& value, COLORREF defaultColour) const;
    int ParseLength(HDC hDC, const std::string& value, int base, bool allowHtmlSizes) const;
    int ParseBorderWidth(HDC hDC, const std::string& value, int current) const;
    void ParseTextDecoration(const std::string& value, HtmlStyle& style) const;
    int ParseBackgroundEffect(HDC hDC, const std::string& value, int defaultEffect) const;
    static int ParseFontWeight(const std::string& value);
    static int ParseBorderStyle(const std::string& value, int current);
    static int ParseTextAlign(const std::string& value, int current);
    static int ParseVerticalAlign(const std::string& value, int current);

    // What the last render left: links drawn, lines and table layout.
    const std::vector<HtmlHotArea>& HotAreas() const { return m_hotAreas; }
    // Column widths and row heights of table n (in the order met) of the last measure.
    const std::vector<int>& TableColumnWidths(size_t table) const;
    const std::vector<int>& TableRowHeights(size_t table) const;
    size_t TableCount() const { return m_tables.size(); }

    // Fonts are made at most this many pixels high, whatever a style asks for. A glyph's
    // rasterising time grows with the square of its height (measured under Wine: 5 ms at 4096
    // pixels, 27 ms at 8192, 90 ms at 16384), and a text draws hundreds of glyphs: far larger
    // sizes would hold the renderer for many seconds.
    static const int kMaxFontHeight = 4096;
    // Tables nested deeper than this are left out: each level recurses.
    static const int kMaxTableDepth = 16;
    // A table grid holds at most this many columns and positions; cells beyond are left out.
    // All the tables of one text share the positions: a table past them is left out whole,
    // or a short text of many large grids would take gigabytes.
    static const int kMaxGridColumns = 1024;
    static const int kMaxGridCells = 1 << 18;

    // The grid (columns, rows) of a table's text.
    SIZE CountTableGrid(HDC hDC, const std::string& text) const;

private:
    struct TableLayout
    {
        size_t firstRow = 0;  // index of its first row in m_cellRows
        int columns = 0;
        int rows = 0;
        std::vector<int> widths;
        std::vector<int> heights;
    };
    // A tag as read from the text: lower-cased, without its brackets.
    struct Tag
    {
        bool present = false;  // false: what was read is a text run
        std::string text;
        std::string name;
        bool closing = false;
        size_t attrStart = 0;  // where the attributes begin in text
    };

    // Markup reading (HtmlMarkup.cpp).
    // The next text run (tag.name empty) or tag; false at the end of the text.
    static bool NextTextRun(const std::string& text, size_t& pos, std::string& run, Tag& tag,
                            bool newlineMode);
    // The tag whose '<' is at pos; pos moves past its '>'.
    static void ReadTag(const std::string& text, size_t& pos, Tag& tag);
    static bool NextAttribute(const Tag& tag, size_t& pos, std::string& name, std::string& value);
    // The value given directly after a tag's name and '=' ("br=2").
    static std::string DirectValue(const Tag& tag);
    // Position of the first tag from `from` named one of `names` (npos when none); `which`
    // gets its index in the list and `after` the position behind it.
    static size_t FindTag(const std::string& text, size_t from,
                          std::initializer_list<const char*> names, int* which = nullptr,
                          size_t* after = nullptr);
    // Position just behind the "/table" that closes the table opened at `start`.
    static size_t FindTableEnd(const std::string& text, size_t start);

    // Inline layout (HtmlInline.cpp).
    SIZE RenderInline(HDC hDC, const std::string& text, size_t from, size_t to, const RECT& rect,
                      bool measuring);
    void HandleTag(HDC hDC, const Tag& tag, bool measuring);
    void HandleTextRun(HDC hDC, std::string run, bool measuring, bool transform);
    void PushPopStyle(const char* stackName, bool opening);
    // The rule "body", its lengths measured against the base font (which it leaves selected).
    void ApplyBodyRule(HDC hDC, HtmlStyle& style);
    // The current style's font and colours.
    void SelectStyleFont(HDC hDC);
    // The font made and selected, kept while later calls ask for the same one.
    void SelectFont(HDC hDC, const LOGFONTA& lf);
    void SelectStyleColours(HDC hDC);
    void StartLine(bool measuring);
    void NewLine(int n, bool measuring);
    void AdvanceTab(int n);
    int AlignLine() const;
    int PlaceTextRun(int height, bool measuring);
    int PlaceImage(int height, bool measuring);
    void AddHotArea(int left, int top, int right, int bottom);
    void HandleRule(HDC hDC, const Tag& tag, bool measuring);
    void HandleImage(HDC hDC, const Tag& tag, bool measuring);
    void ParseImageAttributes(HDC hDC, const Tag& tag, HtmlImageSpec& imageSpec);
    int ParseImageStyleLetters(const std::string& value) const;
    void ParseFontStyleLetters(const std::string& value, HtmlStyle& style) const;
    void PlaceAndDrawImage(HDC hDC, const HtmlImageSpec& imageSpec, HBITMAP hBitmap, HICON hIcon,
                           int width, int height, bool measuring);

    // Tables (HtmlTable.cpp).
    SIZE RenderTable(HDC hDC, const std::string& text, const RECT& rect, bool measuring, int depth);
    SIZE RenderCellContent(HDC hDC, const std::string& text, size_t from, size_t to,
                           const RECT& box, bool measuring, int depth);
    void ParseCellAttributes(HDC hDC, const Tag& tag, HtmlStyle& style, int& colspan,
                             int& rowspan) const;
    // Where the content of the cell starting at `from` ends (its "/td", nested tables
    // skipped); `next` gets the position behind that tag.
    static size_t FindCellEnd(const std::string& text, size_t from, size_t& next);
    int GetTableWidth(HDC hDC, const Tag& tag, int available, int content, bool measuring) const;
    void DrawBackgroundImage(HDC hDC, int left, int top, int width, int height,
                             const std::string& imageSpec) const;

    HtmlStyle m_style;
    GdiHelper m_gdi;
    HIMAGELIST m_hImageList;
    int m_imageListCx;
    int m_imageListCy;
    HMODULE m_hModule;
    HCURSOR m_hHandCursor;
    // Device-context state saved during a render.
    HGDIOBJ m_hOldFont;
    int m_oldBkMode;
    COLORREF m_oldTextColor;
    COLORREF m_oldBkColor;
    int m_linkCounter;
    int m_hoverLink;
    int m_newlineMode;
    // Shadow of images.
    int m_shadowKind;
    int m_shadowX;
    int m_shadowY;
    int m_shadowBlurX;
    int m_shadowBlurY;
    int m_shadowDarkness;
    COLORREF m_shadowColor;
    TEXTMETRICA m_tm;  // of the font selected
    LOGFONTA m_baseFont;
    // A font made during a render, kept with what it was made from and its metrics.
    struct MadeFont
    {
        HFONT handle = nullptr;
        LOGFONTA logFont = {};
        TEXTMETRICA metrics = {};
    };
    // The base font and the last style's font: the body rule switches to the base font in
    // every segment, and back.
    MadeFont m_baseFontMade;
    MadeFont m_styleFontMade;
    HFONT m_hSelectedFont;
    std::string m_styleSheetText;
    // Layout state of a render.
    RECT m_layout;
    int m_x;
    int m_y;
    HtmlLineRecord m_line;
    int m_widest;
    int m_lineIndex;
    int m_tableCounter;
    int64_t m_gridPositions;  // grid positions of the tables measured in this render
    std::vector<HtmlStyle> m_styleStack;
    std::vector<HtmlHotArea> m_hotAreas;
    std::vector<HtmlLineRecord> m_lines;
    std::map<std::string, std::string> m_classMap;
    std::map<std::string, COLORREF> m_colorMap;
    std::vector<TableLayout> m_tables;
    std::vector<std::vector<HtmlCellRecord>> m_cellRows;
};
