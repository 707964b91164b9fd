/*
 * Tests _chCellPool, the pool of cells, on an area built in ordinary memory. Each cell has a
 * 4-byte header with a free flag and its size, and the free cells form a circular chain rooted in
 * the pool. The tests trace offsets and sizes through allocation, splitting, freeing without
 * merging, merging during the search, and the assertions the pool raises on misuse and on a pool
 * that still holds cells when it ends.
 */
#include "AssertionRecorder.h"
#include "DebugOutputMonitor.h"

#include "_chCellPool.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <vector>

namespace {

// A pool with its cell area, as the shared objects lay it out.
class PoolMemory
{
public:
    // Room in DWORDs for the pool object and its cell area, rounded down then grown by one word;
    // the pool is constructed in place inside it.
    explicit PoolMemory(DWORD size) : m_words((sizeof(_chCellPool) + size) / 4 + 1)
    {
        m_pool = new (m_words.data()) _chCellPool(size);
    }
    // Placement new needs an explicit destructor call, and the pool's destructor is where a cell
    // still in use gets reported.
    ~PoolMemory() { m_pool->~_chCellPool(); }
    _chCellPool* operator->() { return m_pool; }
    _chCellPool* get() { return m_pool; }

    // The free cells in free-chain order, as (offset in the area, size).
    std::vector<std::pair<int, int>> free_cells()
    {
        std::vector<std::pair<int, int>> cells;
        type_atom_chain* root = &m_pool->m_vFreeRoot;
        for (type_atom_chain* p = root->get_pNext(); p != root; p = p->get_pNext()) {
            type_cell* cell = type_cell::from_chain(p);
            cells.emplace_back(offset(cell), static_cast<int>(cell->get_size()));
        }
        return cells;
    }
    int offset(const void* p)
    {
        // Offsets count from the first cell, so a payload shows up 4 bytes past its cell's header.
        return static_cast<int>(static_cast<const char*>(p) - reinterpret_cast<const char*>(m_pool->begin_cell()));
    }

private:
    std::vector<DWORD> m_words;
    _chCellPool* m_pool;
};

typedef std::vector<std::pair<int, int>> Cells;

} // namespace

TEST(CellPool, StartsAsOneFreeCell)
{
    PoolMemory pool(3072);
    EXPECT_EQ(3072u, pool->m_nPoolSize);
    type_cell* first = pool->begin_cell();
    // The cell area starts 12 bytes after the pool's address.
    EXPECT_EQ(reinterpret_cast<char*>(pool.get()) + 12, reinterpret_cast<char*>(first));
    EXPECT_TRUE(first->is_free_cell());
    // The high bit marks the cell as free, and the low bits hold its full size of 3072.
    EXPECT_EQ(0x80000000u | 3072u, first->m_dwHeader);
    // Capacity is the size less the 4-byte header: 3072 - 4 = 3068.
    EXPECT_EQ(3068u, first->get_capacity());
    EXPECT_EQ(pool->end_cell(), first->get_pRight());
    EXPECT_EQ((Cells{{0, 3072}}), pool.free_cells());

    // A cell is found only if its capacity covers the request: 3068 fits, 3069 does not.
    EXPECT_EQ(first, pool->find_big_enough_cell(3068));
    EXPECT_EQ(nullptr, pool->find_big_enough_cell(3069));
}

TEST(CellPool, FreedNeighboursMergeWhileSearching)
{
    PoolMemory pool(3072);
    void* a = pool->Alloc(100);
    void* b = pool->Alloc(100);
    void* c = pool->Alloc(100);
    ASSERT_TRUE(a && b && c);
    // Each cell takes 100 + 4 = 104 bytes, so the payloads sit at 4, 108 and 212, and the rest
    // runs from 312 for 3072 - 312 = 2760 bytes.
    EXPECT_EQ(4, pool.offset(a));
    EXPECT_EQ(108, pool.offset(b));
    EXPECT_EQ(212, pool.offset(c));
    EXPECT_EQ((Cells{{312, 2760}}), pool.free_cells());

    pool->Free(b);
    pool->Free(a);
    // Freeing never merges: each freed cell stands at the front of the free chain.
    EXPECT_EQ((Cells{{0, 104}, {104, 104}, {312, 2760}}), pool.free_cells());

    type_cell* found = pool->find_big_enough_cell(204);
    EXPECT_EQ(pool->begin_cell(), found) << "the left cell, merged with its right neighbour";
    EXPECT_EQ((Cells{{0, 208}, {312, 2760}}), pool.free_cells());
    // The merged cell of 208 bytes ends where c's cell begins, 4 bytes before c's payload.
    EXPECT_EQ(reinterpret_cast<char*>(c) - 4, reinterpret_cast<char*>(found->get_pRight()));

    // A search that nothing satisfies still merges every free neighbour on its way.
    pool->Free(c);
    EXPECT_EQ((Cells{{208, 104}, {0, 208}, {312, 2760}}), pool.free_cells());
    EXPECT_EQ(nullptr, pool->find_big_enough_cell(3069));
    // The cell at 0 absorbed the one at 208, and that in turn absorbed the rest at 312, leaving
    // one free cell of 3072 bytes.
    EXPECT_EQ((Cells{{0, 3072}}), pool.free_cells());
    EXPECT_EQ(pool->begin_cell(), pool->find_big_enough_cell(3068));
}

TEST(CellPool, AllocSplitsOnlyWhenTheRestCanStandAlone)
{
    PoolMemory pool(64);
    void* a = pool->Alloc(1);  // payloads hold at least a chain: a cell of 12 bytes
    EXPECT_EQ(12u, type_cell::from_payload(a)->get_size());
    void* b = pool->Alloc(40);  // 44 of the 52 left: the 8 behind it cannot be a cell
    EXPECT_EQ(52u, type_cell::from_payload(b)->get_size());
    // 12 + 52 bytes use up all 64.
    EXPECT_EQ(nullptr, pool->Alloc(1));
    pool->Free(a);
    pool->Free(b);
}

TEST(CellPool, ValidityOfCells)
{
    DebugOutputMonitor monitor;
    ASSERT_TRUE(monitor.ready());
    PoolMemory pool(256);
    void* a = pool->Alloc(20);
    type_cell* cell = type_cell::from_payload(a);
    EXPECT_TRUE(pool->is_valid_cell(cell));
    EXPECT_FALSE(pool->is_valid_cell(pool->end_cell()));
    // The pool's own address lies before the first cell.
    EXPECT_FALSE(pool->is_valid_cell(reinterpret_cast<type_cell*>(pool.get())));

    char expected[96];
    // is_valid_cell traces the rejected address and the area bounds in hex, cut to unsigned; the
    // same text is built here to wait for it.
    std::snprintf(expected, sizeof expected, "pCell %X not in [%X %X]\n",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(pool->end_cell())),
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(pool->begin_cell())),
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(pool->end_cell())));
    EXPECT_TRUE(monitor.WaitFor(expected)) << monitor.text();

    const DWORD header = cell->m_dwHeader;
    cell->set_header(1000, FALSE);  // its right neighbour would lie beyond the area
    EXPECT_FALSE(pool->is_valid_cell(cell));
    std::snprintf(expected, sizeof expected, "pRight %X not in [%X %X]\n",
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(cell) + 1000),
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(pool->begin_cell())),
                  static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(pool->end_cell())));
    EXPECT_TRUE(monitor.WaitFor(expected)) << monitor.text();
    cell->set_header(0, FALSE);
    EXPECT_FALSE(pool->is_valid_cell(cell));
    // Putting the real header back lets Free succeed and the destructor find every cell returned.
    cell->m_dwHeader = header;
    pool->Free(a);
}

TEST(CellPool, BrokenPreconditionsAreReported)
{
    AssertionRecorder asserts;
    {
        PoolMemory pool(256);
        void* a = pool->Alloc(20);
        pool->Free(a);
        // Freeing a cell a second time trips the check that it is not already free.
        pool->Free(a);
        EXPECT_EQ("!pFreeCell->is_free_cell()", asserts.take());
        pool->Free(nullptr);
        EXPECT_EQ("pPayload != NULL", asserts.take());

        // A damaged free chain ends the search instead of walking through foreign memory.
        type_cell* first = pool->begin_cell();
        // A free cell of 4096 bytes in a 256-byte area points its right neighbour outside the
        // area, so the search stops and returns null.
        first->set_header(4096, TRUE);
        EXPECT_EQ(nullptr, pool->find_big_enough_cell(8));
        EXPECT_EQ("is_valid_cell(pCell)", asserts.take());
        // Marks the first cell as free and spanning the whole area, so the destructor's check
        // passes.
        first->set_header(256, TRUE);
    }
    EXPECT_EQ("", asserts.take()) << "every cell given back";
    {
        PoolMemory pool(256);
        // This allocation is never freed, so the pool's destructor reports that its first cell
        // does not reach the end.
        pool->Alloc(8);
    }
    EXPECT_EQ("begin_cell()->get_pRight() == end_cell()", asserts.take());
}
