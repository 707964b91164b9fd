/*
 * The constructor closes the root chain into a ring, so an empty list has its root linked to
 * itself and end() is the root. Each node is a pool cell whose payload is the chain followed by
 * the caller's data.
 */
#include "_chAtomList.h"

#include <cstring>

type_atom_list::type_atom_list()
    : m_nCount(0)
{
    m_vPool.set(NULL);
    m_vRootChain.close_ring();
}

type_atom_list::~type_atom_list()
{
    clear();
    ETLASSERT(type_atom_list::size() == 0);
}

void type_atom_list::set_pPool(_chCellPool* pPool)
{
    if (!ETLASSERT(get_pPool() == NULL && pPool != NULL)) return;
    m_vPool.set(pPool);
}

void* type_atom_list::insert(iterator it, DWORD nDataSize)
{
    if (!ETLASSERT(it.m_pThisNode != NULL && get_pPool() != NULL)) return NULL;
    // The cap keeps chain plus data within the 31 bits a cell size can hold. For example, 10 data
    // bytes ask the pool for 18.
    if (nDataSize > type_cell::size_mask - sizeof(type_atom_chain)) return NULL;
    type_atom_chain* pNode = static_cast<type_atom_chain*>(get_pPool()->Alloc(sizeof(type_atom_chain) + nDataSize));
    if (pNode == NULL) return NULL;
    std::memset(pNode + 1, 0, nDataSize);
    it.m_pThisNode->link_before(pNode);
    ++m_nCount;
    return pNode + 1;
}

void* type_atom_list::push_back(DWORD nDataSize)
{
    return insert(end(), nDataSize);
}

void type_atom_list::erase(iterator it)
{
    if (!ETLASSERT(!empty() && it.m_pThisNode != &m_vRootChain)) return;
    type_atom_chain* pNode = it.m_pThisNode;
    if (!ETLASSERT(pNode != NULL)) return;
    --m_nCount;
    pNode->unlink();
    // Only a list that has nodes has a pool: each came from it.
    get_pPool()->Free(pNode);
}

// The loop tests the ring as well as the count, so it stops even if the two disagree.
void type_atom_list::clear()
{
    while (m_nCount > 0 && begin() != end()) erase(begin());
}
