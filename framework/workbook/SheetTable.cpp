/*
 * Collects one worksheet's cells as they arrive. Each cell is stored as a packed position, an
 * arrival number and an index into either the shared strings or the table's own texts. Reset must
 * come first, and the Set calls only append. Finish sorts the cells, drops values that were
 * replaced and measures the used range. Only after Finish do Rows, Columns and RowValues give
 * results.
 */
#include "SheetTable.h"

#include <algorithm>

namespace {

// What a cell costs beside its text, counted against the text budget.
const uint64_t kCellOverhead = 16;
const uint16_t kColumns = 256;  // A to IV

} // namespace

void SheetTable::Reset(std::shared_ptr<const std::vector<std::string>> pSharedStrings)
{
    m_pShared = std::move(pSharedStrings);
    m_cells.clear();
    m_texts.clear();
    m_nTextBytes = 0;
    m_nRows = m_nColumns = 0;
}

WorkbookError SheetTable::Add(uint16_t row, uint16_t column, bool bShared, uint32_t index, size_t nBytes)
{
    // The budget is checked before the cell is stored, so the cell that passes it is never added.
    // With empty texts, 32 MB / 16 bytes allows 2097152 cells.
    m_nTextBytes += nBytes + kCellOverhead;
    if (m_nTextBytes > kMaxTextBytes)
        return WorkbookError::TooLarge;
    // Example: row 2, column 3 packs to 2 * 256 + 3 = 515.
    m_cells.push_back({static_cast<uint32_t>(row) * kColumns + column, static_cast<uint32_t>(m_cells.size()), bShared, index});
    return WorkbookError::None;
}

WorkbookError SheetTable::SetText(uint16_t row, uint16_t column, std::string text)
{
    if (column >= kColumns)
        return WorkbookError::None;
    const size_t nBytes = text.size();
    m_texts.push_back(std::move(text));
    return Add(row, column, false, static_cast<uint32_t>(m_texts.size() - 1), nBytes);
}

WorkbookError SheetTable::SetShared(uint16_t row, uint16_t column, uint32_t index)
{
    // The index is checked even for a column that is then ignored.
    if (!m_pShared || index >= m_pShared->size())
        return WorkbookError::Damaged;
    if (column >= kColumns)
        return WorkbookError::None;
    return Add(row, column, true, index, (*m_pShared)[index].size());
}

WorkbookError SheetTable::Finish()
{
    // Ties on position sort by arrival, so the last of a run of equal positions is the latest
    // value.
    std::sort(m_cells.begin(), m_cells.end(), [](const Cell& a, const Cell& b) {
        return a.position != b.position ? a.position < b.position : a.order < b.order;
    });
    // Keep the last value of each position.
    std::vector<Cell> kept;
    kept.reserve(m_cells.size());
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (i + 1 == m_cells.size() || m_cells[i + 1].position != m_cells[i].position)
            kept.push_back(m_cells[i]);
    m_cells.swap(kept);

    m_nRows = m_nColumns = 0;
    for (const Cell& cell : m_cells) {
        m_nRows = std::max(m_nRows, static_cast<int>(cell.position / kColumns) + 1);
        m_nColumns = std::max(m_nColumns, static_cast<int>(cell.position % kColumns) + 1);
    }
    // Example: a single value at row 9, column 2 gives 10 rows by 3 columns, which is 30 slots,
    // however few cells are set.
    if (static_cast<uint64_t>(m_nRows) * static_cast<uint64_t>(m_nColumns) > kMaxSlots)
        return WorkbookError::TooLarge;
    return WorkbookError::None;
}

void SheetTable::RowValues(int row, std::vector<std::string>& values) const
{
    values.assign(static_cast<size_t>(m_nColumns), std::string());
    if (row < 0 || row >= m_nRows)
        return;
    const uint32_t first = static_cast<uint32_t>(row) * kColumns;
    // Finish has sorted the cells, so this row's cells are the run starting at the first position
    // at or past row * 256.
    auto it = std::lower_bound(m_cells.begin(), m_cells.end(), first,
                               [](const Cell& cell, uint32_t position) { return cell.position < position; });
    for (; it != m_cells.end() && it->position < first + kColumns; ++it)
        values[it->position - first] = it->bShared ? (*m_pShared)[it->index] : m_texts[it->index];
}
