/*
 * Exercises _chList, a doubly linked ring rooted in m_vRootChain whose 12-byte nodes come from the
 * block pool m_vNodePool, and the pool's own rules. The helpers read the pool's block chain, where
 * each block's leading word points to the next block, and read the list's values, which are ints
 * stored as pointers. The tests check the ring's links and node layout, and that a new block is
 * added every 16 nodes. They check that freed nodes are reused before the pool grows and that
 * destruction returns every block to the C runtime heap. Each broken precondition must be reported
 * through AssertionRecorder with its condition text.
 */
#include "AssertionRecorder.h"

#include "_chList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <malloc.h>
#include <new>
#include <vector>

namespace {

// Counts blocks by following each block's first word, which holds the address of the next block,
// until it reaches null.
int block_count(const _chAlloc& pool)
{
    int n = 0;
    for (void* block = pool.m_pBlockChain; block != nullptr; block = *static_cast<void**>(block)) ++n;
    return n;
}

// Walks the list from begin to end and turns each stored pointer back into the int that as_value
// packed into it.
std::vector<int> values_of(_chList& list)
{
    std::vector<int> values;
    for (_chList::iterator it = list.begin(); it != list.end(); ++it)
        values.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(*it)));
    return values;
}

// Whether the C runtime's heap holds `block` as an allocated block.
bool is_heap_block_in_use(void* block)
{
    _HEAPINFO entry;
    // A null entry makes _heapwalk start from the first block of the heap. The loop ends on
    // _HEAPEND or any error, and either counts as not found.
    entry._pentry = nullptr;
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._pentry == block) return entry._useflag == _USEDENTRY;
    return false;
}

// Packs a small int into a pointer so it can be stored as a list value; values_of undoes this.
void* as_value(int n)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(n));
}

} // namespace

TEST(ChList, AnEmptyListIsAClosedRing)
{
    _chList list;
    EXPECT_EQ(&list.m_vRootChain, list.m_vRootChain.get_pNext());
    EXPECT_EQ(&list.m_vRootChain, list.m_vRootChain.get_pPrev());
    // The previous link holds the address of the root's own previous link.
    EXPECT_EQ(&list.m_vRootChain.m_vPrev, list.m_vRootChain.m_vPrev.m_pTarget);
    EXPECT_TRUE(list.begin() == list.end());
    EXPECT_EQ(0, list.size());
    // The pool takes no block until the first node is needed.
    EXPECT_EQ(0, block_count(list.m_vNodePool));
}

// How a walker outside the list reads it: next links from the root, the value 8 bytes in.
TEST(ChList, NodesReadAsNextPreviousValue)
{
    _chList list;
    for (int i = 1; i <= 3; ++i) list.push_back(as_value(i * 10));
    std::vector<int> forward, backward;
    for (type_chain* p = list.m_vRootChain.get_pNext(); p != &list.m_vRootChain; p = p->get_pNext())
        forward.push_back(*reinterpret_cast<int*>(reinterpret_cast<char*>(p) + 8));
    for (type_chain* p = list.m_vRootChain.get_pPrev(); p != &list.m_vRootChain; p = p->get_pPrev())
        backward.push_back(*reinterpret_cast<int*>(reinterpret_cast<char*>(p) + 8));
    EXPECT_EQ((std::vector<int>{10, 20, 30}), forward);
    EXPECT_EQ((std::vector<int>{30, 20, 10}), backward);

    type_chain* first = list.m_vRootChain.get_pNext();
    type_chain* second = first->get_pNext();
    // A previous link targets the previous-link field 4 bytes into the node, not the node's start.
    // So a node reads as the next link at 0, the previous link at 4 and the value at 8.
    EXPECT_EQ(reinterpret_cast<char*>(first) + 4, second->m_vPrev.m_pTarget);
}

TEST(ChList, SeventeenValuesTakeTwoBlocks)
{
    // The list is built in raw storage so that its destructor can be called by hand below without
    // running again at the end of the test.
    alignas(_chList) unsigned char storage[sizeof(_chList)];
    _chList* list = new (storage) _chList;
    for (int i = 0; i < 16; ++i) list->push_back(as_value(i));
    // One block holds 16 nodes, so the 17th push adds a second block.
    EXPECT_EQ(1, block_count(list->m_vNodePool));
    list->push_back(as_value(16));
    EXPECT_EQ(2, block_count(list->m_vNodePool));
    EXPECT_EQ(17, list->size());
    EXPECT_EQ(17, list->m_vNodePool.m_nBorrowedCount);
    std::vector<int> expected;
    for (int i = 0; i < 17; ++i) expected.push_back(i);
    EXPECT_EQ(expected, values_of(*list));

    // Nodes of one block lie 12 bytes apart behind the block's leading word.
    char* newest = static_cast<char*>(list->m_vNodePool.m_pBlockChain);
    char* oldest = *reinterpret_cast<char**>(newest);
    EXPECT_EQ(oldest + 4, reinterpret_cast<char*>(list->m_vRootChain.get_pNext()));
    EXPECT_EQ(oldest + 4 + 12, reinterpret_cast<char*>(list->m_vRootChain.get_pNext()->get_pNext()));
    EXPECT_EQ(newest + 4, reinterpret_cast<char*>(list->m_vRootChain.get_pPrev()));

    // Clearing gives every node back to the pool but keeps both blocks.
    list->clear();
    EXPECT_EQ(0, list->size());
    EXPECT_EQ(0, list->m_vNodePool.m_nBorrowedCount);
    EXPECT_EQ(2, block_count(list->m_vNodePool));
    EXPECT_TRUE(list->begin() == list->end());

    // Nodes given back are taken again before a new block is added.
    for (int i = 0; i < 32; ++i) list->push_back(as_value(i));
    EXPECT_EQ(2, block_count(list->m_vNodePool));
    list->push_back(as_value(32));
    EXPECT_EQ(3, block_count(list->m_vNodePool));

    // Block addresses are collected first, because the chain cannot be walked once the destructor
    // has freed the blocks.
    std::vector<void*> blocks;
    for (void* block = list->m_vNodePool.m_pBlockChain; block; block = *static_cast<void**>(block))
        blocks.push_back(block);
    for (void* block : blocks) EXPECT_TRUE(is_heap_block_in_use(block));
    list->~_chList();
    for (void* block : blocks) EXPECT_FALSE(is_heap_block_in_use(block)) << "a block outlived its pool";
}

TEST(ChList, InsertAndErase)
{
    _chList list;
    for (int i : {1, 2, 4}) list.push_back(as_value(i));
    _chList::iterator it = list.begin();
    ++it;
    ++it;
    // insert adds a node before the iterator's node, here the one holding 4, and returns that new
    // node's value slot for the caller to fill.
    void** slot = list.insert(it);
    ASSERT_NE(nullptr, slot);
    *slot = as_value(3);
    *list.insert(list.begin()) = as_value(0);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), values_of(list));

    it = list.begin();
    ++it;
    // Kept so the test can check that erase puts the node at the head of the pool's free chain.
    type_chain* erased = it.m_pThisNode;
    list.erase(it);
    EXPECT_EQ(erased, list.m_vNodePool.m_pFirstFreeNode) << "the node went back to the pool";
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4}), values_of(list));
    EXPECT_EQ(4, list.size());

    // The last node freed is the next one handed out.
    list.push_back(as_value(5));
    EXPECT_EQ(erased, list.m_vRootChain.get_pPrev());
}

TEST(ChList, BrokenPreconditionsAreReported)
{
    // Records each failed precondition instead of stopping. take returns the recorded texts joined
    // by " | " and starts afresh.
    AssertionRecorder asserts;
    _chList list;
    list.erase(list.begin());
    EXPECT_EQ("!empty() && it.m_pThisNode != &m_vRootChain", asserts.take());
    list.push_back(as_value(1));
    list.erase(list.end());
    EXPECT_EQ("!empty() && it.m_pThisNode != &m_vRootChain", asserts.take());
    // A default iterator points at no node, so insert refuses it and the list keeps its single
    // value.
    EXPECT_EQ(nullptr, list.insert(_chList::iterator()));
    EXPECT_EQ("it.m_pThisNode != NULL", asserts.take());
    EXPECT_EQ(1, list.size());

    _chAlloc pool;
    // A node size of 4 is below sizeof(type_chain), and a row count of 0 is not positive. Both
    // calls fail with null and record the same condition.
    EXPECT_EQ(nullptr, pool.Alloc(4, 16));
    EXPECT_EQ(nullptr, pool.Alloc(12, 0));
    EXPECT_EQ("nNodeSize >= (int)sizeof(type_chain) && nRowCount > 0 | nNodeSize >= (int)sizeof(type_chain) && nRowCount > 0",
              asserts.take());
    int node[3];
    // Freeing with nothing borrowed is reported, whatever the pointer is.
    pool.Free(node);
    EXPECT_EQ("m_nBorrowedCount > 0", asserts.take());
    {
        _chAlloc leaking;
        // The pool goes out of scope with one node still borrowed, so its destructor reports it.
        ASSERT_NE(nullptr, leaking.Alloc(12, 4));
    }
    EXPECT_EQ("m_nBorrowedCount == 0", asserts.take());
}
