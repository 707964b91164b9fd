// type_atom_list: a list in shared memory whose nodes are cells of a _chCellPool.
//
// Every link, the one to the pool included, is self-relative, so the list reads the same at
// whatever address the memory holding it and its pool is mapped. A node's payload is its chain
// followed by the caller's data.
#pragma once

#include "_chCellPool.h"

class type_atom_list
{
public:
    class iterator
    {
    public:
        explicit iterator(type_atom_chain* pNode = NULL) : m_pThisNode(pNode) {}
        // The node's data, behind its chain.
        void* operator*() const { return m_pThisNode + 1; }
        iterator& operator++()
        {
            m_pThisNode = m_pThisNode->get_pNext();
            return *this;
        }
        bool operator==(const iterator& other) const { return m_pThisNode == other.m_pThisNode; }
        bool operator!=(const iterator& other) const { return m_pThisNode != other.m_pThisNode; }

        type_atom_chain* m_pThisNode;
    };

    type_atom_list();
    ~type_atom_list();
    type_atom_list(const type_atom_list&) = delete;
    type_atom_list& operator=(const type_atom_list&) = delete;

    // The pool that holds the nodes; set once.
    void set_pPool(_chCellPool* pPool);
    _chCellPool* get_pPool() const { return static_cast<_chCellPool*>(m_vPool.get()); }

    iterator begin() { return iterator(m_vRootChain.get_pNext()); }
    iterator end() { return iterator(&m_vRootChain); }
    int size() const { return m_nCount; }
    bool empty() const { return m_nCount == 0; }

    // A new node of nDataSize zeroed bytes in front of `it`; answers its data, or NULL when the
    // pool has no cell big enough.
    void* insert(iterator it, DWORD nDataSize);
    void* push_back(DWORD nDataSize);
    // Unlinks the node and gives its cell back to the pool; the root (end) is refused.
    void erase(iterator it);
    void clear();

    type_rel_link m_vPool;
    int m_nCount;
    type_atom_chain m_vRootChain;
};

static_assert(sizeof(type_atom_list) == 16, "pool link, count, root chain");
static_assert(offsetof(type_atom_list, m_nCount) == 4 && offsetof(type_atom_list, m_vRootChain) == 8,
              "pool link, count, root chain");
