// _chCellPool: variable-size cells over a byte area, for objects in shared memory.
//
// The pool's header is followed directly by its cell area. Every cell starts with a 32-bit
// header: bit 31 marks a free cell, bits 0 to 30 give the distance to the right neighbour (the
// cell's size with its header). A free cell's payload holds the self-relative chain that links
// it into the free chain. Freeing never merges; free right neighbours are merged while
// find_big_enough_cell searches.
#pragma once

#include "_chChain.h"

struct type_cell
{
    static constexpr DWORD free_bit = 0x80000000u;
    static constexpr DWORD size_mask = 0x7FFFFFFFu;
    static constexpr DWORD header_size = 4;
    static constexpr DWORD min_cell_size = header_size + sizeof(type_atom_chain);

    BOOL is_free_cell() const { return (m_dwHeader & free_bit) != 0; }
    DWORD get_size() const { return m_dwHeader & size_mask; }
    DWORD get_capacity() const { return get_size() - header_size; }
    type_cell* get_pRight() const
    {
        return reinterpret_cast<type_cell*>(reinterpret_cast<std::uintptr_t>(this) + get_size());
    }
    void set_header(DWORD dwSize, BOOL bFree) { m_dwHeader = (dwSize & size_mask) | (bFree ? free_bit : 0); }

    void* get_pPayload() { return this + 1; }
    type_atom_chain* get_pChain() { return reinterpret_cast<type_atom_chain*>(this + 1); }
    static type_cell* from_payload(void* pPayload) { return static_cast<type_cell*>(pPayload) - 1; }
    static type_cell* from_chain(type_atom_chain* pChain) { return from_payload(pChain); }

    DWORD m_dwHeader;
};

class _chCellPool
{
public:
    // Constructed (placement new) at the start of memory holding this header and nPoolSize bytes
    // of cells: the whole area becomes one free cell.
    explicit _chCellPool(DWORD nPoolSize);
    ~_chCellPool();
    _chCellPool(const _chCellPool&) = delete;
    _chCellPool& operator=(const _chCellPool&) = delete;

    // A cell with at least nSize bytes of payload, or NULL when none is big enough.
    void* Alloc(DWORD nSize);
    void Free(void* pPayload);

    // The first free cell of at least n bytes of capacity, merging free right neighbours.
    type_cell* find_big_enough_cell(DWORD n);
    BOOL is_valid_cell(const type_cell* pCell) const;

    type_cell* begin_cell() const { return reinterpret_cast<type_cell*>(const_cast<_chCellPool*>(this) + 1); }
    type_cell* end_cell() const
    {
        return reinterpret_cast<type_cell*>(reinterpret_cast<std::uintptr_t>(begin_cell()) + m_nPoolSize);
    }

    DWORD m_nPoolSize;
    type_atom_chain m_vFreeRoot;
};

static_assert(sizeof(type_cell) == 4, "a cell header is 32 bits");
static_assert(sizeof(_chCellPool) == 12, "pool size, then the free-chain root; the cells follow");
static_assert(offsetof(_chCellPool, m_vFreeRoot) == 4, "pool size, then the free-chain root");
