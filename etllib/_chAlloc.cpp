/*
 * Two pools of free nodes chained through their own links. _chAlloc takes blocks from the heap and
 * adds one only when its free chain is empty; each block starts with a word that links the block
 * before it. _chInplaceAlloc chains, once at construction, a fixed set of nodes that follow its
 * own header. Both hand out the head of the free chain, push freed nodes back on that head, and
 * count the nodes handed out; their destructors expect that count to be zero.
 */
#include "_chAlloc.h"

#include <cstdlib>

_chAlloc::_chAlloc()
    : m_nBorrowedCount(0), m_pFirstFreeNode(NULL), m_pBlockChain(NULL)
{
}

// Walks the block chain through each block's first word and frees every block, so any node still
// handed out becomes invalid with the pool.
_chAlloc::~_chAlloc()
{
    ETLASSERT(m_nBorrowedCount == 0);
    void* pBlock = m_pBlockChain;
    while (pBlock != NULL) {
        void* pPrevious = *static_cast<void**>(pBlock);
        std::free(pBlock);
        pBlock = pPrevious;
    }
    m_nBorrowedCount = 0;
    m_pFirstFreeNode = NULL;
    m_pBlockChain = NULL;
}

void* _chAlloc::Alloc(int nNodeSize, int nRowCount)
{
    if (!ETLASSERT(nNodeSize >= (int)sizeof(type_chain) && nRowCount > 0)) return NULL;

    if (m_pFirstFreeNode == NULL && !add_block(nNodeSize, nRowCount)) return NULL;

    type_chain* pNode = m_pFirstFreeNode;
    m_pFirstFreeNode = pNode->get_pNext();
    ++m_nBorrowedCount;
    return pNode;
}

// Chains the nodes of a new block in address order and makes them the free nodes.
BOOL _chAlloc::add_block(int nNodeSize, int nRowCount)
{
    ETLASSERT(m_pFirstFreeNode == NULL);
    // The size is computed in 64 bits and refused above 0x7FFFFFFF. For example, 16-byte nodes in
    // rows of 100 need 1604 bytes: the 4 extra bytes hold the block link.
    const long long llBlockSize = static_cast<long long>(nNodeSize) * nRowCount + sizeof(void*);
    void* pNewBlock = llBlockSize <= 0x7FFFFFFF ? std::realloc(NULL, static_cast<size_t>(llBlockSize)) : NULL;
    if (!ETLASSERT(pNewBlock != NULL)) return FALSE;

    BYTE* pFirstNode = static_cast<BYTE*>(pNewBlock) + sizeof(void*);
    type_chain* pNode = reinterpret_cast<type_chain*>(pFirstNode);
    pNode->set_pPrev(NULL);
    for (int i = 0; i + 1 < nRowCount; ++i) {
        type_chain* pNextNode = reinterpret_cast<type_chain*>(pFirstNode + (i + 1) * nNodeSize);
        pNode->set_pNext(pNextNode);
        pNextNode->set_pPrev(pNode);
        pNode = pNextNode;
    }
    pNode->set_pNext(NULL);

    *static_cast<void**>(pNewBlock) = m_pBlockChain;
    m_pBlockChain = pNewBlock;
    m_pFirstFreeNode = reinterpret_cast<type_chain*>(pFirstNode);
    return TRUE;
}

void _chAlloc::Free(void* pNode)
{
    if (!ETLASSERT(m_nBorrowedCount > 0)) return;
    if (!ETLASSERT(pNode != NULL)) return;
    type_chain* pChain = static_cast<type_chain*>(pNode);
    // Only the next link orders the free chain, and the previous link is cleared; the freed node
    // becomes the head and is the next one handed out.
    pChain->set_pNext(m_pFirstFreeNode);
    pChain->set_pPrev(NULL);
    m_pFirstFreeNode = pChain;
    --m_nBorrowedCount;
}

_chInplaceAlloc::_chInplaceAlloc(int sizeNode, int nPoolCount)
    : m_nBorrowedCount(0)
{
    m_vFirstFreeNode.set(NULL);
    // When a check fails, the free head stays "none", so Alloc answers NULL on every call.
    if (!ETLASSERT(sizeNode >= (int)sizeof(type_chain) && nPoolCount > 0)) return;
    // Nodes on 4-byte boundaries: no link can then take the value that means "none".
    if (!ETLASSERT(sizeNode % 4 == 0)) return;

    BYTE* pArea = GetNodeArea();
    type_atom_chain* pNode = reinterpret_cast<type_atom_chain*>(pArea);
    pNode->set_pPrev(NULL);
    for (int i = 0; i + 1 < nPoolCount; ++i) {
        type_atom_chain* pNextNode = reinterpret_cast<type_atom_chain*>(pArea + (i + 1) * sizeNode);
        pNode->set_pNext(pNextNode);
        pNextNode->set_pPrev(pNode);
        pNode = pNextNode;
    }
    pNode->set_pNext(NULL);
    m_vFirstFreeNode.set(pArea);
}

_chInplaceAlloc::~_chInplaceAlloc()
{
    ETLASSERT(m_nBorrowedCount == 0);
}

int _chInplaceAlloc::GetMemorySize(int sizeNode, int nPoolCount)
{
    // For example, 10 nodes of 16 bytes need the 8-byte header plus 160 bytes, 168 in all.
    return static_cast<int>(sizeof(_chInplaceAlloc)) + sizeNode * nPoolCount;
}

void* _chInplaceAlloc::Alloc()
{
    type_atom_chain* pNode = static_cast<type_atom_chain*>(m_vFirstFreeNode.get());
    if (pNode == NULL) return NULL;
    m_vFirstFreeNode.set(pNode->get_pNext());
    ++m_nBorrowedCount;
    return pNode;
}

void _chInplaceAlloc::Free(void* pNode)
{
    if (!ETLASSERT(m_nBorrowedCount > 0)) return;
    if (!ETLASSERT(pNode != NULL)) return;
    type_atom_chain* pChain = static_cast<type_atom_chain*>(pNode);
    pChain->set_pNext(static_cast<type_atom_chain*>(m_vFirstFreeNode.get()));
    pChain->set_pPrev(NULL);
    m_vFirstFreeNode.set(pChain);
    --m_nBorrowedCount;
}
