/*
 * Keeps the ring of pooled nodes behind the list: insert links a fresh node in front of an
 * iterator's node and counts it, erase unlinks one and gives it back to the pool, and clear erases
 * from the front until the list is empty.
 */
#include "_chList.h"

_chList::_chList()
    : m_nCount(0)
{
    // The root points at itself, so begin equals end while the list is empty.
    m_vRootChain.close_ring();
}

_chList::~_chList()
{
    clear();
}

void** _chList::insert(iterator it)
{
    if (!ETLASSERT(it.m_pThisNode != NULL)) return NULL;
    type_node* pNode = static_cast<type_node*>(m_vNodePool.Alloc(node_size, nodes_per_block));
    if (pNode == NULL) return NULL;
    pNode->m_pValue = NULL;
    it.m_pThisNode->link_before(&pNode->m_vChain);
    ++m_nCount;
    return &pNode->m_pValue;
}

BOOL _chList::push_back(void* pValue)
{
    void** ppSlot = insert(end());
    if (ppSlot == NULL) return FALSE;
    *ppSlot = pValue;
    return TRUE;
}

void _chList::erase(iterator it)
{
    // The root is a member of the list, not a pool node, so it must never reach Free.
    if (!ETLASSERT(!empty() && it.m_pThisNode != &m_vRootChain)) return;
    type_chain* pNode = it.m_pThisNode;
    if (!ETLASSERT(pNode != NULL)) return;
    --m_nCount;
    pNode->unlink();
    m_vNodePool.Free(pNode);
}

void _chList::clear()
{
    while (m_nCount > 0 && begin() != end()) erase(begin());
}
