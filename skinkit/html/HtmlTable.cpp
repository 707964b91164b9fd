// Tables of the drawer's markup: the grid, spans, widths and heights, borders and backgrounds.
#include "html/HtmlDrawer.h"
#include "html/HtmlText.h"

#include "draw/SkinMemDC.h"

#include <algorithm>

using namespace htmltext;

namespace
{
// Adds `count` values from `from` on with saturating addition and stops at the vector's end, so a
// range past the end sums only what exists and an empty range gives 0.
int SumOf(const std::vector<int>& values, size_t from, size_t count)
{
    int sum = 0;
    for (size_t i = from; i < from + count && i < values.size(); ++i)
        sum = SatAdd(sum, values[i]);
    return sum;
}

// One cell's span in one direction with its grid position; RenderTable sorts these by span so that
// single cells settle column widths and row heights before wider spans are spread over them.
struct SpanCell
{
    int span;
    int row;
    int column;
};
} // namespace

// Reads a table, row or cell tag's attributes into the style, with both spans reset to 1 first.
// Each length or color falls back to its current value when it does not parse, a repeated
// attribute overrides the earlier one because every match assigns again, and unknown names are
// ignored.
void HtmlDrawer::ParseCellAttributes(HDC hDC, const Tag& tag, HtmlStyle& style, int& colspan,
                                     int& rowspan) const
{
    colspan = rowspan = 1;
    std::string name, value;
    size_t pos = tag.attrStart;
    while (NextAttribute(tag, pos, name, value)) {
        if (name == "rowspan") {
            rowspan = ParseLength(hDC, value, rowspan, false);
        } else if (name == "colspan") {
            colspan = ParseLength(hDC, value, colspan, false);
        } else if (name == "border") {
            style.borderWidth = ParseLength(hDC, value, style.borderWidth, false);
            // A width of 0 switches the border style off, and a nonzero width with no style yet
            // turns on style 1, so "border" alone is enough to get a frame.
            if (style.borderWidth == 0)
                style.borderStyle = 0;
            else if (style.borderStyle == 0)
                style.borderStyle = 1;
        } else if (name == "borderstyle") {
            style.borderStyle = ParseBorderStyle(value, style.borderStyle);
        } else if (name == "bordercolor") {
            style.borderColorLight = style.borderColorDark = ParseColor(value, style.borderColorLight);
        } else if (name == "bordercolorlight") {
            style.borderColorLight = ParseColor(value, style.borderColorLight);
        } else if (name == "bordercolordark") {
            style.borderColorDark = ParseColor(value, style.borderColorDark);
        } else if (name == "bgcolor") {
            style.bkColor = ParseColor(value, style.bkColor);
            // RenderTable fills only when bkEffect is at least 0, so a color given while no effect
            // is set switches filling on with effect 0.
            if (style.bkEffect < 0)
                style.bkEffect = 0;
        } else if (name == "bgmidcolor") {
            style.middleColor = ParseColor(value, style.middleColor);
        } else if (name == "bgendcolor") {
            style.endColor = ParseColor(value, style.endColor);
        } else if (name == "bgeffect") {
            style.bkEffect = ParseBackgroundEffect(hDC, value, style.bkEffect);
        } else if (name == "align") {
            style.textAlign = ParseTextAlign(value, style.textAlign);
        } else if (name == "valign") {
            style.verticalAlign = ParseVerticalAlign(value, style.verticalAlign);
        } else if (name == "cellpadding") {
            // cellpadding sets all four margins, which RenderTable applies inside a cell's frame,
            // while cellspacing sets the paddings, applied outside it; the first side's current
            // value is the fallback.
            const int padding = ParseLength(hDC, value, style.margins[0], false);
            std::fill(style.margins, style.margins + 4, padding);
        } else if (name == "cellspacing") {
            const int spacing = ParseLength(hDC, value, style.paddings[0], false);
            std::fill(style.paddings, style.paddings + 4, spacing);
        } else if (name == "background") {
            style.bkImage = value;
        }
    }
}

// Counts the columns and rows of a table's own markup before anything is measured, so RenderTable
// can size its layout; nested tables are skipped whole and add nothing.
SIZE HtmlDrawer::CountTableGrid(HDC hDC, const std::string& text) const
{
    // Cells are placed as RenderTable places them: a position covered by a row span from
    // above is skipped, so such a row may reach further right than its own cells add up to.
    // A row without its "/tr" still counts.
    size_t pos = text.find('>');
    // Scanning starts past the first '>', so the opening "table" tag is not taken for a nested
    // table and skipped with everything after it; with no '>' there is nothing to scan.
    pos = pos == std::string::npos ? text.size() : pos + 1;
    int columns = 0, rows = 0, column = 0;
    bool inRow = false;
    // Per column, the rows a row span from above covers: from the row below its cell's on.
    struct Covered
    {
        int from = 0;
        // With until at -1 a column is covered in no row.
        int until = -1;
    };
    std::vector<Covered> covered;
    while (true) {
        int which = 0;
        size_t after = 0;
        const size_t at = FindTag(text, pos, {"tr", "td", "/tr", "table", "/table"}, &which, &after);
        // which indexes the list given to FindTag: "/table" (4) ends the count, and a nested
        // "table" (3) is jumped over to its end so its rows and cells are not counted.
        if (at == std::string::npos || which == 4)
            break;
        if (which == 3) {
            pos = FindTableEnd(text, at);
            continue;
        }
        pos = after;
        if (which == 0) {
            // A new row first closes the width of the one before, which is how a row lacking its
            // "/tr" still counts.
            if (inRow)
                columns = std::max(columns, column);
            ++rows;
            column = 0;
            inRow = true;
        } else if (which == 1) {
            if (!inRow) {
                // A cell before any "tr" has no row to go into.
                continue;
            }
            Tag tag;
            size_t tagPos = at;
            ReadTag(text, tagPos, tag);
            int colspan = 1, rowspan = 1;
            std::string name, value;
            size_t attr = tag.attrStart;
            while (NextAttribute(tag, attr, name, value)) {
                if (name == "colspan")
                    colspan = ParseLength(hDC, value, colspan, false);
                else if (name == "rowspan")
                    rowspan = ParseLength(hDC, value, rowspan, false);
            }
            const int row = rows - 1;
            // Example: row 0 holds "td rowspan=2" then "td", so column 0 is covered from row 1
            // until row 1; row 1's single "td" then lands in column 1, and row 1 also reaches 2
            // columns.
            while (column < int(covered.size()) && covered[size_t(column)].from <= row &&
                   covered[size_t(column)].until >= row)
                ++column;
            if (column >= kMaxGridColumns)
                continue;
            if (rowspan > 1) {
                if (covered.size() <= size_t(column))
                    covered.resize(size_t(column) + 1);
                Covered& span = covered[size_t(column)];
                // A fresh span starts coverage at the next row, while one meeting an active range
                // only moves its end further, so each column keeps a single covered range.
                if (span.until < row)
                    span.from = row + 1;
                span.until = std::max(span.until, SatAdd(row, rowspan - 1));
            }
            // A span of 0 adds no column: the next cell takes the same position. A negative one
            // (a percentage of a negative number) counts as 0.
            column = std::min(SatAdd(column, std::max(colspan, 0)), kMaxGridColumns);
        } else {
            if (inRow)
                columns = std::max(columns, column);
            inRow = false;
        }
    }
    if (inRow)
        columns = std::max(columns, column);
    // Rows are capped first, then columns are cut so columns times rows stays within
    // kMaxGridCells, keeping at least one column even when the rows alone use it all.
    rows = std::min(rows, kMaxGridCells);
    if (rows > 0 && int64_t(columns) * rows > kMaxGridCells)
        columns = std::max(1, kMaxGridCells / rows);
    SIZE grid = {columns, rows};
    return grid;
}

// Takes a table's width from its first "width" attribute and never returns less than `content`.
// While drawing, a percentage takes that share of `available` only below 100; while measuring it
// gives the outer width the content needs: 50% with content 200 gives 400, and 150% gives 300. A
// 0% ends as the content, since SatMulDiv returns -1. A plain length is used as given; without the
// attribute the table fills `available`, which RenderTable sets to 0 when measuring.
int HtmlDrawer::GetTableWidth(HDC hDC, const Tag& tag, int available, int content,
                              bool measuring) const
{
    int width = available;
    std::string name, value;
    size_t pos = tag.attrStart;
    while (NextAttribute(tag, pos, name, value)) {
        if (name != "width")
            continue;
        if (!value.empty() && value.back() == '%') {
            const int percent = ParseLength(hDC, value, 100, false);
            if (measuring)
                width = percent <= 100 ? SatMulDiv(content, 100, percent)
                                       : SatMulDiv(content, percent, 100);
            else if (percent < 100)
                width = SatMulDiv(available, percent, 100);
        } else {
            width = ParseLength(hDC, value, content, false);
        }
        break;
    }
    return std::max(width, content);
}

// Returns where the cell's "/td" begins and sets `next` just past it; a "/td" inside a nested
// table is jumped over with that table. With no "/td" both are the text's end.
size_t HtmlDrawer::FindCellEnd(const std::string& text, size_t from, size_t& next)
{
    size_t pos = from;
    while (true) {
        int which = 0;
        size_t after = 0;
        const size_t at = FindTag(text, pos, {"/td", "table"}, &which, &after);
        if (at == std::string::npos) {
            next = text.size();
            return text.size();
        }
        if (which == 0) {
            next = after;
            return at;
        }
        pos = FindTableEnd(text, at);
    }
}

// Lays out a cell's content as a vertical stack of inline runs and nested tables: each piece
// starts below all before it, the width is the widest piece and the height their sum. A nested
// table gets its own text from its tag to its end, cut at `to`, and one more depth, so
// RenderTable's depth limit bounds the recursion.
SIZE HtmlDrawer::RenderCellContent(HDC hDC, const std::string& text, size_t from, size_t to,
                                   const RECT& box, bool measuring, int depth)
{
    SIZE content = {0, 0};
    size_t pos = from;
    while (pos < to) {
        size_t table = FindTag(text, pos, {"table"});
        // A table tag at or past `to` is outside this cell's content.
        if (table != std::string::npos && table >= to)
            table = std::string::npos;
        const size_t inlineEnd = table == std::string::npos ? to : table;
        RECT piece = box;
        piece.top = SatAdd(box.top, content.cy);
        if (inlineEnd > pos) {
            const SIZE size = RenderInline(hDC, text, pos, inlineEnd, piece, measuring);
            content.cx = std::max(content.cx, size.cx);
            content.cy = SatAdd(content.cy, size.cy);
        }
        if (table == std::string::npos)
            break;
        const size_t end = std::min(FindTableEnd(text, table), to);
        piece.top = SatAdd(box.top, content.cy);
        const SIZE size = RenderTable(hDC, text.substr(table, end - table), piece, measuring, depth + 1);
        content.cx = std::max(content.cx, size.cx);
        content.cy = SatAdd(content.cy, size.cy);
        pos = end;
    }
    return content;
}

// Measures or draws a table whose text starts at its "table" tag and returns its outer size.
// Measuring counts the grid, keeps per-cell spans and sizes in m_cellRows and settles column
// widths and row heights in m_tables; drawing reads these back to place frames, backgrounds and
// content. PushPopStyle is called with true for the table, each row and each cell, and with false
// in reverse order.
SIZE HtmlDrawer::RenderTable(HDC hDC, const std::string& text, const RECT& rect, bool measuring,
                             int depth)
{
    SIZE none = {0, 0};
    // Each nesting level recurses: deeper tables are left out, in measuring and drawing alike.
    if (depth > kMaxTableDepth)
        return none;
    // A table finds its layout by the order in which it is reached: the counter value taken here
    // must match the one taken while measuring the same text. The depth check comes first, so
    // tables too deep take no number in either pass.
    const size_t table = size_t(++m_tableCounter);
    if (measuring) {
        SIZE grid = CountTableGrid(hDC, text);
        const int64_t positions = int64_t(grid.cx) * grid.cy;
        // All measured tables draw on one budget of kMaxGridCells positions; a table that would
        // exceed it gets an empty grid yet still takes its m_tables slot, so later tables keep
        // their numbers, and it returns an empty size below.
        if (positions > kMaxGridCells - m_gridPositions)
            grid.cx = grid.cy = 0;
        else
            m_gridPositions += positions;
        TableLayout layout;
        // This table's rows are appended to the shared m_cellRows from firstRow on, each as wide
        // as the grid.
        layout.firstRow = m_cellRows.size();
        layout.columns = grid.cx;
        layout.rows = grid.cy;
        layout.widths.assign(size_t(grid.cx), 0);
        layout.heights.assign(size_t(grid.cy), 0);
        m_cellRows.resize(layout.firstRow + size_t(grid.cy),
                          std::vector<HtmlCellRecord>(size_t(grid.cx)));
        if (m_tables.size() <= table)
            m_tables.resize(table + 1);
        m_tables[table] = layout;
    } else if (table >= m_tables.size()) {
        return none;  // drawn without the measure of this text
    }
    // Indexes, not references: nested tables grow both vectors.
    const int columns = m_tables[table].columns;
    const int rows = m_tables[table].rows;
    const size_t firstRow = m_tables[table].firstRow;
    if (columns <= 0 || rows <= 0 || firstRow + size_t(rows) > m_cellRows.size())
        return none;
    // Gives the record at a grid position, or null for any position outside this table's rows and
    // columns.
    auto cell = [this, firstRow, rows, columns](int row, int column) -> HtmlCellRecord* {
        if (row < 0 || row >= rows || column < 0)
            return nullptr;
        std::vector<HtmlCellRecord>& cells = m_cellRows[firstRow + size_t(row)];
        return size_t(column) < cells.size() && column < columns ? &cells[size_t(column)] : nullptr;
    };

    Tag tableTag;
    size_t pos = 0;
    ReadTag(text, pos, tableTag);
    PushPopStyle("table", true);
    ResetStyle(m_style);
    ApplyStyleRule(hDC, "table", m_style);
    int unusedColspan = 0, unusedRowspan = 0;
    // Spans on the table tag are discarded; only its style attributes apply.
    ParseCellAttributes(hDC, tableTag, m_style, unusedColspan, unusedRowspan);
    SelectStyleFont(hDC);
    // Border style 6 takes three times its width in the layout.
    const int border = m_style.borderStyle == 6 ? SatMul(m_style.borderWidth, 3) : m_style.borderWidth;

    // Drawing widens a copy, so the measured widths in m_tables stay unchanged.
    std::vector<int> widths = m_tables[table].widths;
    const std::vector<int> heights = m_tables[table].heights;
    // While measuring, the heights are still all zero here; the size built from them is replaced
    // once measuring ends.
    const int sumHeights = SumOf(heights, 0, heights.size());
    RECT inner = rect;
    if (!measuring) {
        const int available = SatAdd(rect.right, -rect.left);
        const int width = GetTableWidth(hDC, tableTag, available, SumOf(widths, 0, widths.size()), false);
        int left = rect.left;
        // Alignment 1 splits the free space evenly and 2 puts all of it on the left: with 500
        // available and a table 300 wide, the table moves right by 100 or by 200.
        if (width < available)
            left = SatAdd(left, m_style.textAlign == 1 ? (available - width) / 2
                                : m_style.textAlign == 2 ? available - width : 0);
        const RECT frame = {left, rect.top, SatAdd(left, width),
                            SatAdd(rect.top, SatAdd(sumHeights, SatMul(border, 2)))};
        if (m_style.bkEffect >= 0)
            GdiHelper::FillBackground(hDC, m_style.bkEffect, frame, m_style.bkColor,
                                      m_style.middleColor, m_style.endColor);
        else if (!m_style.bkImage.empty())
            DrawBackgroundImage(hDC, frame.left, frame.top, width, frame.bottom - frame.top,
                                m_style.bkImage);
        GdiHelper::DrawFrameRect(hDC, frame, m_style.borderColorLight, m_style.borderColorDark,
                                 m_style.borderStyle, m_style.borderWidth);
        inner = {SatAdd(frame.left, border), SatAdd(frame.top, border),
                 SatAdd(frame.right, -border), SatAdd(frame.bottom, -border)};
        const int spare = SatAdd(SatAdd(inner.right, -inner.left), -SumOf(widths, 0, widths.size()));
        // Room left over is spread evenly with the remainder on the first column: 10 spare over 3
        // columns adds 4, 3 and 3.
        if (spare > 0 && !widths.empty()) {
            for (int& w : widths)
                w = SatAdd(w, spare / columns);
            widths[0] = SatAdd(widths[0], spare % columns);
        }
    }

    int row = 0;
    while (true) {
        int which = 0;
        size_t after = 0;
        // which is 0 for "tr" and 1 for "/table".
        const size_t rowAt = FindTag(text, pos, {"tr", "/table"}, &which, &after);
        if (rowAt == std::string::npos || which == 1)
            break;
        Tag rowTag;
        size_t rowPos = rowAt;
        ReadTag(text, rowPos, rowTag);
        PushPopStyle("tr", true);
        ApplyStyleRule(hDC, "tr", m_style);
        int unused1 = 0, unused2 = 0;
        // A row's spans are discarded; its other attributes stay in the style for all of its
        // cells.
        ParseCellAttributes(hDC, rowTag, m_style, unused1, unused2);
        SelectStyleFont(hDC);
        pos = after;

        int column = 0;
        while (true) {
            // which is 0 for "td", 1 for "/tr", 2 for "tr" and 3 for "/table".
            const size_t cellAt = FindTag(text, pos, {"td", "/tr", "tr", "/table"}, &which, &after);
            if (cellAt == std::string::npos) {
                pos = text.size();
                break;
            }
            if (which == 1) {
                pos = after;
                break;
            }
            if (which >= 2) {
                // A row without its "/tr" ends where the next row or the table's end begins.
                pos = cellAt;
                break;
            }
            Tag cellTag;
            size_t cellPos = cellAt;
            ReadTag(text, cellPos, cellTag);
            PushPopStyle("td", true);
            ApplyStyleRule(hDC, "td", m_style);
            int colspan = 1, rowspan = 1;
            ParseCellAttributes(hDC, cellTag, m_style, colspan, rowspan);
            SelectStyleFont(hDC);
            size_t next = 0;
            // Nested tables inside the content are skipped when finding its end, so their cells
            // are not read as this row's.
            const size_t contentEnd = FindCellEnd(text, after, next);

            // Cells outside the counted grid are left out; spans stop at its edges.
            bool inGrid = row < rows;
            if (inGrid) {
                // Positions marked -1 by an earlier spanning cell are passed over; while drawing,
                // these are the marks the measuring pass left.
                while (column < columns && cell(row, column) && cell(row, column)->colspan == -1)
                    ++column;
                // A cell past the last counted column is dropped, though its style is still pushed
                // and popped and its content skipped.
                inGrid = column < columns && cell(row, column) != nullptr;
            }
            if (inGrid) {
                // A span of 0 covers nothing: the next cell takes this position, and widths and
                // heights are settled from spans of 1 up.
                colspan = std::max(0, std::min(colspan, columns - column));
                // Example: with 4 columns a cell at column 3 with colspan 5 keeps 1, and at the
                // last of 3 rows a rowspan of 4 also keeps 1.
                rowspan = std::max(0, std::min(rowspan, rows - row));
                const int* margins = m_style.margins;
                const int* paddings = m_style.paddings;
                // The inset of a cell's own frame: none without a border width, 3 for style 6 and
                // 1 otherwise; both passes use it alike, so measured and drawn sizes agree.
                const int frameExtra = m_style.borderWidth == 0 ? 0 : m_style.borderStyle == 6 ? 3 : 1;
                // While measuring, the box is the whole table rect, so content is laid out against
                // the table's full width.
                RECT box = rect;
                if (measuring) {
                    HtmlCellRecord* record = cell(row, column);
                    record->colspan = colspan;
                    record->rowspan = rowspan;
                    // Marks the positions to the right in this row and below in this column with
                    // -1 in both fields, so later cells skip them and the width and height
                    // settling ignores them.
                    for (int k = 1; k < colspan; ++k)
                        if (HtmlCellRecord* covered = cell(row, column + k))
                            covered->colspan = covered->rowspan = -1;
                    for (int k = 1; k < rowspan; ++k)
                        if (HtmlCellRecord* covered = cell(row + k, column))
                            covered->colspan = covered->rowspan = -1;
                } else {
                    // The cell runs from the sum of the columns before it across the columns it
                    // spans, and likewise in height; paddings then come off outside its frame.
                    const int x0 = SatAdd(inner.left, SumOf(widths, 0, size_t(column)));
                    const int x1 = SatAdd(x0, SumOf(widths, size_t(column), size_t(colspan)));
                    const int y0 = SatAdd(inner.top, SumOf(heights, 0, size_t(row)));
                    const int y1 = SatAdd(y0, SumOf(heights, size_t(row), size_t(rowspan)));
                    box = {SatAdd(x0, paddings[HtmlLeft]), SatAdd(y0, paddings[HtmlTop]),
                           SatAdd(x1, -paddings[HtmlRight]), SatAdd(y1, -paddings[HtmlBottom])};
                    if (m_style.bkEffect >= 0)
                        GdiHelper::FillBackground(hDC, m_style.bkEffect, box, m_style.bkColor,
                                                  m_style.middleColor, m_style.endColor);
                    GdiHelper::DrawFrameRect(hDC, box, m_style.borderColorLight,
                                             m_style.borderColorDark, m_style.borderStyle, 1);
                    // Inside the frame, frameExtra and the margins come off; what remains is the
                    // content box.
                    box = {SatAdd(box.left, frameExtra + margins[HtmlLeft]),
                           SatAdd(box.top, frameExtra + margins[HtmlTop]),
                           SatAdd(box.right, -(frameExtra + margins[HtmlRight])),
                           SatAdd(box.bottom, -(frameExtra + margins[HtmlBottom]))};
                    const int contentHeight = cell(row, column)->contentHeight;
                    // Alignment 1 centres the measured content and 2 puts it at the bottom: in a
                    // box 40 high with 20 of content, the top moves down 10 or 20.
                    if (m_style.verticalAlign == 1)
                        box.top = SatAdd(box.top, SatAdd(SatAdd(box.bottom, -box.top), -contentHeight) / 2);
                    else if (m_style.verticalAlign == 2)
                        box.top = SatAdd(box.bottom, -contentHeight);
                }
                const SIZE content =
                    RenderCellContent(hDC, text, after, contentEnd, box, measuring, depth);
                if (measuring) {
                    // Outer size is content plus frame, paddings and margins on both sides:
                    // content 50 wide with frameExtra 1, paddings 2 and margins 3 a side gives 50
                    // + 2 + 4 + 6 = 62.
                    const int borderExtra = 2 * frameExtra;
                    HtmlCellRecord* record = cell(row, column);
                    record->contentWidth = content.cx;
                    record->contentHeight = content.cy;
                    record->outerWidth = SatAdd(SatAdd(content.cx, borderExtra),
                        SatAdd(SatAdd(paddings[HtmlLeft], paddings[HtmlRight]),
                               SatAdd(margins[HtmlLeft], margins[HtmlRight])));
                    record->outerHeight = SatAdd(SatAdd(content.cy, borderExtra),
                        SatAdd(SatAdd(paddings[HtmlTop], paddings[HtmlBottom]),
                               SatAdd(margins[HtmlTop], margins[HtmlBottom])));
                }
                column += colspan;
            }
            // The pop runs for cells outside the grid too, keeping the style stack in step with
            // the push above.
            PushPopStyle("td", false);
            SelectStyleFont(hDC);
            pos = next;
        }
        PushPopStyle("tr", false);
        SelectStyleFont(hDC);
        ++row;
    }

    // When drawing, the size is the rect's width and the measured heights plus a border on each
    // side.
    SIZE size = {SatAdd(rect.right, -rect.left), SatAdd(sumHeights, SatMul(border, 2))};
    if (measuring) {
        // Spanning cells are settled after the narrower ones, each span size in turn.
        std::vector<SpanCell> byColspan, byRowspan;
        // Only cells that start a span of 1 or more take part; covered positions hold -1 and zero
        // spans hold 0.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (const HtmlCellRecord* record = cell(r, c)) {
                    if (record->colspan >= 1)
                        byColspan.push_back({record->colspan, r, c});
                    if (record->rowspan >= 1)
                        byRowspan.push_back({record->rowspan, r, c});
                }
        auto bySpan = [](const SpanCell& a, const SpanCell& b) { return a.span < b.span; };
        // stable_sort keeps row-major order among cells of equal span.
        std::stable_sort(byColspan.begin(), byColspan.end(), bySpan);
        std::stable_sort(byRowspan.begin(), byRowspan.end(), bySpan);
        // References are taken only here, after every nested table is measured, since nested calls
        // grow m_tables; the settled sizes stay in it for drawing.
        std::vector<int>& colWidths = m_tables[table].widths;
        std::vector<int>& rowHeights = m_tables[table].heights;
        for (const SpanCell& at : byColspan) {
            const HtmlCellRecord& record = *cell(at.row, at.column);
            const size_t first = size_t(at.column), span = size_t(at.span);
            // A span reaching past the stored sizes is left out.
            if (first + span > colWidths.size())
                continue;
            if (span == 1) {
                colWidths[first] = std::max(colWidths[first], record.outerWidth);
                continue;
            }
            const int sum = SumOf(colWidths, first, span);
            if (sum < record.contentWidth) {
                // The shortfall against the outer width is split evenly with the remainder on the
                // last spanned column: 11 over 3 columns adds 3 to each and 2 more to the last.
                const int spread = SatAdd(record.outerWidth, -sum);
                for (size_t k = first; k < first + span; ++k)
                    colWidths[k] = SatAdd(colWidths[k], spread / int(span));
                colWidths[first + span - 1] = SatAdd(colWidths[first + span - 1], spread % int(span));
            }
        }
        for (const SpanCell& at : byRowspan) {
            const HtmlCellRecord& record = *cell(at.row, at.column);
            const size_t first = size_t(at.row), span = size_t(at.span);
            if (first + span > rowHeights.size())
                continue;
            if (span == 1) {
                rowHeights[first] = std::max(rowHeights[first], record.outerHeight);
                continue;
            }
            const int sum = SumOf(rowHeights, first, span);
            if (sum < record.outerHeight) {
                // Here the remainder goes to the first spanned row: 7 over 2 rows adds 4 to the
                // first and 3 to the second.
                const int spread = SatAdd(record.outerHeight, -sum);
                rowHeights[first] = SatAdd(rowHeights[first], spread % int(span));
                for (size_t k = first; k < first + span; ++k)
                    rowHeights[k] = SatAdd(rowHeights[k], spread / int(span));
            }
        }
        const int twoBorders = SatMul(border, 2);
        // The measured width goes through the width attribute, so a 50% table reports twice its
        // columns and borders.
        size.cx = GetTableWidth(hDC, tableTag, 0, SatAdd(SumOf(colWidths, 0, colWidths.size()), twoBorders), true);
        size.cy = SatAdd(SumOf(rowHeights, 0, rowHeights.size()), twoBorders);
    }

    PushPopStyle("table", false);
    SelectStyleFont(hDC);
    return size;
}

// Tiles a bitmap over the rect. The spec is a source name, then a space or colon, then a value:
// "idres" loads a bitmap resource from m_hModule by the number in the value, read as decimal,
// octal or hex, and "file" loads the value as a file path. Specs under 6 characters, other names
// and failed loads draw nothing.
void HtmlDrawer::DrawBackgroundImage(HDC hDC, int left, int top, int width, int height,
                                     const std::string& imageSpec) const
{
    if (imageSpec.size() < 6)
        return;
    size_t nameEnd = 0;
    while (nameEnd < imageSpec.size() && imageSpec[nameEnd] != ' ' && imageSpec[nameEnd] != ':')
        ++nameEnd;
    const std::string name = imageSpec.substr(0, nameEnd);
    // The value starts after the first colon at or past the name's end, less leading spaces;
    // without a colon it is empty.
    size_t valueStart = imageSpec.find(':', nameEnd);
    valueStart = valueStart == std::string::npos ? imageSpec.size() : valueStart + 1;
    while (valueStart < imageSpec.size() && imageSpec[valueStart] == ' ')
        ++valueStart;
    const std::string value = imageSpec.substr(valueStart);
    HBITMAP hBitmap = nullptr;
    if (name == "idres")
        hBitmap = HBITMAP(LoadImageA(m_hModule, MAKEINTRESOURCEA(ReadUnsigned(value)), IMAGE_BITMAP, 0, 0, 0));
    else if (name == "file")
        hBitmap = HBITMAP(LoadImageA(nullptr, value.c_str(), IMAGE_BITMAP, 0, 0,
                                     LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_DEFAULTSIZE));
    if (!hBitmap)
        return;
    const SIZE size = GdiHelper::GetBitmapSize(hBitmap);
    {
        SkinMemDC source(hBitmap);
        GdiHelper::TileBitmap(hDC, left, top, width, height, source.GetDC(), size.cx, size.cy, 0, 0);
    }
    DeleteObject(hBitmap);
}
