// _chList: a doubly linked ring of 32-bit values (pointers, mostly) in process memory.
//
// The nodes come from the list's own _chAlloc, 16 to a block. The root chain closes the ring:
// begin is the root's next node, end is the root itself. A node is its chain followed by the
// value, so a walker may follow get_pNext from the root and read the value 8 bytes into a node.
#pragma once

#include "_chAlloc.h"

class _chList
{
public:
    struct type_node
    {
        type_chain m_vChain;
        void* m_pValue;
    };
    enum { node_size = sizeof(type_node), nodes_per_block = 16 };

    class iterator
    {
    public:
        explicit iterator(type_chain* pNode = NULL) : m_pThisNode(pNode) {}
        void*& operator*() const { return reinterpret_cast<type_node*>(m_pThisNode)->m_pValue; }
        iterator& operator++()
        {
            m_pThisNode = m_pThisNode->get_pNext();
            return *this;
        }
        bool operator==(const iterator& other) const { return m_pThisNode == other.m_pThisNode; }
        bool operator!=(const iterator& other) const { return m_pThisNode != other.m_pThisNode; }

        type_chain* m_pThisNode;
    };

    _chList();
    ~_chList();
    _chList(const _chList&) = delete;
    _chList& operator=(const _chList&) = delete;

    iterator begin() { return iterator(m_vRootChain.get_pNext()); }
    iterator end() { return iterator(&m_vRootChain); }
    int size() const { return m_nCount; }
    bool empty() const { return m_nCount == 0; }

    // A new node in front of `it`; answers its value slot, or NULL when memory ran out.
    void** insert(iterator it);
    // FALSE when memory ran out.
    BOOL push_back(void* pValue);
    // Unlinks the node and gives it back to the pool; the root (end) is refused.
    void erase(iterator it);
    void clear();

    _chAlloc m_vNodePool;
    int m_nCount;
    type_chain m_vRootChain;
};

static_assert(sizeof(_chList::type_node) == 12, "a node is next, previous, value");
static_assert(sizeof(void*) + 16 * sizeof(_chList::type_node) == 196, "a node block is 196 bytes");
static_assert(sizeof(_chList) == 24, "pool, count, root chain");
static_assert(offsetof(_chList, m_nCount) == 12 && offsetof(_chList, m_vRootChain) == 16, "pool, count, root chain");
