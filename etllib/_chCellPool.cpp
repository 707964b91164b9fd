/*
 * Hands out variable-size cells laid out back to back after the pool header. Alloc rounds the
 * request and asks find_big_enough_cell for the first free cell that fits; the search merges free
 * right neighbours as it goes. Alloc then unlinks that cell and splits off any remainder large
 * enough to be a cell of its own. Free only marks a cell free and puts it at the head of the free
 * chain. Every cell that is walked or freed is bounded by is_valid_cell.
 */
#include "_chCellPool.h"

namespace {

unsigned address_of(const void* p)
{
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p));
}

} // namespace

_chCellPool::_chCellPool(DWORD nPoolSize)
    : m_nPoolSize(nPoolSize)
{
    m_vFreeRoot.close_ring();
    // An invalid size leaves the free ring empty and the pool size at 0, so Alloc answers NULL and
    // no cell passes is_valid_cell.
    if (!ETLASSERT(nPoolSize >= type_cell::min_cell_size && nPoolSize <= type_cell::size_mask &&
                   nPoolSize % 4 == 0)) {
        m_nPoolSize = 0;
        return;
    }
    type_cell* pCell = begin_cell();
    pCell->set_header(nPoolSize, TRUE);
    m_vFreeRoot.link_before(pCell->get_pChain());
}

_chCellPool::~_chCellPool()
{
    if (m_nPoolSize == 0) return;
    // No cell can hold more than the pool, so this search fails, but only after merging every run
    // of adjacent free cells. One cell then spans the pool only if every cell was freed.
    ETLASSERT(find_big_enough_cell(m_nPoolSize + 1) == NULL);
    ETLASSERT(begin_cell()->get_pRight() == end_cell());
}

BOOL _chCellPool::is_valid_cell(const type_cell* pCell) const
{
    const std::uintptr_t uCell = reinterpret_cast<std::uintptr_t>(pCell);
    const std::uintptr_t uBegin = reinterpret_cast<std::uintptr_t>(begin_cell());
    const std::uintptr_t uEnd = reinterpret_cast<std::uintptr_t>(end_cell());
    if (uCell < uBegin || uCell >= uEnd) {
        etlTraceOut("pCell %X not in [%X %X]", address_of(pCell), address_of(begin_cell()), address_of(end_cell()));
        return FALSE;
    }
    // The distance is read as a number first: an address computed from a damaged header could
    // wrap around.
    const std::uintptr_t uRight = uCell + pCell->get_size();
    // A size of 0 is refused here too, since uRight would then equal uCell.
    if (uRight <= uCell || uRight > uEnd) {
        etlTraceOut("pRight %X not in [%X %X]", static_cast<unsigned>(uRight), address_of(begin_cell()),
                    address_of(end_cell()));
        return FALSE;
    }
    return TRUE;
}

type_cell* _chCellPool::find_big_enough_cell(DWORD n)
{
    // Every member of the free chain is a distinct cell of at least min_cell_size bytes, so a
    // longer walk can only come from a damaged chain.
    DWORD nSteps = m_nPoolSize / type_cell::min_cell_size + 1;
    // For example, a 1200-byte pool with 12-byte minimum cells allows 101 steps.
    type_atom_chain* pRoot = &m_vFreeRoot;
    for (type_atom_chain* pChain = pRoot->get_pNext(); pChain != pRoot; pChain = pChain->get_pNext()) {
        if (!ETLASSERT(pChain != NULL && nSteps > 0)) return NULL;
        --nSteps;
        type_cell* pCell = type_cell::from_chain(pChain);
        if (!ETLASSERT(is_valid_cell(pCell))) return NULL;
        for (;;) {
            // The size test keeps get_capacity from wrapping below zero when a header is damaged.
            if (pCell->get_size() >= type_cell::header_size && pCell->get_capacity() >= n) return pCell;
            type_cell* pRight = pCell->get_pRight();
            if (pRight == end_cell() || !pRight->is_free_cell() || !is_valid_cell(pRight)) break;
            pRight->get_pChain()->unlink();
            pCell->set_header(pCell->get_size() + pRight->get_size(), TRUE);
        }
    }
    return NULL;
}

void* _chCellPool::Alloc(DWORD nSize)
{
    // The pool holds at most 0x7FFFFFFF bytes, so refusing larger requests before rounding keeps
    // the rounding from overflowing.
    if (nSize > m_nPoolSize) return NULL;
    // Payloads are whole 32-bit words, large enough to hold the free chain once given back.
    DWORD nPayload = (nSize + 3) & ~3u;
    if (nPayload < sizeof(type_atom_chain)) nPayload = sizeof(type_atom_chain);

    type_cell* pCell = find_big_enough_cell(nPayload);
    if (pCell == NULL) return NULL;
    pCell->get_pChain()->unlink();

    const DWORD nCellSize = nPayload + type_cell::header_size;
    const DWORD nRest = pCell->get_size() - nCellSize;
    // A 5-byte request becomes an 8-byte payload in a 12-byte cell. From a free 100-byte cell, the
    // other 88 bytes become a free cell at the head of the chain. From a 20-byte cell, the 8 bytes
    // left could not hold a header and a chain, so all 20 are handed out.
    if (nRest >= type_cell::min_cell_size) {
        type_cell* pRest = reinterpret_cast<type_cell*>(reinterpret_cast<BYTE*>(pCell) + nCellSize);
        pRest->set_header(nRest, TRUE);
        m_vFreeRoot.get_pNext()->link_before(pRest->get_pChain());
        pCell->set_header(nCellSize, FALSE);
    } else {
        pCell->set_header(pCell->get_size(), FALSE);
    }
    return pCell->get_pPayload();
}

void _chCellPool::Free(void* pPayload)
{
    if (!ETLASSERT(pPayload != NULL)) return;
    type_cell* pFreeCell = type_cell::from_payload(pPayload);
    if (!ETLASSERT(is_valid_cell(pFreeCell))) return;
    if (!ETLASSERT(!pFreeCell->is_free_cell())) return;
    pFreeCell->set_header(pFreeCell->get_size(), TRUE);
    m_vFreeRoot.get_pNext()->link_before(pFreeCell->get_pChain());
}
