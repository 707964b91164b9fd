// The cells of one worksheet as text, kept sparse: a sheet may name cells up to row 65536 and
// column IV while holding only a few.
#pragma once

#include "WorkbookError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SheetTable
{
public:
    // What one worksheet may take: value slots of its used range, and bytes of cell text.
    static const uint64_t kMaxSlots = 4u << 20;
    static const uint64_t kMaxTextBytes = 32u << 20;

    // Empties the table; the shared strings are the texts that SetShared cells refer to. The
    // table keeps them alive for as long as it lives.
    void Reset(std::shared_ptr<const std::vector<std::string>> pSharedStrings);
    // A cell's value; a later value for the same cell replaces an earlier one. Cells past
    // column IV lie outside what a worksheet holds and are ignored. TooLarge once the texts
    // pass their budget.
    WorkbookError SetText(uint16_t row, uint16_t column, std::string text);
    WorkbookError SetShared(uint16_t row, uint16_t column, uint32_t index);
    // Sorts the cells and checks the used range against the budget.
    WorkbookError Finish();

    // The used range from A1: one past the last row and column that hold a value.
    int Rows() const { return m_nRows; }
    int Columns() const { return m_nColumns; }
    // The texts of one row, Columns() of them, empty where no value is.
    void RowValues(int row, std::vector<std::string>& values) const;

private:
    struct Cell
    {
        uint32_t position;  // row * 256 + column
        uint32_t order;     // of arrival: the last value for a position wins
        bool bShared;
        uint32_t index;     // into the shared strings or m_texts
    };

    WorkbookError Add(uint16_t row, uint16_t column, bool bShared, uint32_t index, size_t nBytes);

    std::shared_ptr<const std::vector<std::string>> m_pShared;
    std::vector<Cell> m_cells;
    std::vector<std::string> m_texts;
    uint64_t m_nTextBytes = 0;
    int m_nRows = 0;
    int m_nColumns = 0;
};
