// The link record of the support library's containers, in its two encodings.
//
// A chain is a next link and a previous link. The previous link does not address the previous
// node's start but that node's own previous link, 4 bytes into it. Lists in process memory use
// absolute links; lists in shared memory, which every process maps at another address, use
// self-relative links that hold the target's distance from the link itself.
#pragma once

#include "etltrace.h"

#include <cstddef>
#include <cstdint>

// Absolute link: the target's address; 0 = none.
struct type_abs_link
{
    void* get() const { return m_pTarget; }
    void set(void* pTarget) { m_pTarget = pTarget; }

    void* m_pTarget;
};

// Self-relative link: the target's address minus the link's own address. "None" has a value of
// its own that no target can have (links and their targets lie on 4-byte boundaries), so that it
// stays "none" wherever the memory holding the link is mapped or copied.
struct type_rel_link
{
    enum { none_offset = 1 };

    void* get() const
    {
        if (m_nOffset == none_offset) return NULL;
        return reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(this) + static_cast<std::intptr_t>(m_nOffset));
    }
    void set(void* pTarget)
    {
        m_nOffset = pTarget == NULL ? static_cast<LONG>(none_offset)
                                    : static_cast<LONG>(reinterpret_cast<std::intptr_t>(pTarget) -
                                                        reinterpret_cast<std::intptr_t>(this));
    }

    LONG m_nOffset;
};

template <class type_link>
struct type_chain_t
{
    type_chain_t* get_pNext() const { return static_cast<type_chain_t*>(m_vNext.get()); }
    void set_pNext(type_chain_t* pNext) { m_vNext.set(pNext); }

    type_chain_t* get_pPrev() const
    {
        void* pPrevLink = m_vPrev.get();
        return pPrevLink == NULL ? NULL
                                 : reinterpret_cast<type_chain_t*>(static_cast<char*>(pPrevLink) - offsetof(type_chain_t, m_vPrev));
    }
    void set_pPrev(type_chain_t* pPrev) { m_vPrev.set(pPrev == NULL ? NULL : &pPrev->m_vPrev); }

    // Makes this chain the root of an empty ring.
    void close_ring()
    {
        set_pNext(this);
        set_pPrev(this);
    }
    // Links pNode in between this chain and its predecessor.
    void link_before(type_chain_t* pNode)
    {
        type_chain_t* pPrev = get_pPrev();
        pNode->set_pNext(this);
        pNode->set_pPrev(pPrev);
        pPrev->set_pNext(pNode);
        set_pPrev(pNode);
    }
    // Links the neighbours to each other and clears this chain's links.
    void unlink()
    {
        type_chain_t* pPrev = get_pPrev();
        type_chain_t* pNext = get_pNext();
        pPrev->set_pNext(pNext);
        pNext->set_pPrev(pPrev);
        set_pNext(NULL);
        set_pPrev(NULL);
    }

    type_link m_vNext;
    type_link m_vPrev;
};

typedef type_chain_t<type_abs_link> type_chain;
typedef type_chain_t<type_rel_link> type_atom_chain;

static_assert(sizeof(type_abs_link) == 4 && sizeof(type_rel_link) == 4, "links are 32 bits");
static_assert(sizeof(type_chain) == 8 && sizeof(type_atom_chain) == 8, "a chain is two links");
static_assert(offsetof(type_chain, m_vNext) == 0 && offsetof(type_chain, m_vPrev) == 4, "next, then previous");
static_assert(offsetof(type_atom_chain, m_vPrev) == 4, "next, then previous");
